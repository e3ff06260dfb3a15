/*
 * Writes changes to a KeyValueFile on a thread of its own, so that Add does not wait for the disk.
 * Add queues a set of changes, Run merges what has gathered and writes it, and Wait returns when
 * nothing is left. After a failed write Run writes nothing more, and only gathers the keys it
 * passes over, until TakeFailure has collected the failure.
 */
#include "platform/storage/file_writer.h"

namespace Platform {

FileWriter::FileWriter(KeyValueFile& file) : _file(file), _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(_mutex);
        // Run returns only when the queue is empty, so what was added before is still dealt with.
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileWriter::Add(KeyValueFile::Changes changes) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(changes));
    }
    _changed.notify_all();
}

void FileWriter::Wait() {
    std::unique_lock lock(_mutex);
    // The queue is already empty while its last batch is being written, hence _isWriting.
    _changed.wait(lock, [this] { return _queue.empty() && !_isWriting; });
}

std::optional<FileWriter::Failure> FileWriter::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isEnding || !_queue.empty(); });
        if (_queue.empty()) return;
        KeyValueFile::Changes batch = std::move(_queue.front());
        _queue.pop_front();
        for (; !_queue.empty(); _queue.pop_front()) {
            // The later value wins: {a: 1, b: 2} and then {a: 3} become one write of {a: 3, b: 2}.
            for (auto& [key, value] : _queue.front()) batch.insert_or_assign(key, std::move(value));
        }
        std::optional<std::string> error;
        if (!_failure) {
            _isWriting = true;
            // Unlocked, so that Add can go on queueing during the write.
            lock.unlock();
            try {
                _file.Write(batch);
            } catch (const std::exception& thrown) {
                error = thrown.what();
            } catch (...) {
                error = "an unknown error";
            }
            lock.lock();
            _isWriting = false;
            if (error) _failure = Failure{*error, {}};
        }
        if (_failure) {
            for (const auto& entry : batch) _failure->keys.insert(entry.first);
        }
        _changed.notify_all();
    }
}

}  // namespace Platform
