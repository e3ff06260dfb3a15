// The opening as a new player meets it: nothing but the hand to go by.
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "config/remote/experiments_manager.h"
#include "core/localization/language_manager.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "locations/scene_loader.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

class Opening : public BoardGameTest {
protected:
    Opening() { playsStory = true; }

    // What was seen while a guided merge or drop was running.
    struct Sightings {
        int gestures = 0;
        // The HUD during a guided merge; the energy missing during a guided drop, which spends it.
        int withHud = 0;
        int dropsWithoutEnergy = 0;
        // Another hand beside the lesson's: a generator's own, or a hint's.
        int withOtherHands = 0;
        int withoutMask = 0;
        int boardVisits = 0;
    };

    // Taps or drags as the hand shows; false when no hand is showing.
    bool FollowHand() {
        const SceneController* location = Game().locations->CurrentSceneController();
        if (!location || Game().loader->IsActive()) return false;
        const UiElementsContainer& elements = location->UiElements();
        for (const TutorialContainer* container : {&elements.ContainerOverPopups(), &elements.ContainerUnderPopups()}) {
            const TutorialHandController& hand = container->Hand();
            if (!hand.IsActiveAndEnabled() || !hand.CurrentGesture()) continue;
            // A popup or a chat covers what is under the popups.
            const bool isCovered = !driver.Popups().empty() || Game().storyline->HasAnyStartedStory().Value();
            if (container == &elements.ContainerUnderPopups() && isCovered) continue;
            const auto [from, to] = *hand.CurrentGesture();
            if (IsGuided()) Note(elements);
            from == to ? driver.Tap(from) : driver.Drag(from, to);
            driver.Wait(0.6);
            return true;
        }
        return false;
    }

    // The variation popup points with an arrow: at a look, and then at its confirm button.
    bool FollowArrows() {
        const Popup* popup = driver.TopPopup();
        const Node* variations = popup ? popup->GetNode().Find("Variations") : nullptr;
        if (!variations) return false;
        const auto isShown = [popup](std::string_view name) {
            const Node* arrows = popup->GetNode().Find(name);
            return arrows && arrows->IsActiveInHierarchy();
        };
        if (isShown("VariationArrows")) {
            const float arrowX = ScreenRect(popup->GetNode().Require("VariationArrows").Require("Picture")).Center().x;
            for (const Node* look : variations->Children()) {
                const Rect rect = ScreenRect(*look);
                if (arrowX > rect.min.x && arrowX < rect.max.x) driver.Tap(rect.Center());
            }
        } else if (isShown("ConfirmArrow")) {
            driver.Tap(ScreenRect(*popup->GetNode().Find("ConfirmButton")).Center());
        } else {
            return false;
        }
        driver.Wait(0.6);
        return true;
    }

    // Follows the hand until `isDone`, for at most `limitSeconds` of play.
    bool FollowUntil(const std::function<bool()>& isDone, double limitSeconds = 900) {
        bool wasOnBoard = OpenBoard(driver) != nullptr;
        for (double waited = 0; waited < limitSeconds; waited += 0.3) {
            const bool isOnBoard = OpenBoard(driver) != nullptr;
            seen.boardVisits += isOnBoard && !wasOnBoard;
            wasOnBoard = isOnBoard;
            if (isDone()) return true;
            if (!FollowHand() && !FollowArrows() && !ReadOn()) driver.Wait(0.3);
        }
        return isDone();
    }

    // The story is read as any player reads it.
    bool ReadOn() {
        if (!Game().storyline->HasAnyStartedStory().Value()) return false;
        reader.Act();
        return true;
    }
    bool IsGuided() const {
        return Game().tutorial->IsStepFromListInProgress(
            {FirstMerge, FirstDrop, SecondMerge, SecondDrop, ThirdMerge, ThirdDrop, FourthMerge});
    }
    void Note(const UiElementsContainer& elements) {
        ++seen.gestures;
        const bool isTopShown =
            Game().scene.Require("TopPanel").IsActiveInHierarchy() && driver.FindVisible("TopPanel/Energy") != nullptr;
        const bool isDrop = Game().tutorial->IsStepFromListInProgress({FirstDrop, SecondDrop, ThirdDrop});
        if (!isDrop && isTopShown) ++seen.withHud;
        if (isDrop && !isTopShown) ++seen.dropsWithoutEnergy;
        if (driver.FindVisible("Generator/Tap") || driver.FindVisible("HintHand")) ++seen.withOtherHands;
        if (!elements.ContainerOverPopups().TutorialBlocker<TutorialBlocker>().IsActiveSelf()) ++seen.withoutMask;
    }

