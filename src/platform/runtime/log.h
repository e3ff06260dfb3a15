// The log: a size-bounded file in the profile, standard error for warnings and errors, and a hook for everything.
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/signal.h"

namespace Platform {

enum class LogLevel { Error = 0, Warning = 2, Log = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Write(LogLevel level, std::string text);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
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
        Log::Error(std::string("Exception: ") + error.what());
        return false;
    }
}

}  // namespace Platform
