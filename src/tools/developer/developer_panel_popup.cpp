/*
 * Connects the widgets of a developer popup to the managers and callbacks in its data, and runs a
 * small form that queues a chosen unit. Awake finds the widgets, StartUp gives them their text and
 * handlers, and Shutdown undoes the links that reach objects outside the popup. Press handlers
 * read Data() again when they run instead of holding on to what StartUp saw. Some of the managers
 * may be null, and the controls that depend on them are then left unbound or do less. Resetting
 * and loading saved data are handed over as the popup's complete callback before it closes.
 */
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
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "tools/developer/day_skip_manager.h"
#include "tools/developer/developer_mode_manager.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {

REGISTER_COMPONENT(UnitGeneratePanelItem);
// The sample shown for this popup takes its data from the manager's GetPanelPopupData, so it needs
// no made-up values here.
REGISTER_POPUP(DeveloperPanelPopup,
               [](PopupSample& game) { return game.Get<DeveloperModeManager>().GetPanelPopupData(); });

void UnitGeneratePanelItem::Awake() {
    _gameNameDropdownItem = &Require<CustomDropdownItem>("GameNameDropdown");
    _elementTypeDropdownItem = &Require<CustomDropdownItem>("ElementTypeDropdown");
    // The text in this field is read as a one-based level by GenerateUnit, not as a number of
    // units.
    _elementCountInputField = &Require<TextInput>("LevelField");
    _generateElementButton = &Require<Button>("GenerateButton");
}

// The three arguments are borrowed: the queue and the element data are kept as plain pointers and
// must outlive the item's use of them. The generate button gets its handler here, so before Init a
// press has nothing to run.
void UnitGeneratePanelItem::Init(IUnitsQueueBaseManager& unitsQueue,
                                 const IBoardElementsDataManagersContainer& boardElements,
                                 const MergeCoreGameSettingsContainer& gameSettings) {
    _unitsQueue = &unitsQueue;
    _boardElements = &boardElements;
    // Clears the earlier choice, so that a repeated Init doesn't start with the type and board
    // picked last time.
    _currentUnitType = UnitType::None;
    _gameName.clear();
    // The types go by the names the tester types and reads in the logs; the empty choice and the boards read in the
    // tester's language.
    std::vector<std::string> types = UnitTypeUtil::ElementStrings();
    // The untranslated names go in first, because SetCurrentUnit parses what the callback brings
    // back. The loop below then rewrites the same vector into display text, so this call can't
    // move after it.
    _elementTypeDropdownItem->Init(types, Bind([this](std::string name) { SetCurrentUnit(name); }));
    for (std::string& type : types) {
        if (type == EnumName(UnitType::None)) type = Translate("DeveloperPanelPopup/NoUnit");
    }
    // Rewriting in place keeps each shown name at the index of its untranslated one; sorting or
    // filtering just one of the lists would pair them wrongly.
    _elementTypeDropdownItem->SetShownNames(std::move(types));
    _elementTypeDropdownItem->SetDropdownItems(EnumName(UnitType::None));
    std::vector<std::string> games = gameSettings.AllSettingsNames();
    _gameNameDropdownItem->Init(games, Bind([this](std::string name) { SetGameName(name); }));
    for (std::string& game : games) {
        // A board named "DefaultGame" is looked up as "DeveloperPanelPopup/Game_DefaultGame".
        // Where there is no such translation, the plain settings name stays, so a new board
        // appears in the list without new text.
        if (const std::string key = "DeveloperPanelPopup/Game_" + game; Translations::Has(key)) game = Translate(key);
    }
    _gameNameDropdownItem->SetShownNames(std::move(games));
    // The first choice is given by its settings name, not by the translated one, just as the None
    // type is above.
    _gameNameDropdownItem->SetDropdownItems("DefaultGame");
    _generateElementButton->SetOnClick(Bind(&UnitGeneratePanelItem::GenerateUnit));
}

void UnitGeneratePanelItem::SetCurrentUnit(const std::string& unitTypeString) {
    _currentUnitType = UnitTypeUtil::Parse(unitTypeString);
}