    static constexpr Step kOpening[] = {
        Intro,      FirstMerge,         FirstDrop, SecondMerge, FirstTaskComplete, SecondDrop,
        ThirdMerge, SecondTaskComplete, ThirdDrop, FourthMerge, ThirdTaskComplete};

    void FollowToTheThirdClaim() {
        ASSERT_TRUE(FollowUntil([this] { return Game().tutorial->IsStepComplete(ThirdTaskComplete); }))
            << "stuck after " << Join(Game().tutorialData->Data().CompletedSteps, ", ") << " in "
            << EnumName(Game().hud->GameLocation()) << " with " << Join(driver.Popups(), ", ");
        for (const Step step : kOpening) EXPECT_TRUE(Game().tutorial->IsStepComplete(step)) << EnumName(step);
        for (const char* task : {"1", "2", "3"}) EXPECT_TRUE(Game().todoList->IsTaskCompleted(task)) << task;
        EXPECT_GT(seen.gestures, 16);
        driver.Settle();
        EXPECT_FALSE(Game().blocker->IsBlocked().Value());
        EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());
    }

    Sightings seen;
    Player reader{driver};
};

TEST_F(Opening, ANewPlayerFollowingOnlyTheHandGetsFromTheIntroToTheThirdClaim) {
    StartGame();
    const int energy = EnergyLeft();
    driver.TakeEvents();
    FollowToTheThirdClaim();
    // Six guided drops of one energy each, and nothing else spent.
    EXPECT_EQ(energy - EnergyLeft(), 6);
    EXPECT_EQ(seen.withHud, 0);
    EXPECT_EQ(seen.dropsWithoutEnergy, 0);
    EXPECT_EQ(seen.withOtherHands, 0);
    EXPECT_EQ(seen.withoutMask, 0);
    EXPECT_EQ(seen.boardVisits, 3);

    std::set<std::string> reported;
    std::vector<AnalyticsSource> milestones;
    for (const AnalyticsEvent& event : driver.TakeEvents()) {
        if (event.name == "Tutorial") reported.insert(event.parameters.Find("TutorStepName")->ToString());
        // Told once to each of the two attribution services.
        if (event.name == "Tutorial_1_Completed") milestones.push_back(event.source);
    }
    for (const Step step : kOpening) EXPECT_TRUE(reported.contains(EnumName(step))) << EnumName(step);
    EXPECT_THAT(milestones, testing::UnorderedElementsAre(AnalyticsSource::Firebase, AnalyticsSource::AppsFlyer));
}

// In the experiment the three stages run in one visit, each task claimed on the board; the fourth, which ends the
// experiment, is left to the player.
TEST_F(Opening, InTheExperimentTheHandLeadsThroughThreeBoardClaimsAndTheFourthTaskCanBeClaimed) {
    SetRemote("FTUEExperiment_AbScenario", "B");
    StartGame();
    const int energy = EnergyLeft();
    // The step is done at the tap; the claim that it starts takes a moment longer.
    ASSERT_TRUE(FollowUntil([this] {
        return Game().tutorial->IsStepComplete(ThirdTaskComplete) && Game().todoList->IsTaskCompleted("3");
    })) << "stuck after "
        << Join(Game().tutorialData->Data().CompletedSteps, ", ") << " in " << EnumName(Game().hud->GameLocation())
        << " with " << Join(driver.Popups(), ", ");
    for (const Step step : kOpening) EXPECT_TRUE(Game().tutorial->IsStepComplete(step)) << EnumName(step);
    for (const char* task : {"1", "2", "3"}) EXPECT_TRUE(Game().todoList->IsTaskCompleted(task)) << task;
    EXPECT_EQ(energy - EnergyLeft(), 6);
    EXPECT_EQ(seen.boardVisits, 1);
    EXPECT_EQ(seen.withHud, 0);
    EXPECT_EQ(seen.dropsWithoutEnergy, 0);
    driver.Settle();
    EXPECT_FALSE(Game().blocker->IsBlocked().Value());
    EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());

    ASSERT_NE(OpenBoard(driver), nullptr);
    for (int move = 0; move < 200 && !Game().todoList->IsTaskCompleted("4"); ++move) reader.Act();
    EXPECT_TRUE(Game().todoList->IsTaskCompleted("4"));
    EXPECT_FALSE(Game().experiments->IsFTUEExperimentActive().Value());
}

TEST_F(Opening, WithoutTheMaskTheHudStaysAndTheHandStillLeads) {
    SetRemote("Tutorials_AbScenario", "B");
    StartGame();
    FollowToTheThirdClaim();
    EXPECT_EQ(seen.withoutMask, seen.gestures);
    EXPECT_EQ(seen.withOtherHands, 0);
}

