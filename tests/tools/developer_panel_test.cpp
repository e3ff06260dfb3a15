/*
 * Drives the developer panel by taps in a running game and checks what changes in balances, queued
 * units, tasks, tutorials and saves. A test usually starts the game in QA mode, opens the panel
 * through the settings popup and taps its buttons, with a second's wait after each tap before
 * anything is read. Loading and resetting start the game anew, so those tests call AwaitGame and
 * then ask Game() again instead of keeping old references. Derived fixtures reuse these helpers
 * for the invite and social buttons and for the offer to skip the tutorials after the opening
 * story.
 */
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/currencies/currencies_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "hud/widgets/custom_dropdown_item.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/device/device.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/hosted/share_sheet.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "platform/widgets/text_input.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/developer/debug_canvas.h"
#include "tools/developer/developer_mode_manager.h"
#include "tools/developer/developer_panel_popup.h"
#include "tools/support/custom_support_manager.h"

namespace Tidewater {
namespace {

// Shared helpers for the fixtures below, which derive from this one.
class DeveloperPanel : public GameTest {
protected:
    // QA mode is on when the remote AppDevVersion equals the version of the running app. The value
    // has to be set before the game starts; a version such as 0.0.1 leaves the mode off.
    Managers& StartInQaMode() {
        SetRemote("AppDevVersion", Device::AppVersion());
        return StartGame();
    }

    // Takes the tester's way through the settings popup. A failed assertion leaves just this
    // helper, so the calling test would run on without the panel.
    void OpenPanel() {
        Game().support->OpenSettingsPopup();
        driver.Wait(1);
        Tap("DevPanelButton");
        ASSERT_EQ(driver.Popups().back(), "DeveloperPanelPopup");
    }

    // The second of waiting lets popups open or close and the button's effect arrive before the
    // next line reads the state.
    void Tap(std::string_view place) {
        driver.Tap(place);
        driver.Wait(1);
    }
    void Tap(Vec2 point) {
        driver.Tap(point);
        driver.Wait(1);
    }

    // Asks Game() at the time of the call, so it also reads the right balance after the game has
    // been started anew.
    int64_t Balance(CurrencyType type) const { return Game().currencies->Balance(type).Value().ToInt(); }
};

TEST_F(DeveloperPanel, OpensOnlyInQaModeAndGivesItsAmounts) {
    Managers& m = StartInQaMode();
    OpenPanel();
    // The amounts are noted first, so the test does not depend on what a new player starts with.
    const int64_t hard = Balance(CurrencyType::HardCurrency), soft = Balance(CurrencyType::SoftCurrency);
    Tap("AddCrystalsButton");
    Tap("AddCoinsButton");
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), hard + DeveloperPanelPopup::CrystalCount);
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), soft + DeveloperPanelPopup::CoinCount);
    EXPECT_TRUE(driver.ShowsText("Level up to 2"));
    // A second opening binds nothing twice.
    Tap("DeveloperPanelPopup/CloseButton");
    OpenPanel();
    Tap("AddCoinsButton");
    // One amount from each opening. A button bound a second time would pay twice on the last tap
    // and bring the sum to three.
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), soft + 2 * DeveloperPanelPopup::CoinCount);
    EXPECT_FALSE(m.developerMode->IsDevButtonsVisible().Value());
    Tap("EnableDevButtons");
    EXPECT_TRUE(m.developerMode->IsDevButtonsVisible().Value());
}

TEST_F(DeveloperPanel, TheOverlayListsTheProgressLinesInQaModeOnly) {
    Managers& m = StartInQaMode();
    EXPECT_TRUE(m.debugCanvas->IsActiveSelf());
    // The pattern has to match the whole line. The bars are escaped because they stand for
    // themselves here and not for a choice.
    EXPECT_THAT(m.debugCanvas->ProgressText(), testing::MatchesRegex("Star C:[0-9]+/M:[0-9]+ \\|A:[0-9]+ \\|S:[0-9]+"));
    EXPECT_EQ(m.debugCanvas->Require<Label>("ReportText").Text(), "Progress: " + m.debugCanvas->ProgressText());

    // The remote value is changed between the restart and AwaitGame, so the new game starts with
    // it. The overlay is then taken from the new game and not from m.
    driver.Restart();
    SetRemote("AppDevVersion", "0.0.1");
    EXPECT_FALSE(AwaitGame().debugCanvas->IsActiveSelf());
}

