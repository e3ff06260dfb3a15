/*
 * Turns the command line into runtime options, then locks the profile, creates the runtime, opens
 * the window, launches the game and runs the main loop. The exit code is the loop's own, or the
 * parser's after a request such as --help, or 1 when an exception reaches main.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "core/prelude.h"
#include "platform/desktop/main_loop.h"
#include "platform/render/window.h"
#include "platform/storage/profile.h"
#include "startup/launch.h"

using namespace Tidewater;

namespace {

int Play(RuntimeOptions options) {
    CheckAssets();
    // The lock reads the profile before the options are moved into the runtime. Locals are
    // destroyed in reverse order, so the runtime shuts down while the profile is still locked.
    const ProfileLock lock(options.profile);
    Runtime runtime(std::move(options));
    Window::Open("Tidewater", "art/Window/Icon.svg");
    LaunchGame();
    return RunMainLoop(runtime);
}

}  // namespace

int main(int argc, char** argv) try {
    // The parser writes into these fields directly, so an option left out keeps the value given
    // here.
    RuntimeOptions options{.headless = false,
                           .profile = DefaultProfileFolder(),
                           .language = DesktopLanguage(),
                           .seed = std::random_device()(),
                           .logToTerminal = true};
    std::string platform = "android";
    std::string size = "1080x1920";

    CLI::App app("Tidewater: merge things, and bring a seaside guest house back to life.", "tidewater");
    app.set_version_flag("--version", "Tidewater " + Runtime::Version());
    app.add_option("--profile", options.profile, "The folder that holds the saved game")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--platform", platform, "The kind of phone to act as")
        ->check(CLI::IsMember({"android", "ios"}))
        ->capture_default_str();
    app.add_option("--size", size, "The window's size; it shrinks to fit the desktop")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--language", options.language, "The device's language, such as en or fr")->type_name("CODE");
    app.add_option("--cloud", options.cloudDatabase,
                   "The file of the simulated cloud: two profiles that name one file are two devices of one account")
        ->type_name("FILE");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version, and exit prints the text and returns 0.
        // Real parse errors are not caught here; they go to the handler of main and end with 1.
        return app.exit(request);
    }

    const auto pixels = ParseSize(size);
    if (!pixels) throw std::runtime_error("--size: " + size + " is not a size such as 540x960");
    options.screenSize = *pixels;
    // IsMember has already refused everything but the two names, so whatever is not ios is
    // android.
    options.platform = platform == "ios" ? DevicePlatform::IOS : DevicePlatform::Android;
    return Play(std::move(options));
} catch (const std::exception& error) {
    std::fprintf(stderr, "tidewater: %s\n", error.what());
    return 1;
}
