/*
 * Drives the info banner's buttons for selling, undoing, unlocking and speeding up a unit. Init
 * stores the services, wires the press and hides the button; a SetData call then binds a unit,
 * decides visibility and fills in the price or time. Where a countdown is followed, its ticks
 * refresh or hide the button. A press acts on the stored unit and price through the services,
 * while the video buttons go through PlayVideo and give their reward only after the video was
 * watched.
 */
#include "hud/info_banner/action_buttons.h"

#include <cmath>

#include "board/engine/booster_data_util.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "economy/ads/monetization_manager.h"
#include "guidance/tutorial_manager.h"
#include "hud/info_banner/unit_actions.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/sound/sound.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {

namespace {

GeneratorSubmodule& GeneratorOf(const KeystoneUnit& unit) {
    return unit.UnitSubmodulesContainer().GeneratorSubmodule();
}

LockSubmodule& LockOf(const KeystoneUnit& unit) {
    return unit.UnitSubmodulesContainer().LockSubmodule();
}

// A unit that is no generator for this drop type never counts as out of charges.
bool IsOutOfCharges(const KeystoneUnit& unit, DropType dropType) {
    return unit.Element().GetDropsData(dropType).IsGenerator() &&
           !unit.Data().GetMergeableDropData(dropType).HasDropCount();
}

}  // namespace

REGISTER_COMPONENT(SellButton);
REGISTER_COMPONENT(UndoButton);
REGISTER_COMPONENT(BubbleAndLayerUnlockButton);
REGISTER_COMPONENT(BubbleDiscountRvButton);
REGISTER_COMPONENT(OpenLockButton);
REGISTER_COMPONENT(SpeedUpLockButton);
REGISTER_COMPONENT(SpeedUpLockRVButton);
REGISTER_COMPONENT(RechargeSpeedUpButton);
REGISTER_COMPONENT(RechargeRvButton);

// With 1.5 of 10 minutes left and a full cost of 25, the share is 0.15 and the price 3.75, rounded
// up to 4. A recharge without a length costs the full price, which also avoids dividing by zero.
Currency GetRechargeSpeedUpPrice(TimeSpan remaining, float rechargeMinutes, int fullCost) {
    if (rechargeMinutes <= 0) return fullCost;
    // A recharge's countdown runs a second over, which must not cost more than the whole recharge.
    const float share = std::min(static_cast<float>(remaining.TotalMinutes()) / rechargeMinutes, 1.f);
    return Currency::FromDouble(std::ceil(share * fullCost));
}

Currency GetLockSpeedUpPrice(TimeSpan remaining, float lockMinutes, int fullCost) {
    if (lockMinutes <= 0) return 1;
    return Currency::Max(1, Currency::FromDouble(remaining.TotalMinutes() / lockMinutes * fullCost));
}

void InfoBannerButton::Init(const InfoBannerServices& services) {
    _services = &services;
    Button().SetOnClick(Bind(&InfoBannerButton::OnPressed));
    HideButton();
}

// The price is left in place, so a press handler must test the unit too and not rely on the price
// alone.
void InfoBannerButton::HideButton() {
    _countdown.Stop();
    _keystoneUnit = nullptr;
    SetActive(false);
}

Button& InfoBannerButton::Button() const {
    return RequirePart<Platform::Button>(GetNode());
}

// Keeps the price that is on the label, and the press handlers pass on that same value. The text
// is made first because the price is then moved away.
void InfoBannerButton::ShowPrice(Currency price) {
    SetValue(price.GetCoinsText(CoinTextureType::AtTheBeginning));
    _price = std::move(price);
}

void InfoBannerButton::SetValue(std::string text) {
    Require<Label>("Value").SetText(std::move(text));
}

void InfoBannerButton::PlayClick() const {
    _services->sound.PlaySfx(SfxText::ButtonClick);
}

// Replaces the base Init without calling it: presses arrive through the rewarded button instead of
// a plain click handler. The subscription made here is ended by Dispose, so the two must be
// paired.
void InfoBannerVideoButton::Init(const InfoBannerServices& services) {
    _services = &services;
    Require<RewardedAdsButton>().Init(services.sound, Bind(&InfoBannerVideoButton::OnPressed));
    services.monetization.Subscribe(Require<RewardedAdsButton>());
    HideButton();
}

