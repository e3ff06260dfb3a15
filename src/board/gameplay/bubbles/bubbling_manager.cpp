/*
 * Puts bubbles on the board and ends them, as a plain unit once bought or as a coin once their
 * time is over. Units are created through Place, which gives null when no KeystoneUnit came of it,
 * so its callers test the result. New and restored bubbles share GenerateBubbleUnit, which ties
 * the unit's timer to OnTimerOver. The saved record, sounds and analytics are updated along the
 * way.
 */
#include "board/gameplay/bubbles/bubbling_manager.h"

#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "core/analytics/analytics.h"
#include "economy/levels/gameplay_progress_report.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

using State = BubblingAnalyticsUtil::ValueAnalyticsText;

constexpr int kBurstCoinLevel = 2;

}  // namespace

KeystoneUnit* BubblingManager::TryGenerateBubble(const MergeableStorableData& data, Frame& frame,
                                                 BubblingReason reason) {
    KeystoneUnit* bubble = GenerateBubbleUnit(data, frame);
    if (!bubble) return nullptr;
    _services.sound.PlaySfx(SfxText::BubbleBurst);
    SendAnalytics(State::Generated, data.UnitType);
    // Constant and tutorial bubbles come during a pause too, and then do not count.
    if (_services.data.HasRoomInCycle()) _services.data.AddBubbleData(bubble->Data(), reason);
    return bubble;
}

void BubblingManager::RestoreBubble(const MergeableStorableData& data, Frame& frame) {
    // A bubble whose end time has come turns into a coin at once, without the onBurst call that
    // OnTimerOver makes. One with time left gets a new unit, so its entry must be moved to the new
    // id.
    if (data.BubbleLocalData.BubblingEndDateTime() <= Clock::Now()) {
        _services.data.RemoveBubbleData(data);
        GeneratePostBubbleCoin(frame, data.UnitType);
    } else if (const KeystoneUnit* bubble = GenerateBubbleUnit(data, frame)) {
        _services.data.OnBubbleRegenerate(data, bubble->Data());
    }
}

KeystoneUnit* BubblingManager::GenerateBubbleUnit(const MergeableStorableData& data, Frame& frame) {
    // A saved bubble keeps its state, and with it its end time and price boosts. Anything else,
    // such as the result of a merge, starts with a new state.
    const BubbleLocalData state = data.IsInBubble() ? data.BubbleLocalData : BubbleLocalData(true);
    KeystoneUnit* bubble =
        Place(std::make_shared<MergeableStorableData>(data.UnitType, data.Level, frame.UniqueId(), state));
    if (bubble) bubble->OnTimerOver().Subscribe(Bind(&BubblingManager::OnTimerOver));
    return bubble;
}

KeystoneUnit* BubblingManager::GetUnitInsideBubble(KeystoneUnit& unit) {
    _services.completePopTutorial();
    const MergeableStorableData& data = unit.Data();
    // Built while the bubble still stands in its frame, because type, level, element and frame id
    // are read from it. The bubble must then give up the cell before Place can fill it.
    auto plain =
        std::make_shared<MergeableStorableData>(data.UnitType, data.Level, unit.GetFrame()->UniqueId(), unit.Element());
    _services.data.RemoveBubbleData(data);
    _services.returnUnit(unit);
    _services.sound.PlaySfx(SfxText::BubbleUnlock);

    KeystoneUnit* freed = Place(std::move(plain));
    if (!freed) return nullptr;
    freed->Animations().PlayBubbleBlowAnimation();
    _services.progressReport.AddReport(GameplayProgressEvent::BubblesUsed);
    SendAnalytics(State::Claimed, freed->Data().UnitType);
    return freed;
}

void BubblingManager::OnTimerOver(KeystoneUnit& unit) {
    Frame* frame = unit.GetFrame();
    if (!frame) return;
    // The type and the frame are taken before the unit is given back, since the coin and its
    // report need them afterwards.
    const UnitType type = unit.Data().UnitType;
    _services.data.RemoveBubbleData(unit.Data());
    _services.returnUnit(unit);
    GeneratePostBubbleCoin(*frame, type);
    _services.onBurst();
}

void BubblingManager::GeneratePostBubbleCoin(Frame& frame, UnitType bubbledUnitType) {
    _services.sound.PlaySfx(SfxText::BubbleDisappear);
    _services.tryForceCompleteCurrentTutorial();
    KeystoneUnit* coin =
        Place(std::make_shared<MergeableStorableData>(UnitType::BronzeCoins, kBurstCoinLevel, frame.UniqueId()));
    if (coin) coin->Animations().PlayBubbleBlowAnimation();
    // Reports the type that was in the bubble, not the coin's, and does so even if no coin could
    // be placed.
    SendAnalytics(State::TimeOut, bubbledUnitType);
}

KeystoneUnit* BubblingManager::Place(MergeableStorableDataPtr data) {
    return dynamic_cast<KeystoneUnit*>(_services.unitGenerator.GenerateUnitAt(std::move(data)));
}

void BubblingManager::SendAnalytics(State state, UnitType unitType) {
    using Parameter = BubblingAnalyticsUtil::ParameterAnalyticsText;
    _services.analytics.LogAppEvent(BubblingAnalyticsUtil::EventAnalyticsText::Bubble,
                                    {{Parameter::BubbleState, state}, {Parameter::BubbleUnitType, unitType}},
                                    {.addStandardParams = true});
}

}  // namespace Tidewater
