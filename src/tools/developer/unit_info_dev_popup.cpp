/*
 * Shows a tester the inner state of one unit, split over panels of which the popup displays those
 * of one type at a time. StartUp hands the data to the panels, decides which buttons fit the unit
 * and opens the main panel; a button press then switches panels through EnablePanel. A panel's
 * SetData first drops the timers it followed, then fills its texts and follows the unit's current
 * timers, whose ticks redraw the countdowns. Shutdown disposes the panels, which ends those
 * subscriptions.
 */
#include "tools/developer/unit_info_dev_popup.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/gameplay/actions/generator_unit_speed_up_manager.h"
#include "core/time/timer_text.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(DevInfoPanelButton);
REGISTER_COMPONENT(UnitDevMainInfoPanel);
REGISTER_COMPONENT(UnitDevPreyInfoPanel);
REGISTER_COMPONENT(UnitDoubleClickInfoDevPanel);
REGISTER_COMPONENT(UnitEmptyCellInfoDevPanel);
// A tester's selected generator of the main board: a unit of its own, kept out of sight and gone once closed. Away from
// the board there is no speed-up manager, and its buttons then find nothing to finish.
REGISTER_POPUP(UnitInfoDevPopup, [](PopupSample& game) {
    constexpr UnitType kType = UnitType::GardeningToolbox;
    constexpr int kLevel = 3;
    constexpr int kCell = 24;
    const BoardElementsData& elements = game.Get<BoardElementsDataManagersContainer>().GetBoardElementData(kType);
    Node& shelf = Node::Create("UnitInfoSample");
    // Switched off before the unit is created under it, so the unit doesn't show even briefly.
    shelf.SetActive(false);
    // A Ref is captured instead of the reference because the node may already be gone when the
    // popup closes; the check then skips the destroy.
    game.AfterClose([shelf = Ref<Node>(&shelf)] {
        if (shelf) shelf->Destroy();
    });
    auto& unit = Instantiate<KeystoneUnit>("Board/Unit", &shelf);
    unit.Init(
        {.sound = game.Get<ISoundManager>(), .itemViewAssets = game.Get<ElementViewAssetsManager>()},
        std::make_shared<MergeableStorableData>(kType, kLevel, kCell, elements.GetBoardElementData(kType, kLevel)),
        {.viewChangerData = {.Elements = &elements}});
    UnitInfoDevPopupData data;
    data.Unit = &unit;
    return data;
});

namespace {

// The ticks of one timer, followed until Dispose.
void Follow(Ref<TimerHandlerUtil>& followed, TimerHandlerUtil::TickListener& listener, TimerHandlerUtil* timer,
            TimerHandlerUtil::TickListener tick) {
    // Any timer followed before is not released here, so callers run StopFollowing first, as the
    // panels' SetData does through Dispose.
    followed = timer;
    // The listener is stored in the panel before it is subscribed, because StopFollowing must pass
    // the same object to Unsubscribe. With a null timer it is stored but not subscribed.
    listener = std::move(tick);
    if (timer) timer->Subscribe(listener);
}

// Clears both the timer and the listener, so a second call finds nothing to undo. A timer that no
// longer exists is simply forgotten.
void StopFollowing(Ref<TimerHandlerUtil>& followed, TimerHandlerUtil::TickListener& listener) {
    if (followed) followed->Unsubscribe(listener);
    followed = nullptr;
    listener = {};
}

std::string TimerText(TimeSpan remaining) {
    return TimerUtil::GetTimerText(remaining);
}

// A field's name in the tester's language, "{0}" standing for its value.
std::string Field(std::string_view key, const auto& value) {
    return Format(Translate(std::string("UnitInfoDevPopup/") + std::string(key)), value);
}
// Gives the translated text alone, for callers that append the value themselves or need just a
// word.
std::string Field(std::string_view key) {
    return Translate(std::string("UnitInfoDevPopup/") + std::string(key));
}
// A yes or no in the tester's language.
std::string Field(std::string_view key, bool value) {
    // A bool picks this overload over the template, since a plain function wins an equal match.
    // The inner call turns it into a translated word, and that string sends the outer call to the
    // template, so this doesn't call itself.
    return Field(key, Field(value ? "True" : "False"));
}

}  // namespace

// The panel type comes from the button's saved properties. It decides which panel a press opens
// and, in UnitInfoDevPopup::StartUp, whether the button is shown.
void DevInfoPanelButton::Load(const Json& properties) {
    ReadProperty(properties, "panel", _panelButtonType);
}

