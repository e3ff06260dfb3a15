/*
 * Checks what units and related board widgets look like over time: scale, position, draw order,
 * visible marks and the clip being played. The tests act through drags, HUD setters or direct
 * animation calls, run the simulation for a chosen stretch and then sample the nodes. The
 * stretches matter, since many checks aim at a moment inside an animation, while others wait until
 * it has settled. Several tests sample frame by frame to catch an extreme that a single look would
 * miss.
 */
#include "board/engine/art/item_view_assets_manager.h"
#include "board/engine/board_fixture.h"
#include "board/engine/packages/box_animations.h"
#include "board/engine/views/decreasing_progress_image.h"
#include "board/engine/views/keystone_market_button.h"
#include "board/engine/views/plain_unit_view_items.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/run_list.h"
#include "platform/text/label.h"

namespace Tidewater {
namespace {

using enum UnitType;
using UnitViews = BoardFixture;

TEST_F(UnitViews, EveryAnimationLeavesThePictureAtRestAlsoWhenTheUnitIsReusedHalfway) {
    using Item = KeystoneUnitAnimationsItem;
    DefineGenerator({.DropsPerRecharge = 2});
    // The index of an entry is what a failure message reports. The last entry needs a lambda
    // because PlayRemoveAnimation returns a command that does nothing here until it is started.
    const std::vector<std::function<void(Item&)>> animations{
        &Item::OnMergeCompleted,
        &Item::PlayGeneratingAnimation,
        &Item::PlayBreakingAnimation,
        &Item::PlaySpeedUpAnimation,
        &Item::PlayUndoAnimation,
        &Item::PlayTouchAnimation,
        &Item::PlayBubbleBlowAnimation,
        &Item::PlayTimeSkipAnimation,
        [](Item& item) { item.PlayRemoveAnimation()->StartCommand(); },
    };
    KeystoneUnit& unit = Place(kMiddle, Toolbox);
    // Taken once and read after every Rebuild, so this relies on a rebuilt unit keeping its nodes.
    const Node& picture = unit.Require("Picture");
    for (size_t i = 0; i < animations.size(); ++i) {
        for (const bool isReused : {false, true}) {
            SCOPED_TRACE(Format("animation {0}, reused {1}", i, isReused));
            animations[i](unit.Animations());
            // 4.3 seconds let an animation run out, while 0.2 cuts it off partway. After the cut,
            // Rebuild alone must restore the rest state, as no time runs before the checks. One
            // unit goes through all rounds, so anything left over would also spoil later ones.
            RunSeconds(isReused ? 0.2 : 4.3);
            if (isReused) Rebuild(unit, 0);
            EXPECT_EQ(picture.LocalScale(), Vec2(1));
            EXPECT_NEAR(picture.LocalPosition().y, 0, 1e-4);
            for (const char* effect : {"Bubble", "Portal", "Breaking", "SpeedUp"}) EXPECT_FALSE(Shows(unit, effect));
            EXPECT_TRUE(unit.IsAvailableToHint());
        }
    }
}

// A bubble wobbles within its own column: it never reaches over a neighbour beside it or, in the last column, over the
// board's rim. Up and down it floats with the picture in it.
TEST_F(UnitViews, ABubbleKeepsToItsColumnThroughItsWobble) {
    const MergeableStorableDataPtr record = Record(kRight, Wood);
    record->BubbleLocalData = BubbleLocalData(true);
    const KeystoneUnit& unit = Place(record);
    const Figure& bubble = unit.Require<Figure>("Bubble");
    const float centre = Where(kRight).x;
    // Half the distance between neighbouring cell centres is how far the bubble may reach to
    // either side.
    const float half = (Where(kRight).x - Where(kMiddle).x) / 2;
    RunSeconds(0.2);
    // Stops the test here if the bubble is not showing, since measuring an inactive figure would
    // prove nothing.
    ASSERT_TRUE(bubble.IsActiveAndEnabled());
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The bounds are taken to world space anew each frame, so scaling and sideways movement
        // both count. Sixty samples cover 2.6 seconds of the wobble.
        const Rect box = bubble.GetNode().LocalToWorld().Apply(bubble.LocalBounds());
        widest = std::max({widest, box.max.x - centre, centre - box.min.x});
        RunSeconds(2.6 / 60);
    }
    EXPECT_LE(widest, half);
}

TEST_F(UnitViews, AnIdleLoopStoppedByADragLeavesNoFlowRunning) {
    Place(kMiddle, EnergyChest);
    Place(kLeft, Wood);
    RunSeconds(1);
    // The baseline is taken with the chest already idling. Since the final count must match
    // exactly, even one flow left behind by the six drags would show.
    const size_t running = RunList::Count();
    // The chest rocks until it is lifted, and starts again when it lands; a short drag also cuts the lift short.
    for (const double seconds : {0.5, 0.05, 0.5, 0.05, 0.5, 0.05}) {
        Hold(kMiddle, Where(kFar));
        RunSeconds(seconds);
        Release();
        RunSeconds(0.5);
    }
    Drag(kLeft, kFar);
    RunSeconds(1);
    EXPECT_EQ(RunList::Count(), running);
}

TEST_F(UnitViews, AHintPulsesUntilItIsStoppedAndShutsOutTheTouchBounce) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    const Node& picture = unit.Require("Picture");
    unit.Animations().PlayHintAnimation(true);
    unit.Animations().PlayTouchAnimation();
    // Three rounds of 1.6 seconds plus one more second: the pulse is looked at inside its fourth
    // round, which also shows that it repeats. The touch bounce asked for above must not have
    // disturbed it.
    RunSeconds(1.6 * 3 + 1);
    EXPECT_NEAR(picture.LocalScale().x, 1.5f, 0.03f);
    unit.Animations().StopHintAnimation();
    unit.Animations().PlayTouchAnimation();
    // With the hint stopped the same call takes effect, and a tenth of a second in the picture has
    // grown to about 1.2.
    RunSeconds(0.1);
    EXPECT_NEAR(picture.LocalScale().x, 1.2f, 0.02f);
}

