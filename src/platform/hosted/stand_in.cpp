#include "platform/hosted/stand_in.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/profile.h"

namespace Platform {

std::string StandIn::StateFile(std::string_view name) {
    return Format("hosted/{0}.json", name);
}

std::string StandIn::JournalFile(std::string_view name) {
    return Format("hosted/{0}.jsonl", name);
}

StandIn::StandIn(std::string name) : _name(std::move(name)) {}

void StandIn::SetMode(Mode mode) {
    _mode = mode;
    for (const Request& request : std::exchange(_stalled, {})) Answer(request.work, request.fail);
}

bool StandIn::IsOffline() const {
    return _mode == Mode::Offline || !Device::IsReachable();
}

void StandIn::Answer(Callback work, Fn<void(const std::string&)> fail) {
    Schedule::NextFrame(Bind([this, request = Request{std::move(work), std::move(fail)}] { Serve(request); }));
}

void StandIn::Serve(const Request& request) {
    if (_mode == Mode::Stalled) return _stalled.push_back(request);
    if (IsOffline()) return request.fail(Format("{0} cannot be reached", _name));
    if (_mode == Mode::Failing) return request.fail(Format("{0} failed (simulated)", _name));
    try {
        request.work();
    } catch (const std::exception& error) {
        request.fail(error.what());
    }
}

Json StandIn::LoadState() const {
    try {
        return Json::Parse(ProfileFiles::Read(StateFile(_name)).value_or("null"));
    } catch (const JsonError& error) {
        Log::Warning(Format("{0} cannot be read: {1}", StateFile(_name), error.what()));
        return {};
    }
}

// The state and the journal are the simulated service's, kept here only because it runs on this machine: a disk that
// cannot take them, as a full one, is said once in the log and stops nothing. The next state written is whole.
void StandIn::SaveState(const Json& state) const {
    Tolerate(_isStateFailing, StateFile(_name), [&] { ProfileFiles::Write(StateFile(_name), state.Dump(2)); });
}

void StandIn::Tolerate(bool& failing, const std::string& file, const std::function<void()>& write) const {
    try {
        write();
        failing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(failing, true))
            Log::Warning(Format("{0} cannot be written, and goes without until it can: {1}", file, error.what()));
    }
}

void StandIn::Journal(std::string_view what, Json given) const {
    Json line = Json::Object();
    line.Set("frame", Time::Frame());
    line.Set("what", what);
    line.Set("given", std::move(given));
    const std::string file = JournalFile(_name);
    const std::string text = line.Dump() + "\n";
    Tolerate(_isJournalFailing, file, [&] {
        if (!_journalBytes) {
            std::error_code missing;
            const auto bytes = std::filesystem::file_size(ProfileFiles::PathOf(file), missing);
            _journalBytes = missing ? 0 : bytes;
        }
        ProfileFiles::Append(file, text);
        *_journalBytes += text.size();
        if (*_journalBytes > Runtime::Options().journalBytes) KeepNewestLines(file);
    });
}

// A service keeps what it was given for as long as it likes; the journal that stands in for it here must not fill the
// device, so past its size it keeps the newest whole lines within half of it.
void StandIn::KeepNewestLines(const std::string& file) const {
    const std::string journal = ProfileFiles::Read(file).value_or("");
    size_t start = journal.size() - std::min<size_t>(journal.size(), Runtime::Options().journalBytes / 2);
    if (start > 0) {
        const size_t end = journal.find('\n', start - 1);
        start = end == std::string::npos ? journal.size() : end + 1;
    }
    ProfileFiles::Write(file, std::string_view(journal).substr(start));
    _journalBytes = journal.size() - start;
}

}  // namespace Platform
