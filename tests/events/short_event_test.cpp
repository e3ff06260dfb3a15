// The short event in the whole game: when it starts, what its board does, and how it ends.
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/localization/localization.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "events/short/short_event_gameplay_controller.h"
#include "events/short/short_event_manager.h"
#include "events/short/short_event_screens.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/popups/notice_popups.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/default_currency_button.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "platform/hosted/cloud_database.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "services/accounts/user_data_synchronization_manager.h"
#include "startup/service_registry.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

constexpr int64_t kGameStart = 639159048000000000;  // 2026-06-01 10:00:00, where the virtual clock begins.

struct Record {
    std::string id = "SablewickParadise";
    int index = 1;
    double startHours = -1;
    double days = 3;
    int minLevel = 1;
    std::string weights = "[80,15,5]";
    int chance = 5;
};

std::string Text(const Record& record) {
    const int64_t start = kGameStart + static_cast<int64_t>(record.startHours * 3600) * 10'000'000;
    return Format(R"({{"ID":"{0}","Index":{1},"StartDate":{2},"DurationInDays":{3},"UserProgressMinLevel":{4},)"
                  R"("ElementDropChance":{5},"ElementsLevelSignificance":{6}}})",
                  record.id, record.index, start, record.days, record.minLevel, record.chance, record.weights);
}

