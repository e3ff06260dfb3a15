// The battle pass in the running game, under a remote season that runs now.
#include "monetization/battle_pass/battle_pass.h"
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/currencies/currencies_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "hud/screen/meta_panel.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "meta/data/meta_scene_data_manager.h"
#include "monetization/battle_pass/screens/battle_pass_progress_item.h"
#include "platform/hosted/store_service.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/widgets/button.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_data.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_data.h"
#include "tasks/days/day_progress_data.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

using testing::Contains;
using Type = BattlePassProgressRewardType;

std::string RemoteSeason(const std::string& id, DateTime start, float days = 20, int index = 2) {
    // Doubled braces come out as single ones, since Format takes a single brace as the start of an
    // argument. The start date is sent as a number of ticks. StorylineDay 3 is the number of
    // completed days that Unlock supplies by default.
    return Format(R"({{"ID":"{0}","Index":{1},"StartDate":{2},"DurationInDays":{3},"StorylineDay":3,)"
                  R"("XpDropSignificance":20}})",
                  id, index, start.Ticks(), days);
}

class BattlePass : public GameTest {
protected:
    // Fetched from the game on each call, because several tests restart the game and go on using
    // Pass and Record.
    BattlePassManager& Pass() const { return *Game().battlePassManager; }
    const BattlePassData& Record() const { return Pass().Data(); }
    Currency Coins() const {
        return Game().currencies->Data().GetCurrencyDataItem(CurrencyType::SoftCurrency).Currency.Value();
    }
    bool IsShown(const std::string& popup) const {
        const auto popups = driver.Popups();
        return std::ranges::find(popups, popup) != popups.end();
    }
    void CloseAll() {
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
    }
    // A player past the tutorials, whose steps would hold up what waits for the game to be idle.
    void Begin() {
        // The game has to run before its tutorial, chats and story data can be changed. The remote
        // season, in contrast, is set by the callers before this.
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
        // The season's chat would wait for taps.
        auto& chats = Game().serverData->GetData<ChatServerDataContainer>();
        // Keeps the chats before they are emptied, so that the decor tests can put them back for
        // the one scene that needs its chat.
        sheetChats = chats.StorylinesData();
        chats.SetData({});
        driver.Wait(1);
    }
    // Lets the season's story and popups through.
    void Unlock(int days = 3) {
        // A season needs both this story completed and the number of days its remote data names.
        // With two of the three days it does not start; with 0 only the story is marked and no day
        // is added.
        Game().storylineData->SetStorylineAsCompleted("BpUnlock");
        for (int i = 0; i < days; ++i) Game().dayProgressData->IncrementCompletedDaysCount();
        driver.Wait(1);
    }
    // Leaves the season running since yesterday, with 19 of its 20 days left, no popup open and
    // nothing bought. The showcase has to be closed before the rewards popup can be expected, so
    // both are waited for in that order.
    void StartSeason(const std::string& id = "CulinaryFestival") {
        SetRemote("BattlePassActivationRemoteData", RemoteSeason(id, Clock::Now().AddDays(-1)));
        Begin();
        Unlock();
        ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassShowcasePopup"); }, 10));
        CloseAll();
        ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassRewardsPopup"); }, 30));
        CloseAll();
    }
    void Collect(int amount) {
        // The progress is a flow and not a plain call, so the short wait gives it frames to finish
        // before a test reads the level.
        StartFlow(Pass().ProgressManager().IncrementProgress(amount));
        driver.Wait(0.1);
    }

    std::vector<ChatData> sheetChats;
};

TEST_F(BattlePass, ARunningSeasonStartsOnceItsStoryAllowsWithItsShowcaseAndRewards) {
    SetRemote("BattlePassActivationRemoteData", RemoteSeason("CulinaryFestival", Clock::Now().AddDays(-3)));
    Begin();
    Unlock(2);
    EXPECT_TRUE(Record().BattlePasses.empty()) << "one story day short";
    // The remote season is there and within its dates, so the missing story day is what holds it
    // back.
    EXPECT_FALSE(Pass().ActivationManager().IsActive());

    Game().dayProgressData->IncrementCompletedDaysCount();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassShowcasePopup"); }, 10));
    EXPECT_TRUE(Pass().ActivationManager().IsActive());
    // It began three days ago, and has what is left of its twenty.
    EXPECT_EQ(Record().SettingsData.FinishDate(), Record().SettingsData.StartDate().AddDays(20));
    // Started three days ago with a length of 20, it has 17 left: a player who unlocks it late
    // does not get the full length.
    EXPECT_NEAR((Record().SettingsData.FinishDate() - Clock::Now()).TotalDays(), 17, 0.01);
    EXPECT_EQ(Record().ProgressData.Rewards.size(), 13u);
    // This is the width of the first step in points, not the top level, which is 12 as well
    // because the 13 rows have the values 0 to 12.
    EXPECT_EQ(Record().ProgressData.Max(), 12);
    EXPECT_EQ(Record().ProgressData.ServerDataCache.size(), 13u);
    CloseAll();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassRewardsPopup"); }, 30));
    CloseAll();

    RestartGame();
    Unlock(0);
    driver.Wait(3);
    // After the restart the season is recognised as the one already begun. A second entry or a
    // second showcase would mean that it had been started again.
    EXPECT_EQ(Record().BattlePasses.size(), 1u);
    EXPECT_FALSE(IsShown("BattlePassShowcasePopup"));
}

