/*
 * Feeds SDL's events to the input system and runs frames until there is a quit status or an end
 * signal. HandleEvent also pauses and resumes the runtime as the window goes and comes back; while
 * it is paused the loop only waits for events. When the loop ends it pauses the runtime once more,
 * so that what listens for a pause hears of the end too. Two helpers read the desktop's language
 * and a window size given as text.
 */
#include "platform/desktop/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kMouseFinger = 0;

// A signal handler may do very little, so it only sets this flag, and the loop looks at it between
// frames.
volatile std::sig_atomic_t wasToldToEnd = 0;

void OnEndSignal(int signal) {
    wasToldToEnd = 1;
    // A second one ends even a game that hangs.
    std::signal(signal, SIG_DFL);
}

Vec2 MousePosition() {
    Vec2i point;
    SDL_GetMouseState(&point.x, &point.y);
    return Window::ToScreen(point);
}

void SetPaused(Runtime& runtime, bool paused) {
    // A window can be both minimised and hidden; the second event must not log or pause again.
    if (runtime.IsPaused() == paused) return;
    Log::Info(
        Format(paused ? "To the background after frame {0}" : "Back from the background at frame {0}", Time::Frame()));
    runtime.SetPaused(paused);
}

void HandleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The button may be released while the window is away, which would leave a finger
            // down.
            Input::CancelFingers();
            SetPaused(runtime, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetPaused(runtime, false); break;
    }
}

void HandleEvent(Runtime& runtime, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Runtime::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(runtime, event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Only the left button acts as the finger; the others are ignored.
                const auto send = event.button.state == SDL_PRESSED ? Input::FingerDown : Input::FingerUp;
                send(kMouseFinger, Window::ToScreen({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEMOTION:
            Input::FingerMove(kMouseFinger, Window::ToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(MousePosition(), event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::PressKey(Key::Backspace);
            if (event.key.keysym.sym == SDLK_RETURN) Input::PressKey(Key::Enter);
            break;
    }
}

}  // namespace

int RunMainLoop(Runtime& runtime) {
    const auto frameLength = std::chrono::duration_cast<SteadyClock::duration>(Seconds(Runtime::kFrameSeconds));
    // One frame back, so that the first turn does not sleep and is given about one frame's length
    // as its elapsed time.
    auto lastFrame = SteadyClock::now() - frameLength;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, OnEndSignal);
    while (!runtime.QuitStatus() && !wasToldToEnd) {
        SDL_Event event;
        if (runtime.IsPaused()) {
            // The timeout brings the loop back to its condition at least twice a second, so a
            // signal is noticed although no event arrives.
            if (SDL_WaitEventTimeout(&event, 500)) HandleEvent(runtime, event);
            // Moves along with the pause; otherwise the first frame after it would be handed the
            // whole time in the background.
            lastFrame = SteadyClock::now() - frameLength;
            continue;
        }
        // A little short of a frame, so that on a 60 Hz display it is the display that sets the pace.
        std::this_thread::sleep_until(lastFrame + frameLength - std::chrono::microseconds(400));
        while (SDL_PollEvent(&event)) HandleEvent(runtime, event);
        // One of the events just handled may have paused the game, and then no frame is run.
        if (runtime.IsPaused()) continue;
        const auto now = SteadyClock::now();
        // The exchange stores this frame's start and returns the previous one, so the runtime gets
        // the time that really passed and not the nominal length.
        runtime.RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());
        if (Time::Frame() == 1) {
            // The first frame opens the window; one that cannot be opened ends the game here.
            Window::FinishOpening();
            Log::Info(Format("The first frame was shown {0:F3} s after launch", Clock::Monotonic()));
        }
        // Compared after the frame, which may have changed what the game wants, and SDL is called
        // only when the two differ.
        if (Input::WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
            Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }
    runtime.SetPaused(true);
    // Ended by a signal, the game may have no quit status; that counts as 0.
    return runtime.QuitStatus().value_or(0);
}

std::string DesktopLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied into a string before the list is freed, since the pointer leads into that memory.
    const std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

std::optional<Vec2i> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number counts as 0 and so fails the lower limit. Both limits are
    // inclusive: 64 and 8192 pass.
    const Vec2i size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < 64 || std::max(size.x, size.y) > 8192) return std::nullopt;
    return size;
}

}  // namespace Platform