class ShortEvent : public GameTest {
protected:
    ShortEventManager& Event() { return dynamic_cast<ShortEventManager&>(*Game().shortEvent); }
    void Configure(const Record& record) { SetRemote("ShortEventActivationRemoteData", Text(record)); }
    bool IsBoardOpen() { return Event().ShortEventGameplayManager().IsGameplayOpen().Value(); }
    // Through the showcase and onto the event's board.
    void AcceptShowcase() {
        ASSERT_TRUE(driver.WaitUntil(
            [this] { return driver.Popups() == std::vector<std::string>{"ShortEventShowcasePopup"}; }, 10));
        driver.Wait(1);
        driver.Tap("GreatButton");
        ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
        driver.Wait(1);
    }
    // The tutorials hold back what waits for the game to be idle, until the player has followed them.
    void StartWithoutTutorials(const Record& record) {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
        driver.Restart();
        Configure(record);
        AwaitGame();
    }
    void CloseBoard() {
        driver.Wait(1);
        driver.Tap("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
        driver.Wait(1);
    }
};

struct StartCase {
    std::string what;
    Record record;
    bool starts;
};

class ShortEventStart : public ShortEvent, public testing::WithParamInterface<StartCase> {};

// The player is at level 1 on a new game.
TEST_P(ShortEventStart, NeedsAnActiveRecordOfAKnownLookAndALevelReached) {
    Configure(GetParam().record);
    StartGame();
    driver.Wait(3);
    if (GetParam().what != "NotJson") return;
    // It is read, and the fault logged, at every look, until a readable record takes its place.
    driver.Restart();
    Configure({.startHours = -100});
    AwaitGame();
    driver.Wait(1);
    ExpectError("Remote data from key ShortEventActivationRemoteData -> ");
    EXPECT_EQ(Event().IsActive(), GetParam().starts);
    EXPECT_EQ(driver.Popups() == std::vector<std::string>{"ShortEventShowcasePopup"}, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ShortEventStart,
    testing::Values(StartCase{"Running", {}, true}, StartCase{"AMinuteAhead", {.startHours = 1 / 60.}, false},
                    StartCase{"LevelNotReached", {.minLevel = 2}, false}, StartCase{"UnknownLook", {.index = 7}, false},
                    StartCase{"Ended", {.startHours = -80}, false}, StartCase{"NotJson", {.id = "\"broken"}, false}),
    [](const auto& info) { return info.param.what; });

TEST_F(ShortEvent, IsAnnouncedForTwoDaysAndStartsWhenItsCountdownEnds) {
    StartWithoutTutorials({.startHours = 36});
    driver.Wait(2);
    EXPECT_FALSE(Event().IsActive());
    EXPECT_TRUE(Event().ActivationManager().IsAnnouncementActive());
    EXPECT_TRUE(Game().hud->MetaPanel().Require("ShortEventAnnounceButton").IsActiveInHierarchy());
    EXPECT_FALSE(Game().hud->MetaPanel().Require("ShortEventButton").IsActiveInHierarchy());
    ASSERT_EQ(Event().GetNotificationsData().size(), 1u);
    EXPECT_EQ(Event().GetNotificationsData()[0].FireDateTime, DateTime::FromTicks(kGameStart).AddHours(36));

    Clock::ShiftLocalTime(36 * 3600 - 30);
    driver.Wait(2);
    EXPECT_FALSE(Event().IsActive());
    driver.Wait(40);
    EXPECT_TRUE(Event().IsActive());
    AcceptShowcase();
    EXPECT_TRUE(Event().GetNotificationsData().empty());
    EXPECT_FALSE(Event().ActivationManager().IsAnnouncementActive());
}

// The board may be opened while a claim's flow goes on. A tutorial that follows the claim points at a button that the
// board hides, and its blocker would leave the board no way to close: it waits until the player has closed the board.
TEST_F(ShortEvent, ATutorialAfterAClaimWaitsUntilItsBoardIsClosed) {
    constexpr auto kBook = KeystoneTutorialStepName::CollectionBook;
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) {
        if (step != kBook) Game().tutorial->CompleteStep(step);
    }
    driver.Restart();
    Configure({});
    AwaitGame();
    AcceptShowcase();
    CloseBoard();
    // The level that shows the book; the growth fund's offer that it brings is closed.
    Game().progressData->GetDataManagerLocal(kDefaultGameName).LocalData().LevelLocal = 6;
    driver.Wait(2);
    for (int i = 0; i < 3 && driver.TopPopup(); ++i) {
        driver.TopPopup()->Close();
        driver.Wait(1);
    }
    ASSERT_TRUE(driver.Popups().empty());
    ASSERT_FALSE(Game().tutorial->IsStepInProgress(kBook));
    driver.Tap("ShortEventButton/Button");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    StartFlow(Game().gameFlow->GetTaskCompletePostProcess());
    driver.Wait(3);
    EXPECT_FALSE(Game().tutorial->IsStepInProgress(kBook)) << "behind the board";
    CloseBoard();
    EXPECT_TRUE(driver.WaitUntil([this] { return Game().tutorial->IsStepInProgress(kBook); }, 3));
}

// The event's start that comes while a lesson is under way shows its showcase and board only once the lesson is over:
// over it the board had no way to close, and the lesson's hand pointed at what the board covers.
TEST_F(ShortEvent, ItsStartWaitsForALessonUnderWay) {
    constexpr auto kBook = KeystoneTutorialStepName::CollectionBook;
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) {
        if (step != kBook) Game().tutorial->CompleteStep(step);
    }
    driver.Restart();
    Configure({.startHours = 1});
    AwaitGame();
    // The level that shows the book; the growth fund's offer that it brings is closed.
    Game().progressData->GetDataManagerLocal(kDefaultGameName).LocalData().LevelLocal = 6;
    driver.Wait(2);
    for (int i = 0; i < 3 && driver.TopPopup(); ++i) {
        driver.TopPopup()->Close();
        driver.Wait(1);
    }
    ASSERT_TRUE(driver.Popups().empty());
    ASSERT_FALSE(Event().IsActive());
    StartFlow(Game().gameFlow->GetTaskCompletePostProcess());
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().tutorial->IsStepInProgress(kBook); }, 3));
    Clock::ShiftLocalTime(3600);
    driver.Wait(5);
    EXPECT_TRUE(Event().IsActive());
    EXPECT_TRUE(driver.Popups().empty()) << "the showcase over the lesson";
    EXPECT_FALSE(IsBoardOpen());
    // The player follows the lesson's hand to its end; the showcase and the board come then.
    Player player(driver);
    const auto isShowcaseShown = [this] {
        return driver.Popups() == std::vector<std::string>{"ShortEventShowcasePopup"};
    };
    player.PlayUntil([&] { return !Game().tutorial->IsStepInProgress(kBook) && (isShowcaseShown() || IsBoardOpen()); });
    if (isShowcaseShown()) AcceptShowcase();
    EXPECT_TRUE(IsBoardOpen());
    CloseBoard();
    EXPECT_FALSE(IsBoardOpen());
}