// Reads a one-based level and queues a unit with a zero-based one: the text " 3 " becomes level 2.
// Text that isn't a number ends the press quietly, while a type or level without data is logged
// and nothing is queued.
void UnitGeneratePanelItem::GenerateUnit() {
    const std::optional<int> oneBasedLevel = ParseInt(Trim(_elementCountInputField->Text()));
    if (!oneBasedLevel) return;
    const int level = *oneBasedLevel - 1;
    // A type with no element data, None among them, has no level at all.
    if (!_boardElements->IsDefined(_currentUnitType, 0)) {
        _debugLogUtil.LogError(Format("{0} have not level {1}", _currentUnitType, level));
        return;
    }
    // The bound is zero-based and inclusive. With a maximum of 9, typing 10 gives 9 and passes,
    // while typing 11 gives 10 and is refused. The log names the zero-based level, one less than
    // was typed.
    if (_boardElements->GetMaxLevel(_currentUnitType) < level) {
        _debugLogUtil.LogError(Format("{0} have not level {1}", _currentUnitType, level));
        return;
    }
    // A typed 0 becomes -1, which passes the upper bound, and is raised to 0 here, so it queues
    // the same unit as a typed 1.
    _unitsQueue->AddUnit(_currentUnitType, std::max(0, level), _gameName);
}

// The popup calls this at Shutdown even if StartUp had to skip Init, so it may use just the
// dropdowns from Awake, not the queue or the element data.
void UnitGeneratePanelItem::Dispose() {
    _gameNameDropdownItem->RemoveDropdownItems();
    _elementTypeDropdownItem->RemoveDropdownItems();
}

void DeveloperPanelPopup::Awake() {
    _softCurrencyText = &Require<Label>("SoftCurrencyText");
    _hardCurrencyText = &Require<Label>("HardCurrencyText");
    _addCrystalsButton = &Require<Button>("AddCrystalsButton");
    // The caption is looked up from the button's own node, so the button has to be found first.
    // The coin and level-up captions below depend on the same order.
    _crystalsButtonText = &RequirePart<Label>(_addCrystalsButton->GetNode());
    _addCoinsButton = &Require<Button>("AddCoinsButton");
    _coinsButtonText = &RequirePart<Label>(_addCoinsButton->GetNode());
    _levelUpButton = &Require<Button>("LevelUpButton");
    _levelUpButtonText = &RequirePart<Label>(_levelUpButton->GetNode());
    _daySkipButton = &Require<Button>("DaySkipButton");
    _resetDataButton = &Require<Button>("ResetDataButton");
    _closeButton = &Require<Button>("CloseButton");
    _generateUserInviteLinkButton = &Require<Button>("GenerateUserInviteLinkButton");
    _saveDecUserDataButton = &Require<Button>("SaveDevUserDataButton");
    _loadDecUserDataButton = &Require<Button>("LoadDevUserDataButton");
    _unitGeneratePanelItem = &Require<UnitGeneratePanelItem>("UnitGeneratePanelItem");
    _generateDailyTasksButton = &Require<Button>("GenerateDailyTasksButton");
    _sheetVersionText = &Require<Label>("SheetVersionText");
    _inertiaSlider = &Require<Slider>("InertiaSlider");
    _inertiaCoefficient = &Require<Label>("InertiaCoefficient");
    _speedSlider = &Require<Slider>("SpeedSlider");
    _speedCoefficient = &Require<Label>("SpeedCoefficient");
    _enableDevButtons = &Require<Toggle>("EnableDevButtons");
    _rewardedVideoButton = &Require<RewardedAdsButton>("RewardedVideoButton");
    _interstitialButton = &Require<Button>("InterstitialButton");
    _applovinButton = &Require<Button>("ApplovinButton");
    _crashThrowerButton = &Require<Button>("CrashThrowerButton");
}