TEST_F(BattlePass, TheGardenShowsTheRunningSeasonsButtonUntilItEnds) {
    StartSeason();
    const Node& panel = Game().hud->MetaPanel().GetNode();
    driver.Wait(1.5);
    EXPECT_TRUE(panel.Require("BattlePassButton").IsActiveSelf());
    EXPECT_FALSE(panel.Require("BattlePassAnnounceButton").IsActiveSelf());
    EXPECT_EQ(panel.Require("BattlePassButton/InnerButton/IconParent").Children().size(), 1u);

    // Once the season is over, its button goes.
    Clock::ShiftLocalTime(20 * 86400);
    // The season began a day before the test, so twenty days on it is a day past its end. The wait
    // gives the panel time to notice.
    driver.Wait(3);
    EXPECT_FALSE(panel.Require("BattlePassButton").IsActiveSelf());
}

TEST_F(BattlePass, TheNextSeasonIsAnnouncedWithinTwoDaysOfItsStart) {
    // A day and a half ahead lies within the two days in which a season is announced, but is still
    // too early for it to run.
    SetRemote("BattlePassActivationRemoteData", RemoteSeason("CulinaryFestival", Clock::Now().AddDays(1.5)));
    Begin();
    EXPECT_FALSE(Pass().ActivationManager().IsAnnouncementActive()) << "before the story allows it";
    Unlock();
    // The announcement is checked after a trip to the board and back, so the garden is entered
    // once more with the story already unlocked.
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    driver.Wait(3);
    Game().locations->LocationChangeAction(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr));
    driver.Wait(3);
    EXPECT_TRUE(Pass().ActivationManager().IsAnnouncementActive());
    EXPECT_TRUE(Game().hud->MetaPanel().Require("BattlePassAnnounceButton").IsActiveSelf());
    EXPECT_FALSE(Game().hud->MetaPanel().Require("BattlePassButton").IsActiveSelf());
    ASSERT_EQ(Pass().GetNotificationsData().size(), 1u);
    // At its start it begins by itself.
    Clock::ShiftLocalTime(1.5 * 86400);
    // Nothing is restarted here: the running game has to see by its own clock that the announced
    // season has begun.
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassShowcasePopup"); }, 10));
    EXPECT_TRUE(Pass().ActivationManager().IsActive());
}

TEST_F(BattlePass, ExperienceRaisesSeveralLevelsAtOnceEachReported) {
    StartSeason();
    std::vector<std::string> levels;
    Game().registry.AnalyticsManager->OnLogAppEvent().Subscribe(Bind([&](const AnalyticsEvent& event) {
        // The names are matched in either case because the events do not all spell the word alike.
        if (event.name.find("battle") != std::string::npos || event.name.find("Battle") != std::string::npos)
            levels.push_back(Format("{0} {1}", event.source, event.name));
    }));
    // Steps of 12, 15, 18 and 21: 50 fills three levels and leaves 5.
    Collect(50);
    // 12 + 15 + 18 = 45 points make three levels; the 5 left over count towards the fourth step,
    // which is 21 wide.
    EXPECT_EQ(Record().ProgressData.Level().Value(), 3);
    EXPECT_EQ(Record().ProgressData.Current(), 5);
    EXPECT_EQ(Record().ProgressData.Max(), 21);
    // Two events for each of the three levels. A single report for the whole jump would give
    // fewer.
    EXPECT_EQ(levels.size(), 6u);
    EXPECT_TRUE(Pass().DataManager().HasNotification().Value());

    Collect(100000);
    // Far more points than all the steps need stop at the last row's level, and points collected
    // after that change nothing.
    EXPECT_EQ(Record().ProgressData.Level().Value(), 12);
    EXPECT_TRUE(Pass().ProgressManager().IsCompleted().Value());
    Collect(100);
    EXPECT_EQ(Record().ProgressData.Level().Value(), 12);
}