// The event's start, handed over while a task is being completed, shows its showcase and board only once the task's
// flow is over up to the end of its story, so that the task's decor and its story are seen first; and while the board
// is open, nothing that waits for the game to be idle starts over it until the player closes it.
TEST_F(ShortEvent, ItsStartWaitsForATaskBeingCompletedAndNothingQueuedStartsOverItsBoard) {
    StartWithoutTutorials({.startHours = 1});
    driver.Wait(2);
    ASSERT_FALSE(Event().IsActive());
    bool isTaskOver = false;
    const TaskCompletion completion{
        .taskId = "1",
        .getTodoListProcess =
            Bind([&](bool, bool, bool) { return Consecutive({Delay(10), Action(Bind([&] { isTaskOver = true; }))}); }),
    };
    StartFlow(Game().gameFlow->GetTaskCompleteProcess(completion, false, false));
    Clock::ShiftLocalTime(3600);
    driver.Wait(5);
    EXPECT_TRUE(driver.Popups().empty()) << "the showcase over the task";
    EXPECT_FALSE(IsBoardOpen());
    ASSERT_TRUE(driver.WaitUntil([&] { return isTaskOver; }, 10));
    AcceptShowcase();
    CloseBoard();

    driver.Tap("ShortEventButton/Button");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    bool hasRun = false;
    Game().gameFlowEnd->DoWhenGameFlowComplete(Action(Bind([&] { hasRun = true; })));
    driver.Wait(3);
    EXPECT_FALSE(hasRun) << "over the open board";
    CloseBoard();
    EXPECT_TRUE(hasRun);
}

// A popup asked for while the start's showcase is open waits behind it and opens as it closes, as the end of another
// event does: the board then waits for it, rather than open under it and show its title and button around it.
TEST_F(ShortEvent, ItsBoardWaitsForAPopupThatWaitedBehindItsShowcase) {
    StartWithoutTutorials({});
    ASSERT_TRUE(driver.WaitUntil(
        [this] { return driver.Popups() == std::vector<std::string>{"ShortEventShowcasePopup"}; }, 10));
    Game().popups->Show<MessagePopup>({.Message = "Hello"});
    driver.Wait(1);
    driver.Tap("GreatButton");
    driver.Wait(3);
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"MessagePopup"});
    EXPECT_FALSE(IsBoardOpen()) << "under the popup";
    driver.TopPopup()->Close();
    EXPECT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    EXPECT_TRUE(driver.Popups().empty());
}

// A player who comes back to the game after a while, to the event's board left open, meets the automatic popups of
// the new session, here the welcome pack, once the board is closed, not over it.
TEST_F(ShortEvent, ItsOpenBoardKeepsTheAutomaticPopupsOfAReturnUntilItIsClosed) {
    StartWithoutTutorials({});
    AcceptShowcase();
    CloseBoard();
    Game().todoListData->AddCompletedId("89");
    Game().starterPack->TryStartOffer();
    driver.Wait(2);
    ASSERT_EQ(driver.Popups(), std::vector<std::string>{"StarterPackPopup"});
    Game().popups->CloseAllActivePopups();
    driver.Wait(2);
    driver.Tap("ShortEventButton/Button");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    driver.Wait(1);
    driver.Away(300);
    driver.Wait(3);
    EXPECT_TRUE(driver.Popups().empty()) << "over the board";
    EXPECT_TRUE(IsBoardOpen());
    CloseBoard();
    EXPECT_TRUE(
        driver.WaitUntil([this] { return driver.Popups() == std::vector<std::string>{"StarterPackPopup"}; }, 3));
}

