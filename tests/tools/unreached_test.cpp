// Pieces of features that the game does not run, exercised as a template would place them.
#include "core/commands/flow.h"
#include "platform/render/bitmap.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "support/runtime_test.h"
#include "tools/unreached/unreached_board.h"
#include "tools/unreached/unreached_views.h"

namespace Tidewater {
namespace {

using Unreached = RuntimeTest;

TEST_F(Unreached, ADeliveryCountsDownFromItsStartAndCanBeHurried) {
    // 26 hours, 3 minutes and 30 seconds, 93810 seconds in all: more than a day, so that the timer
    // text can show what becomes of the day.
    SlotDecorData slot("12", 26 * 3600 + 3 * 60 + 30, true);
    EXPECT_TRUE(slot.IsActive());
    EXPECT_TRUE(slot.IsUnit());
    EXPECT_FALSE(SlotDecorData("Sofa", 10, false).IsUnit());
    EXPECT_FALSE(slot.IsInDeliveryProcess());
    EXPECT_FALSE(slot.IsDeliveryProcessComplete());
    slot.StartDelivery();
    // Virtual time, so nothing really waits. It leaves 26:03:00, of which the text keeps 02:03:00.
    Clock::PassVirtualTime(30);
    EXPECT_TRUE(slot.IsInDeliveryProcess());
    EXPECT_EQ(slot.GetTimerText(), "02:03:00") << "whole days are not shown";
    // 30 of 93810 is about 0.0003, above the tolerance of 0.0001, so a progress stuck at zero
    // would still fail.
    EXPECT_NEAR(slot.GetDeliveryProgress(), 30.0 / slot.ReadySeconds, 1e-4);
    slot.FastDelivery();
    EXPECT_TRUE(slot.IsDeliveryProcessComplete());
    EXPECT_FALSE(slot.IsInDeliveryProcess());
    // Ends the finished state as well: after this call the slot counts neither as in delivery nor
    // as complete.
    slot.CompleteDelivery();
    EXPECT_FALSE(slot.IsDeliveryProcessComplete());
    EXPECT_EQ(DecorSlotItemsDataSaveFormat().Data.size(), 3u);
}

TEST_F(Unreached, EventOfferRecordsStartNowAndConvertBothWays) {
    EventOfferData offer;
    // An exact match of ticks, which holds because the clock does not move between making the
    // record and reading the time here.
    EXPECT_EQ(offer.EventOfferStartTimeTicks, Clock::Now().Ticks());
    EXPECT_FALSE(offer.IsOfferCompleted());
    offer.IsOfferStarted = true;
    EXPECT_TRUE(offer.IsOfferCompleted()) << "true while it runs";
    offer.IsAnyOfferBought = true;
    const EventOfferData copy(offer.ToSaveFormat());
    // IsOfferComplete is a stored flag that was left unset. It is separate from
    // IsOfferCompleted(), which already answers true from the started flag.
    EXPECT_TRUE(copy.IsOfferStarted && copy.IsAnyOfferBought && !copy.IsOfferComplete);
    const EventOfferRewardData reward(EventOfferType::Standard, 1.5f, 40, 2, "offer");
    // The float is multiplied by 3600: 1.5 gives 5400. The crystal count is taken over as it is.
    EXPECT_EQ(reward.CoinRewardMultiplier, Currency(5400));
    EXPECT_EQ(reward.CrystalCount, Currency(40));
}

TEST_F(Unreached, HoldingFiresOnceAfterTheHoldTimeAndNotForAShorterTouch) {
    Node& node = InstantiateText(R"({"components": {"TapAndHoldButton": {}}, "children": [{"name": "Image"}]})");
    auto& button = node.Require<TapAndHoldButton>();
    int fired = 0;
    button.OnTapAndHold.Subscribe(Bind([&] { ++fired; }));
    button.OnPointerDown({});
    // The hold time lies between this 0.9 and the 1.05 seconds below. The further second after the
    // release shows that lifting the finger stops the count, rather than letting it run on to the
    // end.
    RunSeconds(0.9);
    button.OnPointerUp({});
    RunSeconds(1);
    EXPECT_EQ(fired, 0);
    button.OnPointerDown({});
    RunSeconds(1.05);
    EXPECT_EQ(fired, 1);
    RunSeconds(2);
    EXPECT_EQ(fired, 1) << "not again until pressed anew";
    node.Destroy();
}

TEST_F(Unreached, ViewsShowWhatTheyAreGiven) {
    Node& icon = InstantiateText(R"({"components": {"CatHappinessIcon": {}},
                                     "children": [{"name": "Sad"}, {"name": "Normal"}, {"name": "Happy"}]})");
    icon.Require<CatHappinessIcon>().SetMood(CatMood::Happy);
    // Counts the shown images as well as checking the name below, so that a mood left on beside
    // the new one would be noticed.
    EXPECT_EQ(std::ranges::count_if(icon.Children(), [](Node* image) { return image->IsActiveSelf(); }), 1);
    EXPECT_TRUE(icon.Require("Happy").IsActiveSelf());