void InfoBannerVideoButton::Dispose() {
    HideButton();
    _services->monetization.Unsubscribe(Require<RewardedAdsButton>());
}

bool InfoBannerVideoButton::IsVideoAvailable() const {
    return _services->monetization.CheckIsAdsAvailable(PlacementType::RewardedVideo);
}

void InfoBannerVideoButton::PlayVideo(std::string adPoint, Fn<void(KeystoneUnit&)> onWatched, Callback afterwards) {
    // The unit is captured now because the banner may show another, or none, by the time the video
    // ends. The reward needs a full watch and a live unit, but afterwards runs in either case.
    const auto onEnded = Bind([unit = _keystoneUnit, onWatched, afterwards](bool isWatched) {
        if (isWatched && unit) onWatched(*unit);
        afterwards();
    });
    StartFlow(_services->monetization.GetRewardedVideoCommand(onEnded, std::move(adPoint)));
}

void InfoBannerVideoButton::ShowBoost(int minutes) {
    const std::string text = TimerUtil::GetTimerText(TimeSpan::FromMinutes(minutes), {TimerStepTypes::Minutes},
                                                     TimerFormatTypes::Auto, " ", false, true);
    // Each of the button's states has a label.
    for (Node* state : GetNode().Children()) state->Require<Label>("Value").SetText("-" + text);
}

void SellButton::SetData(const InfoBannerPanelData& data) {
    if (!_services->unitSell.IsFeatureActive() || !data.CurrentUnit || data.IsUnitInBlockedState ||
        data.HasRemovedUnit()) {
        return HideButton();
    }
    const MergeableStorableData& unit = data.CurrentUnit->Data();
    if (_services->settings.IsUnitUnsaleable(unit.UnitType) || BoosterDataUtil::IsBoosterUnit(unit.UnitType))
        return HideButton();
    _keystoneUnit = data.CurrentUnit;
    // The price depends on the level alone, not on the type of unit.
    ShowPrice(IUnitSellManager::GetSellPrice(unit.Level));
    SetActive(true);
}

void SellButton::OnPressed() {
    if (_keystoneUnit) _services->unitSell.TrySellUnit(*_keystoneUnit);
}

void UndoButton::OnPressed() {
    _services->sound.PlaySfx(SfxText::UndoItem);
    _services->undoAction();
}

// A layer takes precedence over a bubble: its own unlock cost is shown, and bubblePrice is used
// only without one. The countdown depends on the bubble alone.
void BubbleAndLayerUnlockButton::SetData(KeystoneUnit& unit, Currency bubblePrice) {
    _keystoneUnit = unit;
    SetActive(true);
    ShowPrice(unit.Data().HasLayer.Value() ? Currency(unit.Element().LayerUnlockCost) : bubblePrice);
    if (unit.Data().IsInBubble()) {
        _countdown.Follow(&unit.UnitSubmodulesContainer().BubbleSubmodule().BubbleTimerHandlerUtil(),
                          Bind(&BubbleAndLayerUnlockButton::OnTick));
    } else {
        _countdown.Stop();
        Require("Timer").SetActive(false);
    }
}

void BubbleAndLayerUnlockButton::OnTick(TimeSpan remaining) {
    // The unit can go away between ticks. Hiding also stops the countdown, so no more ticks
    // follow.
    if (!_keystoneUnit) return HideButton();
    const bool hasTime = remaining > TimeSpan::Zero();
    // When time runs out the button goes, unless there is a layer, which can be removed without a
    // time limit.
    SetActive(hasTime || _keystoneUnit->Data().HasLayer.Value());
    Require("Timer").SetActive(hasTime && _keystoneUnit->Data().IsInBubble());
    Require<Label>("Timer/Label").SetText(std::to_string(remaining.Seconds()));
}

void BubbleAndLayerUnlockButton::OnPressed() {
    if (!_price || !_keystoneUnit) return;
    PlayClick();
    // Uses the same test as the price in SetData, so that a layer's price goes with the layer's
    // action.
    const auto& action =
        _keystoneUnit->Data().HasLayer.Value() ? _services->removeLayerAction : _services->bubbleBlowAction;
    action(*_keystoneUnit, *_price);
}

