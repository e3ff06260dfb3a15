// The info banner over real units on a real board. Only the paid actions and the ads are recorded in their place.
#include "board/engine/board_fixture.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/actions/generator_unit_speed_up_manager.h"
#include "board/gameplay/actions/unit_sell_manager.h"
#include "config/remote/remote_config_data_manager.h"
#include "core/commands/flow.h"
#include "economy/element_info/unit_info_description_util.h"
#include "guidance/tutorial_manager.h"
#include "hud/info_banner/element_info_banner.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "support/scripted_ads.h"
#include "ui/buttons/rewarded_ads_button.h"

namespace Tidewater {

namespace {

// One object stands in for the two managers, and the fixture also has its remove-layer and
// bubble-blow actions write here, so whichever button takes a price, the test finds it in `paid`.
// A sale is only noted: the unit stays on the board and can be selected again.
struct Till final : IUnitSellManager, IGeneratorUnitSpeedUpManager {
    bool IsFeatureActive() const override { return isOpen; }
    void TrySellUnit(KeystoneUnit& unit) override { sold = &unit; }
    bool TrySpeedUpRecharge(KeystoneUnit&, Currency price, DropType, DropTimerType) override {
        paid = price;
        return true;
    }

    bool isOpen = true;
    KeystoneUnit* sold = nullptr;
    // Holds the last price, not a sum. Empty means that nothing was paid, which differs from
    // `Currency(0)`, a payment that was free; the bubble test depends on that difference.
    std::optional<Currency> paid;
};

struct Videos final : ScriptedAds {
    bool CheckIsAdsAvailable(PlacementType) const override { return isAvailable; }
    void Subscribe(RewardedAdsButton& button) override { button.UpdateButtonState(true, false); }
    // `isWatched` is read through `this` when the command runs, not when it is made, so a test may
    // set the outcome at any time before the video plays.
    CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string, bool) override {
        return Action(Bind([this, callback] { callback(isWatched); }));
    }

    bool isAvailable = false;
    bool isWatched = true;
};

// A tutorial with at most one step in progress, and no step ever complete. Tests write `running`
// directly and nothing here raises the two events, so the banner has to be given its unit again
// before it can notice a change.
struct OneTutorial final : ITutorialManager {
    void StartStep(Step step, SubStep) override { running = step; }
    void PauseStep(Step) override {}
    void CompleteStep(Step, SubStep, bool) override {}
    void SkipStep(Step) override {}
    bool IsStepComplete(Step) const override { return false; }
    bool IsStepInProgress(Step step) const override { return running == step; }
    bool IsAnyStepInProgress() const override { return running.has_value(); }
    const ISafeAction<Step>& OnTutorialStepComplete() const override { return onComplete; }
    const ISafeAction<>& OnTutorialProgressStateChanged() const override { return onChanged; }

    std::optional<Step> running;
    SafeAction<Step> onComplete;
    SafeAction<> onChanged;
};

class InfoBanner : public BoardFixture {
protected:
    InfoBanner() {
        canvas.AddComponent<Canvas>();
        // This list is what sends a brown chest to the `Stackable` panel.
        settings._stackableUnitTypes = {UnitType::BrownChest};
        // The prices in the recharge test come from these numbers: 20 for a full recharge of 60
        // minutes, falling as time passes.
        DefineGenerator({.DropsPerRecharge = 1, .RechargeTime = 60, .SpeedUpCost = 20, .IsBlank = true});
        // A cost of 10 over 120 minutes is the base of the prices in the lock test. The cobwebs
        // price of 3 on the next line is what the bubble test pays at its end.
        Define(UnitType::BlueChest).LockData = {.Cost = 10, .Duration = 120};
        Define(UnitType::Wood).LayerUnlockCost = 3;
        Define(UnitType::Tools, 1).PreyData.PreyItems.ElementItems = {{{{UnitType::Wood, 1, 2, 1}}}};
        // The bubble price falls by 5 for each boost counted on the unit: 10, then 5, then 0.
        // `settings` is changed by a test after this call and the change is expected to show, so
        // the banner must go on reading the fixture's object.
        banner.Init({
            .settings = settings,
            .sound = sounds,
            .monetization = videos,
            .unitSell = till,
            .unitSpeedUp = till,
            .itemViews = art,
            .boardElements = elements,
            .remoteConfig = remote.Data(),
            .tutorial = tutorial,
            .removeLayerAction = Bind([this](KeystoneUnit&, Currency price) { till.paid = price; }),
            .bubbleBlowAction = Bind([this](KeystoneUnit&, Currency price) { till.paid = price; }),
            .getBubbleCost =
                Bind([](const MergeableStorableData& unit) { return 10 - 5 * unit.BubbleLocalData.BoostedCostCount; }),
            .changeUnlockProcess = Bind([] { return false; }),
        });
    }

