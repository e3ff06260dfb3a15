#include "core/time/timer_text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "platform/text/translations.h"

namespace Tidewater::TimerUtil {

using enum TimerStepTypes;

const std::vector<TimerStepTypes>& All() {
    return EnumValues<TimerStepTypes>();
}

std::string GetTimerText(TimeSpan span) {
    return GetTimerText(span, GetHigherTimerSteps(span), TimerFormatTypes::Auto, " ", false, true);
}

std::string GetTimerText(TimeSpan span, std::vector<TimerStepTypes> units, TimerFormatTypes format,
                         std::string_view separator, bool showAll, bool symbols) {
    std::ranges::sort(units, std::greater());
    std::vector<std::string> texts;
    for (const TimerStepTypes unit : units) {
        if (texts.empty() && !showAll && GetDuration(span, unit) <= 0) continue;
        const bool unpadded = format == TimerFormatTypes::Auto && texts.empty();
        texts.push_back(GetStringText(span, unit, unpadded ? TimerFormatTypes::One : format, symbols));
    }
    return GetCombinedTimeText(texts, separator);
}

std::string GetTimerText(TimeSpan span, TimerTypes timerType, TimerFormatTypes format, std::string_view separator,
                         bool symbols) {
    switch (timerType) {
        case TimerTypes::Full: return GetTimerText(span, All(), format, separator, false, symbols);
        case TimerTypes::All: return GetTimerText(span, All(), format, separator, true, symbols);
        case TimerTypes::Single:
            for (const TimerStepTypes unit : {Days, Hours, Minutes, Seconds}) {
                if (GetDuration(span, unit) > 0) return GetStringText(span, unit, format, symbols);
            }
            return Format(EnumText(format), 0);
    }
    throw std::out_of_range("timerTypes");
}

std::vector<TimerStepTypes> GetHigherTimerSteps(TimeSpan span) {
    if (span.Days() >= 1) return {Days, Hours};
    if (span.Hours() >= 1) return {Hours, Minutes};
    return {Minutes, Seconds};
}

int GetDuration(TimeSpan span, TimerStepTypes unit) {
    switch (unit) {
        case Seconds: return span.Seconds();
        case Minutes: return span.Minutes();
        case Hours: return span.Hours();
        case Days: return span.Days();
    }
    throw std::out_of_range("timerStepTypes");
}

std::string GetSymbol(TimerStepTypes unit, bool symbols) {
    if (!symbols) return {};
    const auto symbol = [](std::string_view key, std::string_view english) {
        // A language writes its own, such as "j" for the French day; without tables the symbols are the English ones.
        return std::string(Runtime::Exists() && Translations::Has(key) ? Translations::Raw(key) : english);
    };
    switch (unit) {
        case Seconds: return symbol("TimerSymbol/Seconds", "s");
        case Minutes: return symbol("TimerSymbol/Minutes", "m");
        case Hours: return symbol("TimerSymbol/Hours", "h");
        case Days: return symbol("TimerSymbol/Days", "d");
    }
    throw std::out_of_range("timerStepTypes");
}

std::string GetStringText(TimeSpan span, TimerStepTypes unit, TimerFormatTypes format, bool symbols) {
    return Format(EnumText(format), GetDuration(span, unit)) + GetSymbol(unit, symbols);
}

std::string GetCombinedTimeText(const std::vector<std::string>& texts, std::string_view separator) {
    return Join(texts, separator);
}

}  // namespace Tidewater::TimerUtil
