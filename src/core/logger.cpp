/*
 * Puts the tag before the text and sends the message to the platform log that matches its type;
 * Assert goes out as plain information.
 */
#include "core/logger.h"

#include <stdexcept>

#include "platform/runtime/log.h"

namespace Tidewater {

void ConsoleOutDebugLogUtil::Log(std::string_view text, LogType logType) const {
    std::string message = (_tag + " -> ").append(text);
    switch (logType) {
        case LogType::Error: return Platform::Log::Error(std::move(message));
        case LogType::Exception: return Platform::Log::Exception(std::move(message));
        case LogType::Warning: return Platform::Log::Warning(std::move(message));
        case LogType::Assert:
        case LogType::Log: return Platform::Log::Info(std::move(message));
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    throw std::out_of_range("logType");
}

}  // namespace Tidewater