TEST_F(UnitViews, TilesAlternateAndLowerOrDraggedUnitsAreNearer) {
    const auto tile = [this](int cell) { return Cell(cell).Require<SpriteRenderer>("Tile").GetSprite(); };
    EXPECT_NE(tile(kMiddle), tile(kUp));
    // Direct neighbours differ and diagonal ones match, as on a chessboard.
    EXPECT_EQ(tile(kMiddle), tile(kUpRight));

    const Node& upper = Place(kUp, Wood).GetNode();
    const Node& lower = Place(kMiddle, Tools).GetNode();
    RunSeconds(0.3);
    // A smaller z is nearer to the viewer. At rest the lower cell wins, and holding the upper unit
    // reverses that.
    EXPECT_LT(lower.Position().z, upper.Position().z);
    Hold(kUp, Where(kFar));
    RunSeconds(0.3);
    EXPECT_GT(lower.Position().z, upper.Position().z);
}

// A board of numbered pictures is clutter: the level is written on the selected unit alone, and never on a closed box.
TEST_F(UnitViews, OnlyTheSelectedUnitWearsItsLevel) {
    KeystoneUnit& wood = Place(kMiddle, Wood, 1);
    KeystoneUnit& tools = Place(kLeft, Tools);
    const MergeableStorableDataPtr boxed = Record(kRight, Wood);
    boxed->IsInBox = true;
    KeystoneUnit& box = Place(boxed);
    RunSeconds(0.1);
    for (const KeystoneUnit* unit : {&wood, &tools, &box}) EXPECT_FALSE(Shows(*unit, "Level"));

    wood.ViewItem().SetAsTarget(true);
    EXPECT_TRUE(Shows(wood, "Level"));
    // Levels count from zero in the data but from one on the label, so a unit placed at level 1
    // reads "2".
    EXPECT_EQ(wood.Require<Label>("Level").Text(), "2");
    // Selecting one unit does not deselect another in this test, so the old target is cleared by
    // hand.
    wood.ViewItem().SetAsTarget(false);
    tools.ViewItem().SetAsTarget(true);
    EXPECT_FALSE(Shows(wood, "Level"));
    EXPECT_TRUE(Shows(tools, "Level"));
    box.ViewItem().SetAsTarget(true);
    EXPECT_FALSE(Shows(box, "Level"));
    // The box was selected while closed and is not selected again, so the unit has to remember it
    // and show the level as soon as the box is gone.
    box.TryRemoveBox();
    EXPECT_TRUE(Shows(box, "Level"));
}

