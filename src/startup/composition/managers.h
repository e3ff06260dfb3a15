// Everything that the game scene is made of. The Create functions fill it in one fixed order, in which each manager
// is built after every manager it receives. To reach a later one, pass a callback that reads its field when it runs:
// m.Bind([&m] { m.tasks->...; }).
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/events/updating_value.h"
#include "locations/game_location.h"
#include "platform/scene/node.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class AlternativeDecorSceneManager;
class AnalyticsManager;
class AnimatedDialogItem;
class BalloonDialogItem;
class BoardDataManagersContainer;
class BoardElementUnitsManager;
class BoardDataNotificationsManager;
class BoardElementsDataManagersContainer;
class CharacterMovementManager;
class CharacterSimpleAnimationManager;
class CharacterStateDataManager;
class CharacterVisibilityManager;
class CharactersBehaviourManager;
class ChatDataManager;
class ChatManager;
class CollectableItemAnimationUiFactory;
class CombinedMarketDataManager;
class CombinedMarketManager;
class DailyDealsManager;
class FlashSaleDataManager;
class FlashSaleManager;
class LimitedTimeOfferManager;
class MarketBoxesManager;
class CommonButtonsManager;
class CurrenciesManager;
class CurrencyMarketDataManager;
class CurrencyMarketManager;
class CustomAnimationScenesManager;
class CustomCameraController;
class CustomDataManager;
class CustomProgressManager;
class CustomRetentionManager;
class CustomSupportManager;
class CustomBlockerItem;
class IRemoteConfigData;
class ServerDataContainer;
struct CustomSceneServices;
struct TutorialServices;
struct MergeCoreGameSettingsContainer;
class DailyTaskDataManager;
class DailyTaskManager;
class DamagedDataRecoverManager;
class DayEndFlowManager;
class DaySkipManager;
class DeveloperModeManager;
class DayEndManager;
class DayProgressDataManager;
class DayProgressManager;
class DecorReferenceDataContainer;
class DecorSceneStateManger;
class DecorsManager;
class DeviceSettingsDataManager;
class ElementCollectionDataManager;
class ElementCollectionManager;
class ElementInfoManager;
class ElementViewAssetsManager;
class EnergyDataManager;
class EnergyManager;
class ExperimentsManager;
class FlowAnimationManager;
class GameFlowEndManager;
class GameFlowManager;
class GameSceneReferenceHolder;
class GameplayProgressReportDataManager;
class GameplayProgressReportManager;
class HapticFeedbackManager;
class HudManager;
class BattlePassAssetsDataContainer;
class BattlePassManager;
class IBattlePassManager;
class ICombinedMarketManager;
class DiamondVaultDataManager;
class DiamondVaultManager;
struct DiamondVaultOfferDataContainer;
class IDiamondVaultManager;
class IFlashSaleDataManager;
class IFlashSaleEventManager;
class FlashSaleEventDataManager;
class FlashSaleEventManager;
class LimitedTimeOfferEventManager;
class PermanentEventDataManager;
class PermanentEventManager;
struct LimitedTimeOfferEventDataContainer;
struct PermanentEventsDataContainer;
class IGifCaptureManager;
class GifCaptureManager;
class GifCapture;
class DebugCanvas;
class GrowthFundDataContainer;
class GrowthFundManager;
class IGrowthFundManager;
class IMonetizationManager;
class IPermanentEventManager;
class IPlainEventManager;
class IPurchaseManager;
class IShortEventManager;
class ISpecialOffersManager;
class IStarterPackManager;
class InventoryDataManager;
class KeystoneDialogManager;
class KeystoneLastUnlockedElementsDataManager;
class KeystoneStandardDialogItem;
class KeystoneTutorialBaseManager;
class LanguageManager;
class LocationChangeManager;
class MainCharacterSelectorManager;
class ManualStartStorylinesManager;
class MetaSceneBridge;
class MetaSceneDataManager;
class MetaSceneZonesManager;
class MonetizationDataManager;
class NativeReviewDataManager;
class NativeReviewManager;
class NotEnoughFundsManager;
class NotificationRequestManager;
class NotificationsDataManager;
class NotificationsManager;
struct OfferItemsDataContainer;
class OffersStatisticDataManager;
class OneDayLaterItem;
class PlayerNameLocalizationParamManager;
class PendingManager;
class CustomCrashReporterManager;
class UserBioDataCustomDataManager;
class UserBioDataCustomManager;
class UserPropertiesCustomManager;
class ReferralsDataManager;
class ReferralsManager;
class SocialManager;
class SocialController;
class FacebookManager;
class FireBaseAuthManager;
class CustomUserDataSynchronizationCheckManager;
class SettingsAccount;
class PrivacyPolicyDataManager;
class PrivacyPolicyManager;
class PopupManager;
class ProgressDataManagersContainer;
class RateUsManager;
class RemoteConfigCustomIgnoreKeysManager;
class RemoteConfigDataAnalyticsManager;
class RetentionDataManager;
class SceneController;
class SceneLoader;
class SkipTutorialsManager;
class SpecialOffersDataManager;
class SpecialOffersManager;
struct SmartOffersDataContainer;
class StandardAnalyticsManager;
class StarterPackDataManager;
class StarterPackManager;
class StorylineDataManager;
class StorylineHud;
class StorylineManager;
class TakePhotoManager;
class TakePhotoVisualItem;
class TaskRewardAnimationItem;
class TasksManager;
class TemplateManager;
class ToDoStarItemsManager;
class TodoListDataManager;
class TodoListManager;
class TouchManager;
class TutorialDataManager;
class TutorialStepController;
class UnitsQueueManager;
class UserLocalBioManager;
class VibrationManager;