void DevInfoPanelButton::Awake() {
    _innerButton = &Require<Button>("Button");
}

void DevInfoPanelButton::Init(Fn<void(DevInfoPanelType)> onButtonPressed, bool isActive) {
    // Removes handlers left from an earlier Init, so that one press opens a panel once.
    _innerButton->OnClick.Clear();
    _innerButton->SetOnClick(Bind([this, onButtonPressed] { onButtonPressed(_panelButtonType); }));
    SetActive(isActive);
    GetNode().SetName("DevInfoPanelButton - " + EnumName(_panelButtonType));
}

void UnitDevMainInfoPanel::Awake() {
    _unitTypeText = &Require<Label>("UnitTypeText");
    _levelText = &Require<Label>("LevelText");
    _frameIdText = &Require<Label>("FrameIdText");
    _hasLayerText = &Require<Label>("HasLayerText");
    _uniqueIdText = &Require<Label>("UniqueIdText");
    _isUnlocked = &Require<Label>("IsUnlocked");
    _isUnlockedInProcess = &Require<Label>("IsUnlockedInProcess");
    // The label sits inside UnlockTimer, so its parent node is the whole timer row. SetData and
    // the tick handler show and hide the row through that parent; the bubble timer is built the
    // same way.
    _unlockTimer = &Require<Label>("UnlockTimer/Text");
    _unlockTimerImage = &Require<Image>("UnlockTimer/Fill");
    _isBubbled = &Require<Label>("IsBubbled");
    _bubbleTimer = &Require<Label>("BubbleTimer/Text");
    _bubbleTimerImage = &Require<Image>("BubbleTimer/Fill");
}

void UnitDevMainInfoPanel::SetData() {
    // Stops following the previous timers first, so filling the panel again doesn't leave two sets
    // of ticks writing to it.
    Dispose();
    // Blanking comes before the unit check, so without a unit the panel stays empty instead of
    // keeping old values.
    for (Label* text : {_unitTypeText, _levelText, _frameIdText, _hasLayerText, _uniqueIdText, _isUnlocked,
                        _isUnlockedInProcess, _unlockTimer, _isBubbled, _bubbleTimer}) {
        text->SetText("");
    }
    KeystoneUnit* unit = CurrentUnit();
    if (!unit) return;
    const MergeableStorableData& data = unit->Data();
    _unitTypeText->SetText(Field("Type") +
                           BoardElementsDataManagersContainer::GetElementLocalization(data.UnitType, data.Level) +
                           " (" + EnumText(data.UnitType) + ")");
    // Levels are stored from zero and shown from one: a stored 3 reads as 4.
    _levelText->SetText(Field("Level", data.Level + 1));
    _frameIdText->SetText(Field("FrameId", data.FrameId.Value()));
    _hasLayerText->SetText(Field("InCobweb", data.HasLayer.Value()));
    _uniqueIdText->SetText(Field("UniqueId") + data.UniqueId);
    _isUnlocked->SetText(Field("Unlocked", data.LockLocalData.IsUnlocked));
    _isUnlockedInProcess->SetText(Field("UnlockInProcess", data.LockLocalData.IsInUnlockProcess));
    _isBubbled->SetText(Field("InBubble", data.IsInBubble()));
    // Both rows start hidden and are shown by the ticks. This has to come before Follow, so that
    // it can't hide a row a tick has already shown.
    _unlockTimer->GetNode().Parent()->SetActive(false);
    _bubbleTimer->GetNode().Parent()->SetActive(false);
    UnitSubmodulesContainer& parts = unit->UnitSubmodulesContainer();
    Follow(_followedLockTimer, _onUnlockTick, &parts.LockSubmodule().LockTimerHandlerUtil(),
           Bind(&UnitDevMainInfoPanel::OnUnlockTick));
    Follow(_followedBubbleTimer, _onBubbleTick, &parts.BubbleSubmodule().BubbleTimerHandlerUtil(),
           Bind(&UnitDevMainInfoPanel::OnBubbleTick));
}

// Runs on each tick of the lock timer. The unit is asked for again each time, since it may have
// gone while the popup was open.
void UnitDevMainInfoPanel::OnUnlockTick(TimeSpan remaining) {
    KeystoneUnit* unit = CurrentUnit();
    if (!unit) return;
    const bool isInProcess = unit->Data().LockLocalData.IsInUnlockProcess;
    _unlockTimer->GetNode().Parent()->SetActive(isInProcess);
    _unlockTimer->SetText(Field("UnlockTime") + TimerText(remaining));
    const float minutes = unit->UnitSubmodulesContainer().LockSubmodule().Duration();
    // The bar shows the share of time left, with the duration in minutes: 150 seconds left of 10
    // minutes gives 150 / 600 = 0.25. A duration of zero gives an empty bar instead of a division
    // by zero.
    _unlockTimerImage->SetFillAmount(minutes > 0 ? static_cast<float>(remaining.TotalSeconds() / (minutes * 60)) : 0);
}

