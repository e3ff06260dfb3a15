/*
 * Builds reward packs by hand, binds them to offer panels under the test canvas and checks the
 * labels, slots, badges and reward data that result. Tests of the plain panel go through one
 * instance per test and may bind it again, so a later pack has to replace what an earlier one
 * left. Tests of the special panel create their own instance and set the scenario in a local
 * remote config before Init receives its data. The countdown text is a single updating value owned
 * by the fixture and handed to both kinds of panel, so assigning to it reaches a bound panel
 * without another Init.
 */
#include "board/engine/art/element_view_assets_manager.h"
#include "config/remote/remote_config_data_manager.h"
#include "core/commands/flow.h"
#include "offers/content/currency_offer_item.h"
#include "offers/content/offer_panel_base_item.h"
#include "offers/special/special_offer_panel_item.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "support/purchases_not_ready.h"
#include "support/remote_values.h"
#include "support/touch_test.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {
namespace {

using Units = std::vector<ElementItemCountingServerData>;

// Each test gets a fresh fixture, and with it a new panel, an empty record of opened information
// popups and a countdown that starts at 17h 59m.
class OfferPanel : public TouchTest {
protected:
    // May be called repeatedly on the same panel. The popup callback captures the fixture and
    // records each request in opened instead of showing anything.
    void Bind(std::shared_ptr<const OfferPackBaseItem> pack, bool isSoftTypeChanged = false) {
        panel.Init(
            {.SoundManager = sound,
             .PurchaseManager = purchases,
             .ItemViewAssetsManager = views,
             .OpenInfoPopup = Object::Bind([this](UnitType type, int level) { opened.emplace_back(type, level); }),
             .BundleName = "Seaside",
             .Index = 2,
             .OfferPackItem = std::move(pack),
             .RefreshingTimeText = time,
             .OfferId = "com.brightfold.tidewater_lucky_pack",
             .Callback = {},
             .SetLoaderVisibility = {},
             .IsSoftTypeChanged = isSoftTypeChanged});
    }
    // The defaults give a pack with no energy and no size in its title, so a test names only the
    // rewards it is about.
    static std::shared_ptr<OfferPackBaseItem> Pack(Units units, std::vector<CurrencyProductData> currencies,
                                                   int energy = 0, OfferPackType type = OfferPackType::None) {
        return std::make_shared<OfferPackBaseItem>(type, std::move(units), std::move(currencies), energy);
    }
    const Node& Slot(std::string_view name) const { return panel.Require(name); }
    std::string TextOf(std::string_view path) const { return panel.Require<Label>(path).Text(); }

