// The HUD in the running game.
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/element_info/unit_info_description_util.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/progress_bar_item.h"
#include "events/permanent/permanent_event_manager.h"
#include "events/plain/plain_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/board/keystone_hud.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/effects/flying_whales.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/short_form.h"
#include "locations/location_change_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "offers/shop/flash_sale_data.h"
#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "startup/composition/managers.h"
#include "story/actions/manual_start_storylines_manager.h"
#include "story/actions/storyline_data.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_data.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "tasks/todo/to_do_list_items.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/scrolling/scroll_fade.h"

namespace Tidewater {

namespace {

class HudInGame : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
    }

    bool Shows(std::string_view node) const { return Game().scene.Require(node).IsActiveInHierarchy(); }
    std::string Text(std::string_view node) const { return Game().hud->Require<Label>(node).Text(); }
    void Travel(std::string_view button, GameLocation to) {
        ASSERT_TRUE(Shows(button)) << button;
        driver.Settle();
        driver.Tap(button);
        ASSERT_TRUE(driver.WaitUntil([this, to] { return Game().hud->GameLocation() == to; }));
        driver.Wait(3);
    }
};

TEST_F(HudInGame, TheTopPanelFollowsBalancesEnergyAndTheNetwork) {
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 25);
    for (const auto& [change, count, hasTimer] : {std::tuple{-1, "99", true}, {1, "100", false}, {50, "150", false}}) {
        Game().energyData->ChangeEnergyCount(change);
        driver.Wait(1);
        EXPECT_EQ(Text("Energy/Count"), count);
        EXPECT_EQ(Game().hud->Require("Energy/Timer").IsActiveSelf(), hasTimer) << count;
    }
    EXPECT_EQ(Text("SoftCurrencyButton/Count"), "125");
    EXPECT_EQ(Text("HardCurrencyButton/Count"), "100");
    // There is no shop yet: a balance neither plays at being a button nor looks switched off.
    for (const char* balance : {"SoftCurrencyButton", "HardCurrencyButton"}) {
        EXPECT_FALSE(Game().hud->Require<Button>(std::string(balance) + "/Pill").CanInteract()) << balance;
        EXPECT_FALSE(Shows(std::string("Hud/Scaled/Safe/TopPanel/Counters/") + balance + "/Plus")) << balance;
        const auto* group = Game().hud->Require(std::string(balance) + "/Pill").GetComponent<CanvasGroup>();
        EXPECT_TRUE(!group || !group->IsGrey()) << balance;
    }

    // Through the refill of one unit and the start of the next countdown, the pill never stands empty.
    Game().energyData->ChangeEnergyCount(-53);
    const std::string before = Text("Energy/Count");
    int emptyFrames = 0;
    for (int step = 0; step < 1500; ++step) {
        driver.Wait(0.1);
        if (Game().hud->Require("Energy/Timer").IsActiveSelf() && Text("Energy/Timer/Label").empty()) ++emptyFrames;
    }
    EXPECT_NE(Text("Energy/Count"), before) << "no unit came back";
    EXPECT_EQ(emptyFrames, 0);

    for (const bool isOnline : {false, true}) {
        Device::SetReachable(isOnline);
        EXPECT_TRUE(driver.WaitUntil([this, isOnline] { return Shows("ConnectionLostIcon") != isOnline; }));
    }
}

TEST_F(HudInGame, TheWayHomeOpensWithTaskFiveAndAHintHidesTheInfoBanner) {
    Travel("PlayButton", GameLocation::MergeCoreGame);
    EXPECT_FALSE(Shows("MetaPanel"));
    auto& boardHud = *Game().scene.GetComponentInChildren<KeystoneWorldHud>();
    EXPECT_FALSE(boardHud.BackButton().IsActiveSelf());
    EXPECT_TRUE(Shows("ElementInfoBannerBottom"));
    EXPECT_FALSE(Shows("ElementInfoBannerTop"));
    // Until then a locked slot holds the button's place, and the banner keeps to its own.
    const auto slotShown = [this](const char* slot) { return Shows(std::string("BottomRow/") + slot); };
    const Rect banner = ScreenRect(Game().scene.Require("ElementInfoBannerBottom"));
    EXPECT_TRUE(slotShown("BackSlot"));
    EXPECT_LE(banner.max.x, ScreenRect(Game().scene.Require("BottomRow/BackSlot")).min.x);
    EXPECT_NE(slotShown("InventorySlot"), Shows("InventoryButton/InnerButton"));

    HintHud& hints = *Game().scene.GetComponentInChildren<HintHud>();
    hints.ShowHintBanner("Merge_1", "01", TutorialHintBannerPosition::Top);
    driver.Wait(1);
    EXPECT_FALSE(Shows("ElementInfoBannerBottom"));
    EXPECT_FALSE(slotShown("BackSlot") || slotShown("InventorySlot")) << "the hint stands in for the whole bar";
    hints.HideHintBanner();
    EXPECT_TRUE(Shows("ElementInfoBannerBottom"));
    EXPECT_TRUE(slotShown("BackSlot"));

    Game().todoListData->AddCompletedId("5");
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::Meta));
    driver.Wait(5);
    Travel("PlayButton", GameLocation::MergeCoreGame);
    EXPECT_FALSE(slotShown("BackSlot"));
    EXPECT_EQ(ScreenRect(Game().scene.Require("ElementInfoBannerBottom")).max.x, banner.max.x);
    // A hint at the bottom takes the banner's place in the row, clear of the way home and of the board above.
    HintHud& boardHints = *Game().scene.GetComponentInChildren<HintHud>();
    for (const Vec2i size : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        Screen::Resize(size);
        driver.Wait(0.5);
        boardHints.ShowHintBanner("Sell", "01", TutorialHintBannerPosition::Bottom);
        driver.Wait(1);
        const Rect hint = ScreenRect(boardHints.HintBanner().GetNode());
        const Rect row = ScreenRect(Game().scene.Require("BottomRow"));
        EXPECT_FALSE(hint.Overlaps(ScreenRect(Game().scene.Require("BottomRow/BackButton"))));
        EXPECT_GE(hint.min.x, row.min.x);
        EXPECT_GE(hint.min.y, row.min.y - 1);
        EXPECT_LE(hint.max.y, row.max.y + 1);
        boardHints.HideHintBanner();
    }
    Screen::Resize({1080, 1920});
    driver.Wait(0.5);
    Travel("BottomRow/BackButton", GameLocation::Meta);
}

TEST_F(HudInGame, AVisitToTheBuildingLeavesNoSecondListenerBehind) {
    EXPECT_FALSE(Shows("RoomEnterButton"));
    Game().todoListData->AddCompletedId("44");
    Game().hud->InitMetaPanel(GameLocation::Meta);
    Travel("RoomEnterButton", GameLocation::Building);
    EXPECT_TRUE(Shows("RoomPanel"));
    EXPECT_FALSE(Shows("RoomEnterButton"));
    Travel("BackToGardenButton", GameLocation::Meta);
    EXPECT_FALSE(Shows("RoomPanel"));

    // One preview is one request to hide the HUD, which one release ends.
    IHudVisibilityManager& visibility = Game().hud->HudVisibilityManager();
    Game().decorSceneState->SetDecorPreviewSceneState(true);
    driver.Wait(1);
    EXPECT_TRUE(visibility.IsBlocked().Value());
    EXPECT_TRUE(Shows("PreviewDisableButton"));
    visibility.Decrease("Test")->StartCommand();
    EXPECT_FALSE(visibility.IsBlocked().Value());
}

TEST_F(HudInGame, OnAWideScreenTheButtonsBelowStayUnderTheTopPanel) {
    Game().todoListData->AddCompletedId("44");
    Game().hud->InitMetaPanel(GameLocation::Meta);
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(720, 960), Vec2i(1200, 1200)}) {
        Screen::Resize(screen);
        driver.Wait(0.5);
        const Rect top = ScreenRect(Game().hud->Require("TopPanel"));
        for (const char* button : {"PlayButton", "RoomEnterButton"}) {
            const Rect rect = ScreenRect(Game().hud->Require(button));
            EXPECT_TRUE(rect.min.x >= top.min.x && rect.max.x <= top.max.x)
                << button << " at " << screen.x << "x" << screen.y;
        }
    }
}

// The side columns stand in a panel as wide as a phone's; on a wider screen they have further to go to leave it.
TEST_F(HudInGame, AHiddenHudLeavesNoSideButtonOnTheScreenOfAnyShape) {
    IHudVisibilityManager& visibility = Game().hud->HudVisibilityManager();
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        driver.Wait(0.5);
        StartFlow(visibility.Increase("Test"));
        driver.Wait(1);
        const Rect left = ScreenRect(Game().hud->Require("MetaLeft"));
        const Rect right = ScreenRect(Game().hud->Require("MetaRight"));
        EXPECT_LE(left.max.x, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_GE(right.min.x, screen.x - 0.5f) << screen.x << "x" << screen.y;
        StartFlow(visibility.Decrease("Test"));
        driver.Wait(1);
        EXPECT_GT(ScreenRect(Game().hud->Require("MetaLeft")).max.x, 0) << "back at " << screen.x << "x" << screen.y;
    }
}

// A countdown or a badge may reach past its button and its column, towards the middle of the screen: it leaves the
// screen with them.
TEST_F(HudInGame, AHiddenHudTakesAlongWhatItsSideButtonsDrawPastTheirColumns) {
    IHudVisibilityManager& visibility = Game().hud->HudVisibilityManager();
    std::vector<Node*> strays;
    for (const auto& [column, inwards] : {std::pair{"MetaLeft", 1.f}, {"MetaRight", -1.f}}) {
        Node& holder = Node::Create("Holder", &Game().hud->Require(column));
        holder.SetSize({100, 100});
        Node& stray = Node::Create("Countdown", &holder);
        stray.SetSize({120, 60});
        stray.SetAnchoredPosition({inwards * 220, 0});
        stray.AddComponent<Image>();
        strays.push_back(&stray);
    }
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        driver.Wait(0.5);
        ASSERT_GT(ScreenRect(*strays[0]).max.x, 0) << "the left one is in sight at rest";
        StartFlow(visibility.Increase("Test"));
        driver.Wait(1);
        EXPECT_LE(ScreenRect(*strays[0]).max.x, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_GE(ScreenRect(*strays[1]).min.x, screen.x - 0.5f) << screen.x << "x" << screen.y;
        StartFlow(visibility.Decrease("Test"));
        driver.Wait(1);
        EXPECT_LT(ScreenRect(*strays[1]).min.x, screen.x) << "back at " << screen.x << "x" << screen.y;
    }
}