    Node& item = InstantiateText(R"({"components": {"WardrobeUnitItem": {}}, "children": [
        {"name": "LockView"}, {"name": "NewMark"}, {"name": "SelectButton", "components": {"Button": {}}},
        {"name": "DefaultView"}, {"name": "SelectedView"},
        {"name": "Pictures", "children": [{"name": "A", "components": {"Image": {}}}]},
        {"name": "Names", "children": [{"name": "A", "components": {"Label": {}}}]}]})");
    auto& wardrobe = item.Require<WardrobeUnitItem>();
    int selected = -1;
    // The two flags are locked and new, in that order: this item is open and marked new.
    wardrobe.Init({}, 3, "Tabby", false, true, Bind([&](int level) { selected = level; }));
    EXPECT_TRUE(item.Require("NewMark").IsActiveSelf());
    // Both flags are set, so it is the lock that hides the mark. For a locked item Init leaves the
    // level, name and listener of the call before, and the click below therefore still reports 3
    // and not 99.
    wardrobe.Init({}, 4, "Ginger", true, true, Bind([&](int) { selected = 99; }));
    EXPECT_TRUE(wardrobe.IsLocked());
    EXPECT_FALSE(item.Require("NewMark").IsActiveSelf()) << "a locked item is never new";
    EXPECT_EQ(item.Require<Label>("Names/A").Text(), "Tabby") << "a locked item keeps its texts";
    wardrobe.SelectButton().Click();
    EXPECT_EQ(selected, 3) << "and its listener";

    Node& shop = InstantiateText(R"({"components": {"DecorItemInShop": {}}, "children": [
        {"name": "Icon", "components": {"Image": {}}},
        {"name": "BuyButton", "components": {"Button": {}}, "children": [{"name": "Label", "components": {"Label": {}}}]},
        {"name": "SellButton", "components": {"Button": {}}}, {"name": "UnlockText", "components": {"Label": {}}},
        {"name": "AddedMark"}]})");
    auto& decor = shop.Require<DecorItemInShop>();
    // A bought item offers its sell button and hides the buy button, and the Double size gives the
    // icon 300 on both sides.
    decor.Init({}, "120", 2, SellState::IsBought, nullptr, CatDecorSize::Double, true);
    EXPECT_TRUE(shop.Require("SellButton").IsActiveSelf());
    EXPECT_FALSE(shop.Require("BuyButton").IsActiveSelf());
    EXPECT_EQ(shop.Require("Icon").Size(), Vec2(300));
    // The cast makes a value that no enumerator has, to show that an unknown state is refused with
    // an exception.
    EXPECT_THROW(decor.SetSellState(static_cast<SellState>(7)), std::out_of_range);

    Node& booster = InstantiateText(R"({"components": {"BoosterPopup": {}}, "children": [
        {"name": "None", "children": [{"name": "AdButton", "components": {"Button": {}}},
                                      {"name": "CrystalText", "components": {"Label": {}}},
                                      {"name": "CrystalButton", "components": {"Button": {}}}]},
        {"name": "A", "children": [{"name": "AdButton", "components": {"Button": {}}},
                                   {"name": "CrystalText", "components": {"Label": {}}},
                                   {"name": "CrystalButton", "components": {"Button": {}}}]}]})");
    auto& popup = booster.Require<BoosterPopup>();
    // Picks the group of buttons named after the scenario but leaves it hidden; EnableButtons is
    // the separate step that shows it. GetWithAd then hands out the ad button of that group, not
    // the one under None.
    popup.SetupButtons(AbTestScenario::A);
    EXPECT_FALSE(booster.Require("A").IsActiveSelf());
    popup.EnableButtons();
    EXPECT_TRUE(booster.Require("A").IsActiveSelf());
    EXPECT_EQ(&popup.GetWithAd()->GetNode(), &booster.Require("A/AdButton"));
    // The template above has groups for None and A, none for B.
    EXPECT_THROW(popup.SetupButtons(AbTestScenario::B), std::out_of_range);
    for (Node* node : {&icon, &item, &shop, &booster}) node->Destroy();
    RunFrames();
}

