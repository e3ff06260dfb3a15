#include "tools/developer/developer_panel_popup.h"

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "hud/counters/currency_counter.h"
#include "hud/effects/flow_animation_manager.h"
#include "hud/widgets/custom_dropdown_item.h"
#include "hud/widgets/default_currency_button.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "tools/developer/day_skip_manager.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(UnitGeneratePanelItem);
REGISTER_POPUP(DeveloperPanelPopup, [](PopupSample&) { return DeveloperPanelPopupData{}; });

void UnitGeneratePanelItem::Awake() {
    _gameNameDropdownItem = &Require<CustomDropdownItem>("GameNameDropdown");
    _elementTypeDropdownItem = &Require<CustomDropdownItem>("ElementTypeDropdown");
    _elementCountInputField = &Require<TextInput>("LevelField");
}

void UnitGeneratePanelItem::Init(IUnitsQueueBaseManager& unitsQueue,
                                 const IBoardElementsDataManagersContainer& boardElements,
                                 const MergeCoreGameSettingsContainer& gameSettings) {
    _unitsQueue = &unitsQueue;
    _boardElements = &boardElements;
    _currentUnitType = UnitType::None;
    _gameName.clear();
    _elementTypeDropdownItem->Init(UnitTypeUtil::ElementStrings(),
                                   Bind([this](std::string name) { SetCurrentUnit(name); }));
    _elementTypeDropdownItem->SetDropdownItems(EnumName(UnitType::None));
    _gameNameDropdownItem->Init(gameSettings.AllSettingsNames(), Bind([this](std::string name) { SetGameName(name); }));
    _gameNameDropdownItem->SetDropdownItems("DefaultGame");
    Require<Button>("GenerateButton").SetOnClick(Bind(&UnitGeneratePanelItem::GenerateUnit));
}

void UnitGeneratePanelItem::SetCurrentUnit(const std::string& unitTypeString) {
    _currentUnitType = UnitTypeUtil::Parse(unitTypeString);
}

void UnitGeneratePanelItem::GenerateUnit() {
    const std::optional<int> oneBasedLevel = ParseInt(Trim(_elementCountInputField->Text()));
    if (!oneBasedLevel) return;
    const int level = *oneBasedLevel - 1;
    // A type with no element data, None among them, has no level at all.
    if (!_boardElements->IsDefined(_currentUnitType, 0)) {
        _debugLogUtil.LogError(Format("{0} have not level {1}", _currentUnitType, level));
        return;
    }
    if (_boardElements->GetMaxLevel(_currentUnitType) < level) {
        _debugLogUtil.LogError(Format("{0} have not level {1}", _currentUnitType, level));
        return;
    }
    _unitsQueue->AddUnit(_currentUnitType, std::max(0, level), _gameName);
}

void UnitGeneratePanelItem::Dispose() {
    _gameNameDropdownItem->RemoveDropdownItems();
    _elementTypeDropdownItem->RemoveDropdownItems();
}

