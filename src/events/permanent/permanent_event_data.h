// The permanent events: side boards that the player runs one at a time, for three days each. Here are their
// definitions (assets/settings/PermanentEventsDataContainer.json), the saved record of the current event with the
// history of every start, and the event's analytics names.
#pragma once

#include <string>
#include <vector>

#include "board/engine/elements/element_item_counting.h"
#include "core/analytics/analytics.h"
#include "core/events/updating_value.h"
#include "core/saves/record_manager.h"
#include "events/permanent_event_manager.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

struct MergeCoreGameSettingsData;
struct MergeCoreGameSettingsContainer;

// One event. Its board, level and shop are kept under the game name of its board settings.
struct PermanentEventData {
    // The prize that the screens show; its level is used as it stands, as a zero-based one.
    ElementItemCountingServerDataSaveFormat _targetUnitData;
    // The decor whose to-do task opens the event, and closes it for good once completed.
    std::string _targetDecorID;
    std::string _backgroundSprite;
    // The game name of the event's board settings.
    std::string _mergeSettings;

    const ElementItemCountingServerDataSaveFormat& TargetUnitData() const { return _targetUnitData; }
    const std::string& TargetDecorID() const { return _targetDecorID; }
    const std::string& BackgroundSprite() const { return _backgroundSprite; }
    const std::string& EventName() const { return _mergeSettings; }
    // Null until the container has been checked against the board settings.
    const MergeCoreGameSettingsData* MergeSettings() const { return _settings; }

    const MergeCoreGameSettingsData* _settings = nullptr;
};
BOOST_DESCRIBE_STRUCT(PermanentEventData, (), (_targetUnitData, _targetDecorID, _backgroundSprite, _mergeSettings))

struct PermanentEventsDataContainer {
    // Throws when an event names a board that has no settings.
    static PermanentEventsDataContainer Load(const MergeCoreGameSettingsContainer& settings);

    // In display order.
    const std::vector<PermanentEventData>& PermanentEventsData() const { return _permanentEventsData; }
    const PermanentEventData* GetData(std::string_view eventName) const;

    std::vector<PermanentEventData> _permanentEventsData;
};
BOOST_DESCRIBE_STRUCT(PermanentEventsDataContainer, (), (_permanentEventsData))

struct PermanentEventRetentionDataSaveFormat {
    std::string EventName;
    int64_t StartDateTimeTicks = 0;
    int64_t FinishDateTimeTicks = 0;
};
BOOST_DESCRIBE_STRUCT(PermanentEventRetentionDataSaveFormat, (), (EventName, StartDateTimeTicks, FinishDateTimeTicks))

class IPermanentEventRetentionData {
public:
    virtual ~IPermanentEventRetentionData() = default;
    virtual const std::string& EventName() const = 0;
    virtual DateTime StartDateTime() const = 0;
    virtual DateTime FinishDateTime() const = 0;
    virtual TimeSpan Duration() const = 0;
    // Finished more than a second after it started.
    virtual bool IsFinished() const = 0;
    virtual std::string ToString() const = 0;
};

struct PermanentEventRetentionData final : IPermanentEventRetentionData {
    // Starts and finishes now.
    explicit PermanentEventRetentionData(std::string eventName);
    explicit PermanentEventRetentionData(const PermanentEventRetentionDataSaveFormat& saved);
    PermanentEventRetentionDataSaveFormat ToSaveFormat() const;

    const std::string& EventName() const override { return EventNameLocal; }
    DateTime StartDateTime() const override { return StartDateTimeLocal; }
    DateTime FinishDateTime() const override { return FinishDateTimeLocal; }
    TimeSpan Duration() const override { return FinishDateTimeLocal - StartDateTimeLocal; }
    bool IsFinished() const override { return Duration() > TimeSpan::FromSeconds(1); }
    std::string ToString() const override;

    std::string EventNameLocal;
    DateTime StartDateTimeLocal;
    DateTime FinishDateTimeLocal;
};

struct PermanentEventLocalDataSaveFormat {
    std::string EventName;
    int64_t StartDateTimeTicks = 0;
    float SessionDuration = 0;
    std::vector<PermanentEventRetentionDataSaveFormat> PermanentEventsRetentionData;
};
BOOST_DESCRIBE_STRUCT(PermanentEventLocalDataSaveFormat, (),
                      (EventName, StartDateTimeTicks, SessionDuration, PermanentEventsRetentionData))

class IPermanentEventLocalData {
public:
    virtual ~IPermanentEventLocalData() = default;
    virtual const IUpdatingValue<std::string>& EventName() const = 0;
    virtual DateTime StartDateTime() const = 0;
    virtual float SessionDuration() const = 0;
    virtual std::vector<const IPermanentEventRetentionData*> PermanentEventsRetentionData() const = 0;
};

struct PermanentEventLocalData final : IPermanentEventLocalData {
    // No event, and a start 500 days ago, so that no countdown runs.
    PermanentEventLocalData();
    explicit PermanentEventLocalData(const PermanentEventLocalDataSaveFormat& saved);
    PermanentEventLocalDataSaveFormat ToSaveFormat() const;

    const IUpdatingValue<std::string>& EventName() const override { return EventNameLocal; }
    DateTime StartDateTime() const override { return StartDateTimeLocal; }
    float SessionDuration() const override { return SessionDurationLocal; }
    std::vector<const IPermanentEventRetentionData*> PermanentEventsRetentionData() const override;

    // Empty while no event runs.
    UpdatingValue<std::string> EventNameLocal;
    DateTime StartDateTimeLocal;
    // Seconds on event boards, over all events; never reset.
    float SessionDurationLocal = 0;
    // Oldest first.
    std::vector<PermanentEventRetentionData> RetentionDataLocal;
};

class IPermanentEventDataManager {
public:
    virtual ~IPermanentEventDataManager() = default;
    virtual std::string CurrentEventName() const = 0;
};

class PermanentEventDataManager final
    : public BaseDataManager<PermanentEventLocalData, PermanentEventLocalDataSaveFormat>,
      public IPermanentEventDataManager {
public:
    static constexpr int DurationInDays = 3;

    explicit PermanentEventDataManager(IDataManager& store);

    std::string CurrentEventName() const override { return Data().EventNameLocal.Value(); }
    bool HasActiveEvent() const { return !CurrentEventName().empty(); }
    DateTime CompleteDateTime() const;
    bool IsValidEvent(std::string_view eventName) const;
    bool IsEventInProgress(std::string_view eventName) const;
    bool IsEventCanComplete(std::string_view eventName) const;

    void StartEvent(const std::string& eventName);
    void CompleteEvent();
    // Leaves no event under way, and records nothing of the one named.
    void ForgetEvent();
    void AddSessionDuration(double seconds);
};

namespace PermanentEventAnalyticsUtil {

inline constexpr const char* Key = "PermanentEvent";

NAMED_ENUM(EventAnalyticsText, Retention ENUM_TEXT("EventMergeCoreRetention"))
NAMED_ENUM(ParameterAnalyticsText, Action ENUM_TEXT("EventMergeCoreAction"),
           Duration ENUM_TEXT("EventMergeCoreDuration"), ProgressLevel ENUM_TEXT("EventMergeCoreProgressLevel"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace PermanentEventAnalyticsUtil

}  // namespace Tidewater