    SoundManager& sound = Node::Create("Sound").AddComponent<SoundManager>();
    PurchasesNotReady purchases;
    ElementViewAssetsManager views;
    // The panel follows this value from Init until Dispose, so tests move the clock by assigning a
    // new text.
    UpdatingValue<std::string> time{std::string("17h 59m")};
    std::vector<std::pair<UnitType, int>> opened;
    OfferPanelBaseItem& panel = Instantiate<OfferPanelBaseItem>("Offers/OfferPanel", &canvas);
};

TEST_F(OfferPanel, ShowsOnlyWhatThePackGives) {
    Bind(Pack({}, {{CurrencyType::SoftCurrency, 500}}));
    EXPECT_TRUE(Slot("SoftCurrencyItem").IsActiveSelf());
    EXPECT_FALSE(Slot("HardCurrencyItem").IsActiveSelf());
    EXPECT_FALSE(Slot("EnergyItem").IsActiveSelf());
    EXPECT_EQ(TextOf("SoftCurrencyItem/Label"), "+500");
    // The slot of a currency that the pack lacks is hidden and its label is empty too, so no
    // amount lingers there.
    EXPECT_EQ(TextOf("HardCurrencyItem/Label"), "");
    EXPECT_EQ(TextOf("Header"), "Seaside");
    EXPECT_EQ(TextOf("RefreshTimer/Label"), "17h 59m");
    time = std::string("17h 58m");
    EXPECT_EQ(TextOf("RefreshTimer/Label"), "17h 58m");
    // An offer whose time has run out, as a permanent event's does, has nothing to count down.
    time = std::string();
    EXPECT_FALSE(Slot("RefreshTimer").IsActiveSelf());
    // Hiding on an empty text is not final: the next text that is not empty brings the timer back
    // on the same binding.
    time = std::string("3d 00h");
    EXPECT_TRUE(Slot("RefreshTimer").IsActiveSelf());

    // The pack holds hard currency only, yet with the soft type changed the soft slot is shown as
    // well and carries the 25 crystals as +25. The 40 energy fills the slot that the first pack
    // left hidden.
    Bind(Pack({}, {{CurrencyType::HardCurrency, 25}}, 40), true);
    for (const char* slot : {"SoftCurrencyItem", "HardCurrencyItem", "EnergyItem"}) {
        EXPECT_TRUE(Slot(slot).IsActiveSelf()) << slot;
    }
    EXPECT_EQ(TextOf("SoftCurrencyItem/Label"), "+25");
    EXPECT_EQ(TextOf("EnergyItem/Label"), "+40");
    const auto& reward = panel.RewardData().VirtualCurrenciesTransactionRewardData;
    // Stops the test here if the count is wrong, since the lines below index both entries.
    ASSERT_EQ(reward.size(), 2u);
    // The soft entry keeps its name when it shows crystals.
    EXPECT_EQ(reward[0].Type, "SoftCurrency");
    EXPECT_EQ(reward[0].Amount, 25);
    EXPECT_EQ(reward[1].Type, "HardCurrency");
}

TEST_F(OfferPanel, ReusesItsUnitItemsAndOpensTheirInformation) {
    // The larger pack comes first so that the second one has items to spare: four are created,
    // then two are shown and two stay as hidden children.
    Bind(Pack({{UnitType::Toolbox, 4, 1}, {UnitType::Drawer, 2, 3}, {UnitType::Wood, 1, 1}, {UnitType::Vase, 5, 2}},
              {}));
    EXPECT_EQ(panel.ShownElementCount(), 4);
    Bind(Pack({{UnitType::Lamp, 3, 2}, {UnitType::Bench, 1, 1}}, {}));
    EXPECT_EQ(panel.ShownElementCount(), 2);
    EXPECT_EQ(panel.Require("Elements").Children().size(), 4u);
    // The reward data also keeps four entries after the smaller pack, as many as there are created
    // items, so its size does not tell how many units are shown.
    EXPECT_EQ(panel.RewardData().UnitItemsTransactionRewardData.size(), 4u);
    EXPECT_EQ(panel.Require("Elements").Children()[0]->Require<Label>("Count").Text(), "+2");
    RunSeconds(1);
    // The first child showed the toolbox before. The tap has to report the lamp, which proves that
    // the button of a reused item follows the new unit and not the one it was created for.
    Tap(panel.Require("Elements").Children()[0]->Require("InfoButton"));
    EXPECT_EQ(opened, (std::vector<std::pair<UnitType, int>>{{UnitType::Lamp, 2}}));
}

TEST_F(OfferPanel, TitlesAPackBySize) {
    for (auto [type, title] :
         {std::pair{OfferPackType::None, "Seaside"}, {OfferPackType::Medium, "Seaside: medium pack"}}) {
        Bind(Pack({}, {}, 0, type));
        EXPECT_EQ(TextOf("Header"), title);
    }
}

// The amount stored with an image is an exclusive upper bound: one below it still gives the first
// image, and the amount itself already gives the second. Amounts beyond the bounds fall back to
// the last image, and zero gives the first.
TEST_F(OfferPanel, PilesGrowWithTheAmount) {
    const auto sprites = CurrencySpritesContainer::Load();
    const auto coins = [&](int amount) { return sprites.GetCurrencySprite(CurrencyType::SoftCurrency, amount); };
    const int first = sprites._coinImages[0].Amount;
    EXPECT_EQ(coins(first - 1), sprites._coinImages[0].Sprite);
    EXPECT_EQ(coins(first), sprites._coinImages[1].Sprite);
    // 1 << 30 is 1073741824, which still fits a 32-bit int.
    EXPECT_EQ(coins(1 << 30), sprites._coinImages.back().Sprite);
    EXPECT_EQ(sprites.GetCurrencySprite(CurrencyType::HardCurrency, 0), sprites._crystalImages[0].Sprite);
}

TEST_F(OfferPanel, FadesOutAndStopsFollowingTheTimeOnceDisposed) {
    Bind(Pack({}, {{CurrencyType::SoftCurrency, 1}}));
    panel.PlayBuyButtonAnimation();
    // At 0.9 seconds the button must be caught away from its resting scale of 1, so this wait
    // depends on the timing of the animation.
    RunSeconds(0.9);
    EXPECT_NE(panel.BuyButtonTransform().LocalScale().x, 1);
    // Disposal comes before the new time, so the label has to keep the text it had when bound.
    // Hiding still has to work on a disposed panel and to finish within the 0.6 seconds below.
    panel.Dispose();
    time = std::string("1s");
    EXPECT_EQ(TextOf("RefreshTimer/Label"), "17h 59m");
    StartFlow(panel.HideItem());
    RunSeconds(0.6);
    EXPECT_FALSE(panel.IsActiveSelf());
}

// A pack that shows no discount still shows what is left of it, and its countdown unless the timer view hides it.
TEST_F(OfferPanel, ASpecialPackWithoutADiscountStillShowsWhatIsLeft) {
    for (const auto& [view, isTimerShown] : {std::pair{"A", true}, {"B", false}}) {
        SCOPED_TRACE(view);
        // A new config for each pass keeps the scenario of one view from carrying over to the
        // next.
        RemoteConfigDataManager remote;
        SetRemoteValues(remote, {{"SpecialOfferTimerView_AbScenario", view}});
        auto& special = Instantiate<SpecialOfferPanelItem>("Offers/SpecialOfferPanel", &canvas);
        auto pack =
            std::make_shared<OfferPackItem>(OfferPackType::None, "com.brightfold.tidewater_lucky_pack", "", Units{},
                                            std::vector<CurrencyProductData>{{CurrencyType::HardCurrency, 10}}, 0);
        // The entry matches the pack's product but has a discount of 0, so this covers an entry
        // without a discount, not a missing entry.
        pack->ProductsData = {{ProductType::Ordinary, pack->ProductId, 0}};
        // Switched off first so that the check after Init proves that Init itself turns the panel
        // on.
        special.SetActive(false);
        special.Init({.SoundManager = sound,
                      .PurchaseManager = purchases,
                      .ItemViewAssetsManager = views,
                      .OpenInfoPopup = {},
                      .BundleName = "Plain",
                      .Index = 0,
                      .OfferPackItem = pack,
                      .RefreshingTimeText = time,
                      .OfferId = pack->ProductId,
                      .Callback = {},
                      .SetLoaderVisibility = Object::Bind([](bool) {})},
                     {.RemoteConfigData = remote.Data(), .PacksLeftCount = 2, .HasAnyBoughtOffer = true});
        EXPECT_TRUE(special.IsActiveSelf());
        // The expected text is built from the same translation key with 2 packs, so the check does
        // not depend on the wording.
        EXPECT_EQ(special.Require<Label>("PacksLeft").Text(), Format(Translate("SpecialOffer_PacksLeft"), 2));
        EXPECT_EQ(special.Require("RefreshTimer").IsActiveSelf(), isTimerShown);
        time = std::string("17h 58m");
        EXPECT_EQ(special.Require("RefreshTimer").IsActiveSelf(), isTimerShown) << "as the time goes on";
        EXPECT_FALSE(special.Require("DiscountBadge").IsActiveSelf());
        EXPECT_FALSE(special.Require("OriginalPrice").IsActiveSelf());
        // Removes the panel while the config and the pack of this pass still exist, and leaves
        // none behind for the next pass.
        special.GetNode().Destroy();
    }
}

// How a discount of 50 % reads under each strikethrough scenario; one that the experiment lacks reads as None. A player
// who has bought before sees no badge at all, whatever the pack's price entry says.
TEST_F(OfferPanel, ASpecialPackShowsItsDiscountByTheStrikethroughScenario) {
    // The expectations hold for the 50 % entry below. The badge text is compared only where
    // isBadgeShown is true, so it stays empty for B.
    struct Case {
        const char* scenario;
        bool isBadgeShown;
        std::string badge;
        std::string originalPrice;  // empty: hidden
        std::string originalSoft;   // empty: hidden
        std::string originalHard;
    };
    // The numbers agree with reading 50 % as extra value: 50 of 150 is the 33 % of A, and under B
    // 250 / 1.5 = 166.7 and 25 / 1.5 = 16.7 come to 170 and 20 in whole tens. G is the scenario
    // that the experiment lacks, so its row equals that of None.
    for (const Case& c : {Case{"None", true, "-50%", "", "", ""}, Case{"A", true, "-33%", "$7.59", "", ""},
                          Case{"B", false, "", "", "+170", "+20"}, Case{"C", true, "-50%", "", "", ""},
                          Case{"G", true, "-50%", "", "", ""}}) {
        // Both kinds of player run through each scenario, because an earlier purchase may change
        // the badge but not the original price or the former amounts.
        for (const bool hasBought : {false, true}) {
            SCOPED_TRACE(std::string(c.scenario) + (hasBought ? ", bought before" : ""));
            RemoteConfigDataManager remote;
            SetRemoteValues(remote, {{"SpecialOffersStrikethrough_AbScenario", c.scenario}});
            purchases.Price = {499, 2};
            auto& special = Instantiate<SpecialOfferPanelItem>("Offers/SpecialOfferPanel", &canvas);
            auto pack = std::make_shared<OfferPackItem>(
                OfferPackType::None, "com.brightfold.tidewater_lucky_pack", "", Units{},
                std::vector<CurrencyProductData>{{CurrencyType::SoftCurrency, 250}, {CurrencyType::HardCurrency, 25}},
                5);
            pack->ProductsData = {{ProductType::Ordinary, pack->ProductId, 50}};
            special.Init({.SoundManager = sound,
                          .PurchaseManager = purchases,
                          .ItemViewAssetsManager = views,
                          .OpenInfoPopup = {},
                          .BundleName = "Plain",
                          .Index = 0,
                          .OfferPackItem = pack,
                          .RefreshingTimeText = time,
                          .OfferId = pack->ProductId,
                          .Callback = {},
                          .SetLoaderVisibility = Object::Bind([](bool) {})},
                         {.RemoteConfigData = remote.Data(), .PacksLeftCount = 3, .HasAnyBoughtOffer = hasBought});
            EXPECT_EQ(special.Require("DiscountBadge").IsActiveSelf(), c.isBadgeShown && !hasBought);
            // The text is checked even when an earlier purchase hides the badge: under A the
            // hidden label must still read -33%.
            if (c.isBadgeShown) EXPECT_EQ(special.Require<Label>("DiscountBadge/Label").Text(), c.badge);
            const auto& price = special.Require<Label>("OriginalPrice");
            EXPECT_EQ(price.GetNode().IsActiveSelf(), !c.originalPrice.empty());
            if (!c.originalPrice.empty()) EXPECT_EQ(price.Text(), c.originalPrice);
            // Maps a hidden label to an empty string, so one comparison covers both whether a
            // former amount is shown and what it says.
            const auto original = [&](std::string_view item) -> std::string {
                const auto& label = special.Require<Label>(std::string("Rewards/Row/") + std::string(item) +
                                                           "/Original/OriginalAmount");
                return label.GetNode().IsActiveSelf() ? label.Text() : "";
            };
            EXPECT_EQ(original("SoftCurrencyItem"), c.originalSoft);
            EXPECT_EQ(original("HardCurrencyItem"), c.originalHard);
            EXPECT_EQ(original("EnergyItem"), "") << "energy never shows a former amount";
            special.GetNode().Destroy();
        }
    }
}

// Smart offer packs carry no store entries: a player who never paid sees the default badge on them, also on a panel
// that showed another pack's discount before.
TEST_F(OfferPanel, APackWithoutStoreEntriesShowsTheDefaultBadgeToAPlayerWhoNeverPaid) {
    RemoteConfigDataManager remote;
    SetRemoteValues(remote, {{"SpecialOffersStrikethrough_AbScenario", "A"}});
    purchases.Price = {499, 2};
    auto& special = Instantiate<SpecialOfferPanelItem>("Offers/SpecialOfferPanel", &canvas);
    // Takes the base type so that the same panel can be given first a pack with store entries and
    // then one that cannot carry them.
    const auto init = [&](std::shared_ptr<const OfferPackBaseItem> pack) {
        special.Init({.SoundManager = sound,
                      .PurchaseManager = purchases,
                      .ItemViewAssetsManager = views,
                      .OpenInfoPopup = {},
                      .BundleName = "Plain",
                      .Index = 0,
                      .OfferPackItem = std::move(pack),
                      .RefreshingTimeText = time,
                      .OfferId = "com.brightfold.tidewater_lucky_pack_discounted",
                      .Callback = {},
                      .SetLoaderVisibility = Object::Bind([](bool) {})},
                     {.RemoteConfigData = remote.Data(), .PacksLeftCount = 3, .HasAnyBoughtOffer = false});
    };
    auto sold = std::make_shared<OfferPackItem>(OfferPackType::None, "com.brightfold.tidewater_lucky_pack", "", Units{},
                                                std::vector<CurrencyProductData>{}, 5);
    sold->ProductsData = {{ProductType::Ordinary, sold->ProductId, 50}};
    init(sold);
    // Confirms that the first pack left a discount on the panel; without it the checks after the
    // second Init would not show that anything was replaced.
    ASSERT_EQ(special.Require<Label>("DiscountBadge/Label").Text(), "-33%");
    // Pack returns the base type, so this pack brings no discount of its own.
    init(Pack({}, {{CurrencyType::HardCurrency, 12}}, 20));
    EXPECT_TRUE(special.Require("DiscountBadge").IsActiveSelf());
    // The default reads -50% even under scenario A, where the 50 % entry of the first pack read
    // -33%. The original price must be hidden, as there is no entry to derive it from.
    EXPECT_EQ(special.Require<Label>("DiscountBadge/Label").Text(), "-50%");
    EXPECT_FALSE(special.Require("OriginalPrice").IsActiveSelf());
}

}  // namespace
}  // namespace Tidewater
