// The fixture of every test that needs the platform: a headless runtime on the virtual clock, with a profile of its
// own. A test fails on any logged error that it did not expect.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {

using namespace Platform;

// A folder that is removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The base of the fixtures. It is an Object, so a test can write Bind([&] { ... }).
class LoggingTest : public testing::Test, public Object {
protected:
    ~LoggingTest() override;

    void WatchLog(const ISignal<const LogLine&>& log);
    // Fails unless an error holding this text has been logged, and takes every such error as expected.
    void ExpectError(std::string_view text);
    // How many lines of any level hold this text.
    int Logged(std::string_view text) const;

    TemporaryFolder profile;

private:
    Object _logListener;
    std::vector<LogLine> _lines;
    std::vector<std::string> _unexpectedErrors;
};

class RuntimeTest : public LoggingTest {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Quits as closing the window does and launches again, with `options`, on the same profile and clock.
    void Restart();

    RuntimeOptions options;
    std::optional<Runtime> runtime;

private:
    void Launch();
};

}  // namespace Tidewater
