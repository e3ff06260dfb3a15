// The developer panel: free currencies, a level-up, a day skip, the saved game wiped or swapped, fresh daily tasks, a
// unit generator, camera tuning, ad tests and a crash test.
#pragma once

#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "core/logger.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Label;
class Slider;
class TextInput;
class Toggle;
}  // namespace Platform

namespace Tidewater {

// Names alone are enough, since this header just holds pointers and references to these types; the
// source file includes the definitions it calls into.
class CustomDropdownItem;
class DefaultCurrencyButton;
class FlowAnimationManager;
class IBoardElementsDataManagersContainer;
class ICurrenciesManager;
class IDaySkipManager;
class IMonetizationManager;
class IProgressDataManager;
class IRemoteConfigData;
class IUnitsQueueBaseManager;
class RewardedAdsButton;
struct MergeCoreGameSettingsContainer;

// What the panel works on, lent by whoever opens it: the pointers are not owned and must stay
// valid while the popup is open. StartUp tests some of them for null, but the two managers that
// AddCurrency uses must be set.
struct DeveloperPanelPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    ICurrenciesManager* CurrenciesManager = nullptr;
    IProgressDataManager* ProgressDataManager = nullptr;
    const FlowAnimationManager* FlowAnimationManager = nullptr;
    // The unit generator needs this together with BoardElementsDataManagersContainer and
    // GameSettingsContainer; if one of the three is null, it isn't initialised.
    IUnitsQueueBaseManager* UnitsQueueBaseManager = nullptr;
    const IBoardElementsDataManagersContainer* BoardElementsDataManagersContainer = nullptr;
    const IRemoteConfigData* RemoteConfigData = nullptr;
    // If null, the day skip button still closes the panel but skips nothing.
    IDaySkipManager* DaySkipManager = nullptr;
    // If null, the rewarded, interstitial and monetization state buttons get no handlers.
    IMonetizationManager* MonetizationManager = nullptr;
    const MergeCoreGameSettingsContainer* GameSettingsContainer = nullptr;
    DefaultCurrencyButton* SoftDefaultCurrencyButton = nullptr;
    DefaultCurrencyButton* HardDefaultCurrencyButton = nullptr;
    Callback LevelUp;
    // Runs as the popup's complete callback, from a copy taken at the press; LoadSavedDevData is
    // treated the same way.
    Callback ResetData;
    Callback SaveCurrentDevData;
    Callback LoadSavedDevData;
    // Must call the function it is given on success and on failure alike, because that call hides
    // the loader. Left unset, its button is hidden.
    Fn<void(Fn<void(bool)>)> GenerateUserInviteLink;
    Callback ShowSocialPopup;
    Callback GenerateDailyTasks;
    std::string SheetVersionText;
    // If null, the toggle can be moved but changes nothing.
    UpdatingValue<bool>* IsDevButtonsVisible = nullptr;
};

// Puts one unit of a chosen type and level into a board's queue.
class UnitGeneratePanelItem final : public Component {
public:
    void Init(IUnitsQueueBaseManager& unitsQueue, const IBoardElementsDataManagersContainer& boardElements,
              const MergeCoreGameSettingsContainer& gameSettings);
    // Expects the enum's own name, not the translated one that the dropdown shows.
    void SetCurrentUnit(const std::string& unitTypeString);
    void SetGameName(const std::string& gameName) { _gameName = gameName; }
    void GenerateUnit();
    void Dispose();

private:
    void Awake() override;

    CustomDropdownItem* _gameNameDropdownItem = nullptr;
    CustomDropdownItem* _elementTypeDropdownItem = nullptr;
    TextInput* _elementCountInputField = nullptr;
    Button* _generateElementButton = nullptr;
    // None has no element data, so pressing generate before choosing a type logs an error and
    // queues nothing.
    UnitType _currentUnitType = UnitType::None;
    std::string _gameName;
    // Null until Init, as is _boardElements below; both are borrowed.
    IUnitsQueueBaseManager* _unitsQueue = nullptr;
    const IBoardElementsDataManagersContainer* _boardElements = nullptr;
    ConsoleOutDebugLogUtil _debugLogUtil{"UnitGeneratePanelItem"};
};

// The widget pointers below are null until Awake has found them, and StartUp relies on them
// without checking.
class DeveloperPanelPopup final : public PopupWith<DeveloperPanelPopupData> {
public:
    // The amount of one press, used for both the button's caption and the grant, as is CoinCount.
    static constexpr int CrystalCount = 10000;
    static constexpr int CoinCount = 1000;

private:
    void Awake() override;
    void StartUp() override;
    void Shutdown() override;
    void AddCurrency(bool isHard);

    Label* _softCurrencyText = nullptr;
    Label* _hardCurrencyText = nullptr;
    Button* _addCrystalsButton = nullptr;
    Label* _crystalsButtonText = nullptr;
    Button* _addCoinsButton = nullptr;
    Label* _coinsButtonText = nullptr;
    Button* _levelUpButton = nullptr;
    Label* _levelUpButtonText = nullptr;
    Button* _daySkipButton = nullptr;
    Button* _resetDataButton = nullptr;
    Button* _closeButton = nullptr;
    Button* _generateUserInviteLinkButton = nullptr;
    Button* _saveDecUserDataButton = nullptr;
    Button* _loadDecUserDataButton = nullptr;
    UnitGeneratePanelItem* _unitGeneratePanelItem = nullptr;
    Button* _generateDailyTasksButton = nullptr;
    Label* _sheetVersionText = nullptr;
    Slider* _inertiaSlider = nullptr;
    Label* _inertiaCoefficient = nullptr;
    Slider* _speedSlider = nullptr;
    Label* _speedCoefficient = nullptr;
    Toggle* _enableDevButtons = nullptr;
    RewardedAdsButton* _rewardedVideoButton = nullptr;
    Button* _interstitialButton = nullptr;
    Button* _applovinButton = nullptr;
    Button* _crashThrowerButton = nullptr;
};

}  // namespace Tidewater
