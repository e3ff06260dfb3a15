// The log: a size-bounded file in the profile, standard error for warnings and errors, and a hook for everything.
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/signal.h"

namespace Platform {

// Exception is what a callback threw and nobody caught: an error of its own kind, which the crash reporter watches for.
enum class LogLevel { Error = 0, Warning = 2, Log = 3, Exception = 4 };

// Errors and exceptions: what a test does not expect unless it says so.
inline bool IsErrorLevel(LogLevel level) {
    return level == LogLevel::Error || level == LogLevel::Exception;
}

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Write(LogLevel level, std::string text);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
// An exception that was caught by the frame loop rather than by the code that threw it.
void Exception(std::string text);
const ISignal<const LogLine&>& OnLine();

}  // namespace Log

// Runs `work`, and logs what it throws. Whatever calls game code from the frame loop does so through this, one
// callback at a time. Returns whether it went well.
template <class Work>
bool Guard(const Work& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(std::string("Exception: ") + error.what());
        return false;
    }
}

}  // namespace Platform