    // The second argument is the data of a unit that can be brought back, and passing it turns the
    // banner to `Undo`. The third says whether the first tutorials are passed; with false the
    // banner is hidden.
    void Select(KeystoneUnit* unit) { banner.UpdateData(unit, nullptr, true); }
    KeystoneUnit& PlaceInBubble(int cell, UnitType type) {
        const auto record = Record(cell, type);
        // The mark goes on the record before the unit is placed, so the unit is made from a record
        // that already has its bubble. `PlaceInCobwebs` does the same with the layer.
        record->BubbleLocalData = BubbleLocalData(true);
        return Place(record);
    }
    KeystoneUnit& PlaceInCobwebs(int cell, UnitType type) {
        const auto record = Record(cell, type);
        record->HasLayer = true;
        return Place(record);
    }
    std::string Text(std::string_view node) const { return banner.Require<Label>(node).Text(); }
    // Strips the currency sprite and the spaces around the number, so tests compare bare digits
    // such as "20".
    std::string Price(const std::string& button) const {
        return Trim(Replace(Text(button + "/Value"), "<sprite=0>", ""));
    }
    void Press(std::string_view button) {
        // A failed ASSERT leaves only this helper, not the test that called it. It keeps a hidden
        // button from being clicked, which a player could not do.
        ASSERT_TRUE(Shows(banner, button)) << button;
        banner.Require(button).GetComponentInChildren<Button>()->Click();
    }
    // Looks at each panel's own flag and not at its parents', so the chosen panel can be read even
    // while the whole banner is hidden. The result follows the order of the enum.
    std::vector<InfoBannerPanelType> ShownPanels() const {
        std::vector<InfoBannerPanelType> shown;
        for (const auto type : EnumValues<InfoBannerPanelType>()) {
            if (banner.GetInfoPanel(type).IsActiveSelf()) shown.push_back(type);
        }
        return shown;
    }

    Till till;
    Videos videos;
    OneTutorial tutorial;
    RemoteConfigDataManager remote;
    MergeCoreGameSettingsData settings;
    Node& canvas = Node::Create("Canvas");
    // Must stay below `canvas`: members are initialised in the order they are declared, and this
    // one is created under that node.
    ElementInfoBanner& banner = Instantiate<ElementInfoBanner>("Hud/ElementInfoBanner", &canvas);
};

TEST_F(InfoBanner, ShowsTheOnePanelThatComesFirst) {
    using enum InfoBannerPanelType;
    // This chest fits two panels, `LayerAndBubble` and `Lock`. The cobwebs win while they can be
    // paid away; the end of the test shows the lock coming through when they cannot.
    KeystoneUnit& lockedInCobwebs = PlaceInCobwebs(0, UnitType::BlueChest);
    const std::pair<KeystoneUnit*, InfoBannerPanelType> cases[] = {
        {&PlaceInBubble(1, UnitType::TimeChargeBooster), TimeChargeBooster},
        {&PlaceInBubble(2, UnitType::Wood), LayerAndBubble},
        {&lockedInCobwebs, LayerAndBubble},
        {&Place(3, UnitType::BlueChest), Lock},
        {&Place(4, UnitType::Tools, 1), Prey},
        {&Place(5, UnitType::BrownChest), Stackable},
        {&Place(6, UnitType::Wood), Default},
        {nullptr, Default},
    };
    for (const auto& [unit, panel] : cases) {
        Select(unit);
        EXPECT_EQ(ShownPanels(), std::vector{panel}) << EnumName(panel);
        // With no unit selected the left side must be false, so the info button has to be hidden
        // as well.
        EXPECT_EQ(Shows(banner, "InfoButton"), unit && unit->Data().IsInteractable());
        // The same undo data is offered over every case, the empty selection included, so `Undo`
        // is shown to come before all the other panels.
        banner.UpdateData(unit, &lockedInCobwebs.Data(), true);
        EXPECT_EQ(ShownPanels(), std::vector{Undo});
    }

    // Before the first tutorials are passed, cobwebs cannot be paid away and the banner is hidden.
    banner.UpdateData(&lockedInCobwebs, nullptr, false);
    EXPECT_EQ(ShownPanels(), std::vector{Lock});
    EXPECT_FALSE(banner.IsActiveSelf());
}

TEST_F(InfoBanner, NamesTheUnitAndForgetsItEvenInMidFade) {
    KeystoneUnit& wood = Place(kMiddle, UnitType::Wood);
    Select(&wood);
    RunSeconds(1);
    // Levels count from 0 in the data and from 1 on screen: level 0 reads "level 1". The
    // description has to name the following level, hence the 1 passed below.
    EXPECT_EQ(Text("Title"),
              IBoardElementsDataManagersContainer::GetElementLocalization(UnitType::Wood, 0) + ", level 1");
    EXPECT_TRUE(
        Contains(Text("Description"), IBoardElementsDataManagersContainer::GetElementLocalization(UnitType::Wood, 1)));

    Select(&Place(kUp, UnitType::Tools));
    // Stops while the change to the new unit is still fading, so that the deselection arrives in
    // the middle of it. The title must end up empty and at full alpha: a fade that was cut short
    // and left the label half transparent would fail the last check.
    RunSeconds(0.1);
    Select(nullptr);
    RunSeconds(1);
    EXPECT_EQ(Text("Title"), "");
    EXPECT_EQ(Text("Description"), Translate("InfoPanel_StartingDescription"));
    EXPECT_EQ(banner.Require<Label>("Title").Alpha(), 1);
}

TEST_F(InfoBanner, SellsOnlyWhatMayBeSold) {
    KeystoneUnit& wood = Place(kMiddle, UnitType::Wood, 1);
    Select(&wood);
    EXPECT_EQ(Price("SellButton"), "2");
    Press("SellButton");
    EXPECT_EQ(till.sold, &wood);
    // Lets the layout settle before the two rectangles are compared; the description has to make
    // room for the button.
    RunFrames();
    EXPECT_FALSE(banner.Require("Description").WorldRect().Overlaps(banner.Require("SellButton").WorldRect()));

    // The banner is given the same unit again after each switch, so that it decides anew about the
    // button.
    till.isOpen = false;
    Select(&wood);
    EXPECT_FALSE(Shows(banner, "SellButton"));
    // Opened again first, so that the list of unsaleable types is the only reason left for the
    // button to be hidden.
    till.isOpen = true;
    settings._nonSaleableUnitTypes = {UnitType::Wood};
    Select(&wood);
    EXPECT_FALSE(Shows(banner, "SellButton"));
}

TEST_F(InfoBanner, TheRechargePriceFollowsOnlyTheUnitOnShow) {
    Select(&Place(kMiddle, UnitType::Toolbox));
    EXPECT_EQ(Price("SpeedUpButton"), "20");
    // Of 60 minutes 12.5 are left. A plain share of the price would be 20 * 12.5 / 60 = 4.17, and
    // 5 is expected, not 4.
    Pass(47.5 * 60);
    EXPECT_EQ(Price("SpeedUpButton"), "5");
    Press("SpeedUpButton");
    EXPECT_EQ(till.paid, Currency(5));

    // A second toolbox with its full price, while the first one goes on recharging at 5 or less.
    // The price is checked after every `RunFrames` and not just at the end, so a late update from
    // the first unit fails the test even if it is soon overwritten.
    Select(&Place(kUp, UnitType::Toolbox));
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames();
        ASSERT_EQ(Price("SpeedUpButton"), "20");
    }