TEST_F(ShortEvent, ItsBoardIgnoresCloseWhileOpeningAndGivesTheHudBackOnClose) {
    Configure({});
    StartGame();
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Popups().empty(); }, 10));
    driver.Wait(1);
    driver.Tap("GreatButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    driver.Wait(0.3);
    driver.Tap("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
    driver.Wait(1);
    EXPECT_TRUE(IsBoardOpen()) << "a close pressed while it opens";
    CloseBoard();
    EXPECT_FALSE(IsBoardOpen());
    EXPECT_FALSE(Game().hud->HudVisibilityManager().IsBlocked().Value());
    EXPECT_TRUE(Game().hud->MetaPanel().Require("ShortEventButton").IsActiveInHierarchy());
}

TEST_F(ShortEvent, AMergeRaisesProgressAndDropsItsLevelsRewardsOnTheBoard) {
    Configure({});
    StartGame();
    AcceptShowcase();
    const std::string game = MergeGameNameUtil::ShortEvent;
    for (int i = 0; i < 2; ++i) StartFlow(Event().OnShortEventItemClaim(2));
    driver.Wait(0.5);
    EXPECT_EQ(Event().ProgressManager().ProgressLevel(), 3);
    for (int i = 0; i < 2; ++i) {
        Game().unitsQueue->GenerateUnitFromQueue(game);
        driver.Wait(1);
    }
    const auto& cells = Game().scene.Require("ShortEventGameplay/GameContainer/Frames").Children();
    const Camera& camera = Game().camera->Camera();
    const auto screen = [&](const Node* cell) {
        const Vec2 point = camera.WorldToScreen(Vec2(cell->Position()));
        return point;
    };
    driver.Drag(screen(cells[0]), screen(cells[1]));
    driver.Wait(2);
    EXPECT_EQ(Event().ProgressManager().ProgressLevel(), 4);
    // The bar reaches the middle of the fourth seashell.
    const std::string panel = "ShortEventGameplay/Canvas/CanvasContainer/ProgressPanel/";
    EXPECT_NEAR(ScreenRect(Game().scene.Require(panel + "Bar/Fill")).max.x,
                ScreenRect(Game().scene.Require(panel + "Items/Item4")).Center().x, 1);
    // Level 3 gives a crystal and a coin.
    const auto& saved = Game().boards->GetDataManagerLocal(game).Data().StorableAssetData;
    std::vector<std::string> units;
    for (const auto& unit : saved) units.push_back(EnumName(unit->UnitType) + " " + std::to_string(unit->Level));
    std::ranges::sort(units);
    EXPECT_THAT(units, testing::ElementsAre("BronzeCoins 1", "Diamonds 0", "ShortEvent1 3"));
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"ShortEventItemFoundPopup"});

    // Only the window on top is seen: the board, framed and titled as a popup is, steps back out of sight under the
    // rare find, and comes back once it has gone.
    const auto drawnAlpha = [](const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at; at = at->Parent()) {
            if (const auto* group = at->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        }
        return alpha;
    };
    const Node& close = Game().scene.Require("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
    const Node& board = Game().scene.Require("ShortEventGameplay/GameContainer/Frames");
    driver.Wait(1);
    EXPECT_EQ(drawnAlpha(close), 0);
    EXPECT_EQ(drawnAlpha(board), 0);
    driver.TopPopup()->Close();
    driver.Wait(1);
    EXPECT_EQ(drawnAlpha(close), 1);
    EXPECT_EQ(drawnAlpha(board), 1);
}

class ShortEventShape : public ShortEvent, public testing::WithParamInterface<Vec2i> {};

