/*
 * Turns the command line into runtime options, then serves commands: each non-blank line of
 * standard input is executed and answered with JSON on standard output. The options are checked
 * before the driver is built, so a bad date or size ends the run before any command is read. One
 * driver lives through the whole loop, so a command acts on the state that earlier ones left. A
 * standard exception that reaches main is printed to standard error and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/driver.h"
#include "platform/desktop/main_loop.h"
#include "platform/storage/profile.h"
#include "startup/launch.h"

using namespace Tidewater;

namespace {

void Serve(const RuntimeOptions& options, const std::string& sheetServer) {
    Driver driver(options);
    driver.SetSheetServer(sheetServer);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so a client must not wait for one.
        if (IsBlank(line)) continue;
        const Json answer = ExecuteCommand(driver, line);
        // Before the answer, so that whoever kills the process on reading it finds the clock where it was.
        Guard([&driver] { driver.SaveClock(); });
        // std::endl flushes, so a client on a pipe gets the answer before it sends its next
        // command.
        std::cout << answer.Dump() << std::endl;
        // Checked after the answer, so "quit" is executed and answered too. The end of the input
        // also ends the loop.
        if (Trim(line) == "quit") return;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    RuntimeOptions options{.logToTerminal = true};
    std::string date;
    std::string size = "1080x1920";
    std::string platform = "android";
    std::string sheetServer;

    CLI::App app("Plays Tidewater headless, one command a line. docs/driver.md lists them.", "tidewater-drive");
    app.add_option("--profile", options.profile, "The folder that holds the saved game")->required();
    app.add_option("--seed", options.seed)->capture_default_str();
    app.add_option("--date", date, "'YYYY-MM-DD HH:MM:SS'; by default where the profile's clock last stood");
    app.add_option("--size", size)->capture_default_str();
    app.add_option("--platform", platform)->check(CLI::IsMember({"android", "ios"}));
    app.add_option("--language", options.language)->capture_default_str();
    app.add_option("--remote", options.remoteOverlay, "Remote-configuration values, as JSON")->check(CLI::ExistingFile);
    app.add_option("--cloud", options.cloudDatabase,
                   "The local cloud database's file; two profiles that name one file are two devices of one account");
    app.add_option(
        "--sheets", sheetServer,
        "The address that the configuration tables are downloaded from: ADDRESS/Version and ADDRESS/<table>");
    app.add_option("--log-size", options.logFileBytes, "The size past which game.log moves to game.previous.log")
        ->capture_default_str();
    app.add_option("--journal-size", options.journalBytes,
                   "The size past which a stand-in's journal keeps only its newest lines, within half of it")
        ->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    app.add_flag("--durable", options.durableSaves, "Flush the disk at every save, as a game in a window does");
    try {
        // A request for help arrives as CLI::Success and exits with 0. Other parse errors pass on
        // to main's own handler.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    // An explicit date wins over the saved clock. With neither, startTicks keeps its default.
    const auto start = date.empty() ? Driver::SavedClock(options.profile) : DateTime::Parse(date);
    if (!start && !date.empty()) throw std::runtime_error("--date: " + date + " is not a date");
    if (start) options.startTicks = start->Ticks();
    if (!ParseSize(size)) throw std::runtime_error("--size: " + size + " is not a size such as 540x960");
    options.screenSize = *ParseSize(size);
    // IsMember has already refused other words, so whatever is not "ios" is "android".
    options.platform = platform == "ios" ? DevicePlatform::IOS : DevicePlatform::Android;

    CheckAssets();
    // Named, so that it outlives the driver inside Serve.
    const ProfileLock lock(options.profile);
    Serve(options, sheetServer);
} catch (const std::exception& error) {
    std::cerr << "tidewater-drive: " << error.what() << '\n';
    return 1;
}