void BubbleDiscountRvButton::SetData(KeystoneUnit& unit, Fn<void(KeystoneUnit&)> costUpdateAction) {
    _keystoneUnit = unit;
    _costUpdateAction = std::move(costUpdateAction);
    SetActive(IsVideoAvailable() && unit.Data().IsInBubble() &&
              !_services->tutorial.IsStepInProgress(KeystoneTutorialStepName::Bubble2));
}

void BubbleDiscountRvButton::OnPressed() {
    if (!_keystoneUnit) return;
    // The bubble must not burst behind the video.
    const MergeableStorableDataPtr data = _keystoneUnit->SharedData();
    data->Freeze();
    const auto onWatched = Bind([this](KeystoneUnit& unit) {
        unit.UnitSubmodulesContainer().BubbleSubmodule().AddBubbleDiscount();
        // Lets the owner show the new price now that the discount is in place.
        _costUpdateAction(unit);
    });
    // The unfreezing is passed as the follow-up, not as part of the reward, so it also happens
    // when the video is not watched to the end.
    PlayVideo("BubbleDiscountRvButton", onWatched, Bind([data] { data->UnfreezeBubbleTimer(); }));
}

void OpenLockButton::SetData(KeystoneUnit& unit) {
    _keystoneUnit = unit;
    // Only a timed lock that has not been started can be opened here; once it runs,
    // SpeedUpLockButton takes over.
    SetActive(unit.Element().LockData.HasDuration() && !unit.Data().LockLocalData.IsInUnlockProcess);
    SetValue(TimerUtil::GetTimerText(TimeSpan::FromMinutes(LockOf(unit).Duration())));
}

void OpenLockButton::OnPressed() {
    if (!_keystoneUnit) return;
    PlayClick();
    if (!_services->changeUnlockProcess(*_keystoneUnit)) OnRefused();
}

void SpeedUpLockButton::SetData(KeystoneUnit& unit) {
    if (!unit.Data().LockLocalData.IsInUnlockProcess) return HideButton();
    // UpdateView reads the unit without a check, so it has to be bound before that call.
    _keystoneUnit = unit;
    SetActive(true);
    UpdateView();
    _countdown.Follow(&LockOf(unit).LockTimerHandlerUtil(), Bind(&SpeedUpLockButton::OnTick));
}

void SpeedUpLockButton::UpdateView() {
    const float duration = LockOf(*_keystoneUnit).Duration();
    // Worked out from the stored unlock time instead of the tick's argument, so SetData can call
    // this before any tick. Caption and price share the one value and cannot disagree.
    const TimeSpan remaining = _keystoneUnit->Data().LockLocalData.GetUnlockDateTime(duration) - Clock::Now();
    Require<Label>("Caption").SetText(TimerUtil::GetTimerText(remaining));
    ShowPrice(GetLockSpeedUpPrice(remaining, duration, _keystoneUnit->Element().LockData.Cost));
}

void SpeedUpLockButton::OnTick(TimeSpan remaining) {
    if (!_keystoneUnit) return HideButton();
    SetActive(_keystoneUnit->Data().LockLocalData.IsInUnlockProcess && remaining > TimeSpan::Zero());
    UpdateView();
}

void SpeedUpLockButton::OnPressed() {
    if (!_price || !_keystoneUnit) return;
    PlayClick();
    // A refused speed-up leaves the button up for another try.
    if (_services->speedUpLockAction(*_keystoneUnit, *_price)) HideButton();
}

void SpeedUpLockRVButton::SetData(KeystoneUnit& unit) {
    _keystoneUnit = unit;
    const LockLocalData& lock = unit.Data().LockLocalData;
    // The limit grows with the level and is inclusive: a level 3 unit still qualifies at a count
    // of 3, but not at 4.
    SetActive(IsVideoAvailable() && lock.IsInUnlockProcess && lock.RvBoostedCount <= unit.Data().Level);
    ShowBoost(LockSubmodule::RvBoostTime);
}