TEST_F(Unreached, AFollowerRidesItsPathAtItsSpeedAndRejoinsItWhereItIsRedrawn) {
    // The follower finds its path by the sibling's name. At speed 10 it has covered 20 of the 100
    // units after two seconds.
    Node& root = InstantiateText(R"({"children": [
        {"name": "Path", "components": {"PathCreator": {"points": [[0, 0], [100, 0]]}}},
        {"name": "Balloon", "components": {"CustomPathFollower": {"path": "Path", "speed": 10, "endOfPath": "Stop"}}}]})");
    Node& balloon = root.Require("Balloon");
    RunSeconds(2);
    EXPECT_NEAR(balloon.Position().x, 20, 0.5);
    // Drawn anew further along, the path is joined at the point nearest the balloon.
    root.Require<PathCreator>("Path").SetPoints({{10, 0}, {110, 0}});
    // The balloon stood at x = 20 and the new path starts at x = 10, so the nearest point is 10
    // along it; keeping the old distance would give 20. No frame runs in between, so the follower
    // has to rejoin while the points are being set.
    EXPECT_NEAR(balloon.Require<CustomPathFollower>().DistanceTravelled(), 10, 0.5);
    root.Destroy();
    RunFrames();
}

TEST_F(Unreached, AMapItemUnlocksWithItsGreenIconAndThenItsConfetti) {
    Node& node = InstantiateText(R"({"components": {"MapItem": {}}, "children": [
        {"name": "LevelText", "components": {"Label": {}}}, {"name": "GreenIcon"}, {"name": "Confetti"},
        {"name": "Button", "components": {"Button": {}}}]})");
    auto& item = node.Require<MapItem>();
    int pressed = 0;
    item.Init(nullptr, "7", false, Bind([&] { ++pressed; }));
    EXPECT_FALSE(node.Require("GreenIcon").IsActiveSelf());
    EXPECT_FALSE(node.Require("Confetti").IsActiveSelf());
    // Pressed before the unlock has run: the button reports a click all the same.
    node.Require<Button>("Button").Click();
    EXPECT_EQ(pressed, 1);
    // Making the command changes nothing on the node. The second that passes before StartFlow
    // would reveal a command that started by itself.
    const CommandPtr unlock = item.IconUnlockCommand();
    RunSeconds(1);
    EXPECT_FALSE(node.Require("Confetti").IsActiveSelf()) << "built, not started";
    StartFlow(unlock);
    RunSeconds(1);
    EXPECT_TRUE(unlock->IsComplete());
    EXPECT_TRUE(node.Require("GreenIcon").IsActiveSelf());
    EXPECT_TRUE(node.Require("Confetti").IsActiveSelf());
    // The command ends with the item's own node scaled down to a hundredth, not with the icon or
    // the confetti scaled.
    EXPECT_NEAR(node.LocalScale().x, 0.01f, 1e-4);
    node.Destroy();
    RunFrames();
}

TEST_F(Unreached, TheDistortionShiftsEachRowSidewaysAlongItsWave) {
    Bitmap source(8, 4);
    for (int x = 0; x < 8; ++x) {
        // Red holds ten times the column, so a red value in the result tells which source column
        // it was read from: 30 means column 3.
        for (int y = 0; y < 4; ++y) source.At(x, y) = {uint8_t(x * 10), 0, 0, 255};
    }
    Node& node = InstantiateText(R"({"components": {"DistortionEffect": {"strength": 2, "wavelength": 4}}})");
    // Starts empty; the effect has to give it the source's size before the pixels below can be
    // read.
    Bitmap destination;
    node.Require<DistortionEffect>().OnRenderImage(source, destination);
    // A wave of four rows: the first row on its node, the second at its crest, the fourth at its trough.
    EXPECT_EQ(destination.At(3, 0).r, 30);
    // With strength 2 the column read is shifted by 0 in row 0, by +2 in row 1 and by -2 in row 3.
    // So column 0 of row 1 shows column 2, which is 20, and column 5 of row 3 shows column 3,
    // which is 30. Column 7 of row 1 would need column 9 and is held to 7; column 0 of row 3 would
    // need -2 and is held to 0.
    EXPECT_EQ(destination.At(0, 1).r, 20);
    EXPECT_EQ(destination.At(7, 1).r, 70) << "clamped at the edge";
    EXPECT_EQ(destination.At(5, 3).r, 30);
    EXPECT_EQ(destination.At(0, 3).r, 0);
    node.Destroy();
    RunFrames();
}

}  // namespace
}  // namespace Tidewater
