// Time, the device and touches. What the driver knows of the game is in game_probe.cpp.
#include "driver/driver.h"

#include "config/sheets/data_load_controller.h"

#include <time.h>

#include <chrono>

#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/render/canvas.h"
#include "platform/render/graphic.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "startup/launch.h"

namespace Tidewater {
namespace {

// Holds the virtual time as ticks in decimal text: SaveClock writes it and SavedClock reads it
// back.
constexpr const char* kClockFile = "virtual-clock";
// Buttons ignore a click that follows another within this time.
constexpr double kClickGuardSeconds = 0.31;
// At 60 frames a second, 12 frames make a movement of 0.2 seconds.
constexpr int kGestureFrames = 12;

// Counts the calling thread alone, so neither other threads nor time spent waiting enter the
// figure.
double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

// Matches a path from its end, with any number of nodes between two names: "Shop/Buy" finds
// Shop/Panel/Buy. Each ancestor is tried in turn, so a nearer one of the right name whose own
// ancestors do not fit does not end the search. There must be at least one name.
bool MatchesPath(const Node& node, std::span<const std::string> names) {
    if (node.Name() != names.back()) return false;
    if (names.size() == 1) return true;
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (MatchesPath(*ancestor, names.first(names.size() - 1))) return true;
    }
    return false;
}

// Parents come before their children and a match is searched further inside. An inactive node is
// skipped with all that is below it.
void CollectActive(const std::vector<Node*>& nodes, std::span<const std::string> names, std::vector<Node*>& matches) {
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (MatchesPath(*node, names)) matches.push_back(node);
        CollectActive(node->Children(), names, matches);
    }
}

Rect WholeScreen() {
    return {Vec2(0), Vec2(Screen::Size())};
}

// The middle of the part of the node that is on the screen.
Vec2 MiddleOf(const Node& node) {
    // On a wide screen, a node from x = -100 to 300 is touched at 150, not at its own middle, 100.
    // One wholly off the screen falls back to its position.
    const Rect rect = ScreenRect(node).Intersection(WholeScreen());
    return rect.IsEmpty() ? ScreenPosition(node) : rect.Center();
}

}  // namespace

Driver::Driver(RuntimeOptions options) : _options(std::move(options)) {
    Launch();
}

Driver::~Driver() {
    Quit();
}

// Brings up the runtime but not the game, which waits for Start. The gathered problems and the
// error count are not reset, so they carry over a restart.
void Driver::Launch() {
    _runtime.emplace(_options);
    // Before the start of a clock that counts from 0 by more than the click guard, so the first
    // Settle need not wait for a touch that was not made.
    _lastTouchTime = -1;
    Log::OnLine().Subscribe(Bind([this](const LogLine& line) {
        if (line.level != LogLevel::Log) _problems.push_back(line);
        if (IsErrorLevel(line.level)) ++_errorCount;
        _onLog.Invoke(line);
    }));
}

// Pauses first, as when the player leaves the app, and saves the clock while the runtime still
// exists. Clearing _isStarted is what lets Restart call Start again.
void Driver::Quit() {
    _runtime->SetPaused(true);
    Guard([this] { SaveClock(); });
    _runtime.reset();
    _isStarted = false;
}

