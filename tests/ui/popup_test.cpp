/*
 * Drives popups through a PopupManager on the test canvas and checks when windows open, close,
 * queue, stack and are released. Many tests ask for ChoicePopups by a one-letter title, press
 * YesButton and read the order of the answers from one string. A plain request made while a window
 * shows waits its turn, whereas a modal opens at once over the window beneath and gives the
 * backdrop back when it goes. The waits are chosen against half a second of opening and 0.4
 * seconds of closing, so a change to either time shifts what many of the checks see.
 */
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/layout.h"
#include "ui/network/connection_popups.h"
#include "ui/popups/popup_visibility_updater.h"
#include "ui/ui_test.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {
namespace {

class Popups : public UiTest {
protected:
    // The title doubles as the answer: pressing YesButton appends it, so "BA" means that B was
    // answered before A. It is captured by copy because the action runs long after this call has
    // returned.
    ChoicePopup& Ask(std::string title, bool isModal = false) {
        return popups.Show<ChoicePopup>({.Title = title, .YesAction = Bind([this, title] { answers += title; })},
                                        isModal);
    }
    // The first wait outlasts the opening, since a window takes no tap until it is open. The
    // second outlasts the closing by about 0.2 seconds, so a queued window is already part of the
    // way into its own opening when this returns.
    void Answer(Popup& popup) {
        RunSeconds(0.6);
        Tap(popup.Require("YesButton"));
        RunSeconds(0.6);
    }

