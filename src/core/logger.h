// The tagged logger that every manager owns. It writes "Tag -> text".
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace Tidewater {

enum class LogType { Error, Assert, Warning, Log, Exception };

class ConsoleOutDebugLogUtil {
public:
    explicit ConsoleOutDebugLogUtil(std::string_view tag) : _tag(tag) {}

    void Log(std::string_view text, LogType logType = LogType::Log) const;
    void LogError(std::string_view text) const { Log(text, LogType::Error); }
    void LogWarning(std::string_view text) const { Log(text, LogType::Warning); }

private:
    std::string _tag;
};

}  // namespace Tidewater
