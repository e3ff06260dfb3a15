/*
 * Fills the banner's panels. UpdateData makes a panel active and passes the data to its Show,
 * which sets up the buttons, labels or items; DisableButtons hides the panel with its buttons.
 * Init must come before the first update, because several Show methods read the services through
 * the stored pointer. The panels that remember a unit hold it in a Ref, as their callbacks run
 * after the refresh is over.
 */
#include "hud/info_banner/info_banner_panels.h"

#include "board/engine/art/item_view_assets_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/engine/views/unit_counting_item.h"
#include "core/time/timer_text.h"
#include "guidance/tutorial_manager.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(DefaultInfoBannerPanel);
REGISTER_COMPONENT(LayerAndBubbleInfoBannerPanel);
REGISTER_COMPONENT(UndoInfoBannerPanel);
REGISTER_COMPONENT(LockInfoBannerPanel);
REGISTER_COMPONENT(TimeChargeBoosterPanel);
REGISTER_COMPONENT(PreyPanel);
REGISTER_COMPONENT(StackableBoosterPanel);

void InfoBannerPanel::Awake() {
    _infoPanelButtons = GetNode().GetComponentsInChildren<InfoBannerButton>();
}

void InfoBannerPanel::Init(const InfoBannerServices& services) {
    _services = &services;
    for (InfoBannerButton* button : _infoPanelButtons) button->Init(services);
}

void InfoBannerPanel::UpdateData(const InfoBannerPanelData& data) {
    SetActive(true);
    Show(data);
}

void InfoBannerPanel::DisableButtons() {
    SetActive(false);
    for (InfoBannerButton* button : _infoPanelButtons) button->HideButton();
}

void InfoBannerPanel::Dispose() {
    // The call is virtual, so the time charge panel also stops its countdown and drops its unit
    // here.
    DisableButtons();
    for (InfoBannerButton* button : _infoPanelButtons) button->Dispose();
}

void DefaultInfoBannerPanel::Show(const InfoBannerPanelData& data) {
    if (!data.CurrentUnit) {
        // With nothing selected the panel itself stays active and only its buttons go.
        for (InfoBannerButton* button : _infoPanelButtons) button->HideButton();
        return;
    }
    KeystoneUnit& unit = *data.CurrentUnit;
    Require<SellButton>("SellButton").SetData(data);
    auto& tapSpeedUp = Require<RechargeSpeedUpButton>("SpeedUpButton");
    // Has to run before the flag below is read: if this button ends up active, both empty-cell
    // buttons are told that they are not on offer.
    tapSpeedUp.SetData(unit, true);
    // A unit that generates in both ways is sped up one way at a time.
    const bool isEmptyCellOnOffer = !tapSpeedUp.IsActiveSelf();
    Require<RechargeSpeedUpButton>("EmptyCellSpeedUpButton").SetData(unit, isEmptyCellOnOffer);
    SpeedUpTutorialButton().SetData(unit, _services->tutorial.IsStepInProgress(KeystoneTutorialStepName::SpeedUp));
    Require<RechargeRvButton>("RechargeRvButton").SetData(unit, true);
    Require<RechargeRvButton>("EmptyCellRechargeRvButton").SetData(unit, isEmptyCellOnOffer);
}

void LayerAndBubbleInfoBannerPanel::Show(const InfoBannerPanelData& data) {
    // The unit is used without a null test because ChoosePanel returns this type only when one is
    // selected. The lock, time charge, prey and stackable panels rely on the same rule.
    ShowUnit(*data.CurrentUnit);
}

void LayerAndBubbleInfoBannerPanel::ShowUnit(KeystoneUnit& unit) {
    _currentUnit = unit;
    UnlockButton().SetData(unit, _services->getBubbleCost(unit.Data()));
    Require<BubbleDiscountRvButton>("BubbleDiscountRvButton")
        .SetData(unit, Bind(&LayerAndBubbleInfoBannerPanel::OnCostUpdated));
}

