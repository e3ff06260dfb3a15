#include "platform/scene/read_ahead.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "platform/runtime/executor.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// Of each frame, about this much goes to reading ahead; at least one file is read in each.
constexpr auto kShareOfAFrame = std::chrono::microseconds(1000);
// A list that has grown is written at most this often, and when the game pauses or quits.
constexpr int kFramesBetweenWrites = 600;

auto& Readers() {
    static std::map<std::string, ReadAhead::Reader, std::less<>> readers;
    return readers;
}

class ReadList final : public Object {
public:
    ReadList() {
        Runtime::OnPhase(Phase::EndOfFrame, Bind(&ReadList::OnFrameEnd));
        Runtime::OnPause().Subscribe(Bind([this](bool isPaused) {
            if (isPaused) Write();
        }));
    }

    void Note(std::string_view kind, std::string_view name) {
        std::string line = std::string(kind).append(" ").append(name);
        if (!_read.insert(line).second) return;
        _inOrder.push_back(line);
        if (_isKeptRead && _known.insert(line).second) _added.push_back(std::move(line));
    }

    void Start() {
        ReadKept();
        _isReading = true;
    }

    size_t Waiting() {
        ReadKept();
        size_t waiting = 0;
        for (size_t i = _next; i < _kept.size(); ++i) waiting += !_read.contains(_kept[i]) && !_unread.contains(i);
        return waiting;
    }

    const std::vector<std::string>& InOrder() const { return _inOrder; }

private:
    // Only when first needed, which a launch's first frame is not.
    void ReadKept() {
        if (std::exchange(_isKeptRead, true)) return;
        std::string list;
        try {
            if (!Runtime::Options().profile.empty()) list = ProfileFiles::Read(ReadAhead::kFile).value_or("");
        } catch (const std::exception& error) {
            Log::Warning(Format("The list of files to read ahead was ignored: {0}", error.what()));
        }
        for (const std::string& line : Split(list, '\n')) {
            const size_t space = line.find(' ');
            if (space == line.npos || space + 1 == line.size() || !Readers().contains(line.substr(0, space))) continue;
            if (_known.insert(line).second) _kept.push_back(line);
        }
        for (const std::string& line : _inOrder) {
            if (_known.insert(line).second) _added.push_back(line);
        }
    }

    void OnFrameEnd() {
        if (_isReading) ReadSome();
        if (++_frames % kFramesBetweenWrites == 0) Write();
    }

    void ReadSome() {
        const auto until = std::chrono::steady_clock::now() + kShareOfAFrame;
        while (_next < _kept.size()) {
            const size_t at = _next++;
            const std::string& line = _kept[at];
            if (_read.contains(line)) continue;
            const size_t space = line.find(' ');
            // What no longer reads goes from the list.
            if (!Readers()
                     .find(std::string_view(line).substr(0, space))
                     ->second(std::string_view(line).substr(space + 1)))
                _unread.insert(at);
            if (std::chrono::steady_clock::now() >= until) break;
        }
    }

    void Write() {
        if (Runtime::Options().profile.empty()) return;
        ReadKept();
        if (_added.empty() && _unread.empty()) return;
        std::vector<std::string> kept;
        for (size_t i = 0; i < _kept.size(); ++i) {
            if (_unread.contains(i)) {
                _known.erase(_kept[i]);
            } else {
                kept.push_back(std::move(_kept[i]));
            }
        }
        _next -= std::ranges::count_if(_unread, [this](size_t i) { return i < _next; });
        _unread.clear();
        kept.insert(kept.end(), std::make_move_iterator(_added.begin()), std::make_move_iterator(_added.end()));
        _added.clear();
        _kept = std::move(kept);
        std::string text;
        for (const std::string& line : _kept) text.append(line).append("\n");
        // One write at a time, so that the file always ends as the latest.
        Executor::RunBeside([text = std::move(text), writing = _writing] {
            const std::scoped_lock lock(*writing);
            ProfileFiles::Write(ReadAhead::kFile, text);
        });
    }

    // In the order of the file, then of this run's first reads.
    std::vector<std::string> _kept;
    std::unordered_set<std::string> _known;
    // Read in this run, in order and as a set.
    std::vector<std::string> _inOrder;
    std::unordered_set<std::string> _read;
    // First read in this run, and not yet written.
    std::vector<std::string> _added;
    // Of _kept, those that did not read.
    std::unordered_set<size_t> _unread;
    size_t _next = 0;
    bool _isKeptRead = false;
    bool _isReading = false;
    int _frames = 0;
    std::shared_ptr<std::mutex> _writing = std::make_shared<std::mutex>();
};

}  // namespace

bool ReadAhead::Register(std::string_view kind, Reader reader) {
    return Readers().emplace(kind, reader).second;
}

void ReadAhead::Note(std::string_view kind, std::string_view name) {
    if (Runtime::Exists()) Runtime::Get<ReadList>().Note(kind, name);
}

void ReadAhead::Start() {
    Runtime::Get<ReadList>().Start();
}

size_t ReadAhead::Waiting() {
    return Runtime::Get<ReadList>().Waiting();
}

std::vector<std::string> ReadAhead::ReadInThisRun() {
    return Runtime::Get<ReadList>().InOrder();
}

}  // namespace Platform
