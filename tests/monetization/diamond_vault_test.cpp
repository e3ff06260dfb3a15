// The diamond vault: its record and countdowns on their own, and the vault in the running game.
#include "monetization/diamond_vault/diamond_vault.h"
#include "board/engine/art/element_view_assets_manager.h"
#include "config/remote/remote_config_data_manager.h"
#include "core/saves/data_manager.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/rewards/collectable_items.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "monetization/diamond_vault/screens/diamond_vault_screens.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/hosted/store_service.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/text/label.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// Tests the record with only a store and remote values around it, without a running game. The
// store outlives the record, so a test can dispose of the record, emplace another and see what was
// saved.
class VaultRecord : public RuntimeTest {
protected:
    // Shifting the clock runs nothing by itself; the 1.1 seconds after it leave room for a
    // once-a-second check to notice the new time.
    void Hours(double hours) {
        Clock::ShiftLocalTime(hours * 3600);
        RunSeconds(1.1);
    }
    // Adds 30 at a time, so ten steps from the starting 300. The loop ends only when the record
    // reports full, so call it where the record accepts diamonds, not during a cooldown that may
    // refuse them.
    void Fill() {
        while (!data->Data().IsFull()) data->TryIncreaseDiamonds(30);
    }

    DataManager store;
    RemoteConfigDataManager remote;
    // Declared last because it is built from the store and the remote values, and so it is also
    // destroyed before them. It is optional so that a test can build it anew in place.
    std::optional<DiamondVaultDataManager> data{std::in_place, store, remote.Data()};
};

TEST_F(VaultRecord, StartsAt300AndFillsTo600) {
    EXPECT_EQ(data->Data().Amount(), 300);
    EXPECT_EQ(data->Data().State(), DiamondVaultState::Min);
    EXPECT_TRUE(data->Data().CanBePurchased());
    // The rows build on each other: 300 + 4 * 30 = 420, one more makes 450 and the middle state,
    // five more make 600. The last three leave the amount at 600.
    for (auto [fills, amount, state] : {std::tuple{4, 420, DiamondVaultState::Min},
                                        {1, 450, DiamondVaultState::Mid},
                                        {5, 600, DiamondVaultState::Max},
                                        {3, 600, DiamondVaultState::Max}}) {
        for (int i = 0; i < fills; ++i) data->TryIncreaseDiamonds(30);
        EXPECT_EQ(data->Data().Amount(), amount);
        EXPECT_EQ(data->Data().State(), state);
    }
}

TEST_F(VaultRecord, AFullVaultIsEmptiedAfterItsScenariosHoursAndASecond) {
    for (auto [scenario, hours] : {std::pair{"A", 24.0}, {"B", 72.0}, {"C", 0.0}}) {
        SetRemoteValues(remote,
                        {{"DiamondVaultExpireTime_AbScenario", scenario}, {"DiamondVaultCooldown_AbScenario", "B"}});
        // From the second scenario on, this relies on the cooldown of the round before having
        // ended, which the last check of each round confirms.
        Fill();
        const DateTime full = Clock::Now();
        // With zero hours there is no time before the deadline to look at, and the shift would be
        // negative and turn the clock back.
        if (hours > 0) {
            Hours(hours - 0.01);
            EXPECT_TRUE(data->Data().IsFull()) << scenario;
        }
        // The shift is worked out from the moment of filling, not added to the earlier one, so the
        // time already run by Hours doesn't count twice. It lands on the deadline itself: the
        // hours and one second.
        Clock::ShiftLocalTime((full.AddHours(hours).AddSeconds(1) - Clock::Now()).TotalSeconds());
        RunSeconds(1.1);
        EXPECT_TRUE(data->Data().IsEmpty()) << scenario;
        EXPECT_FALSE(data->Data().IsResetActive().Value());
        EXPECT_TRUE(data->Data().IsCooldownActive().Value());
        // The cooldown of B lasts five hours and a second.
        Hours(4.99);
        EXPECT_TRUE(data->Data().IsCooldownActive().Value()) << scenario;
        // 4.99 + 0.02 makes 5.01 hours, about 36 seconds past the five, which is more than the
        // extra second.
        Hours(0.02);
        EXPECT_FALSE(data->Data().IsCooldownActive().Value()) << scenario;
    }
}