    EXPECT_FALSE(Shows(banner, "SpeedUpTutorialButton"));
    tutorial.running = KeystoneTutorialStepName::SpeedUp;
    // The lesson's button says that it is free, in words that fit it.
    for (const std::string& language : Translations::Languages()) {
        // The language is shared state that outlives the test, so it is set back to "en" after the
        // loop. The check inside is an EXPECT because an ASSERT would leave the test before that
        // happens.
        Translations::SetLanguage(language);
        Select(At(kUp));
        const Label& free = banner.Require<Label>("SpeedUpTutorialButton/Value");
        EXPECT_TRUE(free.Fits()) << language << ": " << free.Text();
    }
    Translations::SetLanguage("en");
    Select(At(kUp));
    RunSeconds(2);
    Press("SpeedUpTutorialButton");
    // `paid` still held 5 from the first toolbox, so a 0 here shows that this press made a payment
    // of its own.
    EXPECT_EQ(till.paid, Currency(0));
}

TEST_F(InfoBanner, ALockIsOpenedAndThenHurriedForCrystalsOrOneVideo) {
    // Set before the unit is selected, since the fixture starts with no videos on offer.
    videos.isAvailable = true;
    KeystoneUnit& chest = Place(kMiddle, UnitType::BlueChest);
    Select(&chest);
    Press("OpenLockButton");
    RunSeconds(1);
    EXPECT_EQ(Text("Description"), Translate("InfoPanel_LockIsOnUnlockClickInUnlockProcessDescription"));
    EXPECT_NE(Text("Title"), "");

    // The press above is checked only for the words it brings. The unlocking is started on the
    // unit itself, and selecting it again brings the banner up to date.
    chest.TryUnlock();
    Select(&chest);
    EXPECT_FALSE(Shows(banner, "OpenLockButton"));
    Pass(30 * 60);
    // 90 of 120 minutes are left: 10 * 90 / 120 = 7.5, shown as 7.
    EXPECT_EQ(Price("SpeedUpLockButton"), "7");

    EXPECT_EQ(Text("SpeedUpLockRVButton/Value"), "-10m");
    Press("SpeedUpLockRVButton");
    RunSeconds(1.1);
    // The video took ten minutes off, so 80 are left: 10 * 80 / 120 = 6.67, shown as 6. Its button
    // is then gone, as one lock gets one video.
    EXPECT_EQ(Price("SpeedUpLockButton"), "6");
    EXPECT_FALSE(Shows(banner, "SpeedUpLockRVButton"));
    Pass(79 * 60);
    // About one minute is left, a share of 0.08, yet the price stays at 1 until the lock is open.
    EXPECT_EQ(Price("SpeedUpLockButton"), "1");
}