TEST_F(DeveloperPanel, ItLoadsAVideoAndItsAdsButtonOpensTheMediationsDebugger) {
    StartInQaMode();
    // Makes sure that the start of the game has loaded no video, so the single load below can only
    // come from opening the panel.
    ASSERT_EQ(Logged("LoadAd -> RewardedVideo"), 0);
    OpenPanel();
    EXPECT_EQ(Logged("LoadAd -> RewardedVideo"), 1) << "opening asks for a video, and that loads one";
    ASSERT_EQ(Runtime::Get<LocalAdMediation>().Debugger(), nullptr);
    Tap("ApplovinButton");
    EXPECT_NE(Runtime::Get<LocalAdMediation>().Debugger(), nullptr);
}

TEST_F(DeveloperPanel, ItsCrashButtonMailsTheLogToSupportAndQuitsInQaMode) {
    StartInQaMode();
    OpenPanel();
    std::vector<std::string> opened;
    Device::OnUrlOpened().Subscribe(Game().Bind([&opened](const std::string& url) { opened.push_back(url); }));
    // The exception's text carries the marker that mails and quits even in QA mode. The quit
    // happens during the wait inside Tap, which is why Tap throws.
    EXPECT_THROW(Tap("CrashThrowerButton"), std::runtime_error);
    ExpectError("This is custom exception just ignore it CorvaneCustomExceptionThrower");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    // %23 is the encoded form of #, so the link carries the mail's key as #Log.
    EXPECT_NE(opened[0].find("%23Log"), std::string::npos) << opened[0];
    EXPECT_EQ(Runtime::Current().QuitStatus(), 1);
}

TEST_F(DeveloperPanel, TheUnitGeneratorQueuesWhatIsDefinedAndRefusesTheRest) {
    Managers& m = StartInQaMode();
    OpenPanel();
    auto& level = driver.FindVisible("LevelField")->Require<TextInput>();
    auto& types = driver.FindVisible("ElementTypeDropdown")->Require<CustomDropdownItem>();
    // Units may already be queued, so the checks below compare with this count instead of with
    // zero.
    const int queued = m.unitsQueue->GetUnitsCount({});
    // With the type left at None there is no element to make.
    level.SetText("1");
    Tap("GenerateButton");
    // The field said 1, and the error names the zero-based level 0.
    ExpectError("None have not level 0");
    EXPECT_EQ(m.unitsQueue->GetUnitsCount({}), queued);

    // The list of every type is longer than the screen: it stays on the screen, and scrolls to what lies below.
    Tap("ElementTypeDropdown/Box");
    const Rect shown = ScreenRect(types.GetNode().Require("List/Viewport"));
    EXPECT_GE(shown.min.y, 0);
    const Node* gloves = nullptr;
    // Walks the whole list, including entries scrolled out of sight, and finds the wanted one by
    // its label, so its place in the list does not matter.
    for (const DropdownSelectorItem* item : types.GetNode().GetComponentsInChildren<DropdownSelectorItem>()) {
        if (item->GetNode().Require<Label>("Label").Text() == "GardeningGloves") gloves = &item->GetNode();
    }
    ASSERT_NE(gloves, nullptr);
    EXPECT_FALSE(IsReachable(*gloves));
    // A third of the visible height. A drag runs from one third below the middle to one third
    // above it, so it covers two thirds of the height and stays inside the list.
    const Vec2 stroke(0, shown.Size().y / 3);
    // The limit of 12 makes a list that does not scroll fail at the next assertion instead of
    // looping forever.
    for (int drag = 0; drag < 12 && !IsReachable(*gloves); ++drag)
        driver.Drag(shown.Center() - stroke, shown.Center() + stroke);
    ASSERT_TRUE(IsReachable(*gloves));
    Tap(ScreenRect(*gloves).Center());
    ASSERT_EQ(types.GetNode().Require<Label>("Box/Label").Text(), "GardeningGloves");
    // The highest zero-based level of the element. Were it 6, the text 7 would still be valid,
    // while the last case would enter 8, which is level 7 and one too high.
    const int top = m.boardElements->GetMaxLevel(UnitType::GardeningGloves);
    // The field holds a one-based level; nothing at all, or none below the first, is level 0.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"3", 2}, {"0", 0}, {"-4", 0}, {"two", std::nullopt}, {std::to_string(top + 2), std::nullopt}};
    // The optional holds the level that a text yields and is empty for a text that must queue
    // nothing. Only whether it is filled counts here; the levels themselves are compared after the
    // loop.
    for (const auto& [text, made] : cases) {
        level.SetText(text);
        const int before = m.unitsQueue->GetUnitsCount({});
        Tap("GenerateButton");
        EXPECT_EQ(m.unitsQueue->GetUnitsCount({}), before + (made ? 1 : 0)) << text;
    }
    ExpectError(Format("GardeningGloves have not level {0}", top + 1));
    // With the game list untouched they went to the main board, as zero-based levels 2, 0 and 0.
    const auto& units = m.unitsQueue->DataManagersContainer().GetDataManager("DefaultGame").Data().QueuedUnitsData;
    // Stepping back three from the end is valid only with at least three units.
    ASSERT_GE(units.size(), 3u);
    std::vector<std::pair<UnitType, int>> last;
    // Takes the last three, since units queued earlier stand in front of them.
    for (auto unit = units.end() - 3; unit != units.end(); ++unit) last.emplace_back(unit->UnitType, unit->UnitLevel());
    EXPECT_EQ(last,
              (std::vector<std::pair<UnitType, int>>{
                  {UnitType::GardeningGloves, 2}, {UnitType::GardeningGloves, 0}, {UnitType::GardeningGloves, 0}}));
}