TEST_F(VaultRecord, APurchaseInTheResetCountdownEndsItAlsoAfterARestart) {
    Fill();
    data->StartCooldown();
    EXPECT_FALSE(data->Data().IsResetActive().Value());
    RunSeconds(1.1);
    EXPECT_FALSE(data->Data().IsCooldownActive().Value()) << "the default cooldown is a second";
    Fill();
    // The vault is already full here, so these increases must neither add diamonds nor disturb the
    // running countdown.
    for (int i = 0; i < 5; ++i) data->TryIncreaseDiamonds(30);
    data->Dispose();
    // No record is alive while these hours pass, so the countdown can only go on from what was
    // saved. 23 hours leave the vault full, and the 1.5 that follow bring it to 24.5, past the 24.
    Hours(23);
    data.emplace(store, remote.Data());
    RunSeconds(1.1);
    EXPECT_TRUE(data->Data().IsFull()) << "refilled later, its own countdown holds";
    Hours(1.5);
    EXPECT_TRUE(data->Data().IsEmpty());
}

TEST_F(VaultRecord, ComesBackAsSaved) {
    data->TryIncreaseDiamonds(60);
    data->SetHintsAsSeen();
    data->Dispose();
    // The saved text is checked by key because a key renamed in both writing and reading would
    // still pass the round trip below. The amount is stored as a string, and the hints flag under
    // another name than its field.
    const Json saved = Json::Parse(store.GetDataValue("DiamondVaultDataManager"));
    EXPECT_EQ(saved.Find("DiamondsAmount")->AsString(), "360");
    EXPECT_TRUE(saved.Find("IsTutorialSeen")->AsBool());
    data.emplace(store, remote.Data());
    EXPECT_EQ(data->Data().Amount(), 360);
    EXPECT_TRUE(data->Data().IsHintsSeen);
}

class DiamondVault : public GameTest {
protected:
    // Skips each tutorial step the enum lists, so that no pending step gets between the test and
    // the popup.
    void Begin() {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
        driver.Wait(1);
    }
    // Looked up through Game() on each call and not kept, so it stays right when a test restarts
    // the game.
    DiamondVaultManager& Vault() const { return *Game().diamondVaultManager; }
    StarterPackDataManager& StarterPack() const { return *Game().starterPackData; }
    bool IsShown() const {
        // Kept in a local so that the search and end() use the same list.
        const auto popups = driver.Popups();
        return std::ranges::find(popups, "DiamondVaultPopup") != popups.end();
    }
    int Crystals() const {
        return static_cast<int>(
            Game().currencies->Data().GetCurrencyDataItem(CurrencyType::HardCurrency).Currency.Value().ToDouble());
    }
};

TEST_F(DiamondVault, WaitsForTheStarterPackToLeaveItsMainOffer) {
    Begin();
    EXPECT_FALSE(Vault().IsActive().Value());
    StarterPack().OnOfferStart();
    EXPECT_FALSE(Vault().IsActive().Value());
    StarterPack().OnStarterPackBought(1);
    EXPECT_TRUE(Vault().IsActive().Value());
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10)) << "from Main to Bought it is shown";
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    Vault().TryShowPopup();
    driver.Wait(1);
    // The second request comes while the popup of the first is open and must not stack another
    // one.
    Vault().TryShowPopup();
    EXPECT_EQ(std::ranges::count(driver.Popups(), "DiamondVaultPopup"), 1);
}