// What the garden's HUD leaves clear for the stars over the decors: none of its buttons, countdowns included, stands in
// it, whether the HUD is in sight or slid away for a story.
TEST_F(HudInGame, TheAreaTheHudLeavesClearHoldsNoneOfItsButtons) {
    IHudVisibilityManager& visibility = Game().hud->HudVisibilityManager();
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        driver.Wait(1);
        SCOPED_TRACE(Format("{0}x{1}", screen.x, screen.y));
        const Rect clear = visibility.ClearArea();
        EXPECT_GT(clear.Width(), screen.x * 0.4f);
        EXPECT_GT(clear.Height(), screen.y * 0.4f);
        std::vector<const Node*> buttons{&Game().hud->Require("TopPanel"),
                                         &Game().hud->Require("DayProgressContainer/Track"),
                                         &Game().hud->Require("PlayButton")};
        for (const char* column : {"MetaLeft", "MetaRight"}) {
            for (const Node* button : Game().hud->Require(column).Children()) {
                if (button->IsActiveInHierarchy()) buttons.push_back(button);
            }
        }
        ASSERT_GE(buttons.size(), 4u) << "no side button is shown";
        for (const Node* button : buttons) {
            std::vector<const Node*> drawn{button};
            if (const Node* timer = button->Find("Timer"); timer && timer->IsActiveInHierarchy())
                drawn.push_back(timer);
            for (const Node* part : drawn) {
                const Rect overlap = ScreenRect(*part).Intersection(clear);
                EXPECT_TRUE(overlap.IsEmpty() || overlap.Width() < 0.5f || overlap.Height() < 0.5f)
                    << part->Name() << " of " << button->Name()
                    << " stands in the clear area: " << ScreenRect(*part).min.y << " to " << ScreenRect(*part).max.y
                    << ", clear " << clear.min.y << " to " << clear.max.y;
            }
        }
        StartFlow(visibility.Increase("Test"));
        driver.Wait(1);
        const Rect hidden = visibility.ClearArea();
        EXPECT_NEAR(hidden.min.x, clear.min.x, 1);
        EXPECT_NEAR(hidden.max.x, clear.max.x, 1);
        EXPECT_NEAR(hidden.min.y, clear.min.y, 1);
        EXPECT_NEAR(hidden.max.y, clear.max.y, 1);
        StartFlow(visibility.Decrease("Test"));
        driver.Wait(1);
    }
}

// However many digits a balance has, its number keeps clear of the pill's "+", readable, with the book's
// button beside the pills too, at every shape.
TEST_F(HudInGame, ABalanceOfManyDigitsKeepsClearOfItsPillsButtons) {
    Node& counters = Game().hud->Require("TopPanel/Counters");
    counters.Require("ElementCollectionButton").SetActive(true);
    for (const char* plus :
         {"SoftCurrencyButton/Pill/Row/Plus", "HardCurrencyButton/Pill/Row/Plus", "Energy/EnergyButton/Row/Plus"})
        counters.Require(plus).SetActive(true);
    Game().energyData->ChangeEnergyCount(899);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        // From the 100 of each that a game starts with.
        for (const auto& [balance, added] : {std::pair{"1108", 1008}, {"9999", 8891}, {"88.8K", 78889}}) {
            for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
                Game().currencies->UpdateCurrency(type, added);
            }
            driver.Wait(2);
            ASSERT_EQ(counters.Require<Label>("SoftCurrencyButton/Pill/Row/Count").Text(), balance);
            for (const char* pill : {"SoftCurrencyButton/Pill", "HardCurrencyButton/Pill", "Energy/EnergyButton"}) {
                SCOPED_TRACE(Format("{0} of {1} at {2}x{3}", pill, balance, screen.x, screen.y));
                const std::string row = std::string(pill) + "/Row/";
                Node& plus = counters.Require(row + "Plus");
                const auto& count = counters.Require<Label>(row + "Count");
                const Rect text =
                    WorldToScreenFor(count.GetNode()).Apply(count.GetNode().LocalToWorld().Apply(count.LocalBounds()));
                const Rect button = ScreenRect(plus);
                // A gap as wide as a thin stroke of the figures at the least.
                EXPECT_GE(button.min.x - text.max.x, 6 * Canvas::ScaleFactor()) << count.Text() << " runs into the +";
                EXPECT_GE(count.ShownFontSize(), 28) << count.Text();
            }
        }
        for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
            Game().currencies->UpdateCurrency(type, -88788);
        }
    }
}

// On a wide screen the counters keep a counter's width and spread out along the row, from its left end to its right.
TEST_F(HudInGame, TheCountersKeepTheirWidthAndSpreadOutOnAWideScreen) {
    Node& counters = Game().hud->Require("TopPanel/Counters");
    for (const bool hasBook : {false, true}) {
        counters.Require("ElementCollectionButton").SetActive(hasBook);
        for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
            Screen::Resize(screen);
            driver.Wait(0.2);
            SCOPED_TRACE(Format("{0}x{1}{2}", screen.x, screen.y, hasBook ? " with the book" : ""));
            const float unit = Canvas::ScaleFactor();
            for (const char* pill : {"Energy", "SoftCurrencyButton", "HardCurrencyButton"}) {
                EXPECT_LE(ScreenRect(counters.Require(pill)).Width(), 300 * unit + 0.5f) << pill;
                EXPECT_NEAR(ScreenRect(counters.Require(pill)).Width(), ScreenRect(counters.Require("Energy")).Width(),
                            0.5f)
                    << pill;
            }
            const Rect row = ScreenRect(counters);
            EXPECT_NEAR(ScreenRect(counters.Require("ProgressBarItem")).min.x, row.min.x, 0.5f);
            const char* last = hasBook ? "ElementCollectionButton" : "HardCurrencyButton";
            EXPECT_NEAR(ScreenRect(counters.Require(last)).max.x, row.max.x, 12 * unit + 0.5f) << last;
        }
    }
}

// A button of the garden's columns keeps what it draws in each of its states (the "Soon" tag, the countdown, the
// vault's amount and its reset countdown) inside its own slot of the column, so that none of it lies on the button
// above or below; a tag keeps off its own countdown.
TEST_F(HudInGame, EveryFeaturesButtonKeepsItsTagAndCountdownInItsOwnSlot) {
    struct State {
        const char* button;
        const char* state;
        std::vector<const char*> parts;
    };
    const std::vector<State> states{
        {"ShortEventAnnounceButton", "soon", {"SoonBadge", "Timer"}},
        {"ShortEventButton", "running", {"Timer", "Button/Badge/Notification"}},
        {"BattlePassAnnounceButton", "soon", {"StartingSoon", "Timer"}},
        {"BattlePassButton", "running", {"Timer"}},
        {"BattlePassButton", "claimable", {"Timer", "Badge"}},
        {"PermanentEventHudButton", "running", {"Timer"}},
        {"PermanentEventHudButton", "ended", {}},
        {"DiamondVaultIconButton", "filling", {"Amount"}},
        {"DiamondVaultIconButton", "full", {"Amount", "TimerFrame"}},
        {"StarterPackButton", "running", {"Timer"}},
        {"StarterPackButton", "discount", {"Timer", "DiscountMark"}},
        {"GrowthFundButton", "running", {"Timer"}},
        {"SpecialOffersButtons/EnergyButton", "running", {"Timer"}},
    };
    constexpr std::array kParts{"SoonBadge", "StartingSoon", "Timer", "TimerFrame",
                                "Amount",    "DiscountMark", "Badge", "Button/Badge/Notification"};
    constexpr std::array kTags{"SoonBadge", "StartingSoon"};
    constexpr std::array kBadges{"Badge", "Button/Badge/Notification", "DiscountMark"};
    driver.Settle();
    Node& panel = Game().hud->MetaPanel().GetNode();
    const auto put = [&](const State& state) {
        Node& button = panel.Require(state.button);
        button.SetActive(true);
        if (Node* parent = button.Parent(); parent && parent->Name() == "SpecialOffersButtons") parent->SetActive(true);
        for (const char* part : kParts) {
            if (Node* node = button.Find(part)) node->SetActive(false);
        }
        for (const char* part : state.parts) {
            for (Node* node = &button.Require(part); node != &button; node = node->Parent()) node->SetActive(true);
        }
    };
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        driver.Wait(0.5);
        for (const State& state : states) {
            SCOPED_TRACE(Format("{0} {1} at {2}x{3}", state.button, state.state, screen.x, screen.y));
            // Every button of the columns shows, each in its first state, this one in the state tried.
            for (const State& other : states) put(other);
            put(state);
            for (const char* column : {"MetaLeft", "MetaRight"}) RebuildLayout(panel.Require(column));
            const Node& button = panel.Require(state.button);
            const Rect slot = ScreenRect(button);
            std::optional<Rect> tag, timer;
            for (const char* name : state.parts) {
                const Node& part = button.Require(name);
                ASSERT_TRUE(part.IsActiveInHierarchy()) << name;
                const Rect rect = ScreenRect(part);
                EXPECT_GE(rect.min.x, -0.5f) << name << " is off the screen";
                EXPECT_LE(rect.max.x, screen.x + 0.5f) << name << " is off the screen";
                if (std::ranges::any_of(kBadges, [&](const char* badge) { return badge == std::string_view(name); })) {
                    continue;  // A badge may lean over its button's corner.
                }
                // Screen points count up from the bottom.
                EXPECT_GE(rect.min.y, slot.min.y - 0.5f)
                    << name << " hangs " << slot.min.y - rect.min.y << " px below its slot";
                EXPECT_LE(rect.max.y, slot.max.y + 0.5f)
                    << name << " stands " << rect.max.y - slot.max.y << " px above its slot";
                if (std::ranges::any_of(kTags, [&](const char* t) { return t == std::string_view(name); })) tag = rect;
                if (std::string_view(name).starts_with("Timer")) timer = rect;
            }
            if (tag && timer) {
                const Rect overlap = tag->Intersection(*timer);
                EXPECT_TRUE(overlap.IsEmpty() || overlap.Height() < 0.5f) << "the tag lies on its own countdown";
            }
        }
    }
}

TEST_F(HudInGame, AScreenshotLeavesOutTheTopPanelAndPutsItBack) {
    driver.Settle();
    Sprite picture;
    Game().hud->ShowScreenshotTop("garden.png", Bind([&](Sprite taken) { picture = taken; }));
    EXPECT_FALSE(Shows("TopPanel"));
    driver.RunFrames(2);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(Shows("TopPanel"));
    EXPECT_TRUE(std::filesystem::exists(profile.Path() / "garden.png"));
}

TEST_F(HudInGame, FlyingExperienceHoldsTheBlockerAndItsSparklesGoBackToTheirPool) {
    driver.Settle();
    auto& whales = Node::Create("Whales").AddComponent<FlyingWhalesPool>();
    auto& stars = Node::Create("Stars").AddComponent<ProgressStarsPool>();
    auto& house = Node::Create("House").AddComponent<ProgressStarsPool>();
    whales.Init();
    stars.Init();
    house.Init();
    HudManager& hud = *Game().hud;
    FlyingWhalesAnimationController flight(
        {hud, hud.FlowAnimationCanvas(), whales, *Camera::Main(), stars, house, *Game().popups});

    flight.PlayFlyingWhalesAnimation({0, 0}, ScreenPosition(hud.ProgressBarItem().GetNode()));
    flight.PlayProgressStars(flight.GetProgressIconPosition());
    EXPECT_TRUE(hud.Blocker().IsBlocked().Value());
    EXPECT_EQ(stars.UsedList().size(), 1u);
    driver.Wait(2.6);
    EXPECT_FALSE(hud.Blocker().IsBlocked().Value());
    EXPECT_EQ(std::tuple(whales.FreeCount(), stars.FreeCount(), house.FreeCount()), std::tuple(1, 1, 0));
}