TEST_F(UnitViews, ADragLiftsTheUnitAndRingsOnlyAPartner) {
    const KeystoneUnit& dragged = Place(kMiddle, Wood);
    Place(kRight, Tools);
    const KeystoneUnit& partner = Place(kLeft, Wood);
    RunSeconds(0.1);
    // At rest a unit must not reach into the next cell, or equal neighbours would wait to merge and ignore taps.
    EXPECT_FALSE(partner.ReadyToMerge);

    Hold(kMiddle, Where(kRight));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(dragged.Require("Idle").LocalScale().x, 1.5f);
    // Tools lies under the finger but cannot merge with Wood, so its cell stays dark.
    EXPECT_FALSE(Shows(Cell(kRight), "Highlight"));
    MoveFinger(Where(kLeft));
    RunSeconds(0.35);
    EXPECT_TRUE(Shows(Cell(kLeft), "Highlight"));
    // The ring must have settled at its full size by now, not merely have become visible.
    EXPECT_FLOAT_EQ(Cell(kLeft).Require("Highlight").LocalScale().x, 1);
    MoveFinger(Where(kFar));
    RunSeconds(0.35);
    EXPECT_FALSE(Shows(Cell(kLeft), "Highlight"));
}

TEST_F(UnitViews, APlainCellSlidesThePartnersApartAndBack) {
    const KeystoneUnit& dragged = Place(kMiddle, Wood);
    KeystoneUnit& resident = Place(kRight, Wood);
    // The cell's own collider is switched off so that the bare MergeFrame placed on the same spot
    // is what the dragged unit touches. That frame gets its resident by hand, as no cell fills it
    // in.
    Cell(kRight).Require<Collider>().SetEnabled(false);
    auto& plain =
        InstantiateText(R"({"components": {"Collider": {"size": [1, 1]}, "MergeFrame": {}}})").Require<MergeFrame>();
    plain.GetNode().SetPosition(Where(kRight));
    plain.Unit = resident;

    Hold(kMiddle, Where(kRight));
    RunSeconds(0.2);
    // The partners move by the same amount in opposite directions, the dragged one to the right
    // and the resident to the left.
    EXPECT_FLOAT_EQ(dragged.View().LocalPosition().x, resident.PositionDeviation());
    EXPECT_FLOAT_EQ(resident.View().LocalPosition().x, -resident.PositionDeviation());
    // The first move only frees the unit from its partner.
    MoveFinger(Where(kUp));
    MoveFinger(Where(kFar));
    RunSeconds(0.3);
    // dragged is const and resident is not. as_const gives both pointers one type, without which
    // the braced list would not compile.
    for (const KeystoneUnit* unit : {&dragged, &std::as_const(resident)}) {
        EXPECT_EQ(unit->View().LocalPosition().x, 0);
        EXPECT_EQ(unit->View().LocalScale(), Vec2(1));
    }
}

TEST_F(UnitViews, AnUnlockTradesTheBadgeForTheRingAndHidesOtherBadges) {
    Define(BlueChest).LockData = {.Cost = 1, .Duration = 1};
    KeystoneUnit& chest = Place(kMiddle, BlueChest);
    const KeystoneUnit& other = Place(kFar, BlueChest);
    chest.TryUnlock();
    isAnyUnlocking->Set(true);
    // A moment inside the trade: the other chest's badge is already gone, while this one's is
    // still shrinking and below half size. Half a second later it is hidden and the ring stands at
    // full scale.
    RunSeconds(0.15);
    EXPECT_FALSE(Shows(other, "Notification"));
    EXPECT_TRUE(Shows(chest, "Notification"));
    EXPECT_LT(chest.Require("Notification").LocalScale().x, 0.5f);
    RunSeconds(0.5);
    EXPECT_FALSE(Shows(chest, "Notification"));
    EXPECT_EQ(chest.Require("RechargeTimer/Ring").LocalScale(), Vec2(1));
    // The lock lasts one minute, so 61 seconds finish it. The ring goes and the other chest gets
    // its badge back without the test touching isAnyUnlocking again.
    Pass(61);
    EXPECT_FALSE(Shows(chest, "RechargeTimer/Ring"));
    EXPECT_TRUE(Shows(other, "Notification"));
}

