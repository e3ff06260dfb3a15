// The one entry point for analytics events. Names, keys and values may be texts or members of a named enumeration:
//
//     analytics.LogAppEvent(Event::Opened, {{Parameter::Name, location}}, {.source = AnalyticsSource::Amplitude});
#pragma once

#include <exception>
#include <variant>

#include "core/prelude.h"
#include "platform/hosted/money.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

// As a target, Standard means Platform and DeltaDNA together.
NAMED_ENUM(AnalyticsSource, All = 0, Standard, AppsFlyer, Platform, Firebase, DeltaDNA, Amplitude)

// A text, or a member's attached text (its name when it has none).
struct AnalyticsName {
    AnalyticsName(const char* value) : text(value) {}
    AnalyticsName(std::string_view value) : text(value) {}
    AnalyticsName(std::string value) : text(std::move(value)) {}
    template <NamedEnum E>
    AnalyticsName(E member) : text(EnumText(member)) {
        if (text.empty()) text = EnumName(member);
    }

    std::string text;
};

struct AnalyticsValue {
    AnalyticsValue();
    AnalyticsValue(bool flag);
    AnalyticsValue(int number);
    AnalyticsValue(int64_t number);
    AnalyticsValue(size_t number);
    AnalyticsValue(float number);
    AnalyticsValue(double number);
    AnalyticsValue(DateTime time);
    AnalyticsValue(Decimal amount);
    AnalyticsValue(const char* text);
    AnalyticsValue(std::string_view text);
    AnalyticsValue(std::string text);
    template <NamedEnum E>
    AnalyticsValue(E member) : AnalyticsValue(AnalyticsName(member).text) {}
    AnalyticsValue(const AnalyticsValue&);
    AnalyticsValue& operator=(const AnalyticsValue&);
    ~AnalyticsValue();

    std::string ToString() const;

    // The services tell a 32-bit number, a float and a text apart, so each keeps its own kind.
    std::variant<std::monostate, bool, int, int64_t, float, double, DateTime, Decimal, std::string> value;
};

// Keys keep the order in which they were first set.
class AnalyticsParameters {
public:
    struct Entry {
        AnalyticsName key;
        AnalyticsValue value;
    };

    AnalyticsParameters();
    AnalyticsParameters(std::initializer_list<Entry> entries);
    AnalyticsParameters(const AnalyticsParameters&);
    AnalyticsParameters& operator=(const AnalyticsParameters&);
    ~AnalyticsParameters();

    void Set(AnalyticsName key, AnalyticsValue value);
    // Sets each entry of `other`.
    void Merge(const AnalyticsParameters& other);
    const AnalyticsValue* Find(const AnalyticsName& key) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

struct AnalyticsOptions {
    bool addStandardParams = false;
    AnalyticsSource source = AnalyticsSource::Standard;
    // Skips the check against the list of valid events.
    bool isForce = false;
    // Asks the sources for their prefix.
    bool isSpecialKeyNeeded = true;
};

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    bool addStandardParams = false;
    AnalyticsSource source = AnalyticsSource::Standard;
};

struct CustomTransactionData;
struct TransactionRewardData;
struct MonetizationAnalyticsData;

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual const ISignal<>& OnInitialized() const = 0;
    // In seconds.
    virtual float DurationFromPreviousEvent() const = 0;
    virtual void LogAppEvent(AnalyticsName name, AnalyticsParameters parameters = {},
                             AnalyticsOptions options = {}) = 0;
    virtual void LogAppExceptionEvent(const std::exception& error, AnalyticsSource source = AnalyticsSource::All) = 0;
    virtual void TrackPurchase(const CustomTransactionData& transaction,
                               const TransactionRewardData* reward = nullptr) = 0;
    virtual void TackMonetization(const MonetizationAnalyticsData& data) = 0;
    virtual const ISignal<const AnalyticsEvent&>& OnLogAppEvent() const = 0;
    // Zero when there is no source of that kind.
    virtual TimeSpan GetPassedTimeSinceLastEvent(AnalyticsSource source) const = 0;
};

namespace DefaultAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, StartAnalytics ENUM_TEXT("StartAnalytics"),
           ApplicationPause ENUM_TEXT("ApplicationPause"))
// Values that many events share.
NAMED_ENUM(ParameterAnalyticsText, Started ENUM_TEXT("Started"), Completed ENUM_TEXT("Completed"),
           Skipped ENUM_TEXT("Skipped"), Soft ENUM_TEXT("Soft"), Hard ENUM_TEXT("Hard"), Opened ENUM_TEXT("Opened"),
           Closed ENUM_TEXT("Closed"), None ENUM_TEXT("None"), Allowed ENUM_TEXT("Allowed"),
           NotAllowed ENUM_TEXT("NotAllowed"))

}  // namespace DefaultAnalyticsUtil
}  // namespace Tidewater