struct Managers final : Object {
    Managers(Node& scene, GameSceneReferenceHolder& registry);
    ~Managers() override;

    // Builds a manager or a settings asset, and owns it. They die in reverse order.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        T* made = new T(std::forward<Args>(args)...);
        _owned.push_back({made, [](void* owned) { delete static_cast<T*>(owned); }, &typeid(T)});
        if constexpr (std::is_base_of_v<Object, T>) _objects.push_back(made);
        return made;
    }

    // Those of them that are Objects, oldest first.
    const std::vector<Object*>& Objects() const { return _objects; }
    // The class of each, oldest first. A stand-in goes by the class of the manager that is to come in its place.
    std::vector<std::string> BuiltClassNames() const;

    const IRemoteConfigData& Remote() const;
    bool IsQaModeActive() const;
    // Sends one loading step to analytics.
    void ReportStep(const std::string& name, bool isStarted) const;

    // The root of the template "Scenes/Game".
    Node& scene;
    GameSceneReferenceHolder& registry;
    AnalyticsManager* analytics = nullptr;
    IPurchaseManager* purchases = nullptr;
    // Loads the loading scene and lets the game scene go, so that the whole game starts again.
    Callback resetGame;
    // False until the first location is shown.
    UpdatingValue<bool> isGameStarted;
    // The cloud account as the settings popup shows it.
    std::unique_ptr<SettingsAccount> settingsAccount;
    // The share sheet's side of the game scene.
    std::unique_ptr<SocialController> socialController;
    // Of the location on show.
    UpdatingValue<Ref<TutorialStepController>> tutorialStepController;
    // The next location, built out of sight while the curtain is down, and the change that it is for.
    Ref<Node> locationAhead;
    GameLocationDataPtr locationAheadData;

    // The scene's views.
    HudManager* hud = nullptr;
    SceneLoader* loader = nullptr;
    CustomBlockerItem* blocker = nullptr;
    CustomSoundManager* sound = nullptr;
    CustomCameraController* camera = nullptr;
    PlayerNameLocalizationParamManager* playerName = nullptr;
    KeystoneStandardDialogItem* standardDialog = nullptr;
    AnimatedDialogItem* animatedDialog = nullptr;
    BalloonDialogItem* balloonDialog = nullptr;
    CollectableItemAnimationUiFactory* rewardFactory = nullptr;
    OneDayLaterItem* oneDayLater = nullptr;
    TaskRewardAnimationItem* taskRewardAnimation = nullptr;
    TakePhotoVisualItem* takePhotoVisual = nullptr;
    StorylineHud* storylineHud = nullptr;
    GifCapture* gifCaptureView = nullptr;
    DebugCanvas* debugCanvas = nullptr;

    // The store, and the records that everything else reads.
    ServerDataContainer* serverData = nullptr;
    CustomDataManager* dataManager = nullptr;
    RetentionDataManager* retentionData = nullptr;
    BoardElementsDataManagersContainer* boardElements = nullptr;
    BoardDataManagersContainer* boards = nullptr;
    InventoryDataManager* inventoryData = nullptr;
    ElementViewAssetsManager* elementViews = nullptr;
    DeviceSettingsDataManager* deviceSettings = nullptr;
    FacebookManager* facebook = nullptr;

    // Popups, money, ads and the location change.
    PopupManager* popups = nullptr;
    FireBaseAuthManager* fireBaseAuth = nullptr;
    CustomUserDataSynchronizationCheckManager* userDataSynchronizationCheck = nullptr;
    ElementCollectionDataManager* elementCollectionData = nullptr;
    CurrenciesManager* currencies = nullptr;
    FlowAnimationManager* flowAnimation = nullptr;
    KeystoneLastUnlockedElementsDataManager* lastUnlockedElements = nullptr;
    UserLocalBioManager* userLocalBio = nullptr;
    PrivacyPolicyDataManager* privacyPolicyData = nullptr;
    MonetizationDataManager* monetizationData = nullptr;
    PrivacyPolicyManager* privacyPolicy = nullptr;
    IMonetizationManager* monetization = nullptr;
    LocationChangeManager* locations = nullptr;

    // The player's progress, and what the board needs outside its own location.
    MetaSceneDataManager* metaSceneData = nullptr;
    DayProgressDataManager* dayProgressData = nullptr;
    RemoteConfigCustomIgnoreKeysManager* remoteConfigIgnoreKeys = nullptr;
    TodoListDataManager* todoListData = nullptr;
    ProgressDataManagersContainer* progressData = nullptr;
    StandardAnalyticsManager* standardAnalytics = nullptr;
    RemoteConfigDataAnalyticsManager* remoteConfigAnalytics = nullptr;
    CustomRetentionManager* retention = nullptr;
    LanguageManager* language = nullptr;
    TemplateManager* templates = nullptr;
    TouchManager* touch = nullptr;
    UnitsQueueManager* unitsQueue = nullptr;
    BoardElementUnitsManager* boardElementUnits = nullptr;
    TutorialDataManager* tutorialData = nullptr;
    KeystoneTutorialBaseManager* tutorial = nullptr;
    CharacterStateDataManager* characterStateData = nullptr;
    ElementCollectionManager* elementCollection = nullptr;
    GameplayProgressReportDataManager* progressReportData = nullptr;
    GameplayProgressReportManager* progressReport = nullptr;
    CustomProgressManager* progress = nullptr;
    VibrationManager* vibration = nullptr;
    NotEnoughFundsManager* notEnoughFunds = nullptr;
    NativeReviewDataManager* nativeReviewData = nullptr;
    NativeReviewManager* nativeReview = nullptr;
    const MergeCoreGameSettingsContainer* gameSettings = nullptr;
    ElementInfoManager* elementInfo = nullptr;
    CurrencyMarketDataManager* currencyMarketData = nullptr;
    CurrencyMarketManager* currencyMarket = nullptr;
    CombinedMarketDataManager* combinedMarketData = nullptr;

    // Chats and characters, and the features that they present.
    ChatDataManager* chatData = nullptr;
    ChatManager* chat = nullptr;
    DecorReferenceDataContainer* decorReferences = nullptr;
    AlternativeDecorInfoManager* alternativeDecorInfo = nullptr;
    StorylineDataManager* storylineData = nullptr;
    CharacterVisibilityManager* characterVisibility = nullptr;
    CharacterMovementManager* characterMovement = nullptr;
    BattlePassAssetsDataContainer* battlePassAssets = nullptr;
    // The game's own, and what the features read, which a test may replace.
    BattlePassManager* battlePassManager = nullptr;
    IBattlePassManager* battlePass = nullptr;
    IPlainEventManager* plainEvent = nullptr;
    EnergyDataManager* energyData = nullptr;
    EnergyManager* energy = nullptr;
    MarketBoxesManager* marketBoxes = nullptr;
    ExperimentsManager* experiments = nullptr;
    DailyDealsManager* dailyDeals = nullptr;
    LimitedTimeOfferManager* limitedTimeOffer = nullptr;
    StarterPackDataManager* starterPackData = nullptr;
    OfferItemsDataContainer* offerItems = nullptr;
    SmartOffersDataContainer* smartOffers = nullptr;
    SpecialOffersDataManager* specialOffersData = nullptr;
    SpecialOffersManager* specialOffers = nullptr;

    // The estate, and the tasks that restore it.
    MetaSceneZonesManager* zones = nullptr;
    MetaSceneBridge* metaSceneBridge = nullptr;
    DecorSceneStateManger* decorSceneState = nullptr;
    DecorsManager* decors = nullptr;
    KeystoneDialogManager* dialogs = nullptr;
    DayProgressManager* dayProgress = nullptr;
    HapticFeedbackManager* hapticFeedback = nullptr;
    ToDoStarItemsManager* toDoStars = nullptr;
    TodoListManager* todoList = nullptr;
    DamagedDataRecoverManager* damagedDataRecover = nullptr;
    DailyTaskDataManager* dailyTaskData = nullptr;
    DailyTaskManager* dailyTasks = nullptr;
    TasksManager* tasks = nullptr;

    // The story's actions, its runner, and the flow that follows a completed task.
    TakePhotoManager* takePhoto = nullptr;
    DayEndManager* dayEnd = nullptr;
    CustomAnimationScenesManager* animationScenes = nullptr;
    MainCharacterSelectorManager* mainCharacterSelector = nullptr;
    CharacterSimpleAnimationManager* characterAnimation = nullptr;
    StorylineManager* storyline = nullptr;
    ManualStartStorylinesManager* manualStorylines = nullptr;
    GameFlowEndManager* gameFlowEnd = nullptr;
    CharactersBehaviourManager* charactersBehaviour = nullptr;
    DayEndFlowManager* dayEndFlow = nullptr;
    GameFlowManager* gameFlow = nullptr;

    // Offers, events and tools, most of which are yet to be built.
    StarterPackManager* starterPack = nullptr;
    RateUsManager* rateUs = nullptr;
    FlashSaleDataManager* flashSaleData = nullptr;
    FlashSaleManager* flashSale = nullptr;
    CombinedMarketManager* combinedMarket = nullptr;
    IShortEventManager* shortEvent = nullptr;
    BoardDataNotificationsManager* boardDataNotifications = nullptr;
    NotificationsDataManager* notificationsData = nullptr;
    NotificationsManager* notifications = nullptr;
    ReferralsDataManager* referralsData = nullptr;
    ReferralsManager* referrals = nullptr;
    SocialManager* social = nullptr;
    DaySkipManager* daySkip = nullptr;
    DeveloperModeManager* developerMode = nullptr;
    NotificationRequestManager* notificationRequest = nullptr;
    CustomSupportManager* support = nullptr;
    UserBioDataCustomDataManager* userBioData = nullptr;
    UserBioDataCustomManager* userBio = nullptr;
    IGifCaptureManager* gifCapture = nullptr;
    GifCaptureManager* gifCaptureManager = nullptr;
    CustomCrashReporterManager* crashReporter = nullptr;
    SkipTutorialsManager* skipTutorials = nullptr;
    std::shared_ptr<const LimitedTimeOfferEventDataContainer> limitedTimeOfferEventProduct;
    LimitedTimeOfferEventManager* limitedTimeOfferEvent = nullptr;
    FlashSaleEventDataManager* flashSaleEventData = nullptr;
    FlashSaleEventManager* flashSaleEventManager = nullptr;
    IFlashSaleEventManager* flashSaleEvent = nullptr;
    PermanentEventDataManager* permanentEventsData = nullptr;
    std::unique_ptr<PermanentEventsDataContainer> permanentEventsContainer;
    PermanentEventManager* permanentEventManager = nullptr;
    IPermanentEventManager* permanentEvent = nullptr;
    DiamondVaultDataManager* diamondVaultData = nullptr;
    std::shared_ptr<const DiamondVaultOfferDataContainer> diamondVaultProduct;
    DiamondVaultManager* diamondVaultManager = nullptr;
    IDiamondVaultManager* diamondVault = nullptr;
    OffersStatisticDataManager* offersStatisticData = nullptr;
    UserPropertiesCustomManager* userProperties = nullptr;
    AlternativeDecorSceneManager* alternativeDecorScene = nullptr;
    GrowthFundDataContainer* growthFundRewards = nullptr;
    GrowthFundManager* growthFundManager = nullptr;
    IGrowthFundManager* growthFund = nullptr;
    CommonButtonsManager* commonButtons = nullptr;

