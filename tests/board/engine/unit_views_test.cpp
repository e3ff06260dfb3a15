#include "board/engine/board_fixture.h"
#include "board/engine/views/decreasing_progress_image.h"
#include "board/engine/views/keystone_market_button.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"

namespace Tidewater {
namespace {

using enum UnitType;
using UnitViews = BoardFixture;

TEST_F(UnitViews, EveryAnimationLeavesThePictureAtRestAlsoWhenTheUnitIsReusedHalfway) {
    using Item = KeystoneUnitAnimationsItem;
    DefineGenerator({.DropsPerRecharge = 2});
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
    const Node& picture = unit.Require("Picture");
    for (size_t i = 0; i < animations.size(); ++i) {
        for (const bool isReused : {false, true}) {
            SCOPED_TRACE(Format("animation {0}, reused {1}", i, isReused));
            animations[i](unit.Animations());
            RunSeconds(isReused ? 0.2 : 4.3);
            if (isReused) Rebuild(unit, 0);
            EXPECT_EQ(picture.LocalScale(), Vec2(1));
            EXPECT_NEAR(picture.LocalPosition().y, 0, 1e-4);
            for (const char* effect : {"Bubble", "Portal", "Breaking", "SpeedUp"}) EXPECT_FALSE(Shows(unit, effect));
            EXPECT_TRUE(unit.IsAvailableToHint());
        }
    }
}

TEST_F(UnitViews, AHintPulsesUntilItIsStoppedAndShutsOutTheTouchBounce) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    const Node& picture = unit.Require("Picture");
    unit.Animations().PlayHintAnimation(true);
    unit.Animations().PlayTouchAnimation();
    RunSeconds(1.6 * 3 + 1);
    EXPECT_NEAR(picture.LocalScale().x, 1.5f, 0.03f);
    unit.Animations().StopHintAnimation();
    unit.Animations().PlayTouchAnimation();
    RunSeconds(0.1);
    EXPECT_NEAR(picture.LocalScale().x, 1.2f, 0.02f);
}

TEST_F(UnitViews, TilesAlternateAndLowerOrDraggedUnitsAreNearer) {
    const auto tile = [this](int cell) { return Cell(cell).Require<SpriteRenderer>("Tile").GetSprite(); };
    EXPECT_NE(tile(kMiddle), tile(kUp));
    EXPECT_EQ(tile(kMiddle), tile(kUpRight));

    const Node& upper = Place(kUp, Wood).GetNode();
    const Node& lower = Place(kMiddle, Tools).GetNode();
    RunSeconds(0.3);
    EXPECT_LT(lower.Position().z, upper.Position().z);
    Hold(kUp, Where(kFar));
    RunSeconds(0.3);
    EXPECT_GT(lower.Position().z, upper.Position().z);
}

TEST_F(UnitViews, TheMarketButtonBuysOnlyWhatTheBalanceCovers) {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& button = Instantiate<KeystoneMarketButton>("Board/MarketButton", &canvas);
    UpdatingValue<Currency> balance;
    int bought = 0;
    button.Init(sounds, art, balance, Bind([] { return Currency(50); }), Bind([&] { ++bought; }));
    button.SetData(Wood, 1);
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
    bar.UpdateState(0.5f, false);
    RunSeconds(1);
    EXPECT_NEAR(bar.FillRatio(), 0.68f, 0.01f);
    EXPECT_NEAR(node.Require("Tip").LocalPosition().x, 36, 2);
}

}  // namespace
}  // namespace Tidewater