TEST_F(BattlePass, AClaimPaysOnceAndPremiumWaitsForThePurchase) {
    StartSeason();
    // Fills the first step exactly, for level 1, so the rows of value 0 and 1 are reached.
    Collect(12);
    const Currency before = Coins();
    auto& progress = Pass().ProgressManager();
    const Fn<void(bool)> ignore = Bind([](bool) {});
    // The row of value 0 gives 60 coins; a second tap finds it claimed.
    progress.ClaimReward(Type::Default, -1, ignore);
    progress.ClaimReward(Type::Default, -1, ignore);
    EXPECT_EQ(Coins(), before + 60);
    // Claims name a row by its value less one, this question by the value itself: -1 there and 0
    // here are the same row.
    EXPECT_TRUE(Pass().Records().IsRewardClaimed(Type::Default, 0));

    EXPECT_FALSE(Record().IsPurchased.Value());
    // Calls what the popup runs after a successful purchase, without going through the store. The
    // purchase is marked twice, on the record and on the season's own entry, and both are checked.
    Pass().ActivationManager().GetActivationPopupData(BattlePassActivationState::Unlock).PurchaseCallback({});
    EXPECT_TRUE(Record().IsPurchased.Value());
    EXPECT_TRUE(Pass().CurrentBattlePassData()->IsPurchased.Value());
}

// Bought from the rewards screen's unlock button: the premium cells of the levels reached show their claim at once,
// and a tap on one pays it.
TEST_F(BattlePass, TheTrackBoughtFromTheRewardsScreenPaysItsPremiumRewardsThere) {
    StartSeason();
    Collect(12);
    // Counts the claimed premium rewards over all rows. A row may have no premium item, so the
    // pointer is checked before it is read.
    const auto premiumClaimed = [&] {
        return std::ranges::count_if(Record().ProgressData.Rewards, [](const auto& row) {
            const auto* item = row->GetItem(Type::Premium);
            return item && item->IsClaimed.Value();
        });
    };
    Pass().ProgressManager().ShowBattlePassRewardsPopup();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassRewardsPopup"); }, 5));
    driver.Wait(1);
    // Before the purchase no premium cell offers a claim, although the level is reached, so a
    // button found later is there because of the purchase.
    EXPECT_EQ(driver.FindVisible("Premium/ClaimButton"), nullptr);
    driver.Tap("BattlePassRewardsPopup/UnlockButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassActivationPopup"); }, 5));
    driver.Wait(1);
    driver.Tap("BattlePassActivationPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_NE(Runtime::Get<LocalStore>().Dialog(), nullptr);
    // The tap on the pack only opens the store's dialog. The purchase goes through when the dialog
    // is answered with yes.
    Runtime::Get<LocalStore>().AnswerDialog(true);
    ASSERT_TRUE(driver.WaitUntil([&] { return !IsShown("BattlePassActivationPopup"); }, 5));
    EXPECT_TRUE(Record().IsPurchased.Value());
    EXPECT_TRUE(Pass().Records().HasNotification().Value());
    // The rewards screen stayed open beneath the popup, so its cells must update in place and not
    // by being opened again.
    ASSERT_TRUE(IsShown("BattlePassRewardsPopup"));
    driver.Wait(3);

    const Node* claim = driver.FindVisible("Premium/ClaimButton");
    ASSERT_NE(claim, nullptr) << "no premium reward is claimable after the purchase";
    const auto claimed = premiumClaimed();
    // Tapped at the centre of the very node that was found, because other premium cells may have a
    // button of the same name.
    driver.Tap(ScreenRect(*claim).Center());
    driver.Wait(1);
    EXPECT_EQ(premiumClaimed(), claimed + 1);
    EXPECT_FALSE(IsShown("BattlePassActivationPopup"));
}

// In the rewards screen a reward stands beside its cell's claim button, tick or lock, and with none of them in the
// middle of its cell, not at the left of a bare one.
TEST_F(BattlePass, ARewardStandsBesideWhatItsCellShowsOrInTheCellsMiddle) {
    StartSeason();
    Collect(12);
    Pass().ProgressManager().ShowBattlePassRewardsPopup();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassRewardsPopup"); }, 5));
    driver.Wait(1);
    const auto isShown = [](const Node& cell, const char* name) {
        // A cell need not have all three parts, so a missing one is treated like a hidden one.
        const Node* part = cell.Find(name);
        return part && part->IsActiveInHierarchy();
    };
    int alone = 0, beside = 0;
    for (const BattlePassRewardItem* item : Game().scene.GetComponentsInChildren<BattlePassRewardItem>()) {
        const Node& cell = item->GetNode();
        if (!cell.IsActiveInHierarchy()) continue;
        const Rect box = ScreenRect(cell);
        // Measured from the middle of the cell, negative to the left. In a cell 200 wide, a reward
        // with something beside it must lie more than 40 left of the middle, and one in a bare
        // cell within 1 of it.
        const float offset = ScreenRect(cell.Require("RewardImage")).Center().x - box.Center().x;
        if (isShown(cell, "ClaimButton") || isShown(cell, "Checkmark") || isShown(cell, "Lock")) {
            ++beside;
            EXPECT_LT(offset, -0.2f * box.Width()) << cell.Path() << " stands over what is beside it";
        } else {
            ++alone;
            EXPECT_NEAR(offset, 0, 1) << cell.Path() << " stands aside in a bare cell";
        }
    }
    // Both kinds must have turned up, or the loop could pass without having checked one of the two
    // rules.
    EXPECT_GT(alone, 0);
    EXPECT_GT(beside, 0);
}

