// The board's controls, the small widgets and the effects, each built from its template.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/market/combined_market_manager.h"
#include "hud/board/drop_box_button.h"
#include "hud/board/keystone_hud.h"
#include "hud/board/unit_delete_panel.h"
#include "hud/board/unit_queue_button.h"
#include "hud/effects/decor_animation.h"
#include "hud/effects/effect_factory.h"
#include "hud/effects/house_cleaning.h"
#include "hud/effects/ornaments.h"
#include "hud/popups/notice_popups.h"
#include "hud/screen/hud_button_animation_data.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/custom_dropdown_item.h"
#include "hud/widgets/default_currency_button.h"
#include "hud/widgets/short_form.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "services/social/account_popups.h"
#include "services/social/social_controller.h"
#include "ui/ui_test.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/screen_fade_item.h"

namespace Tidewater {

namespace {

// A queue in memory, first in, first out. It ignores the names it is given, and a test sets
// isBoardFull to make it refuse to give up a unit.
struct Queue final : IUnitsQueueManager {
    const ISafeAction<>& OnUnitGenerate() const override { return never; }
    const ISafeAction<>& OnUnitAdded() const override { return added; }
    void AddUnit(UnitType type, int level, const std::string& = {}) override {
        // Levels come in counted from 0 and are stored counted from 1: AddUnit(Wood, 2) stores 3,
        // and the test below still expects the sprite of level 2.
        units.emplace_back(type, level + 1, 1);
        // Raised after the unit is stored, so that a listener that asks for the first unit or the
        // count finds it.
        added.Invoke();
    }
    std::optional<ElementItemCountingServerData> GetFirstUnit(const std::string&) override {
        return units.empty() ? std::nullopt : std::optional(units.front());
    }
    void GenerateUnitFromQueue(const std::string&) override {
        // Neither outcome raises an event, so after a press the button has to look at the queue
        // again by itself.
        if (!units.empty() && !isBoardFull) units.erase(units.begin());
    }
    int GetUnitsCount(const std::string&) override { return static_cast<int>(units.size()); }

    std::vector<ElementItemCountingServerData> units;
    SafeAction<> added, never;
    bool isBoardFull = false;
};

// A button on an empty queue, with its full width known, so that a test can tell a finished
// entrance from one under way.
class QueueButton : public UiTest {
protected:
    // The members are built before this body runs, so fullWidth is measured on the fresh template,
    // before Init hides the button for its empty queue. Moving the measurement after Init could
    // take a hidden button's width for the full one.
    QueueButton() { button.Init(queue, art, {}); }
    float Width() const { return button.Require<LayoutElement>().PreferredSize().x; }
    // Exact comparisons on purpose: an animation that stops just short of its end leaves the
    // button not whole.
    bool IsWhole() const {
        return button.IsActiveSelf() && button.GetNode().LocalScale().x == 1 && Width() == fullWidth;
    }