std::optional<DateTime> Driver::SavedClock(const std::filesystem::path& profile) {
    // A missing file reads as empty text, which is no number, and so gives no time.
    const auto ticks = ParseInt64(ReadWholeFile(profile / kClockFile).value_or(""));
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

void Driver::SaveClock() const {
    ProfileFiles::Write(kClockFile, ToString(Clock::Now().Ticks()));
}

void Driver::Start() {
    // The flag is set before the launch, so a second call throws without launching anything.
    if (std::exchange(_isStarted, true)) throw std::runtime_error("the game has already been started");
    LaunchGame();
    if (!_sheetServer.empty()) Runtime::Get<DataLoadController>().PointAt(_sheetServer);
    RunFrames();
}

void Driver::Restart(double secondsLater) {
    // Read before Quit, while the old runtime's clock still runs; Launch then hands it to the new
    // one through the options.
    _options.startTicks = Clock::Now().AddSeconds(secondsLater).Ticks();
    // Or every launch would draw the same numbers.
    ++_options.seed;
    Quit();
    Launch();
    Start();
}

// Restarts as if the process had been killed: what was in memory but not yet in the file is lost.
// The file is therefore read before Quit, and alter may change that copy to set up a state.
void Driver::RestartAfterKill(double secondsLater, const std::function<void(KeyValueFile::Values&)>& alter) {
    KeyValueFile file(ProfileFiles::PathOf(Preferences::kFileName), false);
    KeyValueFile::Values onDisk = file.ReadAll();
    if (alter) alter(onDisk);
    _options.startTicks = Clock::Now().AddSeconds(secondsLater).Ticks();
    ++_options.seed;
    // Whatever quitting writes is then taken back.
    Quit();
    std::set<std::string> keys;
    // Takes the keys of both readings, so that the write also covers a key which quitting added or
    // alter removed.
    for (const auto& values : {onDisk, file.ReadAll()}) {
        for (const auto& [key, value] : values) keys.insert(key);
    }
    // Has to stand between Quit and Launch: earlier, quitting could write over it; later, the new
    // runtime might have read the old values.
    file.Write(onDisk, keys);
    Launch();
    Start();
}

// Runs and measures one frame at a time. The quit status is checked before each frame, so a quit
// during the last one is reported by the next call.
void Driver::RunFrames(int count) {
    if (!_isStarted) throw std::runtime_error("the game has not been started");
    while (count-- > 0) {
        if (const auto status = _runtime->QuitStatus())
            throw std::runtime_error(Format("the game quit with status {0}", *status));
        WatchAnalytics();
        // Compared after the frame to tell a save made in place from one made while the location
        // changed, where loading adds to the time.
        const void* location = ShownLocation();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const int writes = Preferences::WriteCount();
        _runtime->RunFrame();
        const double cpuSeconds = ThreadCpuSeconds() - cpuStart;
        _frameStats.cpuSeconds += cpuSeconds;
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (Renderer::IsDrawingEveryFrame()) {
            // Taken off the wall time alone; cpuSeconds keeps whatever share of it ran on this
            // thread.
            seconds -= Renderer::DriverSeconds();
            _frameStats.drawCalls = std::max(_frameStats.drawCalls, Renderer::DrawCalls());
        }
        _frameStats.milliseconds.push_back(seconds * 1000);
        if (Preferences::WriteCount() != writes) {
            _frameStats.savingMilliseconds.push_back(seconds * 1000);
            _frameStats.savingCpuMilliseconds.push_back(cpuSeconds * 1000);
            if (ShownLocation() == location) _frameStats.savingInPlaceMilliseconds.push_back(seconds * 1000);
        }
        // Called after the measuring, so its own cost does not count towards the frame.
        if (_watchFrame) _watchFrame();
    }
}

void Driver::Wait(double seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

// Tests the condition before the first frame and after each one: a limit of 1 second allows 60
// frames and 61 tests. If it holds at once, no frame runs.
bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int frames = RoundToInt(limitSeconds * 60); !condition(); RunFrames()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

double Driver::Settle(double limitSeconds) {
    const double start = Clock::Monotonic();
    // One frame runs first, so that what the last command set off can begin before the game is
    // asked whether it is settled.
    RunFrames();
    const auto canAct = [this] { return Clock::Monotonic() > _lastTouchTime + kClickGuardSeconds && IsSettled(); };
    if (!WaitUntil(canAct, limitSeconds)) throw std::runtime_error(Format("not settled after {0} s", limitSeconds));
    return Clock::Monotonic() - start;
}

void Driver::Away(double seconds) {
    // The time passes between pause and resume with no frame run, so the game meets it as one leap
    // on its return.
    _runtime->SetPaused(true);
    Clock::PassVirtualTime(seconds);
    _runtime->SetPaused(false);
}

// Prefers a match that a touch at its middle would reach. If all are covered, the first visible
// one is returned; null means that none is visible.
Node* Driver::FindVisible(std::string_view path) const {
    std::vector<Node*> matches;
    CollectActive(Scene::Roots(), Split(path, '/'), matches);
    Node* best = nullptr;
    for (Node* node : matches) {
        if (ListVisible(node).empty()) continue;
        const Graphic* hit = RaycastUi(MiddleOf(*node));
        // The second case is a label inside a button: the touch hits the button's graphic, which
        // contains the node.
        if (hit && (hit->GetNode().IsInside(*node) || node->IsInside(hit->GetNode()))) return node;
        if (!best) best = node;
    }
    return best;
}

// Accepts a board cell, a pair of coordinates or a node's path, tried in that order. Text that
// fails one form, such as "cell:x", is tried as the next.
Vec2 Driver::Locate(std::string_view place) const {
    if (const auto id = place.starts_with("cell:") ? ParseInt(place.substr(5)) : std::nullopt) return LocateCell(*id);
    if (const auto axes = Split(place, ','); axes.size() == 2 && ParseFloat(axes[0]) && ParseFloat(axes[1])) {
        // The given y runs from the top, the driver's from the bottom: on a screen 1920 high,
        // "100,200" becomes (100, 1720).
        return {*ParseFloat(axes[0]), Screen::Height() - *ParseFloat(axes[1])};
    }
    const Node* node = FindVisible(place);
    if (!node) throw std::runtime_error(Format("no visible node is named {0}", place));
    return MiddleOf(*node);
}

void Driver::Hold(Vec2 point, double seconds) {
    Input::FingerDown(0, point);
    // At least one frame runs even for 0 seconds, so that press and release do not fall into the
    // same frame.
    RunFrames(std::max(1, RoundToInt(seconds * 60)));
    Input::FingerUp(0, point);
    RunFrames(2);
    _lastTouchTime = Clock::Monotonic();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::FingerDown(0, from);
    RunFrames(2);
    // Starts at 1 because the finger is already at the beginning; the last step, 12/12, lands
    // exactly on the end.
    for (int step = 1; step <= kGestureFrames; ++step) {
        Input::FingerMove(0, Lerp(from, to, static_cast<float>(step) / kGestureFrames));
        RunFrames();
    }
    RunFrames(3);
    Input::FingerUp(0, to);
    RunFrames(2);
    _lastTouchTime = Clock::Monotonic();
}

void Driver::Pinch(float factor) {
    if (factor <= 0) throw std::runtime_error("the factor must be above 0");
    const Vec2 middle = WholeScreen().Center();
    // Keeps the wider end of the gesture at 0.3 of the width from the middle. On a screen 1000
    // wide, a factor of 2 goes from 150 to 300 and a factor of 0.5 from 300 to 150.
    const float start = Screen::Width() * 0.3f / std::max(factor, 1.f);
    const auto bothFingers = [middle](auto send, float reach) {
        send(0, middle - Vec2(reach, 0));
        send(1, middle + Vec2(reach, 0));
    };
    bothFingers(Input::FingerDown, start);
    RunFrames(2);
    for (int step = 1; step <= kGestureFrames; ++step) {
        bothFingers(Input::FingerMove, Lerp(start, start * factor, static_cast<float>(step) / kGestureFrames));
        RunFrames();
    }
    bothFingers(Input::FingerUp, start * factor);
    RunFrames(2);
}

void Driver::Type(std::string_view text) {
    Input::TypeText(text);
    RunFrames();
}

bool Driver::ShowsText(std::string_view text) const {
    return std::ranges::any_of(ListVisible(), [text](const VisibleItem& item) { return Contains(item.text, text); });
}

void Driver::Shot(const std::string& file) {
    Renderer::Capture().SavePng(file);
    // Keeps the larger count, so the stats have a figure from captures even when frames are not
    // drawn.
    _frameStats.drawCalls = std::max(_frameStats.drawCalls, Renderer::DrawCalls());
}

}  // namespace Tidewater