class HudOnBoard : public BoardGameTest {
protected:
    // Drawn, and not faded out with a row that makes way.
    static bool IsSeen(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->Alpha() < 0.01f) return false;
        }
        return node.IsActiveInHierarchy();
    }
    // A hint shown at the top covers nothing that the rows over the board show, nor the counters, nor the board; its
    // row gives back what made way for it once it has gone.
    void ExpectATopHintCoversNothingSeen(Vec2i screen, const char* what) {
        SCOPED_TRACE(Format("a hint at the top at {0}x{1}", screen.x, screen.y));
        HintHud& hints = Board().screenHud.HintHud();
        const Node& root = Board().root;
        std::vector<const Node*> shown;
        for (const char* rows : {"TopRow", "SideButtons"}) {
            for (const Node* part : root.Require(rows).Children()) {
                if (IsSeen(*part)) shown.push_back(part);
            }
        }
        ASSERT_FALSE(shown.empty());
        hints.ShowHintBanner("OpenChest1", "01", TutorialHintBannerPosition::Top);
        driver.Wait(1);
        const Node& banner = hints.HintBanner().GetNode();
        for (const Node* part : {&banner, static_cast<const Node*>(&banner.Require("Window"))}) {
            const Rect box = ScreenRect(*part);
            EXPECT_TRUE(box.Intersection(ScreenRect(root.Require("Tray"))).IsEmpty())
                << part->Name() << " over the board";
            EXPECT_TRUE(box.Intersection(ScreenRect(Game().hud->Require("TopPanel"))).IsEmpty())
                << part->Name() << " over the counters";
            EXPECT_TRUE(Rect({0, 0}, Vec2(screen)).Contains(box.min) && Rect({0, 0}, Vec2(screen)).Contains(box.max))
                << part->Name() << " off the screen";
            for (const Node* under : shown) {
                if (IsSeen(*under))
                    EXPECT_TRUE(box.Intersection(ScreenRect(*under)).IsEmpty())
                        << part->Name() << " over " << under->Name();
            }
        }
        ExpectReadable(banner);
        // With POPUP_PICTURES naming a folder, leaves a picture there of the hint at each shape.
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/TopHint-{1}-{2}x{3}.png", folder, what, screen.x, screen.y));
        hints.HideHintBanner();
        driver.Wait(1);
        for (const Node* part : shown) EXPECT_TRUE(IsSeen(*part)) << part->Name() << " stays hidden after the hint";
        EXPECT_TRUE(root.Require<CanvasGroup>("TopRow").BlocksRaycasts()) << "the row takes no touches after the hint";
    }
    void ExpectReadable(const Node& root) const {
        for (const Label* label : root.GetComponentsInChildren<Label>()) {
            const Node& node = label->GetNode();
            if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
            const float scale = ScreenRect(node).Size().y / node.Size().y / Canvas::ScaleFactor();
            EXPECT_GE(label->FontSize() * scale, 27.9f) << node.Path();
            EXPECT_TRUE(label->Fits()) << node.Path() << ": " << label->Text();
        }
    }
    // A button's words keep off its rounded rims: the rim and the curve of its lower corners take 12 units a side.
    void ExpectButtonWordsOffTheRims(const Node& banner) const {
        for (const InfoBannerPanel* panel : banner.GetComponentsInChildren<InfoBannerPanel>()) {
            if (!panel->GetNode().IsActiveInHierarchy()) continue;
            for (const Label* label : panel->GetNode().GetComponentsInChildren<Label>()) {
                // The button's own words: a badge on its corner is a mark, not a line on its face.
                const Node* button = label->GetNode().Parent();
                if (!label->IsActiveAndEnabled() || label->Text().empty() || !button || !button->GetComponent<Button>())
                    continue;
                const Affine toButton = button->LocalToWorld().Inverse();
                const Rect words = toButton.Apply(label->GetNode().LocalToWorld().Apply(label->LocalBounds()));
                const Rect face = button->LocalRect();
                EXPECT_GE(std::min(words.min.x - face.min.x, face.max.x - words.max.x), 12.f)
                    << button->Path() << ": \"" << label->Text() << "\" runs onto the rims";
            }
        }
    }
    // The title and the description read as one block in the middle of the card, however tall the card is.
    void ExpectTextsTogether(const Node& banner) const {
        const auto text = [&banner](std::string_view name) {
            const Label& label = banner.Require<Label>(name);
            return WorldToScreenFor(label.GetNode()).Apply(label.GetNode().LocalToWorld().Apply(label.LocalBounds()));
        };
        const Rect card = ScreenRect(banner);
        const Rect title = text("Title");
        const Rect description = text("Description");
        if (banner.Require<Label>("Title").Text().empty()) return;
        // Whichever way y points, the title is above.
        const float up = title.Center().y > description.Center().y ? 1 : -1;
        const auto above = [up](const Rect& rect) { return up > 0 ? rect.max.y : -rect.min.y; };
        const auto below = [up](const Rect& rect) { return up > 0 ? rect.min.y : -rect.max.y; };
        EXPECT_LT(below(title) - above(description), card.Height() * 0.12f) << "a gap under the title";
        EXPECT_NEAR(above(card) - above(title), below(description) - below(card), card.Height() * 0.15f)
            << "the texts are not in the middle of the card";
    }
};

TEST_F(HudOnBoard, TextsAreReadableOnNarrowScreensToo) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 123456);
    Game().energyData->ChangeEnergyCount(-1);
    for (int i = 0; i < 2; ++i) Game().unitsQueue->AddUnit(Wood, 1);

    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400)}) {
        Screen::Resize(screen);
        const auto emptyGenerator = Unit(0, GardeningToolbox, 3);
        emptyGenerator->DoubleClickMergeableDropData.DropsCount = 0;
        Open({emptyGenerator, Covered(1, GardeningTools, 4), Bubbled(2, OrangeFlower, 4), Unit(3, BlueChest),
              Unit(4, TimeChargeBooster)});
        for (int cell = 4; cell >= 0; --cell) {
            Tap(cell);
            driver.Wait(1);
            ExpectReadable(Board().worldHud.ElementInfoBanner().GetNode());
            ExpectTextsTogether(Board().worldHud.ElementInfoBanner().GetNode());
            ExpectButtonWordsOffTheRims(Board().worldHud.ElementInfoBanner().GetNode());
        }
        EXPECT_TRUE(driver.FindVisible("SpeedUpButton"));
        ExpectReadable(Board().worldHud.GetNode());
        Leave();
        ExpectReadable(Game().hud->GetNode());
    }
}

// The taller card of a taller screen keeps its buttons in its lower part, beneath the title's line: the recharging
// generator's title stays clear of its three buttons in every language, as on a 9:16 phone.
TEST_F(HudOnBoard, ATallerCardKeepsItsButtonsUnderTheTitle) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400)}) {
        Screen::Resize(screen);
        for (const char* language : {"en", "de", "ru"}) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", language, screen.x, screen.y));
            Translations::SetLanguage(language);
            const auto emptyGenerator = Unit(0, GardeningToolbox, 3);
            emptyGenerator->DoubleClickMergeableDropData.DropsCount = 0;
            Open({emptyGenerator});
            Tap(0);
            driver.Wait(1);
            const Node& banner = Board().worldHud.ElementInfoBanner().GetNode();
            const Label& title = banner.Require<Label>("Title");
            ASSERT_FALSE(title.Text().empty());
            const Rect words =
                WorldToScreenFor(title.GetNode()).Apply(title.GetNode().LocalToWorld().Apply(title.LocalBounds()));
            int panels = 0;
            for (const InfoBannerPanel* panel : banner.GetComponentsInChildren<InfoBannerPanel>()) {
                if (!panel->GetNode().IsActiveInHierarchy() || panel->GetNode().Size().x <= 0) continue;
                ++panels;
                // The line's box reaches a fifth of the size below its letters, where only a descender goes.
                const float descent =
                    title.ShownFontSize() * 0.21f * ScreenRect(title.GetNode()).Height() / title.GetNode().Size().y;
                const Rect overlap = words.Intersection(ScreenRect(panel->GetNode()));
                EXPECT_FALSE(overlap.Width() > 0.5f && overlap.Height() > descent)
                    << "\"" << title.Text() << "\" runs under the buttons by " << overlap.Height() << " px";
            }
            EXPECT_EQ(panels, 1);
            Leave();
        }
    }
    Translations::SetLanguage("en");
}

// Every unit's title and description, in each state that a unit can be in on the board, stands clear of the buttons
// that its panel shows, in every language and at every shape, and stays readable. One shape and language a test.
class EveryBannerText : public HudOnBoard, public testing::WithParamInterface<std::tuple<Vec2i, const char*>> {};

TEST_P(EveryBannerText, KeepsClearOfTheButtons) {
    const Vec2i screen = std::get<0>(GetParam());
    const char* language = std::get<1>(GetParam());
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    // Each unit as it comes, and, where it can be so, in a bubble, under cobwebs and as a generator that is recharging.
    std::vector<std::function<MergeableStorableDataPtr(int)>> units;
    for (const BoardElementsDataArray& chain : Game().serverData->GetData<BoardElementsData>(kDefaultGameName).Data()) {
        for (int level = 0; level <= chain.MaxLevel(); ++level) {
            const UnitType type = chain.CurrentType;
            units.emplace_back([=, this](int cell) { return Unit(cell, type, level); });
            units.emplace_back([=, this](int cell) { return Bubbled(cell, type, level); });
            units.emplace_back([=, this](int cell) { return Covered(cell, type, level); });
            if (chain.Elements[level].IsGenerator()) {
                units.emplace_back([=, this](int cell) {
                    auto unit = Unit(cell, type, level);
                    unit->DoubleClickMergeableDropData.DropsCount = 0;
                    return unit;
                });
            }
        }
    }
    ASSERT_GT(units.size(), 100u);
    constexpr int kCells = 63;
    Screen::Resize(screen);
    Translations::SetLanguage(language);
    std::vector<std::string> faults;
    int shown = 0;
    const auto check = [&](const std::string& what) {
        const Node& banner = Board().worldHud.ElementInfoBanner().GetNode();
        const auto words = [&banner](const char* name) {
            const Label& label = banner.Require<Label>(name);
            const Node& node = label.GetNode();
            return std::pair{&label, WorldToScreenFor(node).Apply(node.LocalToWorld().Apply(label.LocalBounds()))};
        };
        ++shown;
        for (const char* name : {"Title", "Description"}) {
            const auto [label, rect] = words(name);
            if (label->Text().empty()) continue;
            const float scale = ScreenRect(label->GetNode()).Height() / label->GetNode().Size().y;
            if (!label->Fits() || label->ShownFontSize() * scale / Canvas::ScaleFactor() < 27.9f)
                faults.push_back(Format("{0}: {1} \"{2}\" does not fit at 28 units", what, name, label->Text()));
            // The line's box reaches a fifth of the size below its letters, where only a descender goes.
            const float descent = label->ShownFontSize() * 0.21f * scale;
            for (const InfoBannerPanel* panel : banner.GetComponentsInChildren<InfoBannerPanel>()) {
                if (!panel->GetNode().IsActiveInHierarchy() || panel->GetNode().Size().x <= 0) continue;
                const Rect overlap = rect.Intersection(ScreenRect(panel->GetNode()));
                if (overlap.Width() > 0.5f && overlap.Height() > descent)
                    faults.push_back(Format("{0}: {1} \"{2}\" runs under the buttons by {3} px", what, name,
                                            label->Text(), overlap.Height()));
            }
        }
    };
    for (std::size_t first = 0; first < units.size(); first += kCells) {
        MergeableStorableDataList board;
        for (std::size_t i = first; i < std::min(units.size(), first + kCells); ++i)
            board.push_back(units[i](static_cast<int>(i - first)));
        Open(board);
        for (int cell = 0; cell < kCells; ++cell) {
            if (!At(cell)) continue;
            Tap(cell);
            check(Format("{0} {1} (cell {2})", At(cell)->Data().UnitType, At(cell)->Data().Level, cell));
        }
        // A sale's undo offer.
        if (driver.FindVisible("SellButton")) {
            Press("SellButton");
            check("the undo offer");
        }
    }
    Leave();
    EXPECT_GT(shown, static_cast<int>(units.size()) / 2) << language;
    EXPECT_THAT(faults, testing::IsEmpty()) << language << " at " << screen.x << "x" << screen.y;
    Translations::SetLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryBannerText,
                         testing::Combine(testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                                          testing::Values("en", "de", "es", "fr", "pt", "ru")),
                         [](const auto& info) {
                             const Vec2i screen = std::get<0>(info.param);
                             return Format("{0}x{1}_{2}", screen.x, screen.y, std::get<1>(info.param));
                         });