// Each tick follows its own task, but a unit that several want shows one of them whole, never two half over each other:
// the to-do list's in front, then the daily task's, then the event's.
TEST_F(UnitViews, AUnitThatSeveralTasksWantWearsOneTick) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    KeystoneUnitHud& hud = unit.VisualContainer().UnitHud();
    struct Case {
        bool toDo, daily, plainEvent;
        const char* front;
    };
    // The cases run on the same unit, so the marks also have to pass correctly from one state to
    // the next. In the third case, for example, the to-do tick leaves and the daily one takes the
    // front.
    for (const auto [toDo, daily, plainEvent, front] : {Case{true, true, true, "ToDoCheckmark"},
                                                        {true, true, false, "ToDoCheckmark"},
                                                        {false, true, true, "DailyCheckmark"},
                                                        {true, false, true, "ToDoCheckmark"}}) {
        hud.SetToDoCheckmarkIconView(toDo);
        hud.SetDailyCheckmarkIconView(daily);
        hud.SetPlainEventCheckmarkIconView(plainEvent);
        RunSeconds(0.5);
        const Node& shown = unit.Require(front);
        for (const char* mark : {"ToDoCheckmark", "DailyCheckmark", "PlainEventCheckmark"}) {
            const Node& other = unit.Require(mark);
            // The front tick is not compared with itself, and a hidden tick cannot show through,
            // so both are skipped.
            if (&other == &shown || !other.IsActiveInHierarchy()) continue;
            // An equal rectangle and a lower sibling index mean the front tick is drawn over the
            // other and covers it exactly.
            EXPECT_EQ(other.WorldRect(), shown.WorldRect()) << mark << " beside " << front;
            EXPECT_LT(other.SiblingIndex(), shown.SiblingIndex()) << mark << " over " << front;
        }
    }
}

TEST_F(UnitViews, ATickThatComesInBehindAShownOneDoesNotRingIt) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    KeystoneUnitHud& hud = unit.VisualContainer().UnitHud();
    hud.SetToDoCheckmarkIconView(true);
    RunSeconds(0.5);
    const Rect front = unit.Require("ToDoCheckmark").WorldRect();
    hud.SetDailyCheckmarkIconView(true);
    hud.SetPlainEventCheckmarkIconView(true);
    // The check comes before the step, so the very first look is taken before any time has run.
    // The ticks behind must have their full size at once, because one that popped in would stick
    // out around the front tick.
    for (int frame = 0; frame < 30; ++frame) {
        for (const char* behind : {"DailyCheckmark", "PlainEventCheckmark"})
            EXPECT_EQ(unit.Require(behind).WorldRect(), front) << behind << " at frame " << frame;
        RunSeconds(1.0 / 60);
    }
    // Alone, a tick still pops in.
    hud.SetToDoCheckmarkIconView(false);
    // Switched off and on again once the to-do tick has gone, so that it makes a fresh entrance at
    // the front.
    hud.SetDailyCheckmarkIconView(false);
    hud.SetDailyCheckmarkIconView(true);
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunSeconds(1.0 / 60);
        widest = std::max(widest, unit.Require("DailyCheckmark").WorldRect().Width());
    }
    // The pop overshoots: at some frame the tick must be wider than a settled one, whose width
    // comes from the to-do tick measured earlier.
    EXPECT_GT(widest, front.Width());
}

TEST_F(UnitViews, AWordRisesForHalfASecondAndFades) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    haptics.ShowHapticFeedback(HapticFeedbackType::Recharging, unit);
    RunSeconds(0.55);
    const auto words = unit.GetNode().GetComponentsInChildren<HapticFeedbackItem>();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_FLOAT_EQ(words[0]->GetNode().LocalPosition().y, 100);
    RunSeconds(0.15);
    // The item is still reachable after the fade, so at this point it is switched off and not yet
    // destroyed.
    EXPECT_FALSE(words[0]->GetNode().IsActiveSelf());
}