// A coin tapped on the board brings the coin counter down to take it, above the board's title and clear of it.
TEST_P(ShortEventShape, TheCounterThatTakesACoinLeavesTheTitleClear) {
    Screen::Resize(GetParam());
    Configure({});
    StartGame();
    AcceptShowcase();
    const std::string game = MergeGameNameUtil::ShortEvent;
    for (int i = 0; i < 2; ++i) StartFlow(Event().OnShortEventItemClaim(2));
    driver.Wait(0.5);
    for (int i = 0; i < 2; ++i) {
        Game().unitsQueue->GenerateUnitFromQueue(game);
        driver.Wait(1);
    }
    const auto& cells = Game().scene.Require("ShortEventGameplay/GameContainer/Frames").Children();
    const Camera& camera = Game().camera->Camera();
    const auto screen = [&](int frame) { return camera.WorldToScreen(Vec2(cells[frame]->Position())); };
    driver.Drag(screen(0), screen(1));
    driver.Wait(2);
    driver.Tap("OkButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Popups().empty(); }, 5));
    int coin = -1;
    for (const auto& unit : Game().boards->GetDataManagerLocal(game).Data().StorableAssetData) {
        if (unit->UnitType == UnitType::BronzeCoins) coin = unit->FrameId.Value();
    }
    ASSERT_GE(coin, 0) << "no coin on the board";
    const std::string panel = "ShortEventGameplay/Canvas/CurrenciesPanel/";
    const Rect hidden = ScreenRect(Game().scene.Require(panel + "SoftCurrencyButton"));
    EXPECT_GE(hidden.min.y, GetParam().y) << "the counter waits above the screen";
    // The first tap chooses the coin, the second collects it.
    for (int i = 0; i < 2; ++i) {
        driver.Tap(screen(coin));
        driver.Wait(0.5);
    }
    driver.Wait(0.5);
    const Rect counter = ScreenRect(Game().scene.Require(panel + "SoftCurrencyButton"));
    const Rect title = ScreenRect(Game().scene.Require("ShortEventGameplay/Canvas/CanvasContainer/Header"));
    // Screen rectangles have y up.
    EXPECT_LT(counter.max.y, GetParam().y) << "the counter is on the screen";
    EXPECT_GE(counter.min.y, title.max.y + 8) << "the counter stands above the title with a margin";
}

// Opened over the main board, the event's board stands in a frame of its own: nothing of the main board's rows shows
// in the band of its title unless the frame covers it, and the energy counter that comes down to take what is
// collected brings no countdown down over the title.
TEST_P(ShortEventShape, TheBoardHasAFrameOfItsOwnAndNothingOfTheMainBoardsRowsBesideItsTitle) {
    StartWithoutTutorials({});
    Screen::Resize(GetParam());
    AcceptShowcase();
    CloseBoard();
    driver.Settle();
    driver.Tap("PlayButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().hud->GameLocation() == GameLocation::MergeCoreGame; }));
    driver.Wait(3);
    Game().energyData->ChangeEnergyCount(-5);
    StartFlow(Event().ShortEventGameplayManager().OpenGameplayPopup());
    driver.Wait(1.5);
    ASSERT_TRUE(IsBoardOpen());
    const Node& canvas = Game().scene.Require("ShortEventGameplay/Canvas");
    const Rect title = ScreenRect(canvas.Require("CanvasContainer/Header"));
    const Rect frame = ScreenRect(canvas.Require("CanvasContainer/Panel"));
    // Screen rectangles have y up.
    EXPECT_GE(frame.max.y, title.min.y + title.Height() / 3) << "the title does not sit on the frame's edge";
    EXPECT_LE(frame.max.y, title.max.y) << "the frame rises above its title";
    const auto isBesideTheTitle = [&](const Rect& rect) {
        const bool isInTheBand = rect.max.y > title.min.y && rect.min.y < title.max.y;
        const bool isUnderTheFrame =
            rect.min.x >= frame.min.x && rect.max.x <= frame.max.x && rect.max.y <= frame.max.y;
        return isInTheBand && !isUnderTheFrame;
    };
    for (const char* row : {"TopRow", "SideButtons"}) {
        for (const VisibleItem& item : ListVisible(&Game().scene.Require("WorldHud").Require(row))) {
            if (item.text.empty() && item.sprite.empty()) continue;
            EXPECT_FALSE(isBesideTheTitle(item.rect)) << row << ": " << item.text << item.sprite;
        }
    }
    auto& counters =
        Game().scene.Require<ShortEventGameplayCurrenciesPanel>("ShortEventGameplay/Canvas/CurrenciesPanel");
    // What is collected flies to a counter's icon, not over its amount.
    for (const auto& [type, icon] : {std::pair(UnitType::Energy, "Energy/EnergyButton/Icon"),
                                     std::pair(UnitType::BronzeCoins, "SoftCurrencyButton/Pill/Icon"),
                                     std::pair(UnitType::Diamonds, "HardCurrencyButton/Pill/Icon")}) {
        EXPECT_NEAR(counters.GetFlyingPosition(type).x, counters.Require(icon).WorldRect().Center().x, 1) << icon;
    }
    counters.MoveButtonToCollect(UnitType::Energy);
    driver.Wait(1);
    for (const VisibleItem& item : ListVisible(&canvas.Require("CurrenciesPanel/Energy"))) {
        if (item.text.empty() && item.sprite.empty()) continue;
        EXPECT_FALSE(item.rect.Overlaps(title)) << "the energy counter's " << item.text << item.sprite;
    }
    // Each counter comes down to where the HUD's own stands, at its size, whatever the screen's shape.
    const IHudVisibilityManager& hud = Game().hud->HudVisibilityManager();
    for (const auto& [type, counter, own] :
         {std::tuple<UnitType, const char*, const Node*>{UnitType::Energy, "Energy",
                                                         &Game().hud->EnergyHudItem().GetNode()},
          {UnitType::BronzeCoins, "SoftCurrencyButton", &Game().hud->SoftCurrencyButton().GetNode()},
          {UnitType::Diamonds, "HardCurrencyButton", &Game().hud->HardCurrencyButton().GetNode()}}) {
        counters.MoveButtonToCollect(type);
        driver.Wait(1);
        const Rect shown = ScreenRect(counters.Require(counter));
        const Rect place = hud.RestingScreenRect(*own);
        EXPECT_NEAR(shown.min.x, place.min.x, 2) << counter;
        EXPECT_NEAR(shown.max.x, place.max.x, 2) << counter;
        EXPECT_NEAR(shown.Center().y, place.Center().y, 2) << counter;
        EXPECT_NEAR(shown.Height(), place.Height(), 2) << counter;
    }
    CloseBoard();
    EXPECT_TRUE(driver.FindVisible("TopRow")) << "the main board's rows come back";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShortEventShape,
                         testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

// Every record that holds progress under a key of its own goes to the cloud with the common store; the rest stays on
// the device.
TEST_F(ShortEvent, ItsBoardGoesToTheCloudWithTheRestOfTheProgress) {
    Configure({});
    StartGame();
    Game().registry.FireBaseAuthDataManager->SetFirebaseUserId("u1", "");
    AcceptShowcase();
    StartFlow(Event().OnShortEventItemClaim(2));
    driver.Wait(0.5);
    Game().unitsQueue->GenerateUnitFromQueue(MergeGameNameUtil::ShortEvent);
    driver.Wait(2);

    // The attribution service's keys tell of this install, and the exchange rates are a cache of this device;
    // the profile record goes to the cloud under the device's id, and the user properties to analytics.
    const std::set<std::string> deviceOnly{"FireBaseAuthDataManager",
                                           "LastAppVersion",
                                           "RemoteConfigDataManager_RemoteConfigData",
                                           "SpreadsheetDataManager",
                                           "AppsFlyerManagerConversionData",
                                           "AppsFlyerUIDKey",
                                           "IsAppsflyerFirstSessionTracked",
                                           "CurrencyConverterServerData_Generic",
                                           "UserBioDataCustomDataManager",
                                           "UserPropertiesCustomDataManager",
                                           "UserDataSynchronizationManager_CloudDigests"};
    const std::vector<std::string>& mirrored = Game().registry.UserDataSynchronizationManager->Keys();
    const std::vector<std::string> keys = Preferences::Keys();
    EXPECT_THAT(keys, testing::Contains("BoardDataManager_ShortEvent"));
    for (const std::string& key : keys) {
        if (deviceOnly.contains(key)) continue;
        EXPECT_THAT(mirrored, testing::Contains(key)) << "neither mirrored nor kept on the device";
    }
    const Json cloud = Runtime::Get<LocalCloudDatabase>().Peek("UsersData/u1/UserData/BoardDataManager_ShortEvent");
    EXPECT_EQ(cloud.IsNull() ? "" : cloud.AsString(), Preferences::GetString("BoardDataManager_ShortEvent"));
}

TEST_F(ShortEvent, EndsOnceWithItsShowcaseAndLeavesAnEmptyBoardAndQueue) {
    StartWithoutTutorials({});
    AcceptShowcase();
    StartFlow(Event().OnShortEventItemClaim(0));
    StartFlow(Event().OnShortEventItemClaim(1));
    Game().unitsQueue->GenerateUnitFromQueue(MergeGameNameUtil::ShortEvent);
    driver.Wait(1);
    CloseBoard();
    ASSERT_EQ(Game().boards->GetDataManagerLocal(MergeGameNameUtil::ShortEvent).Data().StorableAssetData.size(), 1u);

    Clock::ShiftLocalTime(3 * 86400);
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Popups().empty(); }, 10));
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"ShortEventShowcasePopup"});
    EXPECT_FALSE(Event().IsActive());
    driver.Wait(1);
    // It thanks the player; how to play belonged to the start.
    for (const char* text : {"Description1", "Description2"})
        EXPECT_FALSE(driver.TopPopup()->Require(text).IsActiveInHierarchy()) << text;
    driver.Tap("OkButton");
    driver.Wait(1);
    EXPECT_TRUE(Game().boards->GetDataManagerLocal(MergeGameNameUtil::ShortEvent).Data().StorableAssetData.empty());
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(MergeGameNameUtil::ShortEvent), 0);
    EXPECT_TRUE(Event().DataManager().GetShortEventItemData()->IsCompleteFlowShown);

    // A board that was made before the end writes nothing of the old units back.
    Event().ShortEventGameplayManager().Board()->SaveBoardState(true);
    EXPECT_TRUE(Game().boards->GetDataManagerLocal(MergeGameNameUtil::ShortEvent).Data().StorableAssetData.empty());
    RestartGame();
    driver.Wait(6);
    EXPECT_TRUE(driver.Popups().empty());
}