// Partway through a season the rewards screen's next reward is the free reward of the first level not yet reached,
// not of one further up.
TEST_F(BattlePass, TheNextRewardIsTheFreeRewardOfTheFirstLevelNotYetReached) {
    StartSeason();
    // 12 + 15 + 18 = 45 gives level 3 with 15 points towards the next, a place in the middle of
    // the track.
    Collect(60);
    const auto& progress = Record().ProgressData;
    const int level = progress.Level().Value();
    ASSERT_GT(level, 0);
    ASSERT_LT(level, static_cast<int>(progress.Rewards.size()) - 2) << "no level lies beyond the next";
    Pass().ProgressManager().ShowBattlePassRewardsPopup();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassRewardsPopup"); }, 5));
    driver.Wait(1);

    // Keyed by the row's Level, which is its value less one. At player level 3 the rows of value 0
    // to 3 are reached, so key 3 is the row of value 4, the first one still ahead.
    std::map<int, Sprite> freeRewards;
    for (const BattlePassProgressItem* row : Game().scene.GetComponentsInChildren<BattlePassProgressItem>())
        if (row->GetNode().IsActiveInHierarchy()) freeRewards[row->Level()] = row->DefaultRewardImage();
    ASSERT_TRUE(freeRewards.contains(level));
    // The next reward must be told from the higher levels' for this to show anything.
    ASSERT_NE(freeRewards[level], freeRewards.rbegin()->second);
    const Node* next = driver.FindVisible("BattlePassRewardsPopup/NextReward/Image");
    ASSERT_NE(next, nullptr);
    // Compared by name with the picture the row itself shows, so the test holds whichever reward
    // the table puts there.
    EXPECT_EQ(next->GetComponent<Image>()->GetSprite().Name(), freeRewards[level].Name());
    EXPECT_EQ(next->Size(), freeRewards[level].Size()) << "not at its native size";
}

// The decor row's claim shows the decor in the garden half a second later, and offers its looks to choose from.
class BattlePassDecor : public BattlePass {
protected:
    void SetUp() override {
        // The season is started with the chats emptied, and they are put back only afterwards. In
        // the other order the season's own chat would wait for taps and hold up its popups.
        StartSeason();
        // The stall's own chat plays in its scene.
        Game().serverData->GetData<ChatServerDataContainer>().SetData(sheetChats);
        // Steps of 12 to 30: the row of the festival stall, value 7, is reached.
        Collect(147);
        // The stall is a premium reward, so the track has to be bought before the claim; the 147
        // points alone do not open it.
        Pass().ActivationManager().GetActivationPopupData(BattlePassActivationState::Unlock).PurchaseCallback({});
        ASSERT_TRUE(Record().IsPurchased.Value());
        driver.Wait(1);
        // Nothing may still cover the garden at the moment of the claim, or the tests below would
        // start from another state.
        ASSERT_TRUE(IsReachable(Play()));
        // 6 names the row of value 7. The half second until the decor appears starts here, so
        // nothing is waited for after the claim and each test decides what happens in that time.
        Pass().ProgressManager().ClaimReward(Type::Premium, 6, Bind([](bool) {}));
    }
    const Node& Play() const { return Game().hud->MetaPanel().GameplayButton().GetNode(); }
    // Tells whether something is holding the HUD hidden, which the decor's scene does while it is
    // open.
    bool IsHudHidden() const { return Game().hud->HudVisibilityManager().IsBlocked().Value(); }
};