    Queue queue;
    ElementViewAssetsManager art;
    UnitQueueButton& button = Instantiate<UnitQueueButton>("Hud/UnitQueueButton", &canvas);
    float fullWidth = Width();
};

TEST_F(QueueButton, ComesAndGoesWithItsQueue) {
    EXPECT_FALSE(button.IsActiveSelf());
    queue.AddUnit(UnitType::Wood, 2);
    // The two waits bracket the entrance: unfinished at 0.45 seconds, finished by 0.65.
    RunSeconds(0.45);
    EXPECT_FALSE(IsWhole());
    RunSeconds(0.2);
    EXPECT_TRUE(IsWhole());
    // A single unit shows no number; the counter is read further down, when two units wait.
    EXPECT_FALSE(button.Require("Counter").IsActiveSelf());

    queue.AddUnit(UnitType::Lamp, 0);
    // A press on a full board must change nothing, so the Wood unit stays in front and the counter
    // still says 2.
    queue.isBoardFull = true;
    button.OnButtonPressed();
    EXPECT_EQ(button.Require<Image>("Unit").GetSprite(), art.GetSprite(UnitType::Wood, 2));
    EXPECT_EQ(button.Require<Label>("Counter/Label").Text(), "2");

    queue.isBoardFull = false;
    // With room again the same press takes the Wood unit, and the Lamp behind it moves to the
    // front.
    button.OnButtonPressed();
    EXPECT_EQ(button.Require<Image>("Unit").GetSprite(), art.GetSprite(UnitType::Lamp, 0));
    // This press empties the queue. Leaving is bracketed like the entrance: still active after
    // 0.45 seconds, inactive by 0.65.
    button.OnButtonPressed();
    RunSeconds(0.45);
    EXPECT_TRUE(button.IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(QueueButton, AUnitQueuedWhileItLeavesBringsItBackWhole) {
    queue.AddUnit(UnitType::Wood, 0);
    RunSeconds(1);
    button.OnButtonPressed();
    // Leaving takes more than 0.45 seconds, as the test above shows, so 0.2 catches the button in
    // the middle of it.
    RunSeconds(0.2);
    queue.AddUnit(UnitType::Wood, 0);
    // No frame runs between the adding and this check, so the button must be restored at once, not
    // animated back.
    EXPECT_TRUE(IsWhole());
    // Long enough for the interrupted exit to have ended. If it were still running, it would hide
    // the button again here.
    RunSeconds(1);
    EXPECT_TRUE(IsWhole());
}

using HudWidgets = UiTest;

TEST_F(HudWidgets, ANewHintHandReplacesTheOldOneAndItsCallback) {
    const Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    HintHud& hints = Instantiate<KeystoneHud>("Hud/KeystoneHud").HintHud();
    std::string calls;
    // This callback must never run: the second call takes over the hand before a frame has passed,
    // and calls ends as "second" alone.
    hints.ShowHand({0, 0}, 1, Bind([&] { calls += "first"; }));
    hints.ShowHand({2, -3}, 2, Bind([&] { calls += "second"; }));
    // At 1.5 seconds the 1 given to the first hint has passed and the 2 given to the second has
    // not, so a hand that kept the first timing would be gone already.
    RunSeconds(1.5);
    const Node& hand = hints.Require("HintHand");
    EXPECT_TRUE(hand.IsActiveSelf());
    // The hint is given in world coordinates and the hand lives on the screen, so the camera has
    // to translate before the two can be compared.
    EXPECT_NEAR(ScreenPosition(hand).y, camera.WorldToScreen({2, -3}).y, 0.1);
    RunSeconds(1);
    EXPECT_FALSE(hand.IsActiveSelf());
    EXPECT_EQ(calls, "second");
}

TEST_F(HudWidgets, TheBoxButtonDropsOneBoxForEachPressHoweverLong) {
    auto& box = Instantiate<DropBoxButton>("Hud/DropBoxButton", &canvas);
    int boxes = 0;
    box.Init(sound, Bind([&] { ++boxes; }), {}, {});
    for (int press = 1; press <= 4; ++press) {
        // Each press lasts half a second. The count runs on over the loop, so a box dropped again
        // during a hold would already make it 2 at press 1.
        Drag(Middle(box.GetNode()), {0, 0}, 0.5);
        EXPECT_EQ(boxes, press);
    }
}

TEST_F(HudWidgets, TheDeletePanelSwapsItsBasketForThePrice) {
    auto& panel = Instantiate<UnitDeletePanel>("Hud/UnitDeletePanel", &canvas);
    panel.Init();
    // Gives the panel time to settle after Init, before anything is shown on it.
    RunSeconds(0.5);
    panel.ShowPanel();
    panel.ShowPrice(12);
    // A second price while one is already shown is passed over: the label must still begin with "+
    // 12 ".
    panel.ShowPrice(99);
    RunSeconds(0.5);
    EXPECT_FALSE(panel.BasketImage().IsActiveSelf());
    EXPECT_TRUE(panel.Require<Label>("Price").Text().starts_with("+ 12 "));
    // Going back must undo both halves of the swap, the basket returning and the price going
    // inactive.
    panel.ShowBasket();
    RunSeconds(0.5);
    EXPECT_TRUE(panel.BasketImage().IsActiveSelf());
    EXPECT_FALSE(panel.Require("Price").IsActiveSelf());
}

TEST_F(HudWidgets, TheBarCountsToItsTargetAndNeverBelowZero) {
    auto& bar = Instantiate<ProgressBar>("Hud/ProgressBar", &canvas);
    // One bar serves both targets, so the second pass starts from 0.5 and counts down. The target
    // of -1 must stop at 0, in the label and in the fill alike.
    for (const auto& [target, text] : {std::pair{0.5f, "50.00%"}, {-1.f, "00.00%"}}) {
        bar.TargetProgressPercent = target;
        StartFlow(bar.GetFillProgressCommand(0.2f));
        // Longer than the 0.2 seconds of the command, so the end value is read and not one on the
        // way.
        RunSeconds(0.3);
        EXPECT_EQ(bar.Require<Label>("Label").Text(), text);
        EXPECT_EQ(bar.Require<Image>("Fill").FillAmount(), std::max(target, 0.f));
    }
}

TEST_F(HudWidgets, ABalanceOffersTheShopOnlyOnceItIsOpen) {
    // Holds real currency data but raises no event when an amount changes, so the button has to
    // learn the new balance from the data itself.
    struct Wallet final : ICurrenciesManager {
        const CurrenciesData& Data() const override { return data; }
        void UpdateCurrency(CurrencyType type, Currency amount, const std::string&, CurrencyChangeReasonType) override {
            // The amount is a difference, not a new balance: it is added to the value that is
            // there.
            data.GetCurrencyDataItemLocal(type).Currency = data.GetCurrencyDataItem(type).Currency.Value() + amount;
        }
        const ISafeAction<CurrencyType, Currency>& OnCurrencyChangeWithIAPReason() const override { return never; }
        void AddCurrentBalanceParams(AnalyticsParameters&) const override {}
        CurrenciesData data;
        SafeAction<CurrencyType, Currency> never;
    } wallet;
    // Only the open state matters to this test; the calls that would show a popup do nothing.
    struct Shop final : ICombinedMarketManager {
        const IUpdatingValue<bool>& IsFeatureActive() const override { return isOpen; }
        void ShowCombinedMarketPopup(std::optional<CombinedPopupType>, bool, bool) override {}
        void SetValidPanels(std::vector<CombinedPopupType>) override {}
        UpdatingValue<bool> isOpen;
    } shop;

    auto& coins = Instantiate<DefaultCurrencyButton>("Hud/CurrencyButton", &canvas);
    int presses = 0;
    coins.Init(wallet, shop, CurrencyType::SoftCurrency, Bind([&presses] { ++presses; }));
    EXPECT_FALSE(coins.Require("Plus").IsActiveSelf());
    // The plus must appear as the value changes, with no frame in between.
    shop.isOpen = true;
    EXPECT_TRUE(coins.Require("Plus").IsActiveSelf());
    wallet.UpdateCurrency(CurrencyType::SoftCurrency, 25, {}, {});
    // Time for the shown number to arrive. The balance starts at 100, so adding 25 gives 125 both
    // in the label and in the value behind it.
    RunSeconds(1);
    EXPECT_EQ(coins.Require<Label>("Count").Text(), "125");
    EXPECT_EQ(coins.DataValue(), Currency(125));
    Tap(coins.InnerButton().GetNode());
    EXPECT_EQ(presses, 1);
}

TEST_F(HudWidgets, ADropdownReportsTheEntryThatIsTapped) {
    auto& dropdown = Instantiate<CustomDropdownItem>("Hud/Dropdown", &canvas);
    std::string chosen;
    dropdown.Init({"Ebb", "Flood"}, Bind([&](std::string name) { chosen = name; }));
    // Sets the current entry before the list is opened, so that the tap on "Flood" is a real
    // change.
    dropdown.SetDropdownItems("Ebb");
    Tap(dropdown.Require("Box"));
    // The entries stand in the order given to Init, so index 1 is "Flood".
    Tap(*dropdown.Require("Entries").Children().at(1));
    EXPECT_EQ(chosen, "Flood");
    EXPECT_EQ(dropdown.Require<Label>("Box/Label").Text(), "Flood");
    EXPECT_FALSE(dropdown.Require("List").IsActiveSelf());
    // Choosing must not rebuild the list with entries left over: there are still two.
    EXPECT_EQ(dropdown.Require("Entries").Children().size(), 2u);
}

TEST_F(HudWidgets, TheScreenFadesInFullyAndOutFromTheColourAskedFor) {
    auto& fade = Instantiate("Hud/Hud").Require<ScreenFadeItem>("ScreenFade");
    const auto& image = fade.Require<Image>("FadeImage");
    // The alpha of 0.5 is not where showing ends: the fade runs on to full cover, with the red
    // kept.
    StartFlow(fade.GetShowCommand({1, 0, 0, 0.5f}, false));
    RunSeconds(1.1);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    StartFlow(fade.GetHideCommand());
    // Hiding starts from the alpha that was asked for, not from the full cover reached above. No
    // frame has run yet, so the command must set it as it starts.
    EXPECT_EQ(image.Alpha(), 0.5f);
    RunSeconds(1.1);
    EXPECT_FALSE(image.IsActiveSelf());
}

TEST_F(HudWidgets, AnEffectGoesBackToItsPool) {
    auto& factory = Node::Create("Effects").AddComponent<EffectFactory>();
    factory.Init();
    // A Ref can be asked whether its effect is still there, which a plain reference could not tell
    // once the effect has gone back.
    const Ref effect(factory.GetUnit(Node::Create("Target")));
    // The waits put the end of the effect between 2.9 and 3.1 seconds. After it the Ref is empty
    // and the pool counts one free unit.
    RunSeconds(2.9);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
    EXPECT_EQ(factory.FreeCount(), 1);
}

TEST_F(HudWidgets, TheSweepFindsTheLitterOnItsWay) {
    Node& sweep = Instantiate("Effects/CleanSweep").Require("Sweep");
    // The litter is built from an inline template with just a collider and a trash item, placed at
    // (6, 5) for the sweep to pass over.
    Node& litter =
        InstantiateText(R"({"position": [6, 5], "components": {"Collider": {"radius": 1}, "TrashItem": {}}})");
    // The detector gets its callback before the animation starts, so that litter met early in the
    // sweep is reported too. The callback deactivates what it is handed, which is how the test
    // sees that it was found.
    sweep.Require<DirtDetector>().Init(Unowned([](TrashItemBase& trash) { trash.Deactivate(); }));
    bool isDone = false;
    sweep.Require<CleanFinalEffectTarget>().StartAnimation(Bind([&] { isDone = true; }));
    RunSeconds(2);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(litter.IsActiveSelf());
}

TEST_F(HudWidgets, OrnamentsKeepMovingUntilTheyAreStopped) {
    Node& button = AddBox("Button", canvas, {100, 100}, {0, 0});
    HudButtonAnimationData wiggle(button);
    wiggle.Play();
    Node& spotlight = Instantiate("Effects/Spotlight", &canvas);
    auto& kitchen = Instantiate<UnlockKitchenButtonAnimation>("Effects/KitchenButton", &canvas);
    kitchen.Play(true);
    // Watches a node for up to 40 steps of 0.05 seconds, 2 seconds in all. One late sample would
    // not do: a swinging node may rest, or pass its starting angle just then, and seem still.
    const auto turns = [this](const Node& node) {
        const float before = node.LocalRotation();
        bool hasTurned = false;
        for (int i = 0; i < 40; ++i) {
            RunSeconds(0.05);
            hasTurned |= node.LocalRotation() != before;
        }
        return hasTurned;
    };
    // Far longer than one swing, so an ornament that plays only a few times would be at rest by
    // the checks below.
    RunSeconds(20);
    EXPECT_TRUE(turns(button));
    EXPECT_TRUE(turns(spotlight));

    // Each is stopped by its own means: the wiggle is killed, the spotlight deactivated, the
    // kitchen button told to stop.
    wiggle.Kill();
    spotlight.SetActive(false);
    kitchen.Play(false);
    EXPECT_FALSE(turns(button));
    EXPECT_FALSE(turns(spotlight));
    // Killing the wiggle must also put the button back upright and at full scale, not leave it at
    // the angle of the moment.
    EXPECT_EQ(button.LocalRotation(), 0);
    EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(HudWidgets, ShuttersOpenBeforeTheirActionAndADroppedDecorLandsInItsPlace) {
    auto& window = Instantiate<WindowUnlockAnimation>("Effects/WindowUnlock", &canvas);
    int opened = 0;
    window.UnlockAnimation(Bind([&] { ++opened; }));
    Node& decor =
        InstantiateText(R"({"position": [1, 3], "components": {"SpriteRenderer": {"sprite": "Icons/Gift"}}})");
    // Runs alongside the shutters, so the waits below serve both animations.
    StartFlow(Instantiate<DecorAnimation>("Effects/DecorDrop").StartAnimation(decor.Require<SpriteRenderer>()));
    // Early on, the shutters' action must not have run yet, and the decor must be above its own
    // height of 3, on its way down.
    RunSeconds(0.1);
    EXPECT_EQ(opened, 0);
    EXPECT_GT(decor.LocalPosition().y, 3);
    RunSeconds(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(window.IsActiveSelf());
    // The place it lands in is the position it had before the drop, with no turn left over.
    EXPECT_FLOAT_EQ(decor.LocalPosition().y, 3);
    EXPECT_EQ(decor.LocalRotation(), 0);
}

TEST_F(HudWidgets, TheWheelsArrowFlicksAsASegmentLeavesIt) {
    Node& arrow = Instantiate("Effects/WheelArrow", &canvas);
    Node& segment = InstantiateText(
        R"({"position": [0, -60], "components": {"Collider": {"radius": 10}, "WheelOfFortuneFrame": {}}})", &canvas);
    // The segment starts in reach of the arrow, and this wait lets the contact be noticed. Moved
    // away at once, it would have nothing to leave.
    RunSeconds(0.1);
    // The collider has a radius of 10, so 200 to the side is well clear, and the flick comes from
    // the leaving.
    segment.SetLocalPosition(Vec2(-200, -60));
    RunSeconds(0.1);
    // Remainder brings the angle into -180 to 180, so the check holds whether the rotation is kept
    // as 320 or as -40: both read as -40, below -30.
    EXPECT_LT(std::remainder(arrow.LocalRotation(), 360.f), -30);
    RunSeconds(0.2);
    EXPECT_EQ(arrow.LocalRotation(), 0);
}

using NoticePopups = UiTest;

TEST_F(NoticePopups, OnlyAShareThatSucceedsRewardsAndCloses) {
    // Keeps the callback in place of answering, so that the test decides when a share ends and
    // how.
    struct ShareSheet final : Object, ISocialController {
        void ShareImage(const std::string&, Fn<void(bool)> result, const std::string&) override { answer = result; }
        void ShareInviteFriends(Fn<void(bool)> result) override { answer = result; }
        void Share(const std::string&, Fn<void(bool)> result, const std::string&) override { answer = result; }
        Fn<void(bool)> answer;
    } sheet;
    int rewards = 0;
    const Fn<void(Node&)> reward = Bind([&](Node&) { ++rewards; });
    const auto share = [&](Popup& popup) {
        // The failed share comes first: it must leave the popup open for the second try, which
        // succeeds and closes it.
        for (const bool isShared : {false, true}) {
            RunSeconds(1);
            Tap(popup.Require("ShareButton"));
            // Takes the callback out before calling it, so that the second pass depends on a new
            // tap having handed over another one.
            std::exchange(sheet.answer, {})(isShared);
            RunSeconds(1);
            EXPECT_EQ(popups.IsAnyPopupShown(), !isShared);
        }
    };
    share(popups.Show<InviteFriendsPopup>({.SocialController = sheet, .RewardAction = reward}));
    share(popups.Show<CameraPopup>(
        {.SocialController = sheet, .ScreenshotTexture = Sprite::Named("UI/Sea"), .OnShareSuccess = reward}));
    // Two popups, each with one failed and one successful share: a reward for a failure would make
    // this more than 2.
    EXPECT_EQ(rewards, 2);
}

TEST_F(NoticePopups, AShortfallLeadsToTheShopUnlessThatIsOpenAlready) {
    // Outside the market the popup names the shortfall of 37 and its button opens the shop;
    // inside, it does neither, and the tap only closes it.
    for (const bool isInMarket : {false, true}) {
        bool isShopOpened = false;
        auto& popup = popups.Show<MissingResourcesPopup>({.CurrencyType = CurrencyType::SoftCurrency,
                                                          .OpenMarketAction = Bind([&] { isShopOpened = true; }),
                                                          .IsInMarket = isInMarket,
                                                          .ValueDifference = 37});
        RunSeconds(1);
        EXPECT_FALSE(popup.Require("HardCurrencyDescription").IsActiveSelf());
        EXPECT_EQ(Contains(popup.Require<Label>("SoftCurrencyDescription").Text(), "37"), !isInMarket);
        // The two buttons share one place.
        Tap(popup.Require("Buttons"));
        RunSeconds(1);
        // The flag is fresh for each pass, so an opening from the first cannot hide a wrong one in
        // the second.
        EXPECT_EQ(isShopOpened, !isInMarket);
        EXPECT_FALSE(popups.IsAnyPopupShown());
    }
}

TEST_F(NoticePopups, OnlyTheSellButtonSells) {
    // Each button gets a popup and a counter of its own. All three must close the popup, and only
    // the last may raise the count.
    for (const auto& [button, sales] : {std::pair{"CancelButton", 0}, {"CloseButton", 0}, {"SellButton", 1}}) {
        int sold = 0;
        auto& popup = popups.Show<SellConfirmationPopup>({.SellAction = Bind([&] { ++sold; })});
        RunSeconds(1);
        Tap(popup.Require(button));
        RunSeconds(1);
        EXPECT_EQ(sold, sales) << button;
        EXPECT_FALSE(popups.IsAnyPopupShown());
    }
}

TEST_F(NoticePopups, TheLoaderClosesItselfOnlyOnItsOwnTimer) {
    // Closed by hand after 1 second, while its timer of 3 still has 2 to go.
    Popup& first = popups.Show<LoaderPopup>({.SecondsBeforeClosing = 3});
    RunSeconds(1);
    first.Close();
    RunSeconds(1);
    popups.Show<LoaderPopup>({.SecondsBeforeClosing = 4});
    // Now 5 seconds from the start: the first timer would have run out at 3, with the second
    // loader already up. The loader must survive that, as its own 4 seconds began at 2.
    RunSeconds(3);
    EXPECT_TRUE(popups.IsAnyPopupShown());
    // At 7 seconds the second timer, due at 6, has closed it.
    RunSeconds(2);
    EXPECT_FALSE(popups.IsAnyPopupShown());
}

using CurrencyFlight = UiTest;

TEST_F(CurrencyFlight, ThreeToThirtyParticlesLandOnTheButtonAndAreGone) {
    auto& hud = Instantiate<HudManager>("Hud/Hud");
    Node& origin = AddBox("Pack", canvas, {100, 100}, {-200, -600});
    const Node& icon = hud.Require("HardCurrencyButton/Icon");
    // The amount sets the number of particles, held between 3 and 30: 500 gives 30, 10 gives 10
    // and 1 gives 3. An amount of 0 is a case of its own and gives the full 30.
    for (const auto& [amount, count] : {std::pair{500, 30u}, {10, 10u}, {1, 3u}, {0, 30u}}) {
        hud.PrepareFlowAnimation(FlowAnimationType::HardCurrency, hud.FlowAnimationCanvas(), amount, 0.5f)(origin);
        // Late enough for all to have arrived and early enough that none is gone, so both the
        // count and the landing place can be read.
        RunSeconds(1.4);
        auto& burst = *hud.FlowAnimationCanvas().GetComponentInChildren<ParticleSystem>();
        EXPECT_EQ(burst.Particles().size(), count) << amount;
        for (const Particle& particle : burst.Particles()) {
            EXPECT_TRUE(ScreenRect(icon).Contains(burst.WorldPosition(particle)));
        }
        // Half a second later the burst must have removed itself, so that the next amount starts
        // with an empty canvas.
        RunSeconds(0.5);
        EXPECT_TRUE(hud.FlowAnimationCanvas().Children().empty());
    }
    // A type with no animation is refused in the preparing, before there is a function to run.
    EXPECT_THROW(hud.PrepareFlowAnimation(static_cast<FlowAnimationType>(2), canvas, 1, 0), std::out_of_range);
}

// A live feature's button in its short form keeps every part of it inside its smaller box, badges leaning over its
// corners, and comes back to its full form exactly as it was.
TEST_F(HudWidgets, ALiveButtonsShortFormHoldsItsPartsAndGivesBackItsFullForm) {
    for (const char* name : {"Hud/BattlePass/ProgressPanel", "Events/PlainEventButton", "Events/ShortEventPanel"}) {
        SCOPED_TRACE(name);
        ShortForm& form = Instantiate<ShortForm>(name, &canvas);
        Node& root = form.GetNode();
        // Collects the active nodes below the root with their boxes, passing over a hidden node
        // together with all beneath it. The inner function is a std::function because it has to
        // call itself.
        const auto parts = [&root] {
            std::vector<std::pair<const Node*, Rect>> boxes;
            const std::function<void(const Node&)> add = [&](const Node& node) {
                for (const Node* child : node.Children()) {
                    if (!child->IsActiveSelf()) continue;
                    boxes.emplace_back(child, child->WorldRect());
                    add(*child);
                }
            };
            add(root);
            return boxes;
        };
        // Taken before the first change, as this is what the full form is measured against at the
        // end.
        const auto full = parts();
        form.SetShort(true);
        EXPECT_TRUE(form.IsShort());
        EXPECT_EQ(root.Size(), form.ShortSize());
        const Rect box = root.WorldRect();
        for (const auto& [part, rect] : parts()) {
            // A badge, its direct children and a notification may lean over the edge, so they are
            // left out.
            const bool leans = part->Name() == "Badge" || part->Name() == "Notification" ||
                               (part->Parent() && part->Parent()->Name() == "Badge");
            // Only nodes with an image or a label are measured; a plain container may be larger
            // than the box without anything showing.
            if (leans || !(part->GetComponent<Image>() || part->GetComponent<Label>())) continue;
            const Rect inside = rect.Intersection(box);
            // Compares areas and leaves a thousandth for rounding: a part of 100 by 50 must have
            // at least 4995 of its 5000 inside.
            EXPECT_GE(inside.Width() * inside.Height(), 0.999f * rect.Width() * rect.Height()) << part->Path();
        }
        form.SetShort(false);
        // Goes through the nodes recorded at first, not those active now, so a part that did not
        // return to its place is still checked. The distances of both corners are summed, so a
        // shift and a change of size both show.
        for (const auto& [part, rect] : full) {
            EXPECT_NEAR(glm::distance(part->WorldRect().min, rect.min) + glm::distance(part->WorldRect().max, rect.max),
                        0, 0.01f)
                << part->Path();
        }
        // Clears the canvas for the next template. The node pointers gathered in this pass end
        // with it.
        root.Destroy();
    }
}

}  // namespace

}  // namespace Tidewater
