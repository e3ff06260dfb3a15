// Runs the whole real game headless on the virtual clock, and acts on it only as a player and a device can.
// docs/driver.md lists the commands. Whatever cannot be done throws a std::runtime_error.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "core/analytics/analytics.h"
#include "platform/json/json.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"

namespace Tidewater {

class Popup;
struct Managers;

class Driver final : public Object {
public:
    struct FrameStats {
        // Main-thread work of each frame, without the graphics driver's.
        std::vector<float> milliseconds;
        // The main thread's processor time in those frames, which other programs on the machine do not inflate.
        double cpuSeconds = 0;
        int drawCalls = 0;
        // Of those frames, the ones that wrote the save, and the main thread's processor time in each.
        std::vector<float> savingMilliseconds;
        std::vector<float> savingCpuMilliseconds;
        // The saving frames that neither opened nor closed a location, which builds or takes down a whole scene.
        std::vector<float> savingInPlaceMilliseconds;
    };

    // What the scripted player may spend in the store: none unless a test gives it some. It lasts across `play`
    // commands and restarts.
    struct Purse {
        // In the store's currency, at the store's scale: cents of a dollar for the local store.
        int64_t left = 0;
        int64_t spent = 0;
        // The products paid for, in order.
        std::vector<std::string> bought;
        // The selling screens it has bought from, each once.
        std::set<std::string, std::less<>> screens;
    };

    // The preferences can be read and set from here on; the game launches at Start.
    explicit Driver(RuntimeOptions options);
    // Closes the game as closing its window does.
    ~Driver() override;

    // Where the profile's virtual clock last stood.
    static std::optional<DateTime> SavedClock(const std::filesystem::path& profile);
    void SaveClock() const;

    // Time and the device.

    void Start();
    // The configuration tables are downloaded from there at every launch from now on: see DataLoadController::PointAt.
    void SetSheetServer(std::string address) { _sheetServer = std::move(address); }
    bool IsStarted() const { return _isStarted; }
    // Quits, and starts again on the same profile that many seconds later.
    void Restart(double secondsLater = 1);
    // The same after a SIGKILL: the next start finds only what the preferences held on disk at this moment, changed by
    // `alter` if given, to stand for a moment that is too brief to catch.
    void RestartAfterKill(double secondsLater = 1,
                          const std::function<void(std::map<std::string, std::string, std::less<>>&)>& alter = {});
    void RunFrames(int count = 1);
    void Wait(double seconds);
    // Called after every frame, whoever runs it: a test looks at each moment of a play without changing its pace. The
    // watch must not run frames itself.
    void SetWatchesFrame(std::function<void()> watch) { _watchFrame = std::move(watch); }
    // Whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    // Until a location is shown and a touch can act. Returns the seconds it took.
    double Settle(double limitSeconds = 60);
    void Away(double seconds);

    // Touches. A point is in screen pixels from the bottom left, as everywhere in the game. A place is "X,Y" from the
    // top left, "cell:N", or the name of a visible node, with "Parent/Child" to narrow it.

    Vec2 Locate(std::string_view place) const;
    // Of several, one that a finger would reach; null when there is none.
    Node* FindVisible(std::string_view path) const;
    void Tap(Vec2 point) { Hold(point, 0.05); }
    void Tap(std::string_view place) { Tap(Locate(place)); }
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to);
    void Drag(std::string_view from, std::string_view to) { Drag(Locate(from), Locate(to)); }
    // Above 1 the fingers part, which zooms in.
    void Pinch(float factor);
    void Type(std::string_view text);

    // What there is to see.

    // Null unless the game scene stands.
    Managers* TryGame() const;
    Managers& Game() const;
    // Whether an input blocker or the curtain keeps touches from the game.
    bool IsBlocked() const;
    // Class names, the top one last.
    std::vector<std::string> Popups() const;
    Popup* TopPopup() const;
    Json DescribeScreen() const;
    Json DescribeBoard() const;
    // Whether some visible text holds this.
    bool ShowsText(std::string_view text) const;
    void Shot(const std::string& file);

    // Each of these covers the time since it was last asked for.
    std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(_events, {}); }
    int TakeEventCount() { return std::exchange(_eventCount, 0); }
    // Off, the events are only counted, so that a long run measured for memory keeps no record that the game lacks.
    void KeepEvents(bool keep) { _keepsEvents = keep; }
    std::vector<LogLine> TakeWarningsAndErrors() { return std::exchange(_problems, {}); }
    FrameStats TakeFrameStats() { return std::exchange(_frameStats, {}); }
    int ErrorCount() const { return _errorCount; }
    Purse& GetPurse() { return _purse; }
    // Every line of the log, also across restarts.
    const ISignal<const LogLine&>& OnLog() const { return _onLog; }

private:
    void Launch();
    void Quit();
    // The scene controller on show, or null.
    const void* ShownLocation() const;
    void WatchAnalytics();
    bool IsSettled() const;
    Vec2 LocateCell(int id) const;

    RuntimeOptions _options;
    std::string _sheetServer;
    std::optional<Runtime> _runtime;
    bool _isStarted = false;
    double _lastTouchTime = -1;
    Ref<IAnalyticsManager> _analytics;
    std::vector<AnalyticsEvent> _events;
    int _eventCount = 0;
    bool _keepsEvents = true;
    std::vector<LogLine> _problems;
    Signal<const LogLine&> _onLog;
    FrameStats _frameStats;
    std::function<void()> _watchFrame;
    int _errorCount = 0;
    Purse _purse;
};

// One line of the driver's language, and its answer.
Json ExecuteCommand(Driver& driver, std::string_view line);

}  // namespace Tidewater