TEST_F(UnitViews, APetPlaysEatsAndGoesBackToIdling) {
    UnitAssetsManager assets(1, "Board/Pet", "Board/Pet", "idle");
    auto& pet = Instantiate<UnitViewItemWithPuppet>("Board/PetView");
    // Runs the time first and then reads the clip, so the waits add up: each check starts from the
    // moment the previous one ended.
    const auto clipAfter = [&](double seconds) {
        RunSeconds(seconds);
        return pet.Skeleton().CurrentClip();
    };
    pet.Init(None, 0, assets, false, false);
    EXPECT_EQ(clipAfter(1.5), "idle");
    pet.SetIsDecorOnBoard(true);
    EXPECT_EQ(clipAfter(0.5), "idle_toy_play");
    EXPECT_EQ(clipAfter(2), "idle_toy");

    pet.IsHungry = true;
    pet.StartFeedAnimation();
    // The callback handed over here leads on from eating: the loop plays at 0.7 seconds, and
    // "action" has taken over 1.2 seconds later.
    pet.AddFeedAnimation(pet.Bind(&UnitViewItemWithPuppet::StartFeedCompleteAnimation));
    EXPECT_EQ(clipAfter(0.7), "cat_eating_loop");
    EXPECT_GT(pet.GetPlatePosition().x, 0);
    EXPECT_EQ(clipAfter(1.2), "action");

    // The asset stays held while the pet has just been using it and is let go at some point within
    // the next minute.
    EXPECT_TRUE(assets.IsAssetHeld(0));
    RunSeconds(60);
    EXPECT_FALSE(assets.IsAssetHeld(0));
}

TEST_F(UnitViews, ThePlainSpriteAndTheCoinKeepHopping) {
    const ItemViewAssetsManager assets(1, "Board/Pet");
    auto& view = Instantiate<UnitViewItemWithSprite>("Board/BobbingView");
    view.Init(assets, None, 0);
    // Read before any time runs, so this is the height the bob starts from.
    const float rest = view.Require("View").LocalPosition().y;

    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& coin = Instantiate<GainCoinAnimation>("Board/GainCoin", &canvas);
    int hops = 0;
    coin.StartAnimation(Bind([&] { ++hops; }));

    // Longer than the longest round, so that the bob has had to start again.
    RunSeconds(10.1);
    float highest = rest;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        highest = std::max(highest, view.Require("View").LocalPosition().y);
    }
    // A range is used because the bob and the hops need not take the same time each round. The
    // hops are counted over the first 10.1 seconds and the 600 frames together.
    EXPECT_THAT(highest - rest, testing::AllOf(testing::Ge(0.2f), testing::Le(0.6f)));
    EXPECT_THAT(hops, testing::AllOf(testing::Ge(4), testing::Le(10)));
    coin.StopAnimation();
    // Cleared after the stop, so a single further hop in the next 6 seconds fails the test.
    hops = 0;
    RunSeconds(6);
    EXPECT_EQ(hops, 0);
}

TEST_F(UnitViews, TheMarketButtonBuysOnlyWhatTheBalanceCovers) {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& button = Instantiate<KeystoneMarketButton>("Board/MarketButton", &canvas);
    UpdatingValue<Currency> balance;
    int bought = 0;
    button.Init(sounds, art, balance, Bind([] { return Currency(50); }), Bind([&] { ++bought; }));
    button.SetData(Wood, 1);
    // The price is 50, so 49 coins buy nothing and exactly 50 are enough. The second number is the
    // running total of purchases, not the purchases of that round.
    for (const auto [coins, boughtAfter] : {std::pair(49, 0), {50, 1}}) {
        balance.Set(coins);
        RunSeconds(1);
        const Vec2 point = ScreenRect(button.Require("Default")).Center();
        Input::FingerDown(0, point);
        Input::FingerUp(0, point);
        RunFrames(3);
        EXPECT_EQ(bought, boughtAfter) << coins << " coins";
    }
}

TEST_F(UnitViews, TheProgressBarEasesAndItsTipFollows) {
    Node& node = InstantiateText(R"({
        "components": {"DecreasingProgressImage": {}, "DecreasingProgressImageTipController": {}},
        "children": [{"name": "Fill", "box": {"size": [200, 20]}, "components": {"Image": {}},
                      "children": [{"name": "Tip"}]}]})");
    auto& bar = node.Require<DecreasingProgressImage>();
    bar.UpdateState(1, true);
    // The first call jumps straight to full, this one eases towards one half.
    bar.UpdateState(0.5f, false);
    RunSeconds(1);
    // After a second the bar has covered 0.32 of the 0.5 it has to fall. The tip sits at the end
    // of the fill, measured from the middle of the 200 wide box: 0.68 * 200 - 100 = 36.
    EXPECT_NEAR(bar.FillRatio(), 0.68f, 0.01f);
    EXPECT_NEAR(node.Require("Tip").LocalPosition().x, 36, 2);
}

}  // namespace
}  // namespace Tidewater