// The hand hides while the generator is dragged, and comes back when it is let go, also where it cannot stay.
TEST_F(Opening, TheDropHandComesBackAfterADragThatCameToNothing) {
    StartGame();
    const auto hand = [this]() -> const TutorialHandController* {
        const SceneController* location = Game().locations->CurrentSceneController();
        if (!location) return nullptr;
        const TutorialHandController& hand = location->UiElements().ContainerUnderPopups().Hand();
        return hand.IsActiveAndEnabled() && hand.CurrentGesture() ? &hand : nullptr;
    };
    ASSERT_TRUE(FollowUntil([&] { return Game().tutorial->IsStepInProgress(FirstDrop) && hand(); }));
    const Vec2 generator = hand()->CurrentGesture()->from;
    // Below the board, where it bounces back from.
    const Vec2 letGo(generator.x, 30);
    Input::FingerDown(0, generator);
    driver.RunFrames(2);
    for (int step = 1; step <= 10; ++step) {
        Input::FingerMove(0, glm::mix(generator, letGo, step / 10.f));
        driver.RunFrames();
    }
    EXPECT_EQ(hand(), nullptr);
    Input::FingerUp(0, letGo);
    driver.Wait(0.5);
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(hand()->CurrentGesture()->from, generator);
    EXPECT_TRUE(Game().tutorial->IsStepInProgress(FirstDrop));
}

// A screen's size, and the name of a language as the settings give it.
class OpeningShape : public Opening, public testing::WithParamInterface<std::tuple<Vec2i, const char*>> {};