// The empty choice and the boards read in the tester's language; what they choose stays the same.
TEST_F(DeveloperPanel, ItsChoicesReadInTheTestersLanguage) {
    Managers& m = StartInQaMode();
    m.language->SetLanguage("German");
    OpenPanel();
    // Looks the list up again for each call and reads the text in its closed box.
    const auto box = [this](std::string_view list) {
        return driver.FindVisible(list)->Require<Label>("Box/Label").Text();
    };
    EXPECT_EQ(box("ElementTypeDropdown"), "Keiner");
    EXPECT_EQ(box("GameNameDropdown"), "Hauptspielfeld");
    Tap("GameNameDropdown/Box");
    std::vector<std::string> games;
    for (const auto* item : driver.FindVisible("GameNameDropdown")->GetComponentsInChildren<DropdownSelectorItem>())
        games.push_back(item->GetNode().Require<Label>("Label").Text());
    EXPECT_THAT(games, testing::ElementsAre("Hauptspielfeld", "Kurzes Event", "Festival"));
    Tap("GameNameDropdown/Box");
    driver.FindVisible("LevelField")->Require<TextInput>().SetText("1");
    Tap("GenerateButton");
    // The box reads "Keiner" but the error still says None: the translation changes the label and
    // not the value behind it.
    ExpectError("None have not level 0");
    Tap("DeveloperPanelPopup/CloseButton");
    // Each board, once chosen, has room in its box in every language.
    for (const std::string& language : m.language->SupportedLanguages()) {
        m.language->SetLanguage(language);
        OpenPanel();
        for (int entry = 0; entry < 3; ++entry) {
            Tap("GameNameDropdown/Box");
            // The entries are fetched again on each round, since the panel is closed and opened
            // anew for each language.
            const auto items = driver.FindVisible("GameNameDropdown")->GetComponentsInChildren<DropdownSelectorItem>();
            ASSERT_EQ(items.size(), 3u);
            Tap(ScreenRect(items[entry]->GetNode()).Center());
            const Label& chosen = driver.FindVisible("GameNameDropdown")->Require<Label>("Box/Label");
            // The language and the text are printed because one failing pair among all the rounds
            // would otherwise be hard to tell apart.
            EXPECT_TRUE(chosen.Fits()) << language << ": \"" << chosen.Text() << '"';
        }
        Tap("DeveloperPanelPopup/CloseButton");
    }
}