void LayerAndBubbleInfoBannerPanel::OnCostUpdated(KeystoneUnit& unit) {
    // A cost of zero or less blows the bubble at price 0, even if the panel has since been hidden
    // or shows another unit. A cost that is still positive only redraws, and only while this same
    // unit is on show.
    if (_services->getBubbleCost(unit.Data()) <= 0) {
        _services->bubbleBlowAction(unit, 0);
    } else if (IsActiveSelf() && _currentUnit == &unit) {
        ShowUnit(unit);
    }
}

void UndoInfoBannerPanel::Show(const InfoBannerPanelData& data) {
    Require("UndoButton").SetActive(data.HasRemovedUnit());
}

void LockInfoBannerPanel::Show(const InfoBannerPanelData& data) {
    OpenButton().SetData(*data.CurrentUnit);
    Require<SpeedUpLockButton>("SpeedUpLockButton").SetData(*data.CurrentUnit);
    Require<SpeedUpLockRVButton>("SpeedUpLockRVButton").SetData(*data.CurrentUnit);
}

void TimeChargeBoosterPanel::Show(const InfoBannerPanelData& data) {
    // Stored before SetTimerText runs, since that closes the panel when the reference is empty.
    // The direct call fills the label at once, without waiting for the countdown.
    _keystoneUnit = data.CurrentUnit;
    SetTimerText();
    _countdown.Follow(data.CurrentUnit->UnitSubmodulesContainer().TimeChargeBoosterSubmodule().TimerHandlerUtil(),
                      Bind(&TimeChargeBoosterPanel::SetTimerText));
}

void TimeChargeBoosterPanel::SetTimerText() {
    // The countdown calls this too, by which time the unit may be gone; the panel then hides
    // itself and stops following.
    if (!_keystoneUnit) return DisableButtons();
    const BoosterLocalData& booster = _keystoneUnit->Data().BoosterLocalData;
    const TimeSpan duration = TimeSpan::FromHours(_keystoneUnit->Element().BoosterData.Impact);
    // An active booster shows the time left, an idle one its full length: with an Impact of 2, one
    // started 30 minutes ago shows 1 hour 30 minutes, and one not started shows 2 hours.
    const TimeSpan left = booster.IsBoosterActive ? booster.ActivatingDate + duration - Clock::Now() : duration;
    Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(left));
}

void TimeChargeBoosterPanel::DisableButtons() {
    InfoBannerPanel::DisableButtons();
    _countdown.Stop();
    _keystoneUnit = nullptr;
}

// Replaces the base Awake without calling it, so the button list stays empty and the base class's
// loops over it do nothing for this panel.
void PreyPanel::Awake() {
    _unitCountingItems = {"Hud/UnitCountingItem", GetNode()};
}

void PreyPanel::Show(const InfoBannerPanelData& data) {
    // Hidden first, so that items filled for a unit with more wants do not stay on show.
    _unitCountingItems.HideAll();
    const PreyLocalData& prey = data.CurrentUnit->Data().PreyLocalData;
    size_t index = 0;
    for (const auto& wanted : prey.TargetPreyItems.ElementItems) {
        const UnitType type = wanted.UnitType;
        const int level = wanted.UnitLevel();
        const auto& eaten = prey.CurrentPreyItems.ElementItems;
        // Type and level must both match; an item of the same type at another level does not
        // count.
        const auto fed = std::ranges::find_if(eaten, [&](const auto& item) { return item.Matches(type, level); });

        UnitCountingItem& item = _unitCountingItems.At(index++);
        // The click handler copies type and level, because it runs after this loop's variables are
        // gone.
        item.Init(wanted, _services->itemViews.GetSprite(type, level),
                  Bind([this, type, level] { _services->openInfoAction(type, level); }));
        // A wanted item with no entry among the eaten ones counts as 0.
        item.UpdateTaskCountText(fed == eaten.end() ? 0 : fed->UnitCount);
    }
}

void StackableBoosterPanel::Show(const InfoBannerPanelData& data) {
    const int count = data.CurrentUnit->Data().BoosterLocalData.StackCount;
    // The counter shows from two upwards: a count of 3 reads "x3", a count of 1 hides it. The
    // label is written either way.
    Require("Stack").SetActive(count > 1);
    Require<Label>("Stack/Label").SetText(Format("x{0}", count));
}

}  // namespace Tidewater