TEST_F(InfoBanner, VideosBringABubbleDownUntilItIsFree) {
    videos.isAvailable = true;
    Select(&PlaceInBubble(kMiddle, UnitType::Tools));
    RunSeconds(2.5);
    EXPECT_EQ(Text("UnlockButton/Timer/Label"), "57");

    // A video that was broken off leaves the price at 10. A watched one counts one boost, 10 - 5 *
    // 1 = 5.
    for (const auto& [isWatched, price] : {std::pair{false, "10"}, {true, "5"}}) {
        videos.isWatched = isWatched;
        Press("BubbleDiscountRvButton");
        EXPECT_EQ(Price("UnlockButton"), price);
    }
    // The discounts so far cost nothing and bought nothing. The next video, watched like the last,
    // brings the price to 0, and the banner must then free the unit at once with no press on the
    // unlock button.
    EXPECT_FALSE(till.paid);
    Press("BubbleDiscountRvButton");
    EXPECT_EQ(till.paid, Currency(0));

    // The bubble's countdown no longer reaches the button.
    Select(&PlaceInCobwebs(kUp, UnitType::Wood));
    RunSeconds(1);
    EXPECT_FALSE(Shows(banner, "UnlockButton/Timer"));
    Press("UnlockButton");
    EXPECT_EQ(till.paid, Currency(3));
}

TEST_F(InfoBanner, DescribesEachKindOfUnit) {
    const BoardElementData plain;
    const BoardElementData generator = Define(UnitType::Toolbox);
    const BoardElementData locked = Define(UnitType::BlueChest);
    BoardElementData leadsOn;
    // The next unit's level counts from 1 here but from 0 in the names, so {Lamp, 1} is expected
    // to read as `name(UnitType::Lamp, 0)`. With a next unit set, the text is the "NotMax" one
    // even though `isMax` is true.
    leadsOn.MergeElementData.NextUnitData = {UnitType::Lamp, 1};
    const auto name = IBoardElementsDataManagersContainer::GetElementLocalization;

    // `element` is a reference, so the data above must outlive the table. Rows that leave out
    // `argument` get an empty string. The three rows with `locked` differ only in their type and
    // still need three different texts.
    const struct {
        UnitType type;
        int level;
        const BoardElementData& element;
        bool isMax, isReady;
        std::string key, argument;
    } cases[] = {
        {UnitType::Star, 2, plain, false, false, "DefaultStar", "8"},
        {UnitType::Energy, 4, plain, true, false, "DefaultEnergyMax", "100"},
        {UnitType::BronzeCoins, 5, plain, true, false, "DefaultBronzeCoinsMax", "120"},
        {UnitType::Diamonds, 4, plain, false, false, "DefaultDiamonds", ""},
        {UnitType::BlueChest, 0, locked, false, true, "LockLocked"},
        {UnitType::RedBox, 0, locked, false, true, "DefaultBoxes"},
        {UnitType::EnergyChest, 0, locked, false, true, "LockIsUnlocked"},
        {UnitType::Toolbox, 1, generator, true, false, "DefaultDoubleTapGeneratorNotReadyMax"},
        {UnitType::Toolbox, 0, generator, false, true, "DefaultDoubleTapGeneratorReadyNotMax",
         name(UnitType::Toolbox, 1)},
        {UnitType::Wood, 1, plain, true, false, "DefaultNotGeneratorMax"},
        {UnitType::Wood, 1, leadsOn, true, false, "DefaultNotGeneratorNotMax", name(UnitType::Lamp, 0)},
    };
    const Fn<bool(UnitType)> dropsLayers = Unowned([](UnitType type) { return type == UnitType::RedBox; });
    for (const auto& c : cases) {
        const std::string key = "InfoPanel_" + c.key + "Description";
        // Checked apart from the text, because both sides of the comparison below could agree on a
        // key that has no words.
        EXPECT_TRUE(Translations::Has(key)) << key;
        EXPECT_EQ(
            UnitInfoDescriptionUtil::SetDescriptionText(c.type, c.level, c.element, dropsLayers, c.isMax, c.isReady),
            Format(Translate(key), c.argument));
    }
}

}  // namespace

}  // namespace Tidewater
