/*
 * Swipes and waits its way through the scrolling widgets and checks where their content comes to
 * rest. The paging tests build a carousel or a row of three pages, drag from the middle of the
 * screen, let the motion settle and ask which page now stands there. The others place or drag
 * content directly and compare its position, or the alpha of its fade bands, with values worked
 * out from the sizes.
 */
#include "platform/render/camera.h"
#include "support/touch_test.h"
#include "ui/scrolling/custom_scroll_manager.h"
#include "ui/scrolling/fixed_item_scroll_view.h"
#include "ui/scrolling/items_scroll_container.h"
#include "ui/scrolling/pan_drag.h"
#include "ui/scrolling/scroll_fade.h"

namespace Tidewater {
namespace {

class Scrolling : public TouchTest {
protected:
    // Builds three panels 720 wide, each tied to a dot of its own. With `turnSeconds` at 0 the
    // carousel stays where a swipe leaves it; otherwise it also turns by itself.
    void MakeCarousel(float turnSeconds) {
        carousel = &Instantiate<ItemsScrollContainer>("Ui/Carousel", &canvas);
        std::vector<Ref<ScrollItem>> panels;
        for (int i = 0; i < 3; ++i) {
            panels.emplace_back(AddBox("Panel", canvas, {720, 400}).AddComponent<ScrollItem>());
            panels[i]->Init(i, Instantiate<ScrollItemButton>("Ui/CarouselDot", &carousel->ButtonsContainer()));
        }
        carousel->Init(panels, turnSeconds);
        RunFrames();
    }
    // The content is centred in the view and the pages stand 800 apart, the view's width, so the
    // page with index 1 is in the middle before any swipe.
    Node& MakePages() {
        Node& view = AddBox("View", canvas, {800, 400});
        Node& content = AddBox("Content", view, {2400, 400});
        for (const float x : {-800, 0, 800}) AddBox("Page", content, {700, 400}, {x, 0});
        return view;
    }
    // The index of the child of "Content" that stands in the middle, or -1.
    int Shown() const {
        // A page has to be within one pixel of the middle, so one that is still sliding or has
        // stopped between two places gives -1.
        for (const Node* page : canvas.Require("Content").Children()) {
            if (page->IsActiveSelf() && std::abs(Middle(*page).x - center.x) < 1) return page->SiblingIndex();
        }
        return -1;
    }
    // A negative distance drags to the left and so brings on the page with the next higher index.
    // The second of waiting lets the content settle before it is looked for.
    int Swipe(float pixels) {
        Drag(center, {pixels, 0});
        RunSeconds(1);
        return Shown();
    }