// A taller screen's sea is shared out above and below the board, which is as large as the room between the rows lets
// it be: as wide as a phone is, or on a tablet as tall as the rows leave room for.
TEST_F(HudOnBoard, TheBoardStandsMidwayBetweenTheRowsAndFillsTheirRoom) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048), Vec2i(1080, 2160)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        const Node& root = Board().root;
        // Screen rectangles have y up.
        const Rect tray = ScreenRect(root.Require("Tray"));
        const float above = ScreenRect(root.Require("TopRow")).min.y - tray.max.y;
        const float below = tray.min.y - ScreenRect(root.Require("BottomRow")).max.y;
        EXPECT_GT(above, 0);
        EXPECT_GT(below, 0);
        EXPECT_NEAR(above, below, 2) << "the sea above the board and below it";
        const float gap = 12 * Canvas::ScaleFactor() + 2;
        const float rim = screen.x - tray.Width();
        EXPECT_TRUE(above <= gap || rim <= 0.04f * screen.x)
            << "the board leaves " << above << " px above and below, and " << rim / 2 << " px on each side";
        // What stands in the sea beside the board shows whole where a tablet leaves room for it, and else not at all.
        const Rect shown{{0, 0}, Vec2(screen)};
        for (const Node* prop : Board().root.Require("Shores").Children()) {
            const Rect box = WorldToScreenFor(*prop).Apply(prop->Require<SpriteRenderer>().WorldBounds());
            if (rim > 0.2f * screen.x) {
                EXPECT_TRUE(prop->IsActiveInHierarchy()) << prop->Name() << " is missing beside a tablet's board";
                EXPECT_TRUE(shown.Contains(box.min) && shown.Contains(box.max)) << prop->Name() << " is cut";
                EXPECT_TRUE(box.Intersection(tray).IsEmpty()) << prop->Name() << " is under the board";
            } else {
                EXPECT_TRUE(!prop->IsActiveInHierarchy() || box.Intersection(shown).IsEmpty())
                    << prop->Name() << " shows beside a phone's board";
            }
        }
        Leave();
    }
}

// A hint on the board stands in a row of its own, its speaker included: at the top between the counters and the board,
// at the bottom in the place of the info banner, clear of the board's cells, and its text is readable there. At the
// top it covers nothing of the row of tasks: a tall phone leaves it room above the row, and elsewhere the row makes
// way.
TEST_F(HudOnBoard, AHintKeepsClearOfTheBoardAndTheCountersAtEveryShape) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        HintHud& hints = Board().screenHud.HintHud();
        const Rect tray = ScreenRect(Board().root.Require("Tray"));
        const Rect counters = ScreenRect(Game().hud->Require("TopPanel"));
        const Rect shown{{0, 0}, Vec2(screen)};
        ExpectATopHintCoversNothingSeen(screen, "Board");
        SCOPED_TRACE(Format("at the bottom at {0}x{1}", screen.x, screen.y));
        hints.ShowHintBanner("OpenChest1", "01", TutorialHintBannerPosition::Bottom);
        driver.Wait(1);
        const Node& banner = hints.HintBanner().GetNode();
        for (const Node* part : {&banner, static_cast<const Node*>(&banner.Require("Window"))}) {
            const Rect box = ScreenRect(*part);
            EXPECT_TRUE(box.Intersection(tray).IsEmpty()) << part->Name() << " over the board";
            EXPECT_TRUE(box.Intersection(counters).IsEmpty()) << part->Name() << " over the counters";
            EXPECT_TRUE(shown.Contains(box.min) && shown.Contains(box.max)) << part->Name() << " off the screen";
        }
        ExpectReadable(banner);
        hints.HideHintBanner();
        Leave();
    }
    Screen::Resize({1080, 1920});
}

// Every lesson's hint, in every language and at every shape, is read whole in its banner and at a readable size:
// German and Russian run far longer than the English.
TEST_F(HudOnBoard, EveryHintReadsWholeInEveryLanguage) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    std::vector<std::string> hints;
    for (const std::string& file : Resources::List("texts/en/", ".json")) {
        const Json table = Json::Parse(Resources::Read(file));
        for (const auto& [key, text] : table.Members())
            if (key.starts_with("TutorialHints/")) hints.push_back(key.substr(key.find('/') + 1));
    }
    ASSERT_GT(hints.size(), 20u);
    Open({Unit(0, GardeningToolbox, 3)});
    HintHud& hud = Board().screenHud.HintHud();
    for (const char* language : {"de", "ru", "en", "pt", "fr", "es"}) {
        Translations::SetLanguage(language);
        for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
            Screen::Resize(screen);
            for (const std::string& hint : hints) {
                SCOPED_TRACE(Format("{0} {1} at {2}x{3}", hint, language, screen.x, screen.y));
                hud.ShowHintBanner(hint, "01", TutorialHintBannerPosition::Bottom);
                driver.Wait(1);
                ExpectReadable(hud.HintBanner().GetNode());
                hud.HideHintBanner();
            }
            // Those that the lessons show at the top, where a tall phone gives them a low room of their own.
            for (const char* hint : {"OpenChest1", "EnergyRefill_2", "Prey_Event"}) {
                SCOPED_TRACE(Format("{0} {1} at the top at {2}x{3}", hint, language, screen.x, screen.y));
                hud.ShowHintBanner(hint, "01", TutorialHintBannerPosition::Top);
                driver.Wait(1);
                ExpectReadable(hud.HintBanner().GetNode());
                hud.HideHintBanner();
            }
        }
    }
    Translations::SetLanguage("en");
    Screen::Resize({1080, 1920});
}

// Each card of the strip can be seen whole: the widest of them, of three things, has room beside the queue, the shop
// and the daily tasks, and the first stands whole on the screen at rest.
TEST_F(HudOnBoard, EveryCardOfTheStripHasRoomToStandWhole) {
    Begin();
    for (const ToDoListTaskData& task : Game().serverData->GetData<ToDoListServerData>().TodoListData()) {
        if (task.TaskItemsData.ElementItems.size() >= 3) break;
        CompleteTask(task.ID);
    }
    // The tasks that follow are taken up as the game starts.
    driver.Restart();
    AwaitGame();
    Game().unitsQueue->AddUnit(Wood, 1);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(2);
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        const ToDoListHudPanel& strip = Board().worldHud.TodoListPanel();
        ASSERT_TRUE(driver.FindVisible("UnitQueueButtonTop/GetUnitButton"));
        const Rect shown = ScreenRect(strip.GetNode()).Intersection({{0, 0}, Vec2(screen)});
        size_t mostThings = 0;
        std::optional<Rect> first;
        for (const ToDoListBaseItem* card : strip.ToDoListBaseItems()) {
            if (!card->GetNode().IsActiveInHierarchy()) continue;
            const Rect box = ScreenRect(card->GetNode());
            mostThings = std::max(mostThings, card->Task().TaskItemsData.ElementItems.size());
            EXPECT_LE(box.Width(), shown.Width() + 0.5f) << card->GetNode().Name() << " is wider than the strip shows";
            if (!first || box.min.x < first->min.x) first = box;
        }
        EXPECT_EQ(mostThings, 3u) << "no card of three things to measure";
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->min.x >= shown.min.x - 0.5f && first->max.x <= shown.max.x + 0.5f)
            << "the first card is cut at the strip's edge";
        Leave();
    }
}

// Every sentence that the info banner can say, in every language and at each shape, beside each panel's buttons.
class InfoBannerTexts : public HudOnBoard {
protected:
    // What UI/Card draws around its face: the rim, and below it the shadow.
    static constexpr float kRim = 12, kRimBelow = 20;
    // A text shrunk to fit must not end up smaller than this.
    static constexpr float kLeastShrunkSize = 28;

    // What the banner says of each level of each unit, in the language now chosen, once each.
    std::set<std::string> UnitDescriptions() const {
        const BoardElementsDataManagersContainer& elements = *Game().boardElements;
        static const MergeCoreGameSettingsData* settings = nullptr;
        settings = &Game().gameSettings->GetDefaultSettings();
        const Fn<bool(UnitType)> dropsLayers =
            Unowned([](UnitType type) { return settings->IsGeneratorDropHaveLayer(type); });
        std::set<std::string> texts;
        for (const UnitType type : EnumValues<UnitType>()) {
            if (!elements.IsDefined(type, 0)) continue;
            const int top = elements.GetMaxLevel(type);
            for (int level = 0; level <= top; ++level) {
                if (!elements.IsDefined(type, level)) continue;
                for (const bool ready : {false, true}) {
                    texts.insert(UnitInfoDescriptionUtil::SetDescriptionText(
                        type, level, elements.GetBoardElementData(type, level), dropsLayers, level == top, ready));
                }
            }
        }
        return texts;
    }

    // Selects the cell, then puts each text in turn in the description of the panel that it brought. Without a cell,
    // in that of the panel that is shown.
    void ExpectFit(std::optional<int> cell, const std::set<std::string>& texts) {
        if (cell) Tap(*cell);
        driver.Wait(1);
        const Node& banner = Board().worldHud.ElementInfoBanner().GetNode();
        Label& description = banner.Require<Label>("Description");
        ExpectInsideTheCard(banner, description);
        ExpectInfoDotOnTheFace(banner);
        for (const std::string& text : texts) {
            description.SetText(text);
            driver.RunFrames(1);
            ExpectInsideTheCard(banner, description);
        }
    }