// The lesson's speaker, portrait and all, stands clear of the window's own words, which it comes with at each opening
// until it is pressed away: the count of tasks to come, the crystals in the vault, the description, the bar and the
// price. Once pressed away, its room goes with it.
TEST_F(DiamondVault, ItsLessonKeepsClearOfTheCountTheDescriptionTheBarAndThePrice) {
    Begin();
    StarterPack().OnOfferStart();
    StarterPack().OnStarterPackBought(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    driver.Wait(1);
    const Node* bar = driver.FindVisible("DiamondVaultPopup/Frame/Content/ProgressBar/Label");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Require<Label>().Text(), "300 / 600");
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
        Screen::Resize(screen);
        driver.Wait(1);
        const Node* hint = driver.FindVisible("DiamondVaultPopup/Frame/Content/FirstHint");
        ASSERT_TRUE(hint) << "the lesson shows on a vault not seen before";
        // The hint and its Window are both measured, as the rectangle of one says nothing certain
        // about the other.
        for (const Node* part : std::initializer_list<const Node*>{hint, &hint->Require("Window")}) {
            for (const char* other : {"DescriptionTitle", "Vault/Count", "Description", "ProgressBar", "PackButton"}) {
                const Node* clear = driver.FindVisible(std::string("DiamondVaultPopup/Frame/Content/") + other);
                ASSERT_TRUE(clear) << other;
                // A label's node can be larger than its text, so for a label the bounds of the
                // words are taken to screen space. Parts without a label are measured by their
                // whole rectangle.
                const Label* words = clear->GetComponent<Label>();
                const Rect drawn = words ? WorldToScreenFor(*clear).Apply(words->WorldBounds()) : ScreenRect(*clear);
                EXPECT_FALSE(ScreenRect(*part).Overlaps(drawn))
                    << part->Name() << " covers " << other << " at " << screen.x << "x" << screen.y;
            }
        }
    }
    const Node* window = driver.FindVisible("DiamondVaultPopup/Frame");
    ASSERT_TRUE(window);
    // Measured after the loop, at its last size of 720 by 960, so that the later height is
    // compared on the same screen.
    const float withLesson = ScreenRect(*window).Height();
    // The lesson has a first and a last hint, so the same button is pressed twice.
    for (const char* press : {"HintButton", "HintButton"}) {
        driver.Tap(std::string("DiamondVaultPopup/Frame/Content/") + press);
        driver.Wait(1.5);
    }
    EXPECT_FALSE(driver.FindVisible("DiamondVaultPopup/Frame/Content/LastHint"));
    EXPECT_LT(ScreenRect(*window).Height(), withLesson - 100) << "the lesson's room stays bare";
}

// The count of tasks to the next step is written in its language's form for that count: "1 task", not "1 tasks".
TEST_F(DiamondVault, CountsTheTasksToTheNextStepInTheFormOfTheirNumber) {
    Begin();
    StarterPack().OnOfferStart();
    StarterPack().OnStarterPackBought(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    driver.Wait(1);
    const auto title = [&] {
        const Node* node = driver.FindVisible("DiamondVaultPopup/Frame/Content/DescriptionTitle");
        // A title that isn't visible gives an empty text, so the comparison fails with a message
        // instead of reading through a null node.
        return node ? node->Require<Label>().Text() : std::string();
    };
    // The next step is at 450: from 300 that leaves 150 diamonds, or five tasks of 30.
    EXPECT_EQ(title(), "Next step in 5 tasks");
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    // Four tasks bring the vault to 420, one short of the step. The popup is closed first, so the
    // new title comes from a fresh opening.
    Game().diamondVaultData->TryIncreaseDiamonds(4 * DiamondVaultDataManager::kTaskDiamonds);
    Vault().TryShowPopup();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    driver.Wait(1);
    EXPECT_EQ(title(), "Next step in 1 task");
}

TEST_F(DiamondVault, APurchasePaysWhatThePopupShowedAndEmptiesTheVault) {
    Begin();
    StarterPack().OnOfferStart();
    StarterPack().OnStarterPackBought(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    const int before = Crystals();
    driver.Wait(1);
    driver.Tap("DiamondVaultPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_NE(Runtime::Get<LocalStore>().Dialog(), nullptr);
    // The vault empties while the purchase is under way; the player gets the 300 they saw.
    Game().diamondVaultData->StartCooldown();
    Runtime::Get<LocalStore>().AnswerDialog(true);
    // The diamond that flies to the counter pictures a pile of that size: the biggest, whose zero-based level is 3.
    std::optional<Sprite> flying;
    // The flying item is on screen only briefly, so the scene is searched again and again, and the
    // sprite is copied out to be compared once the item may be gone.
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            for (Node* root : Scene::Roots()) {
                for (const auto* item : root->GetComponentsInChildren<CollectableAnimationBaseItem>()) {
                    const auto* image = item->GetNode().GetComponent<Image>();
                    // Items that are switched off are passed over, since they aren't the one in
                    // flight.
                    if (image && item->IsActiveAndEnabled()) flying = image->GetSprite();
                }
            }
            return flying.has_value();
        },
        3));
    EXPECT_EQ(flying->Name(), Game().elementViews->GetSprite(UnitType::Diamonds, 3).Name());
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + 300);
    EXPECT_TRUE(Game().diamondVaultData->Data().IsEmpty());
}

