// A bubble is a copy of a merge's result that the player can buy for crystals. Left alone for a minute, it bursts into
// a coin. This makes, pops and bursts them; bubbling_rules.h says when, and at what price.
#pragma once

#include "board/gameplay/bubbles/bubbling_rules.h"

namespace Tidewater {

class Frame;
class GameplayProgressReportDataManager;
class IAnalyticsManager;
class ISoundManager;
class KeystoneUnit;
class Mergeable;
class UnitGenerator;

namespace BubblingAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Bubble ENUM_TEXT("Bubble"))
NAMED_ENUM(ParameterAnalyticsText, BubbleUnitType ENUM_TEXT("BubbleUnitType"), BubbleState ENUM_TEXT("BubbleState"))
NAMED_ENUM(ValueAnalyticsText, Generated ENUM_TEXT("Generated"), Claimed ENUM_TEXT("Claimed"),
           TimeOut ENUM_TEXT("TimeOut"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace BubblingAnalyticsUtil

class IBubblingManager {
public:
    virtual ~IBubblingManager() = default;
    // Once it has been paid for: puts the plain unit in the bubble's place.
    virtual KeystoneUnit* GetUnitInsideBubble(KeystoneUnit& unit) = 0;
    virtual Currency GetBubbleFinalCost(const MergeableStorableData& data) const = 0;
};

class BubblingManager final : public Object, public IBubblingManager {
public:
    struct Services {
        const BubblingRules& rules;
        BubblingDataManager& data;
        UnitGenerator& unitGenerator;
        ISoundManager& sound;
        IAnalyticsManager& analytics;
        GameplayProgressReportDataManager& progressReport;
        // Of the board's tutorials.
        Callback completePopTutorial;
        Callback tryForceCompleteCurrentTutorial;
        // It must leave the cell free.
        Fn<void(Mergeable&)> returnUnit;
        // The coin stands in its cell, and the board is yet to be saved with it.
        Callback onBurst;
    };

    explicit BubblingManager(Services services) : _services(std::move(services)) {}

    KeystoneUnit* TryGenerateBubble(const MergeableStorableData& data, Frame& frame, BubblingReason reason);
    // For a saved bubble: it goes on as it was, or has burst meanwhile.
    void RestoreBubble(const MergeableStorableData& data, Frame& frame);

    KeystoneUnit* GetUnitInsideBubble(KeystoneUnit& unit) override;
    Currency GetBubbleFinalCost(const MergeableStorableData& data) const override {
        return _services.rules.GetBubbleFinalCost(data);
    }

private:
    KeystoneUnit* GenerateBubbleUnit(const MergeableStorableData& data, Frame& frame);
    void GeneratePostBubbleCoin(Frame& frame, UnitType bubbledUnitType);
    void OnTimerOver(KeystoneUnit& unit);
    KeystoneUnit* Place(std::shared_ptr<MergeableStorableData> data);
    void SendAnalytics(BubblingAnalyticsUtil::ValueAnalyticsText state, UnitType unitType);

    Services _services;
};

}  // namespace Tidewater