struct NextEventCase {
    std::string what;
    double startHours;  // of the next event, counted from the hour the player comes back
    bool restarts;      // the player comes back to the garden by starting the game again
};

class ShortEventNext : public ShortEvent, public testing::WithParamInterface<NextEventCase> {
protected:
    void ConfigureNext() { Configure({.id = "LanternTide", .startHours = 72 + GetParam().startHours, .days = 1}); }
    bool IsBoardEmpty() {
        return Game().boards->GetDataManagerLocal(MergeGameNameUtil::ShortEvent).Data().StorableAssetData.empty();
    }
};

// The first event ends while the player is on the main board, and the next one's record comes in before the player
// is back in the garden: the first one's end is still shown, and the next one starts on an empty board.
TEST_P(ShortEventNext, TheFirstEventsEndIsShownBeforeTheNextOneTakesItsPlace) {
    StartWithoutTutorials({});
    AcceptShowcase();
    StartFlow(Event().OnShortEventItemClaim(0));
    Game().unitsQueue->GenerateUnitFromQueue(MergeGameNameUtil::ShortEvent);
    driver.Wait(1);
    CloseBoard();
    driver.Settle();
    driver.Tap("PlayButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().hud->GameLocation() == GameLocation::MergeCoreGame; }));
    driver.Wait(3);
    Clock::ShiftLocalTime(3 * 86400);
    driver.Wait(2);
    EXPECT_TRUE(driver.Popups().empty()) << "nothing shows on the main board";

    if (GetParam().restarts) {
        driver.Restart();
        ConfigureNext();
        AwaitGame();
    } else {
        ConfigureNext();
        Game().locations->LocationChangeAction(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr));
        ASSERT_TRUE(driver.WaitUntil([this] { return Game().hud->GameLocation() == GameLocation::Meta; }));
    }
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Popups().empty(); }, 10));
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"ShortEventShowcasePopup"});
    EXPECT_EQ(Event().DataManager().Data().SettingsData().ID(), "SablewickParadise") << "the end comes first";
    driver.Wait(1);
    driver.Tap("OkButton");
    driver.Wait(1);
    const auto& events = Event().DataManager().Data().ShortEvents();
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0]->ID, "SablewickParadise");
    EXPECT_TRUE(events[0]->IsCompleteFlowShown) << "its end was shown";
    EXPECT_TRUE(IsBoardEmpty());
    if (GetParam().startHours > 0) return;

    if (!GetParam().restarts) {
        driver.Restart();
        ConfigureNext();
        AwaitGame();
    }
    AcceptShowcase();
    EXPECT_EQ(Event().DataManager().Data().SettingsData().ID(), "LanternTide");
    EXPECT_TRUE(IsBoardEmpty());
    EXPECT_EQ(Event().ProgressManager().ProgressLevel(), 0) << "its bar begins empty";
}