    const Vec2 center{540, 960};
    ItemsScrollContainer* carousel = nullptr;
};

TEST_F(Scrolling, ACarouselTurnsOnAQuarterPanelAndNeverToAHiddenOne) {
    MakeCarousel(0);
    // A quarter of 720 is 180: 170 falls short and the panel springs back, 210 is enough to turn.
    EXPECT_EQ(Swipe(-170), 0);
    EXPECT_EQ(Swipe(-210), 1);
    carousel->Items()[2]->CheckOfferPanel(true);
    EXPECT_EQ(Swipe(-400), 1);
    EXPECT_EQ(Swipe(400), 0);
}

TEST_F(Scrolling, ACarouselTurnsOnTheSixthTickAndWraps) {
    MakeCarousel(5);
    carousel->Items()[1]->CheckOfferPanel(true);
    RunSeconds(4.8);
    EXPECT_EQ(Shown(), 0);
    // The first turn falls between 4.8 and 5.8 seconds and passes over the hidden panel 1. By 12
    // seconds the carousel has gone on from panel 2, the last, to panel 0.
    RunSeconds(1);
    EXPECT_EQ(Shown(), 2);
    RunSeconds(6.2);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Scrolling, ASnappingListMovesOnAfterAShortDrag) {
    MakePages().AddComponent<FixedItemScrollView>().SetHorizontal(true);
    RunFrames(2);
    // A drag of 100, an eighth of the distance between pages, is enough to move on.
    EXPECT_EQ(Swipe(-100), 2);
    EXPECT_EQ(Swipe(100), 1);
}

TEST_F(Scrolling, PagesAreSwipedOneAtATime) {
    auto& pages = MakePages().AddComponent<CustomScrollManager>();
    pages.Init({});
    EXPECT_EQ(Swipe(150), 0);
    // 70 is too short to turn the page, while 150 turns it by one.
    EXPECT_EQ(Swipe(-70), 0);
    EXPECT_EQ(Swipe(-150), 1);
    EXPECT_EQ(pages.CurrentItemIndex(), 1);
}

TEST_F(Scrolling, APannedPictureNeverUncoversItsEdge) {
    Node::Create("Camera").AddComponent<Camera>();
    auto& picture = Node::Create("Picture").AddComponent<PanDrag>();
    picture.ZoomOutToFillScreen();
    Drag(center, {200, 200});
    // A hundred pixels make one world unit, so the drag is worth 2 to the right; its upward part
    // is dropped.
    EXPECT_NEAR(glm::length(picture.GetNode().Position() - Vec3(2, 0, 0)), 0, 1e-3);
    Drag(center, {500, 0});
    // From 2, a drag of 5 more would reach 7, but the picture stops where its edge meets the
    // view's: half its width, 9.6, less half the view's, 5.4, gives 4.2.
    EXPECT_NEAR(picture.GetNode().Position().x, 9.6f - 5.4f, 1e-3);
}

// A list fades out at an edge beyond which it goes on, fully while more than the band's depth (96) lies there, and not
// at all once its end is in view; a list that fits shows no band.
TEST_F(Scrolling, AListFadesOutAtTheEdgesBeyondWhichItGoesOn) {
    struct Case {
        float length, scrolled, start, end;
    };
    // A list of 1600 in a view of 400 scrolls by 1200 at most. With 48 left beyond an edge, half
    // of the band's depth, that band stands at half alpha.
    for (const auto [length, scrolled, start, end] :
         {Case{300, 0, 0, 0}, {1600, 0, 0, 1}, {1600, 48, 0.5f, 1}, {1600, 1200 - 48, 1, 0.5f}, {1600, 1200, 1, 0}}) {
        Node& view = AddBox("List", canvas, {600, 400});
        Node& content = AddBox("Content", view, {600, length});
        // Hung from the view's top, the content has an anchored height equal to the distance
        // scrolled.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        view.AddComponent<ScrollView>();
        auto& fade = view.AddComponent<ScrollFade>();
        content.SetAnchoredPosition({0, scrolled});
        RunFrames(2);
        EXPECT_NEAR(fade.StartBand().Alpha(), start, 0.01f) << length << " scrolled by " << scrolled;
        EXPECT_NEAR(fade.EndBand().Alpha(), end, 0.01f) << length << " scrolled by " << scrolled;
        view.Destroy();
    }
}

TEST_F(Scrolling, ARowFadesOutAtItsRightWhileItGoesOnThere) {
    Node& view = AddBox("Row", canvas, {600, 200});
    // With its left ends aligned, the row has nothing hidden on the left and 900 on the right, far
    // more than a band's depth.
    Node& content = AddBox("Content", view, {1500, 200});
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    view.AddComponent<ScrollView>().SetHorizontal(true);
    view.GetComponent<ScrollView>()->SetVertical(false);
    auto& fade = view.AddComponent<ScrollFade>();
    RunFrames(2);
    EXPECT_EQ(fade.StartBand().Alpha(), 0);
    EXPECT_EQ(fade.EndBand().Alpha(), 1);
    EXPECT_EQ(fade.EndBand().GetSprite().Name(), "UI/FadeRight");
    // The band stands at the row's right end, over its whole height.
    const Rect band = ScreenRect(fade.EndBand().GetNode()), row = ScreenRect(view);
    EXPECT_NEAR(band.max.x, row.max.x, 0.5f);
    EXPECT_NEAR(band.Height(), row.Height(), 0.5f);
}

}  // namespace
}  // namespace Tidewater
