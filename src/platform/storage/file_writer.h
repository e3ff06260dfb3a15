// Writes the changes of a key-value file on a thread of its own, so that whoever hands them over never waits for the
// disk. Each batch is written in one transaction, and batches reach the file in the order they were given: several
// that queue up meanwhile share a transaction, which keeps each of them whole. Once one fails, those that follow are
// not written either, so nothing ever overtakes it; the failure names every key that did not reach the file.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/storage/key_value_file.h"

namespace Platform {

class FileWriter final {
public:
    struct Failure {
        std::string error;
        std::set<std::string> keys;
    };

    // The file must be open, and outlive the writer.
    explicit FileWriter(KeyValueFile& file);
    // Writes what is still queued.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Add(KeyValueFile::Changes changes);
    // Returns once everything added so far has been written or has failed.
    void Wait();
    // The failure since the last call, if any. Later batches are written again.
    std::optional<Failure> TakeFailure();

private:
    void Run();

    KeyValueFile& _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<KeyValueFile::Changes> _queue;
    bool _isWriting = false;
    bool _isEnding = false;
    std::optional<Failure> _failure;
    // Last, so that the thread starts once everything else is ready.
    std::thread _thread;
};

}  // namespace Platform