INSTANTIATE_TEST_SUITE_P(Records, ShortEventNext,
                         testing::Values(NextEventCase{"Announced", 1, false},
                                         NextEventCase{"AlreadyRunning", -0.5, false},
                                         NextEventCase{"AlreadyRunningAtRestart", -0.5, true}),
                         [](const auto& info) { return info.param.what; });

// The board is made once a scene, and a later event in the same scene shows it under its own name.
TEST_F(ShortEvent, ItsBoardTakesTheNameOfTheEventThatRuns) {
    Configure({});
    StartGame();
    AcceptShowcase();
    CloseBoard();
    Event().DataManager().StartShortEvent(std::make_shared<ShortEventSettingsData>(
        FromJsonText<ShortEventSettingsDataSaveFormat>(Text({.id = "LanternTide"}))));
    StartFlow(Event().ShortEventGameplayManager().OpenGameplayPopup());
    driver.Wait(1);
    EXPECT_EQ(Game().scene.Require<Label>("ShortEventGameplay/Canvas/CanvasContainer/Header/Title").Text(),
              CommonLocalizationManager::GetTranslation("ShortEvent/ShortEventPopup_LanternTide_Title"));
}

// A stored event of a look the game no longer ships is shown with the first look, and its board still opens.
TEST_F(ShortEvent, AStoredEventOfAnUnknownLookIsShownWithTheFirst) {
    StartWithoutTutorials({});
    AcceptShowcase();
    CloseBoard();
    Event().DataManager().StartShortEvent(std::make_shared<ShortEventSettingsData>(
        FromJsonText<ShortEventSettingsDataSaveFormat>(Text({.id = "Gone", .index = 7}))));
    RestartGame();
    driver.Settle();
    EXPECT_EQ(Event().DataManager().Data().SettingsData().Index(), 7);
    EXPECT_EQ(Event().ProgressManager().MaxLevel(),
              static_cast<int>(Event().AssetsContainer().GetData(1).EventItems.size()));
    ASSERT_TRUE(Game().hud->MetaPanel().Require("ShortEventButton").IsActiveInHierarchy());
    driver.Tap("ShortEventButton/Button");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBoardOpen(); }, 5));
    CloseBoard();
    EXPECT_FALSE(IsBoardOpen());
}