// Completes two tasks beforehand, lets the button finish the others, and compares the order of
// their completions with the order of the day.
TEST_F(DeveloperPanel, TheDaySkipCompletesTheRestOfTheDayInItsOrder) {
    Managers& m = StartInQaMode();
    const std::vector<const ToDoListTaskData*> day = m.dayProgress->GetCurrentDayTasksData();
    // With two done beforehand, four leave at least two for the skip. Otherwise there would be no
    // order to check.
    ASSERT_GE(day.size(), 4u);
    for (const ToDoListTaskData* task : {day[0], day[1]}) m.todoListData->AddCompletedId(task->ID);
    m.tutorialStepController.Value()->CompleteAllTutorials();
    std::vector<std::string> expected, completed;
    // Starts at the third task, since the first two are already complete and must not be completed
    // again.
    for (size_t i = 2; i < day.size(); ++i) expected.push_back(day[i]->ID);
    // The last task loses its decor: it completes all the same, with no look to choose.
    for (const DecorPackPtr& pack : m.metaSceneData->GetDecorsInformationPackByQuestId(day.back()->ID)) {
        // The cast is needed because the game hands its packs out as read-only. It changes the
        // pack the running game uses, so the lookup by the task's ID then finds nothing, as the
        // next assertion confirms.
        const_cast<DecorInformationPack&>(*pack).QuestID.clear();
    }
    ASSERT_TRUE(m.metaSceneData->GetDecorsInformationPackByQuestId(day.back()->ID).empty());
    // Subscribed after the first two tasks were marked, so the list holds only what the skip
    // completes.
    m.todoList->OnTaskCompleteStartAction().Subscribe(
        m.Bind([&completed](const ToDoListTaskData& task) { completed.push_back(task.ID); }));
    OpenPanel();
    Tap("DaySkipButton");
    // Each completion runs as the player's does: a level reached waits for its popup to be answered.
    for (int second = 0; second < 60 && completed.size() < expected.size(); ++second) {
        driver.Wait(1);
        for (const char* button : {"LevelUpButton", "CloseButton"}) {
            // Looked up afresh for each button, because tapping the first may have closed the
            // popup that held the second.
            if (!driver.Popups().empty() && driver.FindVisible(button)) Tap(button);
        }
    }
    EXPECT_EQ(completed, expected);
    // The whole day is checked, including the two tasks completed before the skip.
    for (const ToDoListTaskData* task : day) EXPECT_TRUE(m.todoList->IsTaskCompleted(task->ID)) << task->ID;
}

// Changes both a balance and the board after saving, so that a load which restores just one of
// them fails.
TEST_F(DeveloperPanel, SaveAndLoadBringBackTheGameAsItWas) {
    StartInQaMode();
    OpenPanel();
    Tap("SaveDevUserDataButton");
    const int64_t saved = Balance(CurrencyType::SoftCurrency);
    const std::string board = Preferences::GetString("BoardDataManager_DefaultGame");
    Tap("AddCoinsButton");
    // Proves that the state really differs from the saved one. Without this, a load that did
    // nothing would pass.
    ASSERT_NE(Balance(CurrencyType::SoftCurrency), saved);
    // The board changes too.
    const BoardElementData& wood = Game().boardElements->GetBoardElementData(UnitType::Wood, 0);
    // Puts a single piece of Wood of level 0 on the main board as its new state.
    Game()
        .boards->GetDataManagerLocal(kDefaultGameName)
        .UpdateBoardState({std::make_shared<MergeableStorableData>(UnitType::Wood, 0, 10, wood)}, true);
    // Leaves time for the changed board to reach the preferences before they are compared.
    driver.Wait(1);
    ASSERT_NE(Preferences::GetString("BoardDataManager_DefaultGame"), board);
    Tap("LoadDevUserDataButton");
    // Loading starts the game anew, so the balance may be read only once that game is up.
    AwaitGame();
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), saved);
    EXPECT_EQ(Preferences::GetString("BoardDataManager_DefaultGame"), board);
}