void UnitDevMainInfoPanel::OnBubbleTick(TimeSpan remaining) {
    KeystoneUnit* unit = CurrentUnit();
    if (!unit) return;
    const bool isInBubble = unit->Data().IsInBubble();
    // Unlike the unlock flags, the bubble flag is rewritten on each tick, so the text and the row
    // change together when the bubble ends.
    _isBubbled->SetText(Field("InBubble", isInBubble));
    _bubbleTimer->GetNode().Parent()->SetActive(isInBubble);
    _bubbleTimer->SetText(Field("BubbleTime") + TimerText(remaining));
    // Measured against 60 seconds, so 45 seconds left fills 0.75 of the bar.
    _bubbleTimerImage->SetFillAmount(static_cast<float>(remaining.TotalSeconds() / 60));
}

void UnitDevMainInfoPanel::Dispose() {
    StopFollowing(_followedLockTimer, _onUnlockTick);
    StopFollowing(_followedBubbleTimer, _onBubbleTick);
}

void UnitDevPreyInfoPanel::Awake() {
    _preyDescription = &Require<Label>("PreyDescription");
}

// Lists the target items and, beside each, the current item that matches it. Current items without
// a target are not listed, and without a unit the text is cleared.
void UnitDevPreyInfoPanel::SetData() {
    std::string description;
    if (KeystoneUnit* unit = CurrentUnit()) {
        const PreyLocalData& prey = unit->Data().PreyLocalData;
        for (const auto& target : prey.TargetPreyItems.ElementItems) {
            // Both type and level must match, and the first match is taken. If there is none, the
            // target is still listed, with nothing after the current label.
            const auto current = std::ranges::find_if(prey.CurrentPreyItems.ElementItems, [&](const auto& item) {
                return item.UnitType == target.UnitType && item.OneBasedUnitLevel == target.OneBasedUnitLevel;
            });
            description += Field("CurrentPrey") +
                           (current != prey.CurrentPreyItems.ElementItems.end() ? current->GetAnalyticsReportText()
                                                                                : std::string()) +
                           "\n" + Field("TargetPrey") + target.GetAnalyticsReportText() + "\n--------------------\n";
        }
    }
    _preyDescription->SetText(std::move(description));
}

void UnitGeneratorInfoDevPanel::Awake() {
    _descriptionText = &Require<Label>("Texts/Content/DescriptionText");
    _dropsText = &Require<Label>("DropsText");
    _rechargeTimerText = &Require<Label>("Recharge/TimerText");
    _rechargeTimerImage = &Require<Image>("Recharge/Fill");
    _rechargeSpeedUpButton = &Require<Button>("Recharge/SpeedUpButton");
    _reserveRechargeTimerText = &Require<Label>("ReserveRecharge/TimerText");
    _reserveRechargeTimerImage = &Require<Image>("ReserveRecharge/Fill");
    _reserveRechargeSpeedUpButton = &Require<Button>("ReserveRecharge/SpeedUpButton");
}

// Points into the unit's element for the drop type of this panel, or is null without a unit. It is
// fetched anew for each redraw and shouldn't be kept between ticks.
const DropsData* UnitGeneratorInfoDevPanel::DropServerData() const {
    KeystoneUnit* unit = CurrentUnit();
    return unit ? &unit->Element().GetDropsData(GetDropType()) : nullptr;
}

const MergeableDropData* UnitGeneratorInfoDevPanel::DropLocalData() const {
    KeystoneUnit* unit = CurrentUnit();
    return unit ? &unit->Data().GetMergeableDropData(GetDropType()) : nullptr;
}

