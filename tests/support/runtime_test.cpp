/*
 * Gives each test a runtime on a temporary profile folder and collects what it logs. Launch starts
 * the runtime and subscribes to the log, and Restart repeats that on the same folder. Errors pile
 * up until ExpectError takes them out, and the base destructor turns the remainder into test
 * failures.
 */
#include "support/runtime_test.h"

#include <cstdlib>

#include "platform/runtime/clock.h"

namespace Tidewater {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidewater-XXXXXX";
    // mkdtemp replaces the X characters in place, so afterwards the string holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal does not throw on a file system error, which a destructor
    // could not let out.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

RuntimeTest::RuntimeTest() {
    options.profile = profile.Path();
    Launch();
}

RuntimeTest::~RuntimeTest() {
    // The test's own callbacks point into a stack frame that is gone.
    Retire();
    // The listener and its lists belong to the base class and outlive this line, so errors logged
    // during shutdown still count.
    runtime.reset();
}

LoggingTest::~LoggingTest() {
    for (const std::string& error : _unexpectedErrors) ADD_FAILURE() << "Unexpected error: " << error;
}

void RuntimeTest::Launch() {
    runtime.emplace(options);
    WatchLog(Log::OnLine());
}

void LoggingTest::WatchLog(const ISignal<const LogLine&>& log) {
    // Bound to an object of its own, so that Retire in the derived destructor does not cut off the
    // log.
    log.Subscribe(_logListener.Bind([this](const LogLine& line) {
        _lines.push_back(line);
        if (IsErrorLevel(line.level)) _unexpectedErrors.push_back(line.text);
    }));
}

void RuntimeTest::RunFrames(int count) {
    while (count-- > 0) runtime->RunFrame();
}

void RuntimeTest::RunSeconds(double seconds) {
    // Sixty frames make a second, so 0.1 s is 6 frames.
    RunFrames(RoundToInt(seconds * 60));
}

void RuntimeTest::Restart() {
    runtime->SetPaused(true);
    // Read while the old runtime still exists; the new one starts a single tick later, so time
    // never runs backwards.
    options.startTicks = Clock::Now().Ticks() + 1;
    runtime.reset();
    Launch();
}

void LoggingTest::ExpectError(std::string_view text) {
    const auto holdsText = [text](const std::string& error) { return error.find(text) != std::string::npos; };
    EXPECT_GT(std::erase_if(_unexpectedErrors, holdsText), 0u) << "No error holds: " << text;
}

int LoggingTest::Logged(std::string_view text) const {
    return std::ranges::count_if(_lines,
                                 [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace Tidewater