    // The "i" stands on the card's face, clear of its rim and of the words.
    void ExpectInfoDotOnTheFace(const Node& banner) const {
        const Node& dot = banner.Require("InfoButton");
        if (!dot.IsActiveInHierarchy()) return;
        const Affine toCard = banner.LocalToWorld().Inverse();
        Rect face = banner.LocalRect();
        face.min += Vec2(kRim, kRimBelow);
        face.max -= Vec2(kRim, kRim);
        const Rect box = toCard.Apply(dot.LocalToWorld().Apply(dot.LocalRect()));
        EXPECT_TRUE(face.Contains(box.min) && face.Contains(box.max)) << "the info dot stands on the card's rim";
        for (const char* name : {"Title", "Description"}) {
            const Label& label = banner.Require<Label>(name);
            if (label.Text().empty()) continue;
            const Rect words = toCard.Apply(label.GetNode().LocalToWorld().Apply(label.LocalBounds()));
            const Rect overlap = words.Intersection(box);
            EXPECT_FALSE(overlap.Width() > 0.5f && overlap.Height() > 0.5f)
                << "\"" << label.Text() << "\" runs under the info dot";
        }
    }

    void ExpectInsideTheCard(const Node& banner, const Label& label) const {
        const Affine toCard = banner.LocalToWorld().Inverse();
        const auto inCard = [&toCard](const Node& node, const Rect& local) {
            return toCard.Apply(node.LocalToWorld().Apply(local));
        };
        const Node& node = label.GetNode();
        const std::string what = node.Path() + ": \"" + label.Text() + '"';
        Rect face = banner.LocalRect();
        face.min += Vec2(kRim, kRimBelow);
        face.max -= Vec2(kRim, kRim);
        const Rect box = inCard(node, node.LocalRect());
        EXPECT_TRUE(face.Contains(box.min) && face.Contains(box.max)) << what << " has its box on the card's rim";
        EXPECT_TRUE(label.Fits()) << what << " does not fit its box";
        const float shown = label.ShownFontSize() * ScreenRect(node).Height() / node.Size().y / Canvas::ScaleFactor();
        EXPECT_TRUE(label.ShownFontSize() >= label.FontSize() || shown >= kLeastShrunkSize - 0.01f)
            << what << " is shrunk to " << shown << " units";
        for (const InfoBannerPanel* panel : banner.GetComponentsInChildren<InfoBannerPanel>()) {
            const Node& buttons = panel->GetNode();
            if (!buttons.IsActiveInHierarchy() || buttons.Size().x <= 0) continue;
            const Rect row = inCard(buttons, buttons.LocalRect());
            EXPECT_TRUE(box.max.x <= row.min.x + 0.01f || box.min.x >= row.max.x - 0.01f)
                << what << " runs under the buttons of " << buttons.Name();
        }
        if (const Node& picture = banner.Require("StartingPicture"); picture.IsActiveInHierarchy()) {
            const Rect beside = inCard(picture, picture.LocalRect());
            EXPECT_TRUE(box.max.x <= beside.min.x + 0.01f || box.min.x >= beside.max.x - 0.01f)
                << what << " runs under the picture of a tap";
        }
    }
};

TEST_F(InfoBannerTexts, EveryDescriptionStaysOnTheCardsFaceBesideItsButtonsAndReadable) {
    Begin();
    for (const char* task : {"5", "50", "92"}) CompleteTask(task);
    constexpr int kEmpty = 8;
    // The lock's three sentences are said both before and while it opens, whose buttons differ.
    const std::set<std::string> lockKeys = {"InfoPanel_LockLockedDescription", "InfoPanel_LockIsUnlockingDescription",
                                            "InfoPanel_LockIsOnUnlockClickInUnlockProcessDescription"};
    // German and Russian run longest, so they go first.
    for (const char* language : {"de", "ru", "en", "pt", "fr", "es"}) {
        Translations::SetLanguage(language);
        const std::set<std::string> units = UnitDescriptions();
        std::set<std::string> lock;
        for (const std::string& key : lockKeys) lock.insert(Translate(key));
        for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
            SCOPED_TRACE(Format("{0} {1}x{2}", language, screen.x, screen.y));
            Screen::Resize(screen);
            const auto emptyGenerator = Unit(0, GardeningToolbox, 3);
            emptyGenerator->DoubleClickMergeableDropData.DropsCount = 0;
            Open({emptyGenerator, Unit(1, Wood, 1), Covered(2, GardeningTools, 4), Bubbled(3, OrangeFlower, 4),
                  Unit(4, BlueChest), Unit(5, TimeChargeBooster), Unit(6, GreenCardBooster)});
            // Before anything is chosen the card asks for a tap, beside a picture of one.
            ExpectFit(std::nullopt, {Translate("InfoPanel_StartingDescription")});
            EXPECT_TRUE(Board().worldHud.ElementInfoBanner().Require("StartingPicture").IsActiveInHierarchy());
            // The recharge's two buttons and the sale's leave the least room.
            ExpectFit(0, units);
            ExpectFit(1, {});
            ExpectFit(2, {Translate("InfoPanel_LayerCobwebsDescription")});
            ExpectFit(3, {Translate("InfoPanel_LayerBubbleDescription")});
            ExpectFit(4, lock);
            Press("OpenLockButton");
            ExpectFit(4, lock);
            ExpectFit(5, {});
            ExpectFit(6, {Translate("InfoPanel_StackableDescription")});
            // With nothing selected the description stands alone in the card's middle.
            ExpectFit(kEmpty, {Translate("InfoPanel_StartingDescription")});
            Tap(1);
            Press("SellButton");
            ASSERT_EQ(Kind(1), "");
            ExpectFit(std::nullopt, {Translate("InfoPanel_UndoDescription")});
        }
    }
}

// The pass, a short event and a plain event, all running since an hour ago, and the shop: every button beside the
// tasks at once.
class BoardWithLiveFeatures : public HudOnBoard {
protected:
    static constexpr int64_t kHourAgo = 639159048000000000 - 36'000'000'000;  // 2026-06-01 09:00:00.
    static constexpr std::array kSideButtons = {"MarketButton", "PermanentEventGameplayButton",
                                                "BattlePassProgressPanel", "PlainEventButton", "ShortEventPanelButton"};

    // The tutorials followed, the season's part of the garden open and its day reached; what waits for the game to be
    // idle then comes in turn.
    void SetUp() override {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
        Game().storylineData->SetStorylineAsCompleted("BpUnlock");
        for (int day = 0; day < 3; ++day) Game().dayProgressData->IncrementCompletedDaysCount();
        for (const char* task : {"5", "50", "92"}) CompleteTask(task);
        // The plain event begins without its story, which would wait its turn behind the season's.
        const std::string plain = Format(
            R"({{"ID":"HarbourLights","Index":"2","DurationInDays":30,"UserProgressMinLevel":1,"StartDate":{0}}})",
            kHourAgo);
        if (running.plain) {
            dynamic_cast<PlainEventManager&>(*Game().plainEvent)
                .DataManager()
                .StartPlainEvent(PlainEventSettingsData(FromJsonText<PlainEventSettingsDataSaveFormat>(plain)));
        }
        driver.Restart();
        if (running.plain) SetRemote("PlainEventActivationRemoteData", plain);
        if (running.shortEvent) {
            SetRemote("ShortEventActivationRemoteData",
                      Format(R"({{"ID":"SablewickParadise","Index":1,"DurationInDays":30,"UserProgressMinLevel":1,)"
                             R"("ElementDropChance":5,"ElementsLevelSignificance":[80,15,5],"StartDate":{0}}})",
                             kHourAgo));
        }
        if (running.pass) {
            SetRemote("BattlePassActivationRemoteData",
                      Format(R"({{"ID":"CulinaryFestival","Index":2,"DurationInDays":30,"StorylineDay":3,)"
                             R"("XpDropSignificance":20,"StartDate":{0}}})",
                             kHourAgo));
        }
        AwaitGame();
        Game().serverData->GetData<ChatServerDataContainer>().SetData({});
        for (int i = 0; i < 40; ++i) {
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
        }
        Game().unitsQueue->AddUnit(Wood, 1);
    }

    // The live features that run; the shop's button is there on every visit.
    struct Running {
        bool plain = true;
        bool shortEvent = true;
        bool pass = true;
    } running;

    // A button's box, and its countdown, which hangs under it; with its badges too, which may lean over the gap beside
    // it but not off the screen.
    static Rect Drawn(const Node& node, bool withBadges) {
        Rect box = ScreenRect(node);
        const std::function<void(const Node&)> add = [&](const Node& parent) {
            for (const Node* child : parent.Children()) {
                if (!child->IsActiveSelf()) continue;
                const std::string& name = child->Name();
                if (name == "Timer" || name == "TimerFrame" ||
                    (withBadges && (name == "Badge" || name == "Notification" || name == "Counter"))) {
                    const Rect inner = ScreenRect(*child);
                    box = {glm::min(box.min, inner.min), glm::max(box.max, inner.max)};
                }
                add(*child);
            }
        };
        add(node);
        return box;
    }
    // Its countdowns, levels and counts fit their boxes at no less than the floor, once shrunk.
    static void ExpectWrittenWhole(const Node& button) {
        for (const Label* label : button.GetComponentsInChildren<Label>()) {
            const Node& node = label->GetNode();
            if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
            const float scale = ScreenRect(node).Size().y / node.Size().y / Canvas::ScaleFactor();
            EXPECT_GE(label->ShownFontSize() * scale, 27.9f) << node.Path() << ": " << label->Text();
            EXPECT_TRUE(label->Fits()) << node.Path() << ": " << label->Text();
        }
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
               inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return !a.Intersection(b).IsEmpty() && a.Intersection(b).Width() > 0.5f && a.Intersection(b).Height() > 0.5f;
    }

    // Every side button shown, the tasks (or the event board's banner), the board and the rows: each on the screen,
    // none over another, and the tasks with room for more than two cards.
    void ExpectClear(const std::string& what) {
        driver.Wait(0.2);
        SCOPED_TRACE(Format("{0} at {1}x{2}", what, Screen::Width(), Screen::Height()));
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        const Node& root = Board().root;
        std::vector<std::pair<std::string, Rect>> shown{{"the board", ScreenRect(root.Require("Tray"))},
                                                        {"the bottom row", ScreenRect(root.Require("BottomRow"))},
                                                        {"the top panel", ScreenRect(Game().hud->Require("TopPanel"))}};
        const Node& tasks =
            root.Require(Board().visit.settings.IsDefaultGame() ? "ToDoListHudPanel" : "ElementInfoBannerTop");
        if (tasks.IsActiveInHierarchy()) {
            const Rect strip = ScreenRect(tasks);
            EXPECT_GE(strip.Width(), 324 * Canvas::ScaleFactor()) << "the tasks have no room for two cards";
            shown.emplace_back("the tasks", strip.Intersection(screen));
        }
        // What stands in the sea beside the board keeps clear of all of it too.
        for (const Node* prop : Board().root.Require("Shores").Children()) {
            if (!prop->IsActiveInHierarchy()) continue;
            const Rect box = WorldToScreenFor(*prop).Apply(prop->Require<SpriteRenderer>().WorldBounds());
            if (!box.Intersection(screen).IsEmpty()) shown.emplace_back(prop->Name(), box);
        }
        const size_t panels = shown.size();
        for (const char* name : {"UnitQueueButtonTop", "DailyTaskButton"}) {
            if (root.Require(name).IsActiveInHierarchy()) shown.emplace_back(name, Drawn(root.Require(name), false));
        }
        for (const char* name : kSideButtons) {
            if (root.Require(name).IsActiveInHierarchy()) shown.emplace_back(name, Drawn(root.Require(name), false));
        }
        for (size_t i = panels; i < shown.size(); ++i) {
            EXPECT_TRUE(Inside(Drawn(root.Require(shown[i].first), true), screen))
                << shown[i].first << " is off the screen";
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [name, box] = shown[i];
            EXPECT_TRUE(Inside(box, screen)) << name << " is off the screen";
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(box, shown[j].second)) << name << " overlaps " << shown[j].first;
            }
        }
    }
};

