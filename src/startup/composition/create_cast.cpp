// Chats and characters, and the features that they present.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/gameplay/experiments_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "hud/screen/hud_manager.h"
#include "meta/data/decor_references.h"
#include "meta/decor/alternative_decor_managers.h"
#include "offers/combined_market_data_manager.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/shop/daily_deals_manager.h"
#include "offers/shop/market_boxes_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/render/canvas.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_events.h"
#include "startup/pending/pending_manager.h"
#include "startup/pending/pending_monetization.h"
#include "startup/pending/pending_offers.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/character_visibility_manager.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "story/dialog/balloon_dialog_item.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "tutorials/keystone_tutorial_base_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

void CreateCast(Managers& m) {
    m.chatData = m.Make<ChatDataManager>(*m.dataManager);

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

    m.decorReferences = m.Make<DecorReferenceDataContainer>();
    m.alternativeDecorInfo = m.Make<AlternativeDecorInfoManager>(*m.decorReferences, m.Bind([&m](int index) {
        return Sprite::Named(m.battlePass->GetThemeByVariationIndex(index));
    }));

    m.storylineData = m.Make<StorylineDataManager>(*m.dataManager);

    m.characterVisibility =
        m.Make<CharacterVisibilityManager>(*m.characterStateData, m.todoListData->Data(), *m.camera,
                                           m.serverData->GetData<RemoteCommandServerDataContainer>());

    m.characterMovement = m.Make<CharacterMovementManager>(CharacterMovementManager::Services{
        .sound = *m.sound,
        .camera = *m.camera,
        .showThought = m.Bind([&m](const std::string& text, float seconds, Node& anchor) {
            m.balloonDialog->SetDialogBox(text, seconds, anchor);
            StartFlow(m.balloonDialog->Show());
        }),
        .hideThought = m.Bind([&m] { StartFlow(m.balloonDialog->Hide()); }),
    });

    m.battlePass = m.Make<PendingBattlePassManager>();

    m.plainEvent = m.Make<PendingPlainEventManager>();

    m.energyData = m.Make<EnergyDataManager>(*m.dataManager);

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

    m.marketBoxes = m.Make<MarketBoxesManager>(MarketBoxesManager::Services{
        .sound = *m.sound,
        .marketData = *m.combinedMarketData,
        .unitsQueue = *m.unitsQueue,
        .notEnoughFunds = *m.notEnoughFunds,
        .elementViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .currencies = *m.currencies,
    });

    m.experiments = m.Make<ExperimentsManager>(ExperimentsManager::Services{
        .remoteConfig = m.Remote(),
        .retention = *m.retentionData,
        .isTaskCompleted =
            m.Bind([&m](const std::string& taskId) { return m.todoListData->Data().IsTaskCompleted(taskId); }),
    });
    m.todoListData->OnAnyTaskCompleted().Subscribe(m.experiments->Bind(&ExperimentsManager::CheckFTUEExperimentActive));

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

    m.limitedTimeOffer = m.Make<PendingLimitedTimeOfferManager>();

    m.starterPackData = m.Make<StarterPackDataManager>(*m.dataManager);

    m.offerItems = m.Make<OfferItemsDataContainer>(OfferItemsDataContainer::Load());
    m.offerItems->Init(m.Remote());

    m.specialOffersData = m.Make<PendingManager>("SpecialOffersDataManager");

    m.specialOffers = m.Make<PendingSpecialOffersManager>();
}

}  // namespace Tidewater