TEST_F(BattlePassDecor, ClaimedInTheGardenItsLooksAreOfferedAndItsSceneClosesByItsButton) {
    ASSERT_TRUE(driver.WaitUntil([&] { return Game().storyline && driver.FindVisible("ChatPanel"); }, 5));
    EXPECT_TRUE(IsHudHidden()) << "the scene shows the decor alone";
    EXPECT_FALSE(Game().storyline->HasAnyStartedStory().Value()) << "a chat of its own, in no story";
    // The length of the chat is left open: it is tapped on until the choice of looks appears, with
    // 20 rounds as the limit so that a stuck chat fails the test and does not hang it.
    for (int taps = 0; taps < 20 && !IsShown("ChangeAlternativeDecorVariationPopup"); ++taps) {
        const Node* next = driver.FindVisible("ChatContinueButton");
        // Tries the continue button first and then the one for the next block. With neither on the
        // screen the round only waits, as the chat may be between two lines.
        if (next = next ? next : driver.FindVisible("ShowNextBlockButton"); next)
            driver.Tap(ScreenRect(*next).Center());
        driver.Wait(1.5);
    }
    ASSERT_TRUE(IsShown("ChangeAlternativeDecorVariationPopup"));
    CloseAll();
    // Choosing a look does not end the scene. The HUD comes back only once this button has closed
    // it.
    driver.Tap("DecorSceneCloseButton");
    driver.Wait(1);
    EXPECT_FALSE(IsHudHidden());
}

// The scripted player reads the stall's chat, chooses a look, closes the scene and goes on to the board.
TEST_F(BattlePassDecor, TheScriptedPlayerSeesTheSceneThroughAndPlaysOn) {
    Player player{driver};
    bool isChoiceOffered = false;
    player.PlayUntil([&] {
        // Remembers that the popup was seen at some point, since it is long closed when the player
        // reaches the board.
        isChoiceOffered = isChoiceOffered || IsShown("ChangeAlternativeDecorVariationPopup");
        return Game().locations->IsAt(GameLocation::MergeCoreGame);
    });
    EXPECT_TRUE(isChoiceOffered);
    EXPECT_FALSE(IsHudHidden());
}

// A player who leaves for the board in that half second finds the board's HUD there, not hidden for a garden scene
// that the board cannot show, and the decor wears its season's look all the same.
TEST_F(BattlePassDecor, ClaimedAsThePlayerLeavesForTheBoardItHidesNoHudThere) {
    // 0.35 seconds is still inside the half second, so the player leaves before the decor is
    // shown. The five seconds after the arrival then let the delayed step come due on the board.
    driver.Wait(0.35);
    driver.Tap(ScreenRect(Play()).Center());
    ASSERT_TRUE(driver.WaitUntil([&] { return Game().locations->IsAt(GameLocation::MergeCoreGame); }, 10));
    driver.Wait(5);
    EXPECT_TRUE(Game().locations->IsAt(GameLocation::MergeCoreGame));
    EXPECT_FALSE(IsHudHidden());
    EXPECT_TRUE(driver.Popups().empty()) << Join(driver.Popups(), ", ");
    // Even with the scene left out, the decor must have been given its look, or the claim would
    // have lost part of its reward.
    EXPECT_THAT(Game().metaSceneData->GetCollectedAlternativeDecorIndexes("BP5"), Contains(2));
}

TEST_F(BattlePass, ASkipCostsTheRowsCrystalsAndFillsTheLevel) {
    StartSeason();
    Game().currencies->UpdateCurrency(CurrencyType::HardCurrency, 100);
    // Read after the 100 crystals are given, so that the difference at the end is the cost of the
    // skip alone.
    const Currency crystals =
        Game().currencies->Data().GetCurrencyDataItem(CurrencyType::HardCurrency).Currency.Value();
    bool isDone = false;
    // Calls what the rewards popup runs on a skip: -1 names the first row by its value less one,
    // and 8 is the price in crystals. The empty level is filled at once, taking the player from 0
    // to 1.
    Pass().ProgressManager().GetRewardsPopupData().OnSkipLevelPressed(-1, 8, Bind([&] { isDone = true; }));
    driver.Wait(0.1);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Record().ProgressData.Level().Value(), 1);
    EXPECT_EQ(Game().currencies->Data().GetCurrencyDataItem(CurrencyType::HardCurrency).Currency.Value(), crystals - 8);
}