TEST_F(BoardWithLiveFeatures, TheSideButtonsTheTasksAndTheBoardKeepClearOfEachOtherOnEveryScreen) {
    Open({Unit(0, GardeningToolbox, 3)});
    driver.Wait(2);
    const Node& root = Board().root;
    for (const char* name : {"MarketButton", "BattlePassProgressPanel", "PlainEventButton", "ShortEventPanelButton"}) {
        EXPECT_TRUE(root.Require(name).IsActiveSelf()) << name << " is not running";
    }
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        driver.Wait(0.2);
        for (const char* name : kSideButtons) {
            SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
            ExpectWrittenWhole(root.Require(name));
        }
        // Every combination of the four, each one hidden as its feature would hide it.
        for (int hidden = 0; hidden < 16; ++hidden) {
            std::string what = "hiding";
            for (int i = 0; i < 4; ++i) {
                Node& button = root.Require(std::array{"MarketButton", "BattlePassProgressPanel", "PlainEventButton",
                                                       "ShortEventPanelButton"}[i]);
                button.SetActive(!(hidden & (1 << i)));
                if (hidden & (1 << i)) what += " " + button.Name();
            }
            ExpectClear(what);
        }
    }
}

// However the side buttons come and go during a visit, the board keeps its frame: none of it moves under a finger.
TEST_F(BoardWithLiveFeatures, TheBoardKeepsItsFrameAsSideButtonsComeAndGo) {
    const std::array names{"MarketButton", "BattlePassProgressPanel", "PlainEventButton", "ShortEventPanelButton"};
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        const Node& root = Board().root;
        const Rect framed = ScreenRect(root.Require("Tray"));
        // From none of the four to all of them, one more at a time in every order that counting gives.
        for (int shown = 0; shown < 16; ++shown) {
            std::string what = "showing";
            for (int i = 0; i < 4; ++i) {
                Node& button = root.Require(names[i]);
                button.SetActive(shown & (1 << i));
                if (shown & (1 << i)) what += std::string(" ") + names[i];
            }
            driver.Wait(0.2);
            const Rect tray = ScreenRect(root.Require("Tray"));
            EXPECT_NEAR(glm::distance(tray.min, framed.min) + glm::distance(tray.max, framed.max), 0, 0.5f)
                << what << " at " << screen.x << "x" << screen.y << " moves the board";
        }
        Leave();
    }
}

// With one live feature running, the plain event's, its button finds room in the row of tasks at 9:16, which keeps
// room for two cards and scrolls on, and under it at 9:20: the board keeps the whole width of a phone of 9:16 or
// 9:20, and the size it has on a tablet.
class BoardWithThePlainEventAlone : public BoardWithLiveFeatures {
protected:
    BoardWithThePlainEventAlone() { running = {.plain = true, .shortEvent = false, .pass = false}; }
};

TEST_F(BoardWithThePlainEventAlone, ItsButtonStandsInTheRowAndTheBoardKeepsItsSize) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        const Node& root = Board().root;
        ASSERT_TRUE(root.Require("PlainEventButton").IsActiveInHierarchy());
        EXPECT_FALSE(root.Require("BattlePassProgressPanel").IsActiveInHierarchy());
        ExpectClear("the plain event alone");
        // On a phone the board is as wide as the screen, less its margins; a tablet's is as tall as its room.
        if (screen.x == 1080) {
            EXPECT_GT(ScreenRect(root.Require("Tray")).Width(), 0.9f * screen.x)
                << "at " << screen.x << "x" << screen.y;
        }
        Leave();
    }
}

// With the plain event's button under the row at 9:20, which then comes down less far, a hint at the top has no room
// above the row: it covers neither the row nor the button under it.
TEST_F(BoardWithThePlainEventAlone, AHintAtTheTopCoversNothingOfTheRows) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        ASSERT_TRUE(Board().root.Require("PlainEventButton").IsActiveInHierarchy());
        ExpectATopHintCoversNothingSeen(screen, "Plain");
        Leave();
    }
}

// The pass alone, as from the story's tenth day: at 9:16 its pill stands in the row of tasks too, which keeps room
// for two cards, and at 9:20 under it; its level and countdown are written whole and no smaller than the floor.
class BoardWithThePassAlone : public BoardWithLiveFeatures {
protected:
    BoardWithThePassAlone() { running = {.plain = false, .shortEvent = false, .pass = true}; }
};

TEST_F(BoardWithThePassAlone, ItsPillStandsInTheRowAndTheBoardKeepsItsSize) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        driver.Wait(1);
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        const Node& root = Board().root;
        const Node& pill = root.Require("BattlePassProgressPanel");
        ASSERT_TRUE(pill.IsActiveInHierarchy());
        ExpectClear("the pass alone");
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        // At 9:20 a second row under the tasks costs the board nothing, and the pill stands there: the tasks keep
        // room for a card of three.
        if (screen.x == 1080) {
            EXPECT_EQ(pill.Parent(), &root.Require(screen.y == 1920 ? "TopRow" : "SideButtons"))
                << "the pill is not " << (screen.y == 1920 ? "in" : "under") << " the row of tasks";
            EXPECT_GT(ScreenRect(root.Require("Tray")).Width(), 0.9f * screen.x);
        }
        ExpectWrittenWhole(pill);
        // From the first shape on, with a level of two figures beside the theme.
        if (screen == Vec2i(1080, 1920)) {
            StartFlow(Game().battlePass->ProgressManager().IncrementProgress(100000));
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
            driver.Wait(1);
            EXPECT_EQ(pill.Require<Label>("LevelText").Text(), "12");
            ExpectWrittenWhole(pill);
        }
        // With POPUP_PICTURES naming a folder, leaves a picture there of the board at each shape.
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/BoardWithThePass-{1}x{2}.png", folder, screen.x, screen.y));
        Leave();
    }
}

// The pass and a second live feature, or all three: every button stands clear, written whole, and the board keeps its
// width where the screen has the height for it.
class BoardWithThePassAndMore : public BoardWithLiveFeatures, public testing::WithParamInterface<int> {
protected:
    BoardWithThePassAndMore() { running = {.plain = GetParam() != 1, .shortEvent = GetParam() != 0, .pass = true}; }
};

TEST_P(BoardWithThePassAndMore, EveryButtonStandsClearAndTheBoardKeepsItsWidth) {
    Open({Unit(0, GardeningToolbox, 3)});
    // The features' announcements come in turn, and the short event's opens its board.
    for (int i = 0; i < 6; ++i) {
        driver.Wait(1);
        Game().popups->CloseAllActivePopups();
        if (driver.FindVisible("ShortEventGameplay/Canvas/CanvasContainer/CloseButton"))
            driver.Tap("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
    }
    driver.Wait(1);
    const Node& root = Board().root;
    std::vector<const Node*> live;
    for (const char* name : {"BattlePassProgressPanel", "PlainEventButton", "ShortEventPanelButton"}) {
        if (root.Require(name).IsActiveSelf()) live.push_back(&root.Require(name));
    }
    ASSERT_EQ(live.size(), GetParam() == 2 ? 3u : 2u);
    // The pass's level of two figures, written on its theme in the short form.
    StartFlow(Game().battlePass->ProgressManager().IncrementProgress(100000));
    for (int i = 0; i < 2; ++i) {
        driver.Wait(1);
        Game().popups->CloseAllActivePopups();
    }
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        driver.Wait(1);
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        ExpectClear("the pass and more");
        for (const Node* button : live) ExpectWrittenWhole(*button);
        // A phone's board is as wide as with nothing beside its tasks, 94 % of a 9:16 screen and 98 % of a 9:20 one:
        // at 9:16 two live features stand in the row in their short forms, and a second row of them takes the room by
        // which a taller screen's row of tasks comes down towards the board. Three at once at 9:16 take a second row,
        // in their short forms, half as tall as the whole ones.
        const float least = screen == Vec2i(1080, 1920) ? (live.size() == 2 ? 0.94f : 0.86f)
                            : screen.x == 1080          ? 0.975f
                                                        : 0;
        EXPECT_GT(ScreenRect(root.Require("Tray")).Width(), least * screen.x) << "the board is narrowed";
        for (const Node* button : live) {
            const bool isShort = button->GetComponent<ShortForm>()->IsShort();
            EXPECT_EQ(isShort, screen == Vec2i(1080, 1920)) << button->Name();
        }
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/BoardWithThePassAndMore-{1}-{2}x{3}.png", folder, GetParam(), screen.x, screen.y));
    }
}

// With the plain event, the short event, or both beside the pass.
constexpr std::array kBesideThePass = {"Plain", "Short", "Both"};
INSTANTIATE_TEST_SUITE_P(Features, BoardWithThePassAndMore, testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kBesideThePass[info.param]); });

// Beside many buttons the strip has no room for a card of three things: a ready one at its front is brought into view
// with its button, and where the strip runs on past its end it fades out there rather than stopping at a hard edge.
class ReadyCardBesideLiveFeatures : public BoardWithLiveFeatures, public testing::WithParamInterface<int> {
protected:
    ReadyCardBesideLiveFeatures() {
        running = {.plain = GetParam() >= 1, .shortEvent = false, .pass = GetParam() <= 1};
    }

    // The first main task of that many things, with one of them above the first level when asked.
    const ToDoListTaskData* MainTaskOf(size_t things, bool withOneToMerge) const {
        for (const ToDoListTaskData* available : Game().todoList->AvailableTasks().Value()) {
            const auto& elements = available->TaskItemsData.ElementItems;
            if (available->IsNotBelongDay || elements.size() != things) continue;
            if (!withOneToMerge ||
                std::ranges::any_of(elements, [](const auto& thing) { return thing.UnitLevel() > 0; }))
                return available;
        }
        return nullptr;
    }

    const ToDoListBaseItem* CardOf(const ToDoListTaskData& task) const {
        for (const ToDoListBaseItem* item : Board().worldHud.TodoListPanel().ToDoListBaseItems()) {
            if (item->IsInitialized() && item->Task().ID == task.ID) return item;
        }
        return nullptr;
    }

