// The Runtime holds all process-wide state and runs the frame. Destroying it and making another restarts the whole
// game in one process, so there are no mutable statics anywhere: what would be one is a service, Runtime::Get<T>().
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/runtime/signal.h"

namespace Platform {

enum class DevicePlatform { Android, IOS };

struct RuntimeOptions {
    // No window and no audio device; time is virtual and worker jobs run in order on the next frame.
    bool headless = true;
    std::filesystem::path profile;
    DevicePlatform platform = DevicePlatform::Android;
    // The device's language, as a two-letter code.
    std::string language = "en";
    Vec2i screenSize{1080, 1920};
    uint64_t seed = 1;
    // Where the virtual local clock starts: 2026-06-01 10:00:00.
    int64_t startTicks = 639159048000000000;
    // A file of remote-configuration values laid over the shipped ones.
    std::filesystem::path remoteOverlay;
    // The local remote configuration serves the calendar of live features; tests of one feature go without it.
    bool liveCalendar = true;
    // The local cloud database's file, when not the profile's own. Games whose profiles name one file are two devices
    // of one account.
    std::filesystem::path cloudDatabase;
    // Saves outlast a power cut, at the cost of a disk flush each, as they always do with a window.
    bool durableSaves = false;
    // game.log moves to game.previous.log once it is past this size, so the log takes at most about twice as much.
    std::uintmax_t logFileBytes = 512 * 1024;
    // Past this size, a local stand-in's journal keeps only its newest lines, within half as much.
    std::uintmax_t journalBytes = 64 * 1024;
    bool logToTerminal = false;
    // Plain log lines reach the terminal too, besides warnings and errors.
    bool verbose = false;
};

// The order of one frame.
enum class Phase {
    Input,
    FixedStep,  // Zero or more times, once per Time::kFixedDelta.
    Jobs,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Commit,
};

class Runtime final {
public:
    static constexpr double kFrameSeconds = 0.0166667;

    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static const RuntimeOptions& Options() { return Current()._options; }
    static std::string Version();

    // This runtime's one T, default-constructed at first use. Services die in reverse order of creation.
    template <class T>
    static T& Get() {
        static const size_t slot = NewServiceSlot();
        void* service = FindService(slot);
        if (!service) service = AddService(slot, new T(), [](void* object) { delete static_cast<T*>(object); });
        return *static_cast<T*>(service);
    }

    // Calls `step` in that phase of every frame, for as long as its owner lives. For systems, not for game objects.
    static void OnPhase(Phase phase, Callback step);
    // The phase being run; Commit between frames.
    static Phase CurrentPhase() { return Current()._phase; }

    // Retires the object now and frees it at the frame's end, so that it never dies under its own call.
    static void DeleteLater(std::unique_ptr<Object> object);
    // Keeps something alive until the frame's end.
    static void HoldForFrame(std::shared_ptr<const void> object);

    // Raised with true when the game goes to the background or is about to quit, with false when it comes back.
    static const ISignal<bool>& OnPause() { return Current()._onPause; }
    // Raised first thing in the destructor, while every service still works.
    static const ISignal<>& OnShutdown() { return Current()._onShutdown; }
    // Whether one runs; plain functions that read its services work without it too.
    static bool Exists();
    // Asks whoever runs the frames to stop after this one.
    static void RequestQuit(int status = 0) { Current()._quitStatus = status; }

    void RunFrame(double seconds = kFrameSeconds);
    // Pausing also commits what the listeners saved.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    std::optional<int> QuitStatus() const { return _quitStatus; }

private:
    struct Service {
        size_t slot;
        void (*destroy)(void*);
    };

    static size_t NewServiceSlot();
    static void* FindService(size_t slot);
    static void* AddService(size_t slot, void* service, void (*destroy)(void*));
    void RunPhase(Phase phase);
    void ReleaseHeld();

    RuntimeOptions _options;
    std::vector<void*> _servicesBySlot;
    std::vector<Service> _servicesInOrder;
    std::array<std::vector<Callback>, static_cast<size_t>(Phase::Commit) + 1> _steps;
    std::vector<std::shared_ptr<const void>> _held;
    Signal<bool> _onPause;
    Signal<> _onShutdown;
    Phase _phase = Phase::Commit;
    double _fixedBacklog = 0;
    bool _paused = false;
    std::optional<int> _quitStatus;
};

}  // namespace Platform