// Sets up the default and the reserve timer side by side. GetDropType picks which of the unit's
// drops the panel reads, so the same code serves different kinds of drop.
void UnitGeneratorInfoDevPanel::SetData() {
    Dispose();
    KeystoneUnit* unit = CurrentUnit();
    if (!unit) {
        for (Label* text : {_descriptionText, _dropsText, _rechargeTimerText, _reserveRechargeTimerText}) {
            text->SetText("");
        }
        return;
    }
    GeneratorSubmodule& generator = unit->UnitSubmodulesContainer().GeneratorSubmodule();
    // Builds the press handler for one of the two timers. It holds a Ref to the unit and checks it
    // at the press, because the unit may be gone by then, and it passes a zero amount of currency.
    const auto speedUp = [this, unit = Ref(unit)](DropTimerType timer) {
        return Bind([this, unit, timer] {
            if (unit && _data.GeneratorUnitSpeedUpManager) {
                _data.GeneratorUnitSpeedUpManager->TrySpeedUpRecharge(*unit, Currency(0), GetDropType(), timer);
            }
        });
    };
    _rechargeSpeedUpButton->SetOnClick(speedUp(DropTimerType::Default));
    _reserveRechargeSpeedUpButton->SetOnClick(speedUp(DropTimerType::Reserve));
    // Must come before the first draw below, because SetRechargeTimers hides its text when no
    // timer is being followed.
    Follow(_defaultDropTimerHandlerUtil, _onDefaultTick, generator.GetDefaultGeneratorsTimerHandler(GetDropType()),
           Bind(&UnitGeneratorInfoDevPanel::SetRechargeTimers));
    Follow(_reserveDropTimerHandlerUtil, _onReserveTick, generator.GetReserveGeneratorsTimerHandler(GetDropType()),
           Bind(&UnitGeneratorInfoDevPanel::SetRechargeReserveTimers));
    // Draws once without waiting for a tick. With zero time left and a positive duration the bar
    // starts full, until a tick brings the real time.
    SetRechargeTimers(TimeSpan());
    SetRechargeReserveTimers(TimeSpan());
    // Needed even after the two calls above: each of them returns before its own UpdateView when
    // its timer is missing, which would leave the drops undrawn.
    UpdateView();
}

// Redraws the countdown and then the whole description, so the local data shown is as fresh as the
// last tick. SetRechargeReserveTimers works the same way on its own timer and duration, without
// the iteration number.
void UnitGeneratorInfoDevPanel::SetRechargeTimers(TimeSpan remaining) {
    KeystoneUnit* unit = CurrentUnit();
    if (!unit || !_defaultDropTimerHandlerUtil) {
        _rechargeTimerText->SetActive(false);
        return;
    }
    _rechargeTimerText->SetActive(!_defaultDropTimerHandlerUtil->IsPaused());
    // DropLocalData is null only when there is no unit, which was ruled out above, so it is used
    // here unchecked.
    _rechargeTimerText->SetText(Field("RechargeIteration", DropLocalData()->RechargeIteration) + "\n" +
                                Field("CurrentRecharge") + " ↓\n<color=blue>" + TimerText(remaining));
    const float minutes =
        unit->UnitSubmodulesContainer().GeneratorSubmodule().GetDefaultRechargeDuration(GetDropType());
    // The bar fills as the wait goes on, the other way round from the unlock bar: with 150 seconds
    // left of 10 minutes it stands at 1 - 150 / 600 = 0.75. A zero duration leaves it empty.
    _rechargeTimerImage->SetFillAmount(minutes > 0 ? 1 - static_cast<float>(remaining.TotalSeconds() / (minutes * 60))
                                                   : 0);
    UpdateView();
}

void UnitGeneratorInfoDevPanel::SetRechargeReserveTimers(TimeSpan remaining) {
    KeystoneUnit* unit = CurrentUnit();
    if (!unit || !_reserveDropTimerHandlerUtil) {
        _reserveRechargeTimerText->SetActive(false);
        return;
    }
    _reserveRechargeTimerText->SetActive(!_reserveDropTimerHandlerUtil->IsPaused());
    _reserveRechargeTimerText->SetText(Field("ReserveRecharge") + " ↓\n<color=blue>" + TimerText(remaining));
    const float minutes = unit->UnitSubmodulesContainer().GeneratorSubmodule().GetReserveRechargeTime(GetDropType());
    _reserveRechargeTimerImage->SetFillAmount(
        minutes > 0 ? 1 - static_cast<float>(remaining.TotalSeconds() / (minutes * 60)) : 0);
    UpdateView();
}

