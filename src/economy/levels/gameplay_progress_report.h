// A log of notable play actions, from which other features' analytics take counts since a task, level or day began.
#pragma once

#include "core/analytics/analytics.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

NAMED_ENUM(GameplayProgressEvent, BubblesGenerated ENUM_TEXT("BubblesGenerated"), BubblesUsed ENUM_TEXT("BubblesUsed"),
           DealsBought ENUM_TEXT("DealsBought"), SpeedUpActivated ENUM_TEXT("SpeedUpActivated"))

struct GameplayProgressReportData {
    GameplayProgressEvent EventName = GameplayProgressEvent::BubblesGenerated;
    DateTime CheckInTimeTicks;

    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(GameplayProgressReportData, (), (EventName, CheckInTimeTicks))

struct GameplayProgressReportDataContainer {
    // Oldest first.
    std::vector<GameplayProgressReportData> Reports;

    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(GameplayProgressReportDataContainer, (), (Reports))

class GameplayProgressReportDataManager final : public BaseDataManager<GameplayProgressReportDataContainer> {
public:
    explicit GameplayProgressReportDataManager(IDataManager& store);

    void AddReport(GameplayProgressEvent event);
};

class GameplayProgressReportManager final : public Object {
public:
    explicit GameplayProgressReportManager(const GameplayProgressReportDataManager& dataManager)
        : _dataManager(dataManager) {}

    // Of those strictly later than `start`.
    int GetGameplayProgressReportCount(DateTime start, GameplayProgressEvent event) const;
    // One count for each kind of event, named `key` followed by the event's text.
    AnalyticsParameters GetAnalyticsReport(const std::string& key, DateTime start) const;

private:
    const GameplayProgressReportDataManager& _dataManager;
};

}  // namespace Tidewater