TEST_F(ShortEvent, DrawsItemLevelsByTheWeightsOfTheRecordThatRuns) {
    Configure({.weights = "[0,0,100]"});
    StartGame();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Event().GetElementLevelBySignificance(), 2);
    driver.Restart();
    SetRemote("ShortEventActivationRemoteData", Text({.weights = "[]"}));
    AwaitGame();
    EXPECT_EQ(Event().GetElementLevelBySignificance(), 0);
    // Without a remote record the running event keeps to its own settings.
    driver.Restart();
    SetRemote("ShortEventActivationRemoteData", "");
    AwaitGame();
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().GetElementLevelBySignificance(), 2);
    EXPECT_EQ(Event().ElementDropChance(), 5);
}

class ShortEventRecord : public RuntimeTest {};

TEST_F(ShortEventRecord, AMissingPartOfTheRecordIsFreshAndTheRestIsKept) {
    const ShortEventData data(FromJsonText<ShortEventDataSaveFormat>(
        R"({"ShortEvents":[{"ID":"A","IsActive":false,"HasBeenActivated":true}],"SettingsData":null})"));
    ASSERT_EQ(data.ShortEvents().size(), 1u);
    EXPECT_FALSE(data.ShortEvents()[0]->IsActive().Value());
    EXPECT_TRUE(data.SettingsData().ID().empty());
    EXPECT_FALSE(data.SettingsData().IsActive());
    EXPECT_EQ(data.ProgressData().Level, 0);
    const ShortEventSettingsData settings(FromJsonText<ShortEventSettingsDataSaveFormat>(R"({"Index":0})"));
    EXPECT_EQ(settings.Index(), 1);
    EXPECT_EQ(settings.ToSaveFormat().Index, 1);
}

// The start counts from a second before it, so that a clock a little behind the record's does not hold the event back.
TEST_F(ShortEventRecord, RunsFromASecondBeforeItsStartUntilItsFinish) {
    constexpr double kDay = 86400;
    const DateTime now = Clock::Now();
    for (const auto [startInSeconds, days, isActive] : {std::tuple{0.5, 3.0, true},
                                                        {2.0, 3.0, false},
                                                        {-(3 * kDay - 1), 3.0, true},
                                                        {-3 * kDay, 3.0, false},
                                                        {-(kDay / 2 - 1), 0.5, true},
                                                        {-kDay / 2, 0.5, false}}) {
        ShortEventSettingsDataSaveFormat saved;
        saved.StartDate = now.AddSeconds(startInSeconds);
        saved.DurationInDays = static_cast<float>(days);
        EXPECT_EQ(ShortEventSettingsData(saved).IsActive(), isActive) << startInSeconds << " s, " << days << " days";
    }
}

TEST_F(ShortEventRecord, KeepsItsEventsInOrderAndItsTicksExactlyThroughASave) {
    ShortEventData data;
    for (const char* id : {"A", "B"}) data.ShortEventsLocal.push_back(std::make_shared<ShortEventItemData>(id));
    data.ShortEventsLocal[0]->IsActiveLocal = false;
    data.ShortEventsLocal[0]->IsCompleteFlowShown = true;
    ShortEventSettingsDataSaveFormat settings;
    settings.ID = "B";
    settings.StartDate = DateTime::FromTicks(639159048000000001);
    settings.ElementsLevelSignificance = {60, 40};
    data.SettingsDataLocal = std::make_shared<ShortEventSettingsData>(settings);
    data.ProgressDataLocal.Level = 5;

    const ShortEventData loaded(FromJsonText<ShortEventDataSaveFormat>(ToJsonText(data.ToSaveFormat())));
    ASSERT_EQ(loaded.ShortEvents().size(), 2u);
    EXPECT_EQ(loaded.ShortEvents()[0]->ID, "A");
    EXPECT_FALSE(loaded.ShortEvents()[0]->IsActive().Value());
    EXPECT_TRUE(loaded.ShortEvents()[0]->IsCompleteFlowShown);
    EXPECT_EQ(loaded.ShortEvents()[1]->ID, "B");
    EXPECT_TRUE(loaded.ShortEvents()[1]->IsActive().Value());
    EXPECT_EQ(loaded.SettingsData().ID(), "B");
    EXPECT_EQ(loaded.SettingsData().StartDate().Ticks(), 639159048000000001);
    EXPECT_EQ(loaded.SettingsData().ElementsLevelSignificance(), (std::vector<int>{60, 40}));
    EXPECT_EQ(loaded.ProgressData().Level, 5);
}

}  // namespace
}  // namespace Tidewater
