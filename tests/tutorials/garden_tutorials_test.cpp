// The collection book's tutorial comes when the book does: never under a claim or its story, nor under the curtain
// of a leave, and a player who leaves before it begins meets it on the way back.
#include "board/engine/saves/last_unlocked_elements.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/localization/language_manager.h"
#include "driver/player.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/collection/element_collection_tabs.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "locations/scene_controller.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "startup/composition/managers.h"
#include "story/actions/payloads.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_data.h"
#include "tasks/tasks_test.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

using enum UnitType;
using enum KeystoneTutorialStepName;

class GardenTutorials : public TasksTest {
protected:
    GardenTutorials() : TasksTest({}, {CollectionBook}) {}

    bool IsBookRunning() const { return Game().tutorial->IsStepInProgress(CollectionBook); }
    bool IsStoryRunning() const { return Game().storyline->HasAnyStartedStory().Value(); }

    // The first task made ready on the board, at the level that brings the book.
    void StartWithTheBookDue() {
        Start();
        Progress().LocalData().LevelLocal = 6;
        ASSERT_TRUE(Game().elementCollection->IsFeatureActive());
        SetBoard({{GardeningGloves, 3, 2}});
        Todo().UpdateToDoStarButtonsState();
    }
    void GoToBoard() {
        Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
        ASSERT_TRUE(driver.WaitUntil(
            [this] {
                return Game().locations->CurrentSceneController() &&
                       Game().locations->IsAt(GameLocation::MergeCoreGame);
            },
            20));
        driver.Settle();
    }

    // Claims the first task at its star, and leaves for the board as soon as the task counts as done, before the
    // tutorials that follow a claim. Whether the book's step ran under the curtain is returned.
    bool ClaimAndLeaveAtOnce() {
        driver.Wait(1);
        ToDoStarButton* star = Game().toDoStars->TryGetAvailableStarButton();
        EXPECT_TRUE(star);
        if (!star) return false;
        star->StarButton().Click();
        driver.Wait(2);
        driver.Tap("CompleteButton");
        EXPECT_TRUE(driver.WaitUntil([this] { return Todo().IsTaskCompleted("1"); }, 20));
        EXPECT_FALSE(IsBookRunning()) << "pressed too late to show the fault";
        // What Play does.
        Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
        bool startedUnderCurtain = false;
        EXPECT_TRUE(driver.WaitUntil(
            [&] {
                startedUnderCurtain |= IsBookRunning();
                return Game().locations->CurrentSceneController() &&
                       Game().locations->IsAt(GameLocation::MergeCoreGame);
            },
            20));
        driver.Settle();
        return startedUnderCurtain;
    }
    void Return() {
        const CommandPtr change =
            Game().locations->GetLocationChangeCommand(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr));
        change->StartCommand();
        ASSERT_TRUE(driver.WaitUntil([&] { return change->IsComplete(); }));
    }

    Player reader{driver};
};

// A player who leaves while the tutorials that follow a claim are still to come is shown the book on coming back.
TEST_F(GardenTutorials, TheBookLeftBeforeItsTutorialBeganIsShownOnAPlainReturn) {
    StartWithTheBookDue();
    EXPECT_FALSE(ClaimAndLeaveAtOnce());
    EXPECT_FALSE(IsBookRunning());
    EXPECT_TRUE(Game().tutorial->CanStartStep(CollectionBook));

    Return();
    // The growth fund, which the level brings, is closed first: the book waits for the popups.
    for (int i = 0; i < 3 && !driver.Popups().empty(); ++i) {
        driver.Wait(1);
        driver.Tap("CloseButton");
        driver.Wait(1);
    }
    EXPECT_TRUE(driver.WaitUntil([this] { return IsBookRunning(); }, 20));
    EXPECT_TRUE(driver.FindVisible("ElementCollectionButton"));
}

// The board's ready card brings the player back to the garden for the claim, an arrival for a decor. The book keeps
// out of the claim and its story, and comes as the story ends: a player who then leaves at once has seen it.
TEST_F(GardenTutorials, TheBookComesAsTheStoryOfAClaimFromTheBoardEnds) {
    StartWithTheBookDue();
    // A story of two lines for the task.
    Game().serverData->GetData<ChatServerDataContainer>().SetData(
        {{"chat",
          {std::vector(2, ChatBlockData{.CharacterName = CharactersName::Zezez,
                                        .BlockData = ToJsonText(ChatTextBlockData{.LocalizationKey = "Block0_1_2",
                                                                                  .EmotionKey = "Happy"})})}}});
    Game().serverData->GetData<RemoteCommandServerDataContainer>().SetData(
        {{"after 1", {}, "1", "", {{{RemoteCommandType::Chat, R"({"id":"chat"})"}}}}});
    GoToBoard();
    driver.Tap("InteractionButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().locations->IsAt(GameLocation::Meta); }, 20));
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("CompleteButton") != nullptr; }, 20));
    driver.Wait(2);
    EXPECT_FALSE(IsBookRunning()) << "before the claim";
    driver.Tap("CompleteButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsStoryRunning(); }, 20)) << testing::PrintToString(driver.Popups());

    bool isBookUnderStory = false;
    for (int act = 0; act < 200 && IsStoryRunning(); ++act) {
        isBookUnderStory |= IsBookRunning();
        reader.Act();
        // Frame by frame, to catch the moment the story ends.
        driver.WaitUntil([this] { return !IsStoryRunning(); }, 0.3);
    }
    ASSERT_FALSE(IsStoryRunning());
    EXPECT_FALSE(isBookUnderStory);
    EXPECT_TRUE(IsBookRunning()) << "at the story's end";
    EXPECT_TRUE(Game().locations->IsAt(GameLocation::Meta));
}