TEST_F(DeveloperPanel, ClosingItRunsNeitherResetNorLoad) {
    Managers& m = StartInQaMode();
    OpenPanel();
    // With a saved state at hand, a load run by mistake would have something to bring back.
    Tap("SaveDevUserDataButton");
    Tap("DeveloperPanelPopup/CloseButton");
    // Long enough for a reset or a load to show itself as a new start.
    driver.Wait(2);
    EXPECT_TRUE(driver.Popups().empty());
    // A new start would build new managers, so the same address means that this game was not
    // replaced.
    EXPECT_EQ(&Game(), &m) << "the game goes on";
    EXPECT_FALSE(Preferences::HasKey("UserDataClear"));
    EXPECT_FALSE(Preferences::HasKey("UserDataLoadFromDev"));
}

TEST_F(DeveloperPanel, AResetWipesEveryPreference) {
    StartInQaMode();
    OpenPanel();
    Tap("ResetDataButton");
    AwaitGame();
    EXPECT_FALSE(Preferences::HasKey("UserDataClear"));
    // 100 is the balance a game begins with once its saves are gone.
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), 100);
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

// Adds nothing of its own; it groups the tests of the buttons that lead to other players.
class DeveloperInviteLink : public DeveloperPanel {};

TEST_F(DeveloperInviteLink, TheInviteButtonSharesThePlayersLink) {
    StartInQaMode();
    OpenPanel();
    ASSERT_TRUE(driver.FindVisible("GenerateUserInviteLinkButton"));
    Tap("GenerateUserInviteLinkButton");
    // Leaves more time for the link to be made and handed to the share sheet.
    driver.Wait(2);
    const auto& shared = Runtime::Get<LocalShareSheet>().Shared();
    ASSERT_EQ(shared.size(), 1u);
    // Names under .invalid are reserved and lead nowhere, so the shared link cannot reach a real
    // site.
    EXPECT_NE(shared[0].text.find(".invalid"), std::string::npos) << shared[0].text;
}

TEST_F(DeveloperInviteLink, TheSocialButtonOpensTheFriendsPopupOnTop) {
    StartInQaMode();
    OpenPanel();
    Tap("SocialPopupButton");
    EXPECT_EQ(driver.Popups().back(), "CombinedSocialPopup");
    EXPECT_TRUE(driver.FindVisible("ReferralsTab"));
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

// Plays through the opening story, since the offer to skip the tutorials comes at its end.
class SkipTutorials : public DeveloperPanel {
protected:
    // Set in the constructor so that it holds before a test starts the game.
    SkipTutorials() { playsStory = true; }

    // True only while the offer is the topmost popup. The check for an empty list comes first,
    // because back() on an empty list is undefined.
    bool IsOffered() const { return !driver.Popups().empty() && driver.Popups().back() == "SkipTutorialsPopup"; }
};

TEST_F(SkipTutorials, AfterTheOpeningStoryInQaModeEveryTutorialCanBeSkipped) {
    Managers& m = StartInQaMode();
    Player(driver).PlayUntil([this] { return IsOffered(); });
    EXPECT_TRUE(m.storylineData->IsStorylineSeen("0"));
    // The first merge is still open at this point, so its completion below must come from
    // accepting the offer.
    EXPECT_FALSE(m.tutorial->IsStepComplete(KeystoneTutorialStepName::FirstMerge));
    driver.Wait(1);
    Tap("AcceptButton");
    EXPECT_TRUE(driver.Popups().empty());
    // Goes through all values of the enum, so a tutorial step added later is covered without a
    // change here.
    for (const KeystoneTutorialStepName step : EnumValues<KeystoneTutorialStepName>()) {
        EXPECT_TRUE(m.tutorial->IsStepComplete(step)) << EnumName(step);
    }
}

TEST_F(SkipTutorials, OutsideQaModeTheOpeningStoryOffersNothing) {
    Managers& m = StartGame();
    bool wasOffered = false;
    Player(driver).PlayUntil([&] {
        // Remembers an offer seen at any check. Looking just once at the end would miss one that
        // came and went during the story.
        wasOffered |= IsOffered();
        return m.storylineData->IsStorylineSeen("0");
    });
    // In QA mode the offer follows the story, so a late one gets three more seconds to appear.
    driver.Wait(3);
    EXPECT_FALSE(wasOffered || IsOffered());
    EXPECT_FALSE(m.tutorial->IsStepComplete(KeystoneTutorialStepName::FirstMerge));
}

}  // namespace
}  // namespace Tidewater