    // The ready card's button whole in the strip, clear of a fade at either end; what runs on past an end of the
    // strip fades out there.
    void ExpectItsButtonInView(const ToDoListBaseItem& card, Vec2i screen) const {
        const ToDoListHudPanel& strip = Board().worldHud.TodoListPanel();
        const Node& view = strip.Require("Viewport");
        const Rect shown = ScreenRect(view).Intersection({{0, 0}, Vec2(screen)});
        const bool isCut = ScreenRect(card.GetNode()).Width() > shown.Width();
        const ScrollFade& fade = view.Require<ScrollFade>();
        Rect clear = shown;
        if (fade.StartBand().Alpha() > 0) clear.min.x = ScreenRect(fade.StartBand().GetNode()).max.x;
        if (fade.EndBand().Alpha() > 0) clear.max.x = ScreenRect(fade.EndBand().GetNode()).min.x;
        const Node& button = card.InteractionButton().GetNode().IsActiveInHierarchy()
                                 ? card.InteractionButton().GetNode()
                                 : card.GetNode().Require("DoItButton");
        ASSERT_TRUE(button.IsActiveInHierarchy());
        const Rect box = ScreenRect(button);
        // Grown for its words, it keeps clear of the card's things.
        for (const Node* thing : card.GetNode().Require("Elements").Children()) {
            if (thing->IsActiveSelf())
                EXPECT_GE(box.min.x, ScreenRect(*thing).max.x) << "the button stands over " << thing->Path();
        }
        EXPECT_TRUE(box.min.x >= clear.min.x - 0.5f && box.max.x <= clear.max.x + 0.5f)
            << "the ready card's button is not in view: " << box.min.x << ".." << box.max.x << " of " << clear.min.x
            << ".." << clear.max.x;
        const auto [before, after] = fade.Beyond();
        EXPECT_EQ(fade.StartBand().Alpha() > 0, before > 0.5f);
        EXPECT_EQ(fade.EndBand().Alpha() > 0, after > 0.5f);
        if (isCut) EXPECT_GT(before + after, 0.5f);
    }
};

TEST_P(ReadyCardBesideLiveFeatures, ItsButtonIsSeenAndTheStripFadesAtItsEnd) {
    // The first main task of three things, made ready by its things on the board.
    const ToDoListTaskData* task = MainTaskOf(3, false);
    ASSERT_TRUE(task) << "no task of three things is open";
    MergeableStorableDataList units{Unit(0, GardeningToolbox, 3)};
    for (const ElementItemCountingServerData& thing : task->TaskItemsData.ElementItems) {
        for (int i = 0; i < thing.UnitCount; ++i)
            units.push_back(Unit(static_cast<int>(units.size()), thing.UnitType, thing.UnitLevel()));
    }
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open(units);
        for (int i = 0; i < 3; ++i) {
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
        }
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        const ToDoListBaseItem* card = CardOf(*task);
        ASSERT_TRUE(card && card->IsCompleteStateActive().Value()) << "task " << task->ID << " is not ready";
        const Node& view = Board().worldHud.TodoListPanel().Require("Viewport");
        const Rect shown = ScreenRect(view).Intersection({{0, 0}, Vec2(screen)});
        if (screen == Vec2i(1080, 1920) && GetParam() <= 1)
            EXPECT_TRUE(ScreenRect(card->GetNode()).Width() > shown.Width())
                << "the card stands whole: nothing to bring into view";
        ExpectItsButtonInView(*card, screen);
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/ReadyCard-{1}-{2}x{3}.png", folder, GetParam(), screen.x, screen.y));
        Leave();
    }
}

// A card at the front made ready by a merge on the board, where it already stood first, is brought into view with its
// button as one sorted there is.
TEST_P(ReadyCardBesideLiveFeatures, ACardMadeReadyWhereItStandsComesIntoView) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        const ToDoListTaskData* task = MainTaskOf(3, true);
        if (!task) task = MainTaskOf(2, true);
        ASSERT_TRUE(task) << "no task of things to merge for is open";
        // Its things, but one of them as two of the level below, side by side.
        MergeableStorableDataList units{Unit(0, GardeningToolbox, 3)};
        bool isHeldBack = false;
        int pair = -1;
        for (const ElementItemCountingServerData& thing : task->TaskItemsData.ElementItems) {
            for (int i = 0; i < thing.UnitCount; ++i) {
                if (!isHeldBack && thing.UnitLevel() > 0) {
                    isHeldBack = true;
                    pair = 14;
                    units.push_back(Unit(pair, thing.UnitType, thing.UnitLevel() - 1));
                    units.push_back(Unit(pair + 1, thing.UnitType, thing.UnitLevel() - 1));
                    continue;
                }
                units.push_back(Unit(static_cast<int>(units.size()), thing.UnitType, thing.UnitLevel()));
            }
        }
        Screen::Resize(screen);
        Open(units);
        for (int i = 0; i < 3; ++i) {
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
        }
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        const ToDoListBaseItem* card = CardOf(*task);
        ASSERT_TRUE(card && !card->IsCompleteStateActive().Value()) << "task " << task->ID << " is ready at once";
        const ToDoListHudPanel& strip = Board().worldHud.TodoListPanel();
        const auto first = std::ranges::find_if(strip.Require("Tasks").Children(), &Node::IsActiveSelf);
        ASSERT_EQ(*first, &card->GetNode()) << "the card does not stand first";
        Drag(pair, pair + 1);
        driver.Wait(2);
        ASSERT_TRUE(card->IsCompleteStateActive().Value()) << "the merge did not make task " << task->ID << " ready";
        ExpectItsButtonInView(*card, screen);
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/MadeReady-{1}-{2}x{3}.png", folder, GetParam(), screen.x, screen.y));
        Leave();
    }
}

// On a visit to the board with a task ready at the front of the strip, its button is in view from the first frame
// that shows the card whole, not only once the strip has caught up with the list.
TEST_P(ReadyCardBesideLiveFeatures, ItsButtonIsSeenFromTheFirstFrameOfAVisit) {
    const ToDoListTaskData* task = MainTaskOf(3, false);
    ASSERT_TRUE(task) << "no task of three things is open";
    MergeableStorableDataList units{Unit(0, GardeningToolbox, 3)};
    for (const ElementItemCountingServerData& thing : task->TaskItemsData.ElementItems) {
        for (int i = 0; i < thing.UnitCount; ++i)
            units.push_back(Unit(static_cast<int>(units.size()), thing.UnitType, thing.UnitLevel()));
    }
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        // A visit first, so that the strip holds the card when the board opens again.
        Open(units);
        driver.Wait(3);
        Game().popups->CloseAllActivePopups();
        Leave();
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        int frames = 0, hidden = 0;
        float worst = 0;
        driver.SetWatchesFrame([&] {
            BoardSession* board = OpenBoard(driver);
            if (!board || !board->worldHud.TodoListPanel().GetNode().IsActiveInHierarchy()) return;
            const ToDoListBaseItem* card = CardOf(*task);
            // Its view at rest on it: not popping in, nor lent to the strip's holder while the cards move.
            const Node* view = card ? card->GetNode().Find("View") : nullptr;
            if (!view || !card->GetNode().IsActiveInHierarchy() || !card->IsCompleteStateActive().Value() ||
                std::abs(view->WorldScale().x - card->GetNode().WorldScale().x) > 0.001f)
                return;
            const Node& button = card->InteractionButton().GetNode();
            if (!button.IsActiveInHierarchy()) return;
            ++frames;
            const float beyond = ScreenRect(button).max.x - static_cast<float>(screen.x);
            if (beyond > 0.5f) {
                ++hidden;
                worst = std::max(worst, beyond);
            }
        });
        Open(units);
        driver.Wait(3);
        driver.SetWatchesFrame(nullptr);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(hidden, 0) << "the ready card's button stood off the screen's edge for " << hidden << " of " << frames
                             << " frames, by up to " << worst << " px";
        Leave();
    }
}

// Beside the pass alone, whose pill stands in the row; beside the pass and the plain event, stacked there; and beside
// the plain event alone, in the row with the shop.
INSTANTIATE_TEST_SUITE_P(Features, ReadyCardBesideLiveFeatures, testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(std::array{"Pass", "PassAndPlain", "Plain"}[info.param]);
});

// The first card, not ready yet, whatever live features stand beside the strip: the player sees all it asks for, whole
// and readable. Where a second row under the strip costs the board nothing (9:20, and 3:4 with its columns beside the
// board), it stands in its usual form; at 9:16, which has no height to spare, in a tighter one. The strip says that it
// scrolls on to the rest, fading at its end.
class FirstCardBesideLiveFeatures : public BoardWithLiveFeatures, public testing::WithParamInterface<int> {
protected:
    FirstCardBesideLiveFeatures() {
        running = {.plain = GetParam() == 1 || GetParam() == 3,
                   .shortEvent = GetParam() == 2,
                   .pass = GetParam() == 0 || GetParam() == 3};
    }
};

TEST_P(FirstCardBesideLiveFeatures, StandsWholeAndReadableAtEveryShape) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Open({Unit(0, GardeningToolbox, 3)});
        for (int i = 0; i < 6; ++i) {
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
            if (driver.FindVisible("ShortEventGameplay/Canvas/CanvasContainer/CloseButton"))
                driver.Tap("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
        }
        driver.Wait(1);
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        ASSERT_TRUE(driver.FindVisible("UnitQueueButtonTop/GetUnitButton"));
        const ToDoListHudPanel& strip = Board().worldHud.TodoListPanel();
        const auto first = std::ranges::find_if(strip.Require("Tasks").Children(), &Node::IsActiveSelf);
        ASSERT_NE(first, strip.Require("Tasks").Children().end()) << "the strip shows no card";
        const auto* card = (*first)->GetComponent<ToDoListBaseItem>();
        ASSERT_TRUE(card && !card->IsCompleteStateActive().Value()) << "the first card is ready";
        ASSERT_EQ(card->Task().TaskItemsData.ElementItems.size(), 3u) << "the first card is not one of three things";
        const Node& view = strip.Require("Viewport");
        const Rect shown = ScreenRect(view).Intersection({{0, 0}, Vec2(screen)});
        const Rect box = ScreenRect(card->GetNode());
        const bool isWhole = box.min.x >= shown.min.x - 0.5f && box.max.x <= shown.max.x + 0.5f;
        EXPECT_TRUE(isWhole) << "the first card " << box.min.x << ".." << box.max.x << " is cut by the strip's end "
                             << shown.min.x << ".." << shown.max.x;
        // Its things and rewards within it, their words no smaller than the least size.
        const Node& face = card->GetNode().Require("View");
        for (const char* part : {"Elements", "Rewards/RewardXp", "Rewards/RewardImage"}) {
            const Rect drawn = ScreenRect(face.Require(part));
            EXPECT_TRUE(ScreenRect(face).Contains(drawn.min) && ScreenRect(face).Contains(drawn.max))
                << part << " runs off the card";
        }
        EXPECT_TRUE(
            ScreenRect(face.Require("Elements")).Intersection(ScreenRect(face.Require("Rewards/RewardXp"))).IsEmpty())
            << "the rewards stand over the things";
        ExpectReadable(card->GetNode());
        if (ScreenRect(view.Require("Content")).max.x > shown.max.x + 0.5f)
            EXPECT_GT(view.Require<ScrollFade>().EndBand().Alpha(), 0) << "the strip stops at a hard edge";
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/FirstCard-{1}-{2}x{3}.png", folder, GetParam(), screen.x, screen.y));
        Leave();
    }
}