// The hand taps beside a button's label, so that "Go" and "Complete" can be read while it points at them: neither the
// fingertip nor the ripple of its press lies over the text, on a screen of any shape and in any language, whose words
// may run far longer than the English ones.
TEST_P(OpeningShape, TheHandLeavesTheLabelOfItsButtonInView) {
    const auto [screen, language] = GetParam();
    StartGame();
    Game().language->SetLanguage(language);
    Screen::Resize(screen);
    std::set<std::string> pointedAt;
    const auto look = [&] {
        const SceneController* location = Game().locations->CurrentSceneController();
        if (!location || Game().loader->IsActive()) return;
        const UiElementsContainer& elements = location->UiElements();
        for (const TutorialContainer* container : {&elements.ContainerOverPopups(), &elements.ContainerUnderPopups()}) {
            const TutorialHandController& hand = container->Hand();
            if (!hand.IsActiveAndEnabled() || !hand.CurrentGesture()) continue;
            const Vec2 point = hand.CurrentGesture()->from;
            std::vector<Label*> labels = Game().scene.GetComponentsInChildren<Label>();
            if (const Popup* popup = driver.TopPopup())
                std::ranges::copy(popup->GetNode().GetComponentsInChildren<Label>(), std::back_inserter(labels));
            for (const Label* label : labels) {
                const bool isWatched =
                    label->Key() == "Popup_showButton" || label->Key() == "TaskDescriptionPopup/Complete";
                const Button* button = label->GetNode().GetComponentInParent<Button>();
                if (!isWatched || !label->IsActiveAndEnabled() || !button ||
                    !ScreenRect(button->GetNode()).Contains(point))
                    continue;
                pointedAt.insert(label->Key());
                const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
                const Vec2 outside = glm::max(glm::max(text.min - point, point - text.max), Vec2(0));
                EXPECT_GE(glm::length(outside), hand.PressReach()) << label->Key();
            }
        }
    };
    ASSERT_TRUE(FollowUntil([&] {
        look();
        return Game().tutorial->IsStepComplete(FirstTaskComplete);
    }));
    EXPECT_THAT(pointedAt, testing::ElementsAre("Popup_showButton", "TaskDescriptionPopup/Complete"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, OpeningShape,
                         testing::Combine(testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                                          testing::Values("English", "German", "Russian", "Portuguese", "French",
                                                          "Spanish")),
                         [](const auto& info) {
                             const Vec2i screen = std::get<0>(info.param);
                             return Format("{0}x{1}{2}", screen.x, screen.y, std::get<1>(info.param));
                         });

// The lesson's own banner at the bottom of the board stands where the board's hints stand: in the bottom row's room,
// clear of the board above it, on a phone of 9:16, a taller one and a tablet.
class OpeningBanner : public Opening, public testing::WithParamInterface<Vec2i> {};

TEST_P(OpeningBanner, TheLessonsBannerAtTheBottomOfTheBoardKeepsToTheBottomRow) {
    StartGame();
    Screen::Resize(GetParam());
    int seen = 0;
    std::vector<std::string> astray;
    ASSERT_TRUE(FollowUntil([&] {
        if (BoardSession* board = OpenBoard(driver)) {
            const Rect row = ScreenRect(board->root.Require("BottomRow"));
            for (const TutorialHintBanner* banner : Game().scene.GetComponentsInChildren<TutorialHintBanner>()) {
                const Node& node = banner->GetNode();
                if (!node.IsActiveInHierarchy() || node.LocalScale().x < 0.99f) continue;
                const Rect box = ScreenRect(node);
                // One at the top of the screen is another lesson's.
                if (box.Center().y > Screen::Size().y / 2.f) continue;
                ++seen;
                if (box.min.y < row.min.y - 1 || box.max.y > row.max.y + 1)
                    astray.push_back(Format("{0} from {1} to {2}, the row from {3} to {4}", node.Path(), box.min.y,
                                            box.max.y, row.min.y, row.max.y));
                // Nor does it lie over what stands in the row beside it: a button, or the locked slot of one.
                for (const char* beside : {"InventorySlot", "BackSlot", "InventoryButton/InnerButton", "BackButton"}) {
                    const Node& other = board->root.Require("BottomRow/" + std::string(beside));
                    if (other.IsActiveInHierarchy() && box.Intersection(ScreenRect(other)).Width() > 1)
                        astray.push_back(Format("{0} lies over {1}", node.Path(), beside));
                }
            }
        }
        return Game().tutorial->IsStepComplete(FirstTaskComplete);
    }));
    EXPECT_GT(seen, 0) << "no lesson's banner at the bottom of the board";
    EXPECT_THAT(astray, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, OpeningBanner,
                         testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

// A player who closes the game in the middle of the opening comes back to the garden, and the hand takes them on from
// there: whether they left during a guided merge, after a claim, or in the middle of a drop.
TEST_F(Opening, AfterARestartAnywhereInTheOpeningTheHandLeadsBackToTheBoard) {
    const auto isClaimed = [this](const char* task) {
        return [this, task] { return Game().todoList->IsTaskCompleted(task) && !ReadOn() && driver.Popups().empty(); };
    };
    const std::pair<const char*, std::function<bool()>> stops[] = {
        {"during the first merges", [this] { return Game().tutorial->IsStepInProgress(FirstMerge); }},
        {"after the first claim", isClaimed("1")},
        {"during the second drops", [this] { return Game().tutorial->IsStepInProgress(SecondDrop); }},
        {"after the second claim", isClaimed("2")},
    };
    StartGame();
    for (const auto& [when, isStop] : stops) {
        ASSERT_TRUE(FollowUntil(isStop)) << when;
        RestartGame();
        EXPECT_TRUE(FollowUntil([this] { return OpenBoard(driver) != nullptr; }, 60)) << "no way back " << when;
    }
    FollowToTheThirdClaim();

    // Until the fourth claim the hand goes on pointing at the board from the garden.
    ASSERT_TRUE(FollowUntil([this] { return !ReadOn() && driver.Popups().empty(); }));
    RestartGame();
    driver.Settle();
    const TutorialHandController& hand =
        Game().locations->CurrentSceneController()->UiElements().ContainerUnderPopups().Hand();
    ASSERT_TRUE(driver.WaitUntil([&] { return hand.IsActiveAndEnabled() && hand.CurrentGesture(); }, 10));
    EXPECT_TRUE(ScreenRect(*driver.FindVisible("PlayButton")).Contains(hand.CurrentGesture()->from));
}

TEST_F(Opening, ARestartAfterOneOfTwoDropsAsksForOneMore) {
    StartGame();
    ASSERT_TRUE(FollowUntil([this] {
        const BoardSession* board = OpenBoard(driver);
        return board && board->ftueDropData->Data().DroppedElementsCountInCurrentStep == 1;
    }));
    EXPECT_TRUE(Game().tutorial->IsStepInProgress(FirstDrop));
    RestartGame();
    ASSERT_TRUE(FollowUntil([this] { return OpenBoard(driver) != nullptr; }, 60));

    const int units = [this] {
        EXPECT_TRUE(driver.WaitUntil([this] { return OpenBoard(driver) != nullptr; })) << "the board is not open";
        return OpenBoard(driver) ? UnitCount() : 0;
    }();
    ASSERT_TRUE(FollowUntil([this] { return Game().tutorial->IsStepComplete(FirstDrop); }));
    EXPECT_EQ(UnitCount(), units + 1);
}

}  // namespace
}  // namespace Tidewater
