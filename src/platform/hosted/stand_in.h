// The base of the local stand-ins for hosted services. A stand-in does the service's job on this machine: it keeps its
// state in the profile, answers on a later frame, and can be told to fail, cancel, stall or go offline. Each is a
// service of the runtime: Runtime::Get<LocalRemoteConfig>().SetMode(StandIn::Mode::Stalled). What it was given goes to
// a journal, hosted/<name>.jsonl, one JSON object a line and only the newest past a size, which tests and people read;
// never put a secret in it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/runtime/fn.h"

namespace Platform {

class StandIn : public Object {
public:
    enum class Mode {
        Working,
        Failing,
        // What a person could decline (a purchase, a sign-in, an ad) is declined; the rest works.
        Cancelling,
        // Requests wait until the mode changes.
        Stalled,
        // Also how it acts while the device is unreachable.
        Offline,
    };

    void SetMode(Mode mode);
    Mode GetMode() const { return _mode; }
    bool IsOffline() const;
    // Whether the person on the other side of a dialog declines, under the current mode.
    bool Cancels() const { return _mode == Mode::Cancelling; }

    static std::string JournalFile(std::string_view name);
    static std::string StateFile(std::string_view name);

protected:
    // The state is kept as hosted/<name>.json.
    explicit StandIn(std::string name);

    // On a later frame, runs `work`, or gives `fail` the reason why not. What `work` throws is such a reason too.
    void Answer(Callback work, Fn<void(const std::string&)> fail);

    // Null when nothing readable is stored. A state that cannot be written is said once in the log, and fails nothing.
    Json LoadState() const;
    void SaveState(const Json& state) const;

    // Appends {"frame":..., "what":..., "given":...} to the journal. A journal that cannot be written is said once in
    // the log, and fails nothing. Past RuntimeOptions::journalBytes it keeps only its newest lines.
    void Journal(std::string_view what, Json given = {}) const;
    const std::string& Name() const { return _name; }

private:
    struct Request {
        Callback work;
        Fn<void(const std::string&)> fail;
    };

    void Serve(const Request& request);
    // Runs `write`; one that fails is said once in the log, until one succeeds again.
    void Tolerate(bool& failing, const std::string& file, const std::function<void()>& write) const;
    void KeepNewestLines(const std::string& file) const;

    std::string _name;
    Mode _mode = Mode::Working;
    std::vector<Request> _stalled;
    mutable bool _isJournalFailing = false;
    mutable bool _isStateFailing = false;
    // The journal's size as last written; unknown until then.
    mutable std::optional<uintmax_t> _journalBytes;
};

}  // namespace Platform