// Paid, and the game killed before the store handed the purchase to the popup: the next start pays it out, once.
TEST_F(DiamondVault, AVaultPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    StarterPack().OnOfferStart();
    StarterPack().OnStarterPackBought(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    const int before = Crystals();
    const int amount = Game().diamondVaultData->Data().Amount();
    // With an empty vault the final balance check would pass even if nothing had been paid.
    ASSERT_GT(amount, 0);
    driver.Wait(1);
    driver.Tap("DiamondVaultPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + amount);
    EXPECT_TRUE(Game().diamondVaultData->Data().IsEmpty());
    // No purchase is left waiting to be handed out by a later start.
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
    // Delivered again, the same transaction pays nothing more.
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + amount);
}

TEST_F(DiamondVault, ItsPopupOpensAfterTheFirstAndThirdSideTaskOnAVaultOf300) {
    Begin();
    StarterPack().OnOfferStart();
    StarterPack().OnStarterPackBought(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown(); }, 10));
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    std::vector<ToDoListTaskData> sides, mains;
    for (const auto& row : Game().serverData->GetData<ToDoListServerData>().TodoListData())
        (row.IsNotBelongDay ? sides : mains).push_back(row);
    // The loop below reads the first four side tasks by index.
    ASSERT_GE(sides.size(), 4u);
    // The to-do list raises this as a task's completion begins, and records the task after.
    auto& started = const_cast<SafeAction<const ToDoListTaskData&>&>(
        static_cast<const SafeAction<const ToDoListTaskData&>&>(Game().todoList->OnTaskCompleteStartAction()));
    const auto complete = [&](const ToDoListTaskData& task) {
        // Listeners are called before the task is recorded, so they see the number of tasks
        // completed without this one. Recording it first would shift which side tasks open the
        // popup.
        started.Invoke(task);
        Game().todoListData->AddCompletedId(task.ID);
        driver.Wait(1);
        const bool isShown = IsShown();
        // Closed each time, so that a popup left from one task isn't taken for the answer to the
        // next.
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        return isShown;
    };
    EXPECT_FALSE(complete(mains.back())) << "a task of the day's story";
    // Indices 0 and 2 are the first and third side tasks. The story task completed before them
    // doesn't move that count.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(complete(sides[i]), i % 2 == 0) << "side task " << i + 1;
    // The story task fills the vault too: one of those and four side tasks make five times 30, so
    // 450.
    EXPECT_EQ(Game().diamondVaultData->Data().Amount(), 300 + 5 * 30);
}

}  // namespace
}  // namespace Tidewater