// Rebuilds both texts from the unit's current data, and leaves them as they are if there is no
// unit. The ticks of both timers lead here.
void UnitGeneratorInfoDevPanel::UpdateView() {
    const DropsData* drops = DropServerData();
    const MergeableDropData* local = DropLocalData();
    if (!drops || !local) return;
    _descriptionText->SetText(
        Format("ServerData\n{0}", drops->ToString()) +
        Format("\n\n//////////////////////////////////////////////\n<color=blue>LocalData\n{0}", local->ToString()));
    std::string text;
    int total = 0;
    // Significance is a relative weight, not a percentage: weights of 30 and 10 come out as 75%
    // and 25%.
    for (const DropElementData& element : drops->DropElementsData) total += element.Significance;
    // With nothing to drop, the old list is cleared and the layout isn't rebuilt; the description
    // above has already been updated.
    if (drops->DropElementsData.empty()) {
        _dropsText->SetText("");
        return;
    }
    // Level lines are drawn smaller than the type lines: at a font size of 20 they get 14.
    const float levelSize = 0.7f * _dropsText->FontSize();
    for (const DropElementData& element : drops->DropElementsData) {
        // Levels are weighed within their own type, so the percentages start again for each one:
        // possibilities of 1 and 4 give 20% and 80%, whatever share the type itself has.
        int levelsTotal = 0;
        for (const ElementLevelData& level : element.DropElementLevelsData) levelsTotal += level.Possibility;
        // The weight in brackets is the raw number behind the percentage. If all weights are zero
        // the share is shown as zero, which avoids dividing by the total.
        text += Format("\n{0} -> {1:.00}% ({2})", EnumName(element.CurrentType),
                       total > 0 ? element.Significance * 100.0 / total : 0.0, element.Significance);
        for (const ElementLevelData& level : element.DropElementLevelsData) {
            text += Format("\n<size={0}>{1} -> {2:.00}% ({3})</size>", levelSize, Field("DropLevel", level.Level),
                           levelsTotal > 0 ? level.Possibility * 100.0 / levelsTotal : 0.0, level.Possibility);
        }
        text += "\n";
    }
    _dropsText->SetText(std::move(text));
    // A hidden panel skips this work; EnablePanel rebuilds the layout when it shows the panel.
    if (IsActiveAndEnabled()) RebuildLayout(GetNode());
}

void UnitGeneratorInfoDevPanel::Dispose() {
    StopFollowing(_defaultDropTimerHandlerUtil, _onDefaultTick);
    StopFollowing(_reserveDropTimerHandlerUtil, _onReserveTick);
}

void UnitInfoDevPopup::Awake() {
    _infoPanels = GetNode().GetComponentsInChildren<DevInfoPanelBase>();
    _infoPanelButtons = GetNode().GetComponentsInChildren<DevInfoPanelButton>();
}

void UnitInfoDevPopup::StartUp() {
    const UnitInfoDevPopupData& data = Data();
    // All panels get the data up front, hidden ones included, so that switching later changes just
    // which one is visible.
    for (DevInfoPanelBase* panel : _infoPanels) panel->Init(data);
    const KeystoneUnit* unit = data.Unit.Get();
    for (DevInfoPanelButton* button : _infoPanelButtons) {
        // Hidden unless a case below says otherwise, so a new panel type needs its own case before
        // its button can appear. The tests on the unit come first because its element can't be
        // read without one.
        bool isActive = false;
        switch (button->PanelButtonType()) {
            case DevInfoPanelType::Main: isActive = true; break;
            case DevInfoPanelType::DoubleClick:
                isActive = unit && unit->Element().DoubleClickDropsData.IsGenerator();
                break;
            case DevInfoPanelType::EmptyCell:
                isActive = unit && unit->Element().EmptyCellDropsData.IsGenerator();
                break;
            case DevInfoPanelType::Prey: isActive = unit && unit->Element().PreyData.IsActive(); break;
        }
        button->Init(Bind(&UnitInfoDevPopup::EnablePanel), isActive);
    }
    EnablePanel(DevInfoPanelType::Main);
}

// Shows the panels of the given type and hides the rest, so a repeated press on the same button
// changes nothing else.
void UnitInfoDevPopup::EnablePanel(DevInfoPanelType panelType) {
    for (DevInfoPanelBase* panel : _infoPanels) {
        panel->SetActive(panel->PanelType() == panelType);
        // Comes after SetActive because the text may have changed while the panel was hidden, when
        // UpdateView leaves the layout alone.
        if (panel->PanelType() == panelType) RebuildLayout(panel->GetNode());
    }
}

void UnitInfoDevPopup::Shutdown() {
    PopupWith::Shutdown();
    // The timers belong to the unit, which may outlive the popup, so the panels must stop
    // listening or later ticks would reach widgets of a closed popup.
    for (DevInfoPanelBase* panel : _infoPanels) panel->Dispose();
}

}  // namespace Tidewater