private:
    struct Owned {
        void* object;
        void (*destroy)(void*);
        const std::type_info* type;
    };
    std::vector<Owned> _owned;
    std::vector<Object*> _objects;
};

// In this order.
void BindSceneViews(Managers& m);
void CreateRecords(Managers& m);
void CreateBasics(Managers& m);
void CreateProgress(Managers& m);
void CreateCast(Managers& m);
void CreateEstateAndTasks(Managers& m);
void CreateStory(Managers& m);
void CreateExtras(Managers& m);

// Once all of them stand.
void InitCameraAndSound(Managers& m);
void InitHud(Managers& m);
// The location change's factory. The change first gives it a few frames to build ahead what it can.
CommandPtr PrepareLocation(Managers& m, const GameLocationDataPtr& locationData);
SceneController& GetAndInitCurrentLocation(Managers& m, const GameLocationDataPtr& locationData);
// The root of the location's template: the one built ahead for this change, now put in the scene, or else one built
// at once.
Node& BuildLocation(Managers& m, const GameLocationDataPtr& locationData);
CustomSceneServices GetSceneServices(Managers& m);
TutorialServices GetTutorialServices(Managers& m);
SceneController& LoadAndInitMergeCoreScene(Managers& m, const GameLocationDataPtr& locationData);
SceneController& LoadAndInitMeta(Managers& m, const GameLocationDataPtr& locationData);
SceneController& LoadAndInitBuilding(Managers& m, const GameLocationDataPtr& locationData);
// At a reset and at the end: lets the managers write and let go, in a fixed order.
void DisposeManagers(Managers& m);

}  // namespace Tidewater