    const Vec2 backdrop{20, 20};
    std::string answers;
};

TEST_F(Popups, OpenWithTheirSoundAndCloseOnTheBackdropOnlyAfterTheFade) {
    Popup& popup = Ask("A");
    RunSeconds(0.4);
    // At 0.4 seconds the window is still fading in, so this tap must do nothing: 0.1 seconds later
    // the window stands open.
    Tap(backdrop);
    EXPECT_FALSE(popup.IsOpen());
    RunSeconds(0.1);
    EXPECT_TRUE(popup.IsOpen());
    Tap(popup.Require("Message"));
    EXPECT_TRUE(popup.IsOpen());
    Tap(backdrop);
    // The tap has already begun the closing. Asking again must not start a second one, which would
    // show as another "PopupDisappear" in the list below.
    popups.CloseAllActivePopups();
    // 0.35 seconds falls just short of the 0.4 second fade, so the window still counts as shown;
    // 0.2 seconds more takes it past the end.
    RunSeconds(0.35);
    EXPECT_TRUE(popups.IsAnyPopupShown());
    RunSeconds(0.2);
    EXPECT_FALSE(popups.IsAnyPopupShown());
    EXPECT_THAT(played, testing::ElementsAre("PopupAppear", "PopupDisappear"));
}

TEST_F(Popups, FadeOrSlideInHalfASecondAndOutInFourTenths) {
    // Builds the popup by hand instead of through the manager, so that the updater under test can
    // be put on its node before Init. The data has to be set before StartCommand opens the window.
    const auto check = [this]<class Updater>(auto shownShare) {
        auto& popup = Instantiate<ChoicePopup>("Popups/ChoicePopup", &canvas);
        popup.GetNode().AddComponent<Updater>();
        popup.Init(nullptr);
        popup.SetDependencies(ChoicePopupData{});
        popup.StartCommand();
        // Half of the half second in, and further down 0.2 of the 0.4 seconds out, so the shown
        // share should be near 0.5 both times.
        RunSeconds(0.25);
        EXPECT_NEAR(shownShare(popup), 0.5, 0.06);
        RunSeconds(0.3);
        EXPECT_TRUE(popup.IsOpen());
        popup.Close();
        RunSeconds(0.2);
        EXPECT_NEAR(shownShare(popup), 0.5, 0.08);
        RunSeconds(0.24);
        EXPECT_FALSE(popup.IsRunning());
    };
    // Updater appears in no parameter and cannot be deduced, which is why it is given through an
    // explicit operator() call.
    check.operator()<AlphaPopupVisibilityUpdater>([](Popup& popup) { return popup.Require<CanvasGroup>().Alpha(); });
    // The slide turned into a share: the content rests at y 0, which gives 1, and halfway in it is
    // at about -960, which gives 1 - 960 / 1920 = 0.5.
    check.operator()<SlidingPopupVisibilityUpdater>(
        [](Popup& popup) { return 1 + popup.PopupContent().AnchoredPosition().y / 1920; });
}

TEST_F(Popups, EachWaitingRequestKeepsItsDataAndASecondCloseSparesTheNext) {
    Popup& popup = Ask("A");
    Ask("B");
    Ask("C");
    // An exclusive request does not join the queue: with A showing and two more waiting it gives
    // back nothing.
    EXPECT_EQ(popups.ShowExclusive<ChoicePopup>(), nullptr);
    Answer(popup);
    // The same window object serves A, B and C in turn, so its title tells which request is now
    // being shown.
    EXPECT_EQ(RequirePart<Label>(popup.Require("Title")).Text(), "B");
    popup.Close();  // While B is still opening.
    RunSeconds(0.2);
    // Comes while the close above is still running. If it were kept for later it would shut C as
    // well, and the final answers would lack the C.
    popup.Close();
    RunSeconds(1);
    EXPECT_TRUE(popup.IsOpen());
    Answer(popup);
    EXPECT_EQ(answers, "AC");
    EXPECT_FALSE(popups.IsAnyPopupShown());
}

TEST_F(Popups, AModalOpensOnTopAndHandsTheBackdropAndTheWindowBack) {
    Popup& host = Ask("A");
    RunSeconds(0.6);
    Popup& modal = Ask("B", true);
    // A modal of the host's own type needs a second window, because the first is still in use
    // beneath it. The rest of the test means nothing if they are the same one, so it stops here.
    ASSERT_NE(&modal, &host);
    RunSeconds(0.6);
    // No edge of the window beneath shows around the one on top.
    EXPECT_FALSE(host.Require("Blocker").IsActiveSelf());
    EXPECT_EQ(host.Require<CanvasGroup>().Alpha(), 0);
    Answer(modal);
    EXPECT_TRUE(host.Require("Blocker").IsActiveSelf());
    EXPECT_EQ(host.Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(host.ModalPopup(), nullptr);
    Answer(host);
    EXPECT_EQ(answers, "BA");
}

// Modals over modals: only the window on top is seen, and each one beneath comes back when all over it have gone.
TEST_F(Popups, OnlyTheTopOfAStackOfModalsShows) {
    // Lists the types of the windows that can be seen, in the canvas's child order. A covered
    // window goes on running at alpha 0, so IsRunning alone would count it too.
    const auto shown = [this] {
        std::vector<std::string> windows;
        for (const Node* node : canvas.Children()) {
            const Popup* popup = node->GetComponent<Popup>();
            if (popup && popup->IsRunning() && node->Require<CanvasGroup>().Alpha() > 0.01f)
                windows.push_back(popup->Type());
        }
        return windows;
    };
    using testing::ElementsAre;
    Popup& host = Ask("A");
    RunSeconds(0.6);
    Popup& first = popups.Show<NoInternetPopup>({}, true);
    RunSeconds(0.6);
    Popup& second = popups.Show<GameUpdatePopup>({}, true);
    RunSeconds(0.6);
    EXPECT_THAT(shown(), ElementsAre("GameUpdatePopup"));
    // The host points at the topmost modal, not at the one that was opened on it first.
    EXPECT_EQ(host.ModalPopup(), &second);
    second.Close();
    RunSeconds(0.6);
    EXPECT_THAT(shown(), ElementsAre("NoInternetPopup"));
    EXPECT_EQ(host.ModalPopup(), &first) << "the modal still open on it";
    EXPECT_TRUE(first.Require("Blocker").IsActiveSelf());
    EXPECT_FALSE(host.Require("Blocker").IsActiveSelf());
    first.Close();
    RunSeconds(0.6);
    EXPECT_THAT(shown(), ElementsAre("ChoicePopup"));
    EXPECT_EQ(host.ModalPopup(), nullptr);

    // One beneath that closes while covered hands what it covered to the one over it.
    popups.Show<NoInternetPopup>({}, true);
    RunSeconds(0.6);
    popups.Show<GameUpdatePopup>({}, true);
    RunSeconds(0.6);
    // The two Show calls above drop their results, as first and second still name the same windows
    // when they are shown again.
    first.Close();
    RunSeconds(0.6);
    EXPECT_THAT(shown(), ElementsAre("GameUpdatePopup"));
    EXPECT_FALSE(host.Require("Blocker").IsActiveSelf());
    second.Close();
    RunSeconds(0.6);
    EXPECT_THAT(shown(), ElementsAre("ChoicePopup"));
    EXPECT_TRUE(host.Require("Blocker").IsActiveSelf());
    EXPECT_EQ(host.ModalPopup(), nullptr);
    Answer(host);
    EXPECT_EQ(answers, "A");
}

// A modal outlives the window it opened on, as the feedback a low rating asks for outlives the rating: the next window
// in the queue waits until it has closed, and never opens beneath it.
TEST_F(Popups, TheNextInTheQueueWaitsForAModalThatOutlivesItsHost) {
    Popup& host = Ask("A");
    // Queued before the modal is asked for, yet the modal opens ahead of it: modals do not wait in
    // the queue.
    Popup& next = Ask("C");
    RunSeconds(0.6);
    Popup& modal = Ask("B", true);
    RunSeconds(0.6);
    // Only the host goes. A full second is ample for the queue to have moved on, so the next
    // window is being held back by the modal.
    host.Close();
    RunSeconds(1);
    EXPECT_TRUE(modal.IsShowing());
    EXPECT_FALSE(next.IsRunning()) << "the next window opened beneath the modal";
    Answer(modal);
    RunSeconds(0.6);
    EXPECT_TRUE(next.IsShowing());
    Answer(next);
    EXPECT_EQ(answers, "BC");
}

TEST_F(Popups, AWindowClosedBeneathAnotherOpensWholeNextTime) {
    Popup& host = Ask("A");
    RunSeconds(0.6);
    Ask("B", true);
    RunSeconds(0.6);
    // Closed while covered, when its alpha is 0. The same window is used again for C and has to be
    // back at 1 by then, or C would be open but unseen.
    host.Close();
    RunSeconds(1);
    popups.CloseAllActivePopups();
    RunSeconds(1);
    Popup& again = Ask("C");
    RunSeconds(0.6);
    EXPECT_EQ(&again, &host);
    EXPECT_TRUE(again.IsOpen());
    EXPECT_EQ(again.Require<CanvasGroup>().Alpha(), 1);
}

TEST_F(Popups, EveryShowingIsReportedWithEachPressOnce) {
    // A first showing, wiped from the record, so that the counted one uses a window that has been
    // shown before. Handlers left over from the first time would push the count above four.
    Answer(Ask("A"));
    analytics.events.clear();
    Answer(Ask("B"));
    const auto& events = analytics.events;
    // Stops on a wrong count, since the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].parameters.Find("PopUpState")->ToString(), "Opened");
    EXPECT_EQ(events[1].name, "popup opened");
    EXPECT_EQ(events[2].parameters.Find("SceneName")->ToString(), "Meta");
    EXPECT_NEAR(std::get<float>(events[2].parameters.Find("PopUpDuration")->value), 1.13, 0.05);
    EXPECT_EQ(events[3].source, AnalyticsSource::Amplitude);
    EXPECT_EQ(events[3].parameters.Find("button tapped")->ToString(), "YesButton");
}

TEST_F(Popups, AnActionLeftByALastCloseActionWaitsForTheNextClosing) {
    Popup& popup = Ask("A");
    // The action opens another window and leaves a further action while the leftover actions are
    // being run. Run in the same pass, the new one would put its mark before B's answer and give
    // "A!B".
    popups.DoWhenLastPopupCloses(Bind([this] {
        Ask("B");
        popups.DoWhenLastPopupCloses(Bind([this] { answers += "!"; }));
    }));
    Answer(popup);
    Answer(popup);
    EXPECT_EQ(answers, "AB!");
}

TEST_F(Popups, TheLastCloseActionsRunAfterATypeThatWasQueuedTwice) {
    Popup& popup = Ask("A");
    Ask("B");
    // B is waiting for the window that A occupies, so A's closing is not the last one and the mark
    // has to come after both letters.
    popups.DoWhenLastPopupCloses(Bind([this] { answers += "!"; }));
    Answer(popup);
    Answer(popup);
    EXPECT_EQ(answers, "AB!");
}

TEST_F(Popups, AnAwaiterWaitsForItsOwnTypeAndThenForTheLastClosing) {
    const CommandPtr awaiter =
        StartFlow(std::make_shared<LastPopupCloseAwaiterCommand>(popups, PopupTypeOf<ChoicePopup>()));
    // A window of another type comes and goes first, and the awaiter must not take its closing for
    // the one it waits for.
    Popup& other = popups.Show<NoInternetPopup>();
    RunSeconds(0.6);
    other.Close();
    RunSeconds(0.6);
    EXPECT_FALSE(awaiter->IsComplete());
    Popup& popup = Ask("A");
    Popup& over = popups.Show<NoInternetPopup>({}, true);
    RunSeconds(0.6);
    // The awaited type has now closed, but the modal over it is still open, so the second
    // condition holds the awaiter back until that closes too.
    popup.Close();
    RunSeconds(0.6);
    EXPECT_FALSE(awaiter->IsComplete());
    over.Close();
    RunSeconds(0.6);
    EXPECT_TRUE(awaiter->IsComplete());
}

TEST_F(Popups, AFlowGoesOnWhenItsPopupIsDestroyed) {
    const CommandPtr flow = StartFlow(popups.GetShowCommand<ChoicePopup>());
    RunSeconds(0.2);
    EXPECT_TRUE(flow->IsRunning());
    // Takes the window away in the middle of its opening, without a Close. The flow must still
    // end, and the Ask below shows that the manager can open a new window afterwards.
    canvas.DestroyChildren();
    RunFrames(2);
    EXPECT_TRUE(flow->IsComplete());
    Answer(Ask("A"));
    EXPECT_EQ(answers, "A");
}

TEST_F(Popups, OneThatCannotFillItselfStaysShutWithTheErrorLoggedAndWhatWaitsGoesOn) {
    // A valid popup data type, but not the ChoicePopupData that a ChoicePopup fills itself from,
    // so its start fails.
    struct Stranger : BasePopupData {};
    const CommandPtr flow = StartFlow(popups.GetShowCommand("ChoicePopup", Stranger{}));
    Popup& popup = Ask("A");
    EXPECT_FALSE(popup.IsActiveSelf());
    RunFrames(2);
    ExpectError("Popup ChoicePopup could not start up");
    EXPECT_TRUE(flow->IsComplete());
    RunSeconds(0.6);
    EXPECT_EQ(RequirePart<Label>(popup.Require("Title")).Text(), "A");
    // One sound for two requests: the window that failed to start made none.
    EXPECT_THAT(played, testing::ElementsAre("PopupAppear"));

    // As a modal, it hands the backdrop straight back to its host.
    popups.ShowPopup("ChoicePopup", Stranger{}, true);
    RunFrames(2);
    ExpectError("Popup ChoicePopup could not start up");
    EXPECT_EQ(popup.ModalPopup(), nullptr);
    EXPECT_TRUE(popup.Require("Blocker").IsActiveSelf());
    Answer(popup);
    EXPECT_EQ(answers, "A");
    EXPECT_FALSE(popups.IsAnyPopupShown());
}

TEST_F(Popups, ClosedOnesAreReleasedAfterAMinuteUnlessPermanent) {
    struct Rules final : CommonPopupData {
        std::vector<PopupType> CommonPermanentPopups() const override { return {"ChoicePopup"}; }
    };
    // A second manager on the same canvas, with its own rules. SetData creates its permanent
    // window straight away, so it can be found below before Ask adds another.
    PopupManager keeper(sound, analytics, std::make_unique<Rules>());
    keeper.SetData(GameLocation::Meta, canvas);
    const Ref<Node> permanent = canvas.Require("ChoicePopup");
    // A Ref turns false when what it points at is destroyed; a plain reference could not be asked.
    const Ref<Popup> passing = Ask("A");
    Answer(*passing);
    // The check brackets the release instead of timing it: the window is still there after 65
    // seconds and gone within 10 more.
    RunSeconds(65);
    EXPECT_TRUE(passing);
    RunSeconds(10);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(permanent);
}

TEST_F(Popups, AreListedOnceFromTheirFirstInitialisationUntilTheyAreDestroyed) {
    using testing::Contains, testing::Not;
    Popup& shown = Ask("A");
    auto& loose = Instantiate<ChoicePopup>("Popups/ChoicePopup", &canvas);
    EXPECT_THAT(Popup::Instances(), Contains(&shown));
    EXPECT_THAT(Popup::Instances(), Not(Contains(&loose)));
    // Instantiate alone does not list a popup, Init does, and a second Init must not add it twice.
    loose.Init(nullptr);
    loose.Init(nullptr);
    EXPECT_THAT(Popup::Instances(), Contains(&loose).Times(1));
    loose.GetNode().Destroy();
    EXPECT_THAT(Popup::Instances(), Not(Contains(&loose)));
    EXPECT_THAT(Popup::Instances(), Contains(&shown));
}

// A tablet's layout holds only while the screen has room for it: a window moved to a narrower screen, as when a
// window is resized, stands as its template made it again.
TEST_F(Popups, TakeTheirWideLayoutWhereTheScreenHasRoomForItAndGiveItBack) {
    Node& frame = InstantiateText(R"({"box": {"size": [800, 1500]},
        "components": {"GrowsWithScreen": {"wide": {"width": 1360,
            "nodes": {"List": {"box": {"anchor": "stretch", "margin": [560, 0, 0, 0]}},
                      "Picture": {"box": {"size": [400, 400]}, "scale": 1.25}}}}},
        "children": [{"name": "List", "box": {"anchor": "stretch", "margin": [0, 200, 0, 260]}},
                     {"name": "Picture", "box": {"size": [300, 300]}}]})",
                                  &canvas);
    const Node& list = frame.Require("List");
    const Node& picture = frame.Require("Picture");
    // The wide screen comes twice, so the layout is also taken again after it was given back. The
    // list's height is the frame's less its top and bottom margins: 1500 - 200 - 260 = 1040 on
    // 1080x1920. On 1080x2400 the frame has grown by 480, giving 1980 - 460 = 1520. The wide
    // margins are 0 there, which leaves the full 1500.
    for (const auto& [screen, width, left, height, scale] :
         {std::tuple{Vec2i(1536, 2048), 1360.f, 560.f, 1500.f, 1.25f},
          {Vec2i(1080, 1920), 800.f, 0.f, 1040.f, 1.f},
          {Vec2i(1536, 2048), 1360.f, 560.f, 1500.f, 1.25f},
          {Vec2i(1080, 2400), 800.f, 0.f, 1520.f, 1.f}}) {
        Screen::Resize(screen);
        RunSeconds(0.1);
        RebuildLayout(canvas);
        EXPECT_EQ(frame.Size().x, width) << screen.x << "x" << screen.y;
        EXPECT_EQ(list.OffsetMin().x, left) << screen.x << "x" << screen.y;
        EXPECT_EQ(list.Size().y, height) << screen.x << "x" << screen.y;
        EXPECT_EQ(picture.LocalScale(), Vec2(scale)) << screen.x << "x" << screen.y;
        // The wide layout is the one with a scale above 1, so this expects 400 there and the
        // template's 300 elsewhere.
        EXPECT_EQ(picture.Size().x, 300 + 100 * (scale > 1)) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace Tidewater
