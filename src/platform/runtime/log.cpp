#include "platform/runtime/log.h"

#include <unistd.h>
#include <cstdio>

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// Writes game.log, which moves to game.previous.log at each launch and whenever it is past the size that the runtime's
// options give.
class LogFile {
public:
    void Append(const std::string& line, bool flush) {
        if (!_opened || _bytes > Runtime::Options().logFileBytes) Rotate();
        if (!_file) return;
        std::fputs(line.c_str(), _file.get());
        _bytes += line.size();
        if (flush) std::fflush(_file.get());
    }

private:
    void Rotate() {
        _opened = true;
        _bytes = 0;
        const auto& profile = Runtime::Options().profile;
        if (profile.empty()) return;
        _file.reset();
        std::error_code ignored;
        std::filesystem::rename(profile / "game.log", profile / "game.previous.log", ignored);
        // Never through a link planted at its name.
        try {
            const int descriptor = ProfileFiles::OpenForWriting(profile / "game.log");
            if (descriptor >= 0) _file.reset(fdopen(descriptor, "w"));
            if (descriptor >= 0 && !_file) close(descriptor);
        } catch (const std::exception&) {
            // No log file then; the lines still reach the terminal and the listeners.
        }
    }

    std::unique_ptr<FILE, decltype(&std::fclose)> _file{nullptr, std::fclose};
    std::uintmax_t _bytes = 0;
    bool _opened = false;
};

struct Logger {
    LogFile file;
    Signal<const LogLine&> onLine;
};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "error";
        case LogLevel::Warning: return "warning";
        case LogLevel::Log: return "log";
        case LogLevel::Exception: return "exception";
    }
    return "log";
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    Logger& logger = Runtime::Get<Logger>();
    const RuntimeOptions& options = Runtime::Options();
    const bool important = level != LogLevel::Log;
    const std::string line = fmt::format("[{:9.2f}] {}: {}\n", Clock::Monotonic(), LevelName(level), text);
    logger.file.Append(line, important);
    if (options.logToTerminal && (important || options.verbose)) std::fputs(line.c_str(), stderr);
    // Logging never fails its caller, which may be logging what it caught: a listener that throws, such as a journal
    // on a full disk, is told of in the file and on the terminal alone, or it would be told of its own failure again.
    const auto failed = [&](const std::exception& error) {
        const std::string failure =
            fmt::format("[{:9.2f}] error: A listener of the log failed: {}\n", Clock::Monotonic(), error.what());
        logger.file.Append(failure, true);
        if (options.logToTerminal) std::fputs(failure.c_str(), stderr);
    };
    logger.onLine.InvokeEach(failed, {level, std::move(text)});
}

void Log::Info(std::string text) {
    Write(LogLevel::Log, std::move(text));
}
void Log::Warning(std::string text) {
    Write(LogLevel::Warning, std::move(text));
}
void Log::Error(std::string text) {
    Write(LogLevel::Error, std::move(text));
}
void Log::Exception(std::string text) {
    Write(LogLevel::Exception, std::move(text));
}

const ISignal<const LogLine&>& Log::OnLine() {
    return Runtime::Get<Logger>().onLine;
}

}  // namespace Platform