void DeveloperPanelPopup::StartUp() {
    DeveloperPanelPopupData& data = Data();
    _softCurrencyText = &Require<Label>("SoftCurrencyText");
    _hardCurrencyText = &Require<Label>("HardCurrencyText");
    if (data.SoftDefaultCurrencyButton) data.SoftDefaultCurrencyButton->Text().AddTextField(*_softCurrencyText);
    if (data.HardDefaultCurrencyButton) data.HardDefaultCurrencyButton->Text().AddTextField(*_hardCurrencyText);
    SetText("AddCrystalsButton", "Get " + Currency(CrystalCount).GetCoinsText() + " crystals");
    BindButton("AddCrystalsButton", Bind([this] { AddCurrency(true); }));
    SetText("AddCoinsButton", "Get " + Currency(CoinCount).GetCoinsText() + " coins");
    BindButton("AddCoinsButton", Bind([this] { AddCurrency(false); }));
    if (data.ProgressDataManager)
        SetText("LevelUpButton", Format("Level up to {0}", data.ProgressDataManager->Data().Level().Value() + 2));
    BindButton("LevelUpButton", Bind([this] { Data().LevelUp(); }));
    BindButton("DaySkipButton", Bind([this] {
                   IDaySkipManager* daySkip = Data().DaySkipManager;
                   Close();
                   if (daySkip) daySkip->SkipCurrentDay();
               }));
    Require<Toggle>("EnableDevButtons").OnValueChanged.UnsubscribeAll(*this);
    Require<Toggle>("EnableDevButtons").OnValueChanged.Subscribe(Bind([this](bool isOn) {
        if (Data().IsDevButtonsVisible) *Data().IsDevButtonsVisible = isOn;
    }));
    BindButton("ResetDataButton", Bind([this] {
                   SetCompleteCallback(Bind([reset = Data().ResetData](ICommand&) { reset(); }));
                   Close();
               }));
    BindButton("CloseButton", Bind([this] { Close(); }));
    BindButton("GenerateUserInviteLinkButton", Bind([this] {
                   ShowLoader();
                   Data().GenerateUserInviteLink(Bind([this](bool) { HideLoader(); }));
               }));
    Require("GenerateUserInviteLinkButton").SetActive(Data().GenerateUserInviteLink.IsSet());
    BindButton("SocialPopupButton", Bind([this] { Data().ShowSocialPopup(); }));
    Require("SocialPopupButton").SetActive(Data().ShowSocialPopup.IsSet());
    BindButton("SaveDevUserDataButton", Bind([this] { Data().SaveCurrentDevData(); }));
    BindButton("LoadDevUserDataButton", Bind([this] {
                   SetCompleteCallback(Bind([load = Data().LoadSavedDevData](ICommand&) { load(); }));
                   Close();
               }));
    BindButton("GenerateDailyTasksButton", Bind([this] { Data().GenerateDailyTasks(); }));
    SetText("SheetVersionText", data.SheetVersionText);
    _unitGeneratePanelItem = &Require<UnitGeneratePanelItem>("UnitGeneratePanelItem");
    if (data.UnitsQueueBaseManager && data.BoardElementsDataManagersContainer && data.GameSettingsContainer) {
        _unitGeneratePanelItem->Init(*data.UnitsQueueBaseManager, *data.BoardElementsDataManagersContainer,
                                     *data.GameSettingsContainer);
    }
    auto& inertia = Require<Slider>("InertiaSlider");
    inertia.SetValueWithoutNotify(CameraController::InertiaCoefficient());
    SetText("InertiaCoefficient", Format("{0:0.00}", CameraController::InertiaCoefficient()));
    inertia.OnValueChanged.UnsubscribeAll(*this);
    inertia.OnValueChanged.Subscribe(Bind([this](float value) {
        CameraController::ChangeInertiaCoefficient(value);
        SetText("InertiaCoefficient", Format("{0:0.00}", value));
    }));
    auto& speed = Require<Slider>("SpeedSlider");
    speed.SetValueWithoutNotify(CameraController::SpeedCoefficient());
    SetText("SpeedCoefficient", Format("{0:0.00}", CameraController::SpeedCoefficient()));
    speed.OnValueChanged.UnsubscribeAll(*this);
    speed.OnValueChanged.Subscribe(Bind([this](float value) {
        CameraController::ChangeSpeedCoefficient(value);
        SetText("SpeedCoefficient", Format("{0:0.00}", value));
    }));
    if (IMonetizationManager* monetization = data.MonetizationManager) {
        auto& rewarded = Require<RewardedAdsButton>("RewardedVideoButton");
        rewarded.Init(*_soundManager, Bind([this] {
            ShowLoader();
            StartFlow(Data().MonetizationManager->GetRewardedVideoCommand(Bind([this](bool) { HideLoader(); }),
                                                                          "DeveloperPanelPopup", true));
        }));
        // Asking loads a video when one may be shown, so that the button soon has one to play.
        monetization->CheckIsAdsAvailable(PlacementType::RewardedVideo);
        monetization->Subscribe(rewarded);
        monetization->CheckIsAdsAvailable(PlacementType::Interstitial);
        BindButton(
            "InterstitialButton", Bind([this] {
                StartFlow(Data().MonetizationManager->GetInterstitialCommand({}, "DeveloperPanelPopup", false, true));
            }));
        BindButton("ApplovinButton", Bind([this] { Data().MonetizationManager->ShowMonetizationSystemState(); }));
    }
    // The crash reporter looks for this name in the log, and takes it for a crash in QA mode too.
    BindButton("CrashThrowerButton", Bind([] {
                   throw std::runtime_error("This is custom exception just ignore it CorvaneCustomExceptionThrower");
               }));
}

void DeveloperPanelPopup::AddCurrency(bool isHard) {
    const DeveloperPanelPopupData& data = Data();
    const FlowAnimationStart flow = data.FlowAnimationManager->PrepareFlowAnimation(
        isHard ? FlowAnimationType::HardCurrency : FlowAnimationType::SoftCurrency, 0, 0.5f);
    data.CurrenciesManager->UpdateCurrency(isHard ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency,
                                           Currency(isHard ? CrystalCount : CoinCount), "DeveloperPanelPopup",
                                           CurrencyChangeReasonType::Default);
    flow(Require(isHard ? "AddCrystalsButton" : "AddCoinsButton"));
}

void DeveloperPanelPopup::Shutdown() {
    const DeveloperPanelPopupData& data = Data();
    if (data.SoftDefaultCurrencyButton) data.SoftDefaultCurrencyButton->Text().RemoveTextField(*_softCurrencyText);
    if (data.HardDefaultCurrencyButton) data.HardDefaultCurrencyButton->Text().RemoveTextField(*_hardCurrencyText);
    if (_unitGeneratePanelItem) _unitGeneratePanelItem->Dispose();
    if (data.MonetizationManager)
        data.MonetizationManager->Unsubscribe(Require<RewardedAdsButton>("RewardedVideoButton"));
    Popup::Shutdown();
}

}  // namespace Tidewater