void SpeedUpLockRVButton::OnPressed() {
    PlayVideo("SpeedUpLockRVButton", Bind([this](KeystoneUnit& unit) {
                  LockOf(unit).OnRvTimeBoosted();
                  // Refreshes for the unit on show now, which need not be the one that was
                  // rewarded, as the boost may have used up the limit or ended the lock.
                  if (_keystoneUnit) SetData(*_keystoneUnit);
              }));
}

void RechargeSpeedUpButton::Load(const Json& properties) {
    ReadProperty(properties, "dropType", _dropType);
    ReadProperty(properties, "free", _isFree);
}

// Shared by SetData and OnTick, so that a tick cannot bring back a button that SetData ruled out.
// The unit test comes first because the later ones read the unit.
bool RechargeSpeedUpButton::IsVisible() const {
    return _keystoneUnit && _isValidToShow && IsOutOfCharges(*_keystoneUnit, _dropType) &&
           _services->unitSpeedUp.IsFeatureActive();
}

void RechargeSpeedUpButton::SetData(KeystoneUnit& unit, bool isValidToShow) {
    _keystoneUnit = unit;
    _isValidToShow = isValidToShow;
    const int fullCost = _isFree ? 0 : unit.Element().GetDropsData(_dropType).SpeedUpCost;
    ShowPrice(fullCost);
    // Only the text changes. The stored price is a real 0, not an empty one, so OnPressed still
    // goes ahead.
    if (fullCost == 0) SetValue(Translate("Popup_freeButton"));

    // The free button follows no timer, since a tick would replace its zero price with the
    // element's cost.
    TimerHandlerUtil* timer = _isFree ? nullptr : GeneratorOf(unit).GetDefaultGeneratorsTimerHandler(_dropType);
    _countdown.Follow(timer, Bind(&RechargeSpeedUpButton::OnTick));
    // Without this, the full price would stand until the next tick.
    if (timer && timer->GetTimeSpan() > TimeSpan::Zero()) OnTick(timer->GetTimeSpan());
    // Settles visibility for the cases in which no tick was made above, such as the free button.
    SetActive(IsVisible());
}

void RechargeSpeedUpButton::OnTick(TimeSpan remaining) {
    SetActive(remaining > TimeSpan::Zero() && IsVisible());
    // Being active here means that IsVisible held, and so that the unit read below exists.
    if (!IsActiveSelf()) return;
    ShowPrice(GetRechargeSpeedUpPrice(remaining, GeneratorOf(*_keystoneUnit).GetDefaultRechargeDuration(_dropType),
                                      _keystoneUnit->Element().GetDropsData(_dropType).SpeedUpCost));
}

void RechargeSpeedUpButton::OnPressed() {
    // A copy is kept because the speed-up may make the banner hide or rebind this button. The unit
    // is tested again after the call, as it may be gone before the animation.
    const Ref<KeystoneUnit> unit = _keystoneUnit;
    if (!_price || !unit) return;
    PlayClick();
    if (_services->unitSpeedUp.TrySpeedUpRecharge(*unit, *_price, _dropType, DropTimerType::Default) && unit) {
        _services->playSpeedUpAnimation(*unit);
    }
}

void RechargeRvButton::Load(const Json& properties) {
    ReadProperty(properties, "dropType", _dropType);
}

void RechargeRvButton::SetData(KeystoneUnit& unit, bool isValidToShow) {
    _keystoneUnit = unit;
    SetActive(isValidToShow && IsVideoAvailable() && IsOutOfCharges(unit, _dropType) &&
              _services->unitSpeedUp.IsFeatureActive());
    ShowBoost(GeneratorSubmodule::RvBoostTime);
}

void RechargeRvButton::OnPressed() {
    PlayVideo("RechargeRvButton", Bind([this](KeystoneUnit& unit) {
                  GeneratorOf(unit).OnRvTimeBoosted(_dropType);
                  // Looked up after the boost, so the pause test below sees its outcome. Without a
                  // timer there is no animation.
                  const TimerHandlerUtil* timer = GeneratorOf(unit).GetDefaultGeneratorsTimerHandler(_dropType);
                  if (timer && timer->IsPaused()) _services->playSpeedUpAnimation(unit);
              }));
}

}  // namespace Tidewater