// The local data reference serves the checks and texts made right now. Handlers that run later go
// through Data() or capture what they need by value, since this local is gone by then.
void DeveloperPanelPopup::StartUp() {
    DeveloperPanelPopupData& data = Data();
    // The panel's label joins the counter's own text fields while the popup is open. Shutdown
    // removes it under the same null check, so the two calls must stay paired.
    if (data.SoftDefaultCurrencyButton) data.SoftDefaultCurrencyButton->Text().AddTextField(*_softCurrencyText);
    if (data.HardDefaultCurrencyButton) data.HardDefaultCurrencyButton->Text().AddTextField(*_hardCurrencyText);
    // The caption is built from the same constant that AddCurrency grants, so the promised and the
    // given amount change together.
    _crystalsButtonText->SetText(
        Format(Translate("DeveloperPanelPopup/GetCrystals"), Currency(CrystalCount).GetCoinsText()));
    BindButton(*_addCrystalsButton, Bind([this] { AddCurrency(true); }));
    _coinsButtonText->SetText(Format(Translate("DeveloperPanelPopup/GetCoins"), Currency(CoinCount).GetCoinsText()));
    BindButton(*_addCoinsButton, Bind([this] { AddCurrency(false); }));
    // A stored level of 4 makes the caption name level 6. The text is composed once per StartUp,
    // from the level at that moment.
    if (data.ProgressDataManager)
        _levelUpButtonText->SetText(
            Format(Translate("DeveloperPanelPopup/LevelUpTo"), data.ProgressDataManager->Data().Level().Value() + 2));
    BindButton(*_levelUpButton, Bind([this] { Data().LevelUp(); }));
    BindButton(*_daySkipButton, Bind([this] {
        // The manager is read before Close, so nothing after it needs the popup's data. The day is
        // skipped once closing has been asked for.
        IDaySkipManager* daySkip = Data().DaySkipManager;
        Close();
        if (daySkip) daySkip->SkipCurrentDay();
    }));
    // Dropping this popup's earlier subscription first leaves a single handler, however often
    // StartUp runs on the same toggle.
    _enableDevButtons->OnValueChanged.UnsubscribeAll(*this);
    _enableDevButtons->OnValueChanged.Subscribe(Bind([this](bool isOn) {
        if (Data().IsDevButtonsVisible) *Data().IsDevButtonsVisible = isOn;
    }));
    BindButton(*_resetDataButton, Bind([this] {
        // The callback is copied into the capture, so running it later needs nothing from the
        // popup's data. It must be set before Close, which starts the closing it waits for.
        SetCompleteCallback(Bind([reset = Data().ResetData](ICommand&) { reset(); }));
        Close();
    }));
    BindButton(*_closeButton, Bind([this] { Close(); }));
    BindButton(*_generateUserInviteLinkButton, Bind([this] {
        // The loader goes up before the request and comes down in the callback whatever the
        // result, so a failed request that reports back also frees the panel.
        ShowLoader();
        Data().GenerateUserInviteLink(Bind([this](bool) { HideLoader(); }));
    }));
    // With no callback set the button is hidden, which is why its handler can call it without a
    // check. The social button follows the same rule.
    _generateUserInviteLinkButton->SetActive(Data().GenerateUserInviteLink.IsSet());
    BindButton("SocialPopupButton", Bind([this] { Data().ShowSocialPopup(); }));
    Require("SocialPopupButton").SetActive(Data().ShowSocialPopup.IsSet());
    // Saving runs at once and leaves the panel open; loading goes through the complete callback,
    // as the reset does.
    BindButton(*_saveDecUserDataButton, Bind([this] { Data().SaveCurrentDevData(); }));
    BindButton(*_loadDecUserDataButton, Bind([this] {
        SetCompleteCallback(Bind([load = Data().LoadSavedDevData](ICommand&) { load(); }));
        Close();
    }));
    BindButton(*_generateDailyTasksButton, Bind([this] { Data().GenerateDailyTasks(); }));
    _sheetVersionText->SetText(data.SheetVersionText);
    // Init takes references, so all three must be there. If one is missing, the generator's
    // dropdowns aren't filled and its button isn't bound here.
    if (data.UnitsQueueBaseManager && data.BoardElementsDataManagersContainer && data.GameSettingsContainer) {
        _unitGeneratePanelItem->Init(*data.UnitsQueueBaseManager, *data.BoardElementsDataManagersContainer,
                                     *data.GameSettingsContainer);
    }
    // The camera's coefficients hold for the rest of the run; nothing saves them.
    const auto follow = [this](Slider& slider, Label& text, float value, void (*change)(float)) {
        // Setting the value without notifying keeps the opening of the panel from calling change.
        // The label therefore has to be written by hand: 1.5 shows as "1.50".
        slider.SetValueWithoutNotify(value);
        text.SetText(Format("{0:0.00}", value));
        slider.OnValueChanged.UnsubscribeAll(*this);
        // The label's address and the function pointer are captured by value, because this handler
        // outlives the call to follow.
        slider.OnValueChanged.Subscribe(Bind([label = &text, change](float changed) {
            change(changed);
            label->SetText(Format("{0:0.00}", changed));
        }));
    };
    follow(*_inertiaSlider, *_inertiaCoefficient, CameraController::InertiaCoefficient(),
           &CameraController::ChangeInertiaCoefficient);
    follow(*_speedSlider, *_speedCoefficient, CameraController::SpeedCoefficient(),
           &CameraController::ChangeSpeedCoefficient);
    // The ad buttons are bound just inside this check, so their handlers use the manager without
    // testing it again.
    if (IMonetizationManager* monetization = data.MonetizationManager) {
        _rewardedVideoButton->Init(*_soundManager, Bind([this] {
            ShowLoader();
            StartFlow(Data().MonetizationManager->GetRewardedVideoCommand(Bind([this](bool) { HideLoader(); }),
                                                                          "DeveloperPanelPopup", true));
        }));
        // Asking loads a video when one may be shown, so that the button soon has one to play.
        monetization->CheckIsAdsAvailable(PlacementType::RewardedVideo);
        // Shutdown unsubscribes the same button, so the manager doesn't keep calling a button of a
        // closed popup.
        monetization->Subscribe(*_rewardedVideoButton);
        // The answer is dropped here too: the call is made for the loading it sets off.
        monetization->CheckIsAdsAvailable(PlacementType::Interstitial);
        BindButton(*_interstitialButton, Bind([this] {
            StartFlow(Data().MonetizationManager->GetInterstitialCommand({}, "DeveloperPanelPopup", false, true));
        }));
        BindButton(*_applovinButton, Bind([this] { Data().MonetizationManager->ShowMonetizationSystemState(); }));
    }
    // The crash reporter looks for this name in the log, and takes it for a crash in QA mode too.
    BindButton(*_crashThrowerButton, Bind([] {
        throw std::runtime_error("This is custom exception just ignore it CorvaneCustomExceptionThrower");
    }));
}