INSTANTIATE_TEST_SUITE_P(Features, FirstCardBesideLiveFeatures, testing::Values(0, 1, 2, 3), [](const auto& info) {
    return std::string(std::array{"Pass", "Plain", "Short", "PassAndPlain"}[info.param]);
});

// A season may begin while the player is on the board, as when its task is claimed there: its story shows its
// showcase and its chat over the board, and asks nobody of the garden to walk.
TEST_F(BoardWithThePassAlone, ASeasonsStoryOnTheBoardAsksNobodyToWalk) {
    Open({Unit(0, GardeningToolbox, 3)});
    driver.Wait(1);
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    driver.TakeWarningsAndErrors();
    const CommandPtr story = Game().manualStorylines->GetBattlePassActivationCommand();
    StartFlow(story);
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            Game().popups->CloseAllActivePopups();
            return story->IsComplete();
        },
        20));
    EXPECT_EQ(Game().hud->GameLocation(), GameLocation::MergeCoreGame);
    for (const LogLine& line : driver.TakeWarningsAndErrors()) ADD_FAILURE() << line.text;
}

// A red badge on a button says how many things wait there, or what its mark says ("!"); an empty red disc says nothing.
TEST_F(BoardWithLiveFeatures, EveryBadgeOnTheBoardSaysHowManyWaitOrIsNotThere) {
    const auto badgesShown = [this] {
        std::vector<std::pair<std::string, std::string>> shown;
        const std::function<void(const Node&, const std::string&)> visit = [&](const Node& node,
                                                                               const std::string& path) {
            if (!node.IsActiveSelf()) return;
            const auto* image = node.GetComponent<Image>();
            if (image && image->GetSprite().Name().starts_with("UI/Badge")) {
                const Node* label = node.Find("Label");
                shown.emplace_back(path, label && label->IsActiveInHierarchy() ? label->Require<Label>().Text() : "");
            }
            for (const Node* child : node.Children()) visit(*child, path + "/" + child->Name());
        };
        visit(Board().root, "");
        return shown;
    };
    Open({Unit(0, GardeningToolbox, 3)});
    driver.Wait(1);
    Game().unitsQueue->AddUnit(Wood, 1, MergeGameNameUtil::ShortEvent);
    Game().unitsQueue->AddUnit(Wood, 2, MergeGameNameUtil::ShortEvent);
    driver.Wait(1);
    bool countsTheShells = false;
    for (const auto& [path, text] : badgesShown()) {
        EXPECT_FALSE(text.empty()) << path << " is an empty badge";
        if (path.find("ShortEventPanelButton") != std::string::npos) countsTheShells = text == "2";
    }
    EXPECT_TRUE(countsTheShells) << "the short event's button counts the two units waiting in its queue";
}

// With the plain event running beside its own, an event's board keeps the width that a phone's main board keeps with
// two live features: at 9:16 the two stand beside the banner in their short forms, one above the other.
TEST_F(BoardWithLiveFeatures, AnEventsBoardKeepsItsButtonsAndItsBannerClear) {
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Game().todoListData->AddStartedId("60");
        Game().permanentEventManager->StartEvent("Event1");
        Enter("Event1");
        // The features' announcements, which waited for the game to be idle, and the short event's board.
        for (int i = 0; i < 6; ++i) {
            driver.Wait(1);
            Game().popups->CloseAllActivePopups();
            if (driver.FindVisible("ShortEventGameplay/Canvas/CanvasContainer/CloseButton"))
                driver.Tap("ShortEventGameplay/Canvas/CanvasContainer/CloseButton");
        }
        driver.Wait(1);
        const Node& root = Board().root;
        ASSERT_TRUE(root.Require("PermanentEventGameplayButton").IsActiveSelf());
        ASSERT_TRUE(root.Require("PlainEventButton").IsActiveSelf());
        ExpectClear("an event's board");
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        const float least = screen == Vec2i(1080, 1920) ? 0.94f : screen.x == 1080 ? 0.975f : 0;
        EXPECT_GT(ScreenRect(root.Require("Tray")).Width(), least * screen.x) << "the board is narrowed";
        for (const char* name : {"PermanentEventGameplayButton", "PlainEventButton"}) {
            ExpectWrittenWhole(root.Require(name));
            EXPECT_EQ(root.Require<ShortForm>(name).IsShort(), screen == Vec2i(1080, 1920)) << name;
        }
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/AnEventsBoard-{1}x{2}.png", folder, screen.x, screen.y));
        // The banner beside them says what each unit is, readable in every language, English last as the test began.
        for (const char* language : {"de", "ru", "fr", "es", "pt", "en"}) {
            Translations::SetLanguage(language);
            std::set<std::string> seen;
            for (int cell = 0; cell < 63; ++cell) {
                if (Kind(cell).empty() || !seen.insert(Kind(cell)).second) continue;
                Tap(cell);
                driver.Wait(0.5);
                SCOPED_TRACE(Format("{0} cell {1} {2}", language, cell, Kind(cell)));
                ExpectReadable(Board().worldHud.ElementInfoBanner().GetNode());
            }
        }
        Leave();
    }
}

TEST_F(HudOnBoard, AnEventsBoardHasItsBannerAboveAndItsQueueBelow) {
    Begin();
    CompleteTask("92");
    Game().unitsQueue->AddUnit(Wood, 1, "Event1");
    Enter("Event1");
    const KeystoneWorldHud& hud = Board().worldHud;
    const Rect tray = ScreenRect(Board().root.Require("Tray"));
    const Rect banner = ScreenRect(hud.ElementInfoBanner().GetNode());
    EXPECT_TRUE(hud.ElementInfoBanner().IsActiveSelf());
    EXPECT_GE(banner.min.y, tray.max.y);
    EXPECT_NEAR(banner.Center().x, tray.Center().x, 1);
    EXPECT_LT(driver.Locate("GetUnitButton").y, tray.min.y);
    for (const char* absent : {"InventoryButton/InnerButton", "DailyTaskButton", "ToDoListHudPanel"})
        EXPECT_FALSE(driver.FindVisible(absent)) << absent;
}

// An event's bar is framed as the main board's is: a button at each end, the queue's where the inventory stands, and
// the event's name between them; with no unit waiting, the queue's place is a quiet socket.
TEST_F(HudOnBoard, AnEventsBarHoldsItsQueueItsNameAndTheWayHomeAsTheMainBoardsDoes) {
    Begin();
    for (const char* task : {"5", "92"}) CompleteTask(task);
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        SCOPED_TRACE(Format("at {0}x{1}", screen.x, screen.y));
        Enter("Event1");
        driver.Wait(1);
        const Node* plate = driver.FindVisible("BottomRow/EventNamePlate");
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->Require<Label>("Title").Text(), Translate("PermanentEvent_Event1_name"));
        const Node* socket = driver.FindVisible("BottomRow/QueueSlot");
        ASSERT_TRUE(socket);
        const Rect empty = ScreenRect(*socket);
        Leave();
        Game().unitsQueue->AddUnit(Wood, 1, "Event1");
        Enter("Event1");
        driver.Wait(1);
        EXPECT_FALSE(driver.FindVisible("BottomRow/QueueSlot")) << "the socket under the queue's button";
        const Rect queue = ScreenRect(*driver.FindVisible("UnitQueueButtonBottom/GetUnitButton"));
        const Rect name = ScreenRect(*driver.FindVisible("BottomRow/EventNamePlate"));
        const Rect home = ScreenRect(*driver.FindVisible("BottomRow/BackButton"));
        EXPECT_LT(glm::distance(queue.Center(), empty.Center()), 2) << "the queue's button stands in its socket";
        EXPECT_LE(queue.max.x, name.min.x);
        EXPECT_LE(name.max.x, home.min.x);
        EXPECT_NEAR(queue.Center().x, Screen::Size().x - home.Center().x, 2)
            << "the bar's buttons stand as far from each edge";
        ExpectReadable(*driver.FindVisible("BottomRow/EventNamePlate"));
        Leave();
        auto& waiting = Game().unitsQueue->DataManagersContainer();
        while (Game().unitsQueue->GetUnitsCount("Event1") > 0) waiting.GetDataManagerLocal("Event1").RemoveFirstUnit();
    }
}

// Under the event's name its bar says in a line what the board is for, and both fit the bar in every language, on a
// phone, a taller one and a tablet.
TEST_F(HudOnBoard, AnEventsBarSaysWhatItsBoardIsForInEveryLanguage) {
    Begin();
    CompleteTask("92");
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        for (const char* language : {"en", "de", "es", "fr", "pt", "ru"}) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", language, screen.x, screen.y));
            Translations::SetLanguage(language);
            Enter("Event1");
            driver.Wait(1);
            const Node* plate = driver.FindVisible("BottomRow/EventNamePlate");
            ASSERT_TRUE(plate);
            EXPECT_EQ(plate->Require<Label>("Goal").Text(), Translate("PermanentEvent_Event1_goal"));
            EXPECT_NE(plate->Require<Label>("Goal").Text(), "PermanentEvent_Event1_goal");
            ExpectReadable(*plate);
            Leave();
        }
    }
    Translations::SetLanguage("en");
}

// A story that plays over the board has its own footer ("Tap to continue", "Skip") where the bar under the board
// stands: the bar fades out while it plays, so that neither lies over the other's texts and buttons, and comes back.
TEST_F(HudOnBoard, TheBarUnderTheBoardGivesWayToAStory) {
    Begin();
    CompleteTask("5");
    Open({Unit(0, GardeningToolbox, 3)});
    const auto barAlpha = [this] {
        const auto* group = Board().root.Require("BottomRow").GetComponent<CanvasGroup>();
        return group ? group->Alpha() : 1.f;
    };
    EXPECT_FLOAT_EQ(barAlpha(), 1);
    StartFlow(Game().storyline->GetStorylineStartCommand());
    driver.Wait(1);
    ASSERT_TRUE(Game().storyline->HasAnyStartedStory().Value());
    EXPECT_FLOAT_EQ(barAlpha(), 0);
    EXPECT_FALSE(Board().root.Require<CanvasGroup>("BottomRow").BlocksRaycasts());
    StartFlow(Game().storyline->GetStorylineEndCommand());
    driver.Wait(1);
    EXPECT_FLOAT_EQ(barAlpha(), 1);
    EXPECT_TRUE(driver.FindVisible("BottomRow/BackButton"));
}

TEST_F(HudOnBoard, TheShopsBadgeOfNewFlashSaleItemsShowsOnTheMainBoardAlone) {
    Begin();
    CompleteTask("50");
    driver.Wait(1);
    ASSERT_FALSE(Game().flashSaleData->IsPopupOpenedAfterReset().Value()) << "new items, not yet seen";
    Open({});
    EXPECT_TRUE(driver.FindVisible("MarketButton/Notification"));
    // An event's shop has no flash sale of the main board's, so its button cannot tell of one.
    Leave();
    Enter("Event1");
    EXPECT_TRUE(driver.FindVisible("MarketButton"));
    EXPECT_FALSE(driver.FindVisible("MarketButton/Notification"));
}

}  // namespace

}  // namespace Tidewater