// The book sits in the HUD's top corner: the hand points at it from inside the screen, whole, at every shape.
TEST_F(GardenTutorials, TheHandOnTheBookLiesWhollyOnTheScreen) {
    StartWithTheBookDue();
    driver.Wait(2);
    for (int i = 0; i < 3 && driver.TopPopup(); ++i) {
        driver.TopPopup()->Close();
        driver.Wait(1);
    }
    StartFlow(Game().gameFlow->GetTaskCompletePostProcess());
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBookRunning(); }, 10));
    const TutorialHandController& hand =
        Game().locations->CurrentSceneController()->UiElements().ContainerUnderPopups().Hand();
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        SCOPED_TRACE(Format("{0}x{1}", screen.x, screen.y));
        Screen::Resize(screen);
        // The hand has flown in and grown.
        driver.Wait(1.5);
        ASSERT_TRUE(hand.IsActiveAndEnabled() && hand.CurrentGesture());
        EXPECT_TRUE(ScreenRect(Game().hud->ElementCollectionButton().GetNode()).Contains(hand.CurrentGesture()->from));
        int pictures = 0;
        for (const Image* picture : hand.GetNode().GetComponentsInChildren<Image>()) {
            // The finger; the ripple of a press may spread past the edge.
            if (!picture->IsActiveAndEnabled() || picture->GetNode().Name() != "Picture") continue;
            ++pictures;
            // The drawn hand fills about two thirds of its picture's box, whose corners by the fingertip are empty.
            const Rect box = ScreenRect(picture->GetNode());
            const Vec2 margin = box.Size() / 3.f;
            const Rect inside{margin, Vec2(screen) - margin};
            EXPECT_TRUE(inside.Contains(box.Center())) << Format("{0},{1}", box.Center().x, box.Center().y);
        }
        EXPECT_GT(pictures, 0);
    }
}

// In the book the hand points at a card (the Garden's): its drawn finger lies on that card, not over the card below it,
// and the centred hint keeps clear of the card, at every shape.
TEST_F(GardenTutorials, InTheBookTheHandLiesOnTheCardItPointsAtClearOfTheHint) {
    StartWithTheBookDue();
    // The cards' names, which the hand keeps clear of, show once something of their chains is found.
    Game().language->SetLanguage("English");
    Game().lastUnlockedElements->TryIncreaseLastUnlockedLevel(UnitType::GardeningGloves, 3);
    driver.Wait(2);
    for (int i = 0; i < 3 && driver.TopPopup(); ++i) {
        driver.TopPopup()->Close();
        driver.Wait(1);
    }
    StartFlow(Game().gameFlow->GetTaskCompletePostProcess());
    ASSERT_TRUE(driver.WaitUntil([this] { return IsBookRunning(); }, 10));
    driver.Wait(1.5);
    driver.Tap(ScreenRect(Game().hud->ElementCollectionButton().GetNode()).Center());
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.TopPopup() != nullptr; }, 5));
    driver.Wait(2);
    const Popup* book = driver.TopPopup();
    ASSERT_TRUE(book);
    const TutorialHandController& hand =
        Game().locations->CurrentSceneController()->UiElements().ContainerOverPopups().Hand();
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        SCOPED_TRACE(Format("{0}x{1}", screen.x, screen.y));
        Screen::Resize(screen);
        driver.Wait(1.5);
        ASSERT_TRUE(hand.IsActiveAndEnabled() && hand.CurrentGesture());
        const Vec2 tip = hand.CurrentGesture()->from;
        const ElementCollectionSectionItem* pointed = nullptr;
        for (const auto* item : book->GetNode().GetComponentsInChildren<ElementCollectionSectionItem>())
            if (item->GetNode().IsActiveInHierarchy() && ScreenRect(item->GetNode()).Contains(tip)) pointed = item;
        ASSERT_TRUE(pointed) << "the fingertip on no card";
        EXPECT_EQ(pointed->GetNode().Require<Label>("Name").PlainText(), "Garden");
        const Rect card = ScreenRect(pointed->GetNode());
        for (const Image* picture : hand.GetNode().GetComponentsInChildren<Image>()) {
            if (!picture->IsActiveAndEnabled() || picture->GetNode().Name() != "Picture") continue;
            const Vec2 middle = ScreenRect(picture->GetNode()).Center();
            EXPECT_TRUE(card.Contains(middle))
                << "the drawn hand's middle at " << middle.x << "," << middle.y << ", the card from " << card.min.x
                << "," << card.min.y << " to " << card.max.x << "," << card.max.y;
        }
        int hints = 0;
        for (const TutorialHintBanner* hint : book->GetNode().GetComponentsInChildren<TutorialHintBanner>()) {
            if (!hint->GetNode().IsActiveInHierarchy()) continue;
            ++hints;
            EXPECT_LE(ScreenRect(hint->GetNode()).Intersection(card).Height(), 0.5f) << "the hint over the card";
        }
        EXPECT_GT(hints, 0);
    }
}

}  // namespace
}  // namespace Tidewater
