// Chats and characters, and the features that they present.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/experiments_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "events/plain/plain_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/data/decor_references.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decors_manager.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/shop/daily_deals_manager.h"
#include "offers/shop/market_boxes_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/render/canvas.h"
#include "services/analytics/analytics_manager.h"
#include "services/retention/retention_data_manager.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_manager.h"
#include "startup/service_registry.h"
#include "story/actions/manual_start_storylines_manager.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/character_visibility_manager.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "story/dialog/balloon_dialog_item.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

// Builds the chat, the characters' visibility and movement, the battle pass, the plain event,
// energy, and the shop and offer managers, and stores each in m. What already exists is
// dereferenced into a Services struct on the spot, so popups, currencies, monetization and
// locations from CreateBasics must be there first. What is built later, or needs the manager that
// is being built, is reached through bound lambdas that read m when they are called. Order matters
// within the function too: energy takes the battle pass, and both offer managers take energy.
// Callbacks into the decors, the alternative decor scene and the diamond vault can be used once
// CreateEstateAndTasks and CreateExtras have filled those fields.
void CreateCast(Managers& m) {
    m.chatData = m.Make<ChatDataManager>(*m.dataManager);

    // The main character's name and the play button's place are asked for through lambdas, so the
    // chat gets the values of that moment; a position taken here would go stale if the panel
    // moved.
    m.chat = m.Make<ChatManager>(ChatManager::Services{
        .sound = *m.sound,
        .analytics = *m.analytics,
        .data = *m.chatData,
        .camera = *m.camera,
        .getMainCharacter = m.Bind([&m] { return m.characterStateData->GetMainCharacterName(); }),
        .sheet = m.serverData->GetData<ChatServerDataContainer>(),
        .tasks = m.serverData->GetData<ToDoListServerData>(),
        .getPlayButtonPosition = m.Bind([&m] { return ScreenPosition(m.hud->MetaPanel().PlayButtonTransform()); }),
    });

    // The references are shared: the decor info below takes them now, and DecorsManager takes the
    // same object in CreateEstateAndTasks.
    m.decorReferences = m.Make<DecorReferenceDataContainer>();
    // This and the battle pass need each other. The pass takes *m.alternativeDecorInfo when it is
    // built, so the info comes first and reaches the pass through a lambda, which must not run
    // until m.battlePass is assigned further down.
    m.alternativeDecorInfo = m.Make<AlternativeDecorInfoManager>(*m.decorReferences, m.Bind([&m](int index) {
        return Sprite::Named(m.battlePass->GetThemeByVariationIndex(index));
    }));

    // The battle pass asks this manager, through isStorylineSeen, whether a storyline has been
    // seen.
    m.storylineData = m.Make<StorylineDataManager>(*m.dataManager);

    // Built before the battle pass, which gets its visibility commands from here through a
    // callback.
    m.characterVisibility =
        m.Make<CharacterVisibilityManager>(*m.characterStateData, m.todoListData->Data(), *m.camera,
                                           m.serverData->GetData<RemoteCommandServerDataContainer>());

    m.characterMovement = m.Make<CharacterMovementManager>(CharacterMovementManager::Services{
        .sound = *m.sound,
        .camera = *m.camera,
        .showThought = m.Bind([&m](const std::string& text, float seconds, Node& anchor, CharactersName thinker) {
            // Speaker first, then text, duration and anchor, and the balloon is shown last.
            // Showing it earlier would start it with the previous thought's contents.
            m.balloonDialog->SetSpeaker(thinker, true);
            m.balloonDialog->SetDialogBox(text, seconds, anchor);
            StartFlow(m.balloonDialog->Show());
        }),
        .hideThought = m.Bind([&m] { StartFlow(m.balloonDialog->Hide()); }),
    });

    // The assets container must exist before the next statement, which dereferences it.
    m.battlePassAssets = m.Make<BattlePassAssetsDataContainer>(*m.serverData);
    // Both fields point at the same object, so replacing one without the other would split the
    // pass in two. The product data is dereferenced at once and has to be present in
    // PurchaseProductsData. The queue and the location manager go through lambdas with explicit
    // return types, which convert the stored pointers to the interface pointers the pass expects.
    m.battlePass = m.battlePassManager = m.Make<BattlePassManager>(BattlePassManager::Services{
        .store = *m.dataManager,
        .sound = *m.sound,
        .popups = *m.popups,
        .purchases = *m.purchases,
        .analytics = *m.analytics,
        .notEnoughFunds = *m.notEnoughFunds,
        .completedDays = m.dayProgressData->Data().CompletedDays,
        .remote = m.Remote(),
        .elementInfo = *m.elementInfo,
        .unitsQueue = m.Bind([&m]() -> IUnitsQueueBaseManager* { return m.unitsQueue; }),
        .currencies = *m.currencies,
        .products = *m.registry.PurchaseProductsData.GetData<BattlePassProductsData>(),
        .assets = *m.battlePassAssets,
        .metaSceneData = *m.metaSceneData,
        .alternativeDecorInfo = *m.alternativeDecorInfo,
        .locationChange = m.Bind([&m]() -> ILocationChangeManager* { return m.locations; }),
        .locationEvents = *m.locations,
        .isStorylineSeen = m.Bind([&m](const std::string& id) { return m.storylineData->IsStorylineSeen(id); }),
        .characterVisibility = m.Bind([&m](const CharacterVisibilityServerData& data, float seconds) {
            // The lambda forwards the row and the duration unchanged; the visibility manager
            // builds the command.
            return m.characterVisibility->GetCharacterVisibilityCommand(data, seconds);
        }),
        .rewardFactory = m.Bind([&m] { return m.rewardFactory; }),
        .activationStorylineCommand = m.Bind([&m] { return m.manualStorylines->GetBattlePassActivationCommand(); }),
        .showDecorPreview = m.Bind([&m](const std::string& id, int index) { m.decors->ShowDecorPreview(id, index); }),
        .gameFlowCompleteAction = m.Bind([&m](CommandPtr command) { m.gameFlowEnd->DoWhenGameFlowComplete(command); }),
        .onDecorClaim = m.Bind([&m](const std::string& id, int index) {
            // m.alternativeDecorScene is made near the end of CreateExtras, so a decor can be
            // claimed only after that function has run.
            return m.alternativeDecorScene->GetDecorSceneWithVariationCommand(id, index);
        }),
    });

    // The activation story and the end-of-flow action are looked up through m when used, while the
    // services passed with a star must exist now. CreateExtras later reads this event's
    // TasksManager to tell the diamond vault about completed tasks, and lists the event as a
    // notification supplier.
    m.plainEvent = m.Make<PlainEventManager>(PlainEventManager::Services{
        .sound = *m.sound,
        .store = *m.dataManager,
        .popups = *m.popups,
        .analytics = *m.analytics,
        .unitsQueue = *m.unitsQueue,
        .currencies = *m.currencies,
        .elementInfo = *m.elementInfo,
        .itemViews = *m.elementViews,
        .locations = *m.locations,
        .remoteConfig = m.Remote(),
        .progress = m.progressData->GetDataManager(),
        .board = m.boards->GetDataManager(),
        .boardElementUnits = *m.boardElementUnits,
        .inventory = *m.inventoryData,
        .serverData = *m.serverData,
        .activationStory = m.Bind([&m] { return m.manualStorylines->GetPlainEvenActivationCommand(); }),
        .gameFlowCompleteAction =
            m.Bind([&m](CommandPtr command) { m.gameFlowEnd->DoWhenGameFlowComplete(std::move(command)); }),
        // The vault is made later; a delivery happens only once the game runs.
        .tryShowDiamondVaultAnimation =
            m.Bind([&m](Vec2 position) { m.diamondVault->TryShowDiamondVaultAnimation(position); }),
    });

    // Kept in its own field because others read the same data: the special offers take its refill
    // count, and the short event board and the growth fund take the manager itself.
    m.energyData = m.Make<EnergyDataManager>(*m.dataManager);

    // Follows the battle pass, which it dereferences, and precedes both offer managers, which
    // dereference it. The level is taken from the progress data, not from the manager that changes
    // it.
    m.energy = m.Make<EnergyManager>(EnergyManager::Services{
        .data = *m.energyData,
        .sound = *m.sound,
        .marketData = *m.combinedMarketData,
        .popups = *m.popups,
        .notEnoughFunds = *m.notEnoughFunds,
        .monetization = *m.monetization,
        .tutorial = *m.tutorial,
        .battlePass = *m.battlePass,
        .remoteConfig = m.Remote(),
        .tutorialStepController = m.tutorialStepController,
        .progressLevel = m.progressData->GetDataManager().Data().Level(),
    });

    // Becomes one of the sections that CombinedMarketManager brings together in CreateExtras.
    m.marketBoxes = m.Make<MarketBoxesManager>(MarketBoxesManager::Services{
        .sound = *m.sound,
        .marketData = *m.combinedMarketData,
        .unitsQueue = *m.unitsQueue,
        .notEnoughFunds = *m.notEnoughFunds,
        .elementViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .currencies = *m.currencies,
    });

    // Session count and task state are read on each call, so experiments are judged by the
    // player's present state and not by that at startup.
    m.experiments = m.Make<ExperimentsManager>(ExperimentsManager::Services{
        .remoteConfig = m.Remote(),
        .sessionCount = m.Bind([&m] { return m.retentionData->Data().SessionCount.Value(); }),
        .isTaskCompleted =
            m.Bind([&m](const std::string& taskId) { return m.todoListData->Data().IsTaskCompleted(taskId); }),
    });
    // Subscribed after the manager exists, since Bind needs the object. Each completed task then
    // runs the FTUE check again.
    m.todoListData->OnAnyTaskCompleted().Subscribe(m.experiments->Bind(&ExperimentsManager::CheckFTUEExperimentActive));

    // Comes after the experiments because it dereferences them. Both currency balances are passed
    // separately, next to the value that says when a new day's deals are due.
    m.dailyDeals = m.Make<DailyDealsManager>(DailyDealsManager::Services{
        .sound = *m.sound,
        .monetization = *m.monetization,
        .marketData = *m.combinedMarketData,
        .unitsQueue = *m.unitsQueue,
        .notEnoughFunds = *m.notEnoughFunds,
        .elementInfo = *m.elementInfo,
        .experiments = *m.experiments,
        .softCurrency = m.currencies->Balance(CurrencyType::SoftCurrency),
        .hardCurrency = m.currencies->Balance(CurrencyType::HardCurrency),
        .newDayTime = m.combinedMarketData->GetNewDayTimeUpdatingValue(),
    });

    // Needs m.energy, so it can't move above the energy manager. CreateExtras uses it twice more,
    // in the combined market and among the offers whose statistics are kept.
    m.limitedTimeOffer = m.Make<LimitedTimeOfferManager>(LimitedTimeOfferManager::Services{
        .store = *m.dataManager,
        .sound = *m.sound,
        .popups = *m.popups,
        .currencies = *m.currencies,
        .unitsQueue = *m.unitsQueue,
        .energy = *m.energy,
        .purchases = *m.purchases,
        .itemViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .todoListData = *m.todoListData,
        .todoSheet = m.serverData->GetData<ToDoListServerData>(),
        .remoteConfig = m.Remote(),
        .sheet = m.serverData->GetData<LimitedTimeOfferServerDataContainer>(),
        .board = m.boards->GetDataManager(),
        .inventory = *m.inventoryData,
    });

    // The data is made here, well before StarterPackManager in CreateExtras, because the special
    // offers below already take it.
    m.starterPackData = m.Make<StarterPackDataManager>(*m.dataManager);

    // Loading and Init are two steps: the container is given the remote config before the special
    // offers' data manager receives it.
    m.offerItems = m.Make<OfferItemsDataContainer>(OfferItemsDataContainer::Load());
    m.offerItems->Init(m.Remote());

    // One container of smart offers, made with no arguments and handed to the data manager in the
    // next statement.
    m.smartOffers = m.Make<SmartOffersDataContainer>();
    m.specialOffersData = m.Make<SpecialOffersDataManager>(*m.offerItems, m.Remote(), *m.dataManager, *m.smartOffers);

    m.specialOffers = m.Make<SpecialOffersManager>(SpecialOffersManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .purchases = *m.purchases,
        .analytics = *m.analytics,
        .monetization = *m.monetization,
        .energy = *m.energy,
        .elementViews = *m.elementViews,
        .data = *m.specialOffersData,
        .daysInGame = m.retentionData->Data().DaysInGame,
        .currencies = *m.currencies,
        .level = m.progressData->GetDataManager().Data().Level(),
        .queue = *m.unitsQueue,
        .starterPack = *m.starterPackData,
        .isTaskCompleted =
            m.Bind([&m](const std::string& taskId) { return m.todoListData->Data().IsTaskCompleted(taskId); }),
        .toDoListServerData = m.serverData->GetData<ToDoListServerData>(),
        .remoteConfig = m.Remote(),
        .offerItems = *m.offerItems,
        .openInfoPopup = m.Bind([&m](UnitType type, int level) { m.elementInfo->ShowCorrectInfoPopup(type, level); }),
        .energyRefillCount = m.energyData->Data().EnergyRefillCount,
    });
}

}  // namespace Tidewater