// Grants 10000 crystals when isHard is true and 1000 coins otherwise. The data must hold both the
// animation and the currencies manager before a currency button is pressed, as neither is checked
// here.
void DeveloperPanelPopup::AddCurrency(bool isHard) {
    const DeveloperPanelPopupData& data = Data();
    // The animation is prepared before the balance changes and started after it, from the node of
    // the pressed button. Keep that order, since the prepared start belongs to the change between
    // the two calls.
    const FlowAnimationStart flow = data.FlowAnimationManager->PrepareFlowAnimation(
        isHard ? FlowAnimationType::HardCurrency : FlowAnimationType::SoftCurrency, 0, 0.5f);
    data.CurrenciesManager->UpdateCurrency(isHard ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency,
                                           Currency(isHard ? CrystalCount : CoinCount), "DeveloperPanelPopup",
                                           CurrencyChangeReasonType::Default);
    flow((isHard ? _addCrystalsButton : _addCoinsButton)->GetNode());
}

// The labels and the rewarded button belong to this popup, while the counters and the ad manager
// come from outside and may live on. Each link made in StartUp is undone under the same null check
// that guarded its making.
void DeveloperPanelPopup::Shutdown() {
    const DeveloperPanelPopupData& data = Data();
    if (data.SoftDefaultCurrencyButton) data.SoftDefaultCurrencyButton->Text().RemoveTextField(*_softCurrencyText);
    if (data.HardDefaultCurrencyButton) data.HardDefaultCurrencyButton->Text().RemoveTextField(*_hardCurrencyText);
    _unitGeneratePanelItem->Dispose();
    if (data.MonetizationManager) data.MonetizationManager->Unsubscribe(*_rewardedVideoButton);
    Popup::Shutdown();
}

}  // namespace Tidewater