TEST_F(BattlePass, AnExtensionIsTwoDaysFromThePurchaseAndOnlyOnce) {
    StartSeason();
    // The season began yesterday, so this is day 22, two days past its end, and the extension is
    // offered.
    Clock::ShiftLocalTime(21 * 86400);
    driver.Wait(3);
    ASSERT_TRUE(IsShown("BattlePassExtensionPopup"));
    // Bought through the popup's own button.
    driver.Tap("BattlePassExtensionPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_NE(Runtime::Get<LocalStore>().Dialog(), nullptr);
    // Taken just before the dialog is answered. The two days count from the purchase, and the
    // tolerance of a second covers the frames in which it is handled.
    const DateTime bought = Clock::Now();
    Runtime::Get<LocalStore>().AnswerDialog(true);
    ASSERT_TRUE(driver.WaitUntil([&] { return !IsShown("BattlePassExtensionPopup"); }, 5));
    EXPECT_NEAR((Record().SettingsData.FinishDate() - bought.AddDays(2)).TotalSeconds(), 0, 1);
    CloseAll();
    EXPECT_TRUE(Pass().ActivationManager().IsActive());
    EXPECT_TRUE(Record().GetBattlePassData("CulinaryFestival")->IsActive.Value());
    // One second past the extension. The season was already extended once, so this time it ends
    // without a new offer.
    Clock::ShiftLocalTime(2 * 86400 + 1);
    driver.Wait(3);
    EXPECT_FALSE(IsShown("BattlePassExtensionPopup"));
    EXPECT_FALSE(Record().GetBattlePassData("CulinaryFestival")->IsActive.Value());
}

TEST_F(BattlePass, ATapBesideTheExtensionDeclinesItToo) {
    StartSeason();
    Clock::ShiftLocalTime(21 * 86400);
    driver.Wait(3);
    ASSERT_TRUE(IsShown("BattlePassExtensionPopup"));
    // A point near the corner of the screen, outside the popup's own buttons. Closing it this way
    // has to end the season just as the Later button does, or the season would be left neither
    // extended nor finished.
    driver.Tap(Vec2{30, 30});
    driver.Wait(1);
    EXPECT_FALSE(IsShown("BattlePassExtensionPopup"));
    EXPECT_FALSE(Record().GetBattlePassData("CulinaryFestival")->IsActive.Value());
    EXPECT_TRUE(driver.WaitUntil([&] { return Record().IsCompleteFlowShown; }, 10)) << "and the season ends";
}

TEST_F(BattlePass, AtItsEndASeasonOffersTwoDaysAndThenPaysWhatWasLeft) {
    StartSeason();
    Collect(27);  // Two levels: rows 0 to 2 are reached.
    Clock::ShiftLocalTime(20 * 86400);
    driver.Wait(3);
    ASSERT_TRUE(IsShown("BattlePassExtensionPopup"));
    // Read before the offer is declined, because declining starts the flow that pays out the
    // rewards left over.
    const Currency before = Coins();
    driver.Tap("BattlePassExtensionPopup/LaterButton");
    driver.Wait(1);
    // The end comes in two screens: first the showcase, then the popup with the rewards that were
    // paid. The second is awaited only after the first is closed.
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassShowcasePopup"); }, 10));
    CloseAll();
    ASSERT_TRUE(driver.WaitUntil([&] { return IsShown("BattlePassActivationPopup"); }, 10));
    CloseAll();
    // 60 coins from row 0, the rest of rows 1 and 2 are not coins.
    EXPECT_EQ(Coins(), before + 60);
    for (int value : {0, 1, 2}) EXPECT_TRUE(Pass().Records().IsRewardClaimed(Type::Default, value)) << value;
    // The track was never bought, so the end pays the default rewards of the rows reached and
    // leaves the premium ones open.
    EXPECT_FALSE(Pass().Records().IsRewardClaimed(Type::Premium, 0));
    EXPECT_TRUE(Record().IsCompleteFlowShown);
    EXPECT_FALSE(Record().GetBattlePassData("CulinaryFestival")->IsActive.Value());

    // Declined, it is offered again at each start; its end is not shown twice.
    RestartGame();
    // The restart could run the end once more. The extension comes back, but neither the showcase
    // nor the 60 coins may be repeated.
    driver.Wait(3);
    EXPECT_TRUE(IsShown("BattlePassExtensionPopup"));
    driver.Tap("BattlePassExtensionPopup/LaterButton");
    driver.Wait(3);
    EXPECT_FALSE(IsShown("BattlePassShowcasePopup"));
    EXPECT_EQ(Coins(), before + 60);
}

// Paid, and the game killed before the store handed the purchase to the popup: the next start books it on the season.
TEST_F(BattlePass, APassPaidForInARunThatDiedIsBookedAtTheNextStart) {
    StartSeason();
    ASSERT_FALSE(Record().IsPurchased.Value());
    Pass().ActivationManager().ShowBattlePassActivationPopup(BattlePassActivationState::Unlock, {});
    driver.Wait(1);
    driver.Tap("BattlePassActivationPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    // Unlike RestartGame this stands for a run that was killed, so the next start has just what
    // was already saved, together with what the store still holds.
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    ASSERT_TRUE(Record().GetBattlePassData("CulinaryFestival"));
    EXPECT_TRUE(Record().GetBattlePassData("CulinaryFestival")->IsPurchased.Value());
    // Once the purchase is booked, the store must be told that it is finished, or it would hand it
    // over again at later starts.
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
}

// The same for the extension: the season runs two more days from the next start, and its popup does not come back to
// end it when closed.
TEST_F(BattlePass, AnExtensionPaidForInARunThatDiedExtendsTheSeasonAtTheNextStart) {
    StartSeason();
    Clock::ShiftLocalTime(21 * 86400);
    driver.Wait(3);
    ASSERT_TRUE(IsShown("BattlePassExtensionPopup"));
    driver.Tap("BattlePassExtensionPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    // The two days count from the start that books the purchase, not from the day it was paid. The
    // tolerance of five seconds covers the time until the booking happens.
    const DateTime restarted = Clock::Now();
    driver.Settle();
    driver.Wait(3);
    const auto* season = Record().GetBattlePassData("CulinaryFestival");
    ASSERT_TRUE(season);
    // This mark keeps the extension to a single one, and the missing popup below shows that the
    // offer is not made again.
    EXPECT_TRUE(season->IsExpanded);
    EXPECT_TRUE(season->IsActive.Value());
    EXPECT_NEAR((Record().SettingsData.FinishDate() - restarted.AddDays(2)).TotalSeconds(), 0, 5);
    EXPECT_TRUE(Pass().ActivationManager().IsActive());
    EXPECT_FALSE(IsShown("BattlePassExtensionPopup"));
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
    EXPECT_EQ(Logged("A pass extension paid for in an earlier run extends CulinaryFestival now"), 1);
    // Delivered again, the same transaction extends nothing more; the two days end the season.
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    RestartGame();
    driver.Wait(3);
    EXPECT_FALSE(IsShown("BattlePassExtensionPopup"));
    // Still measured from the first restart: had the redelivered purchase counted, the finish
    // would have moved later.
    EXPECT_NEAR((Record().SettingsData.FinishDate() - restarted.AddDays(2)).TotalSeconds(), 0, 5);
    Clock::ShiftLocalTime(2 * 86400 + 1);
    driver.Wait(3);
    EXPECT_FALSE(IsShown("BattlePassExtensionPopup"));
    EXPECT_FALSE(Record().GetBattlePassData("CulinaryFestival")->IsActive.Value());
}

TEST_F(BattlePass, TheTrackBoughtIsTheRunningSeasonsAfterTheRemoteNamesTheNext) {
    StartSeason();
    // The remote configuration moves on to a season that has not begun.
    SetRemote("BattlePassActivationRemoteData", RemoteSeason("SeaFair", Clock::Now().AddDays(30)));
    driver.Wait(61);
    // The trips between board and garden give the manager occasions to take up the new remote
    // season. The assertions below make sure that it did before the purchase is tried.
    for (int i = 0; i < 2; ++i) {
        Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
        driver.Wait(3);
        Game().locations->LocationChangeAction(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr));
        driver.Wait(3);
    }
    ASSERT_TRUE(Pass().ActivationManager().RemoteData());
    ASSERT_EQ(Pass().ActivationManager().RemoteData()->ID(), "SeaFair");
    // Running and remote season now differ. The purchase belongs to the one being played; booked
    // under SeaFair it would leave the player's track locked.
    Pass().ActivationManager().GetActivationPopupData(BattlePassActivationState::Unlock).PurchaseCallback({});
    ASSERT_TRUE(Pass().CurrentBattlePassData());
    EXPECT_EQ(Pass().CurrentBattlePassData()->ID, "CulinaryFestival");
    EXPECT_TRUE(Pass().CurrentBattlePassData()->IsPurchased.Value());
    EXPECT_TRUE(Record().IsPurchased.Value());
}

TEST_F(BattlePass, ATableShorterThanTheLevelReadsItsLastRowAndPaysNothingBeyond) {
    StartSeason();
    // 90 points fill the first five steps exactly, so the player stands at level 5 with nothing
    // left over.
    Collect(12 + 15 + 18 + 21 + 24);
    ASSERT_EQ(Record().ProgressData.Level().Value(), 5);
    // The pass hands out its table as read-only, so the const is cast away to change the loaded
    // table under a season that is already running.
    auto& table =
        const_cast<BattlePassRewardsContainerData&>(*Pass().GetTargetAssetsData(false)->BattlePassRewardsContainerData);
    auto rows = table.GetData();
    // Leaves the values 0 to 2, so the player's level 5 now lies beyond the last row.
    rows.resize(3);
    table.SetData(rows);
    const Currency coins = Coins();
    Collect(1000);
    EXPECT_EQ(Record().ProgressData.Level().Value(), 5) << "no level beyond the table's last";
    // The row of value 4 is gone: nothing to pay, and it stays open.
    Pass().ProgressManager().ClaimReward(Type::Default, 3, Bind([](bool) {}));
    EXPECT_FALSE(Pass().Records().IsRewardClaimed(Type::Default, 4));
    EXPECT_EQ(Coins(), coins);

    // With no row at all, collecting points and opening the rewards screen must still work; there
    // is not even a last row to fall back on.
    table.SetData({});
    Collect(10);
    Pass().ProgressManager().ShowBattlePassRewardsPopup();
    driver.Wait(1);
    EXPECT_TRUE(IsShown("BattlePassRewardsPopup"));
    CloseAll();
    // Its cells have nothing to show, and say so.
    ExpectError("reward data is null");
}

TEST_F(BattlePass, ASeasonWithoutRowsDoesNotStart) {
    SetRemote("BattlePassActivationRemoteData", RemoteSeason("CulinaryFestival", Clock::Now().AddDays(-1)));
    Begin();
    // Emptied after the game has loaded its table but before Unlock, as the season would otherwise
    // start with the rows still in place.
    auto& table =
        const_cast<BattlePassRewardsContainerData&>(*Pass().GetTargetAssetsData(true)->BattlePassRewardsContainerData);
    table.SetData({});
    Unlock();
    driver.Wait(5);
    EXPECT_TRUE(Record().BattlePasses.empty());
    EXPECT_FALSE(IsShown("BattlePassShowcasePopup"));
}

TEST_F(BattlePass, ARewardThatCannotBeReadPaysNothingShowsNothingAndStaysOpen) {
    StartSeason();
    auto& table =
        const_cast<BattlePassRewardsContainerData&>(*Pass().GetTargetAssetsData(false)->BattlePassRewardsContainerData);
    auto rows = table.GetData();
    // The rows stay but their rewards are spoilt in two ways: the default text breaks off in the
    // middle of its JSON, the premium one is complete but names a currency type that does not
    // exist. Each goes through the save format, from which a row can be built anew.
    for (auto& row : rows) {
        auto saved = row.ToSaveFormat();
        saved.DefaultReward = "{\"RewardType\":1,\"CurrencyType\":";
        saved.PremiumReward = "{\"RewardType\":1,\"CurrencyType\":7,\"Currency\":\"50\"}";
        row = BattlePassRewardDataItem(saved);
    }
    table.SetData(rows);
    Collect(12);
    const Currency coins = Coins();
    // Bought first, so that the premium claim fails because of its unreadable reward and not
    // because the track is locked.
    Pass().Records().AddBattlePassPurchaseData("CulinaryFestival");
    for (const auto type : {Type::Default, Type::Premium}) {
        Pass().ProgressManager().ClaimReward(type, -1, Bind([](bool) {}));
        // The claim must not be marked when nothing could be paid, or the reward would be lost for
        // good once the table can be read again.
        EXPECT_FALSE(Pass().Records().IsRewardClaimed(type, 0)) << EnumName(type);
    }
    EXPECT_EQ(Coins(), coins);
    // The screens show the cells empty, and the list of what the track brought has nothing.
    Pass().ProgressManager().ShowBattlePassRewardsPopup();
    Pass().ActivationManager().ShowBattlePassActivationPopup(BattlePassActivationState::Rewards);
    driver.Wait(1);
    EXPECT_TRUE(IsShown("BattlePassActivationPopup"));
    CloseAll();
    // The two kinds of bad text are logged with different errors, and the cells left without a
    // reward log a third.
    ExpectError("CurrencyType 7 is out of range");
    ExpectError("syntax error");
    ExpectError("reward data is null");
}

// A remote value holds until the next restart, so each text has a game of its own.
class BattlePassUnusableRemote : public BattlePass, public testing::WithParamInterface<const char*> {};

TEST_P(BattlePassUnusableRemote, IsNoSeason) {
    const std::string_view kind = GetParam();
    // The last kind is well-formed and starts now, so its index 7 is the one thing that can make
    // it unusable.
    const std::string text = kind == "CutShort"      ? "{\"ID\":"
                             : kind == "NotAnObject" ? "[1, 2]"
                                                     : RemoteSeason("Elsewhere", Clock::Now(), 20, 7);
    SetRemote("BattlePassActivationRemoteData", text);
    Begin();
    Unlock();
    driver.Wait(2);
    EXPECT_TRUE(Record().BattlePasses.empty());
    EXPECT_FALSE(Pass().ActivationManager().RemoteData());
    EXPECT_FALSE(Pass().ActivationManager().IsAnnouncementActive());
    EXPECT_TRUE(Pass().GetNotificationsData().empty());
    // With no usable remote season, both ways of asking for the assets must lead to the same ones.
    EXPECT_EQ(Pass().GetTargetAssetsData(true), Pass().GetTargetAssetsData(false));
    ExpectError("BattlePassActivationRemoteData");
}

// The parameters are short names and not the JSON itself, because they also serve as test names,
// in which GoogleTest allows just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, BattlePassUnusableRemote,
                         testing::Values("CutShort", "NotAnObject", "IndexWithoutPictures"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Tidewater
