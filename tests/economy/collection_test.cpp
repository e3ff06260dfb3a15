/*
 * Drives the collection book and the unit information popups against real managers, presses
 * buttons by their node paths, and checks what is then on screen, in the crystal count and in the
 * reports. Progress enters through one door: a test raises a chain's last unlocked level, the
 * bound collection data takes note of it, and the popups opened afterwards show the result. The
 * layout tests measure screen rectangles at phone and tablet sizes, frame by frame where something
 * must not jump. The others check rewards, the lesson's start and end, loading from a damaged
 * store, and the way from one popup to another.
 */
#include <map>
#include <ranges>

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/collection/element_collection_tabs.h"
#include "economy/economy_test.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/element_info/unit_info_popup_item.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/hint_speaker.h"
#include "guidance/tutorial_hint_banner.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/runtime/screen.h"
#include "platform/widgets/scroll_view.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;

// The members are built in the order they stand, and the later ones take the earlier ones: the
// unlocked levels bind a method of the collection data, and both managers at the end hold what is
// declared above them. Moving a member up past one that it uses would hand it an object not yet
// constructed.
class Collection : public EconomyTest {
protected:
    // A letter for each cell on show: "x" locked, "o" known, "O" selected; "/" where no arrow follows.
    std::string Roadmap() const {
        std::string map;
        for (const auto* cell : Top()->GetNode().GetComponentsInChildren<UnitInfoPopupItem>()) {
            if (!cell->IsActiveAndEnabled()) continue;
            // The lock is asked first, so a cell that is both locked and selected reads "x". With
            // the slashes, "ooox/xOxx/" means eight cells in two runs of four, the first three
            // known and the sixth selected.
            map += cell->Require("Lock").IsActiveSelf() ? 'x' : cell->Require("Selected").IsActiveSelf() ? 'O' : 'o';
            if (!cell->Require("Arrow").IsActiveSelf()) map += '/';
        }
        return map;
    }

    int dailyTasksOpened = 0;
    MergeCoreGameSettingsContainer gameSettings = MergeCoreGameSettingsContainer::Load();
    BoardDataManagersContainer boards{store, elements};
    ProgressDataManager progress{store, "DefaultGame", nullptr};
    ElementCollectionDataManager data{store, analytics, elements};
    // Raising a level here also calls the collection data with it, which is why the tests below
    // raise levels on this object and then read the data.
    KeystoneLastUnlockedElementsDataManager found{
        store, boards, data.Bind(&ElementCollectionDataManager::TryIncreaseLastUnlockedLevel)};
    // The empty braces near the end stand where the lesson's speaker goes; the test of the
    // lesson's card builds a second manager with a speaker in that place.
    ElementCollectionManager collection{
        {sound, popups, data, elementViews, currencies, progress, tutorial, ads, tutorialController, {}, elements}};
    ElementInfoManager info{
        {popups, elements, elementViews, boards, found, gameSettings, Bind([this] { ++dailyTasksOpened; })}};
};

TEST_F(Collection, AToppedChainLightsTheBadgeAndPaysOnce) {
    // The feature opens between these two levels: at 5 it must still be off, at 6 on. The level
    // stays 6 for the rest of the test.
    for (int level : {5, 6}) {
        progress.LocalData().LevelLocal = level;
        EXPECT_EQ(collection.IsFeatureActive(), level == 6);
    }
    const int top = elements.GetMaxLevel(GardeningGloves);
    // One level short of the top must not light the badge.
    found.TryIncreaseLastUnlockedLevel(GardeningGloves, top - 1);
    EXPECT_FALSE(data.HasNotification().Value());
    // The top is reached, then a lower level and the same top come again. Neither may undo the
    // badge or announce the reward anew: the reports below hold a single "Available".
    for (int level : {top, 0, top}) found.TryIncreaseLastUnlockedLevel(GardeningGloves, level);
    EXPECT_TRUE(data.HasNotification().Value());

    collection.ShowElementCollectionPopup();
    EXPECT_EQ(Top()->Require("SectionsTab/List").Children().size(), 8u);
    EXPECT_TRUE(Shows("ElementCollectionSectionItem Garden/Notification"));
    Press("ElementCollectionSectionItem Garden");
    const char* row = "ElementCollectionProgressItem GardeningGloves";
    // Pressed twice on purpose: a second payment would break the crystal count below, which allows
    // for the 100 held at the start and exactly one reward.
    Press(Format("{0}/RewardButton", row));
    Press(Format("{0}/RewardButton", row));
    EXPECT_TRUE(Shows(Format("{0}/Notes", row)));
    EXPECT_EQ(Crystals(), 100 + data.GetRewardCount(GardeningGloves));
    EXPECT_FALSE(data.HasNotification().Value());
    EXPECT_THAT(Reported("Collection"),
                ElementsAre("Standard: CollectionItemType=GardeningGloves CollectionItemRewardStatus=Available",
                            "Standard: CollectionItemType=GardeningGloves CollectionItemRewardStatus=Claimed"));
    // Back to the list of sections, where the section's own badge must have gone out with the
    // claim.
    Press("BackButton");
    EXPECT_FALSE(Shows("ElementCollectionSectionItem Garden/Notification"));
}

TEST_F(Collection, ItsTutorialEndsWithTheClaimOrWithTheClosing) {
    constexpr auto kStep = KeystoneTutorialStepName::CollectionBook;
    ShowTutorials();
    // The chain is topped before the loop, so that a reward is there to be claimed in the second
    // pass.
    found.TryIncreaseLastUnlockedLevel(GardeningGloves, elements.GetMaxLevel(GardeningGloves));
    // The order matters. Closing leaves the reward unclaimed for the next pass, while a claim uses
    // it up and leaves the popup open.
    for (auto [button, state] : {std::pair{"CloseButton", "Skipped"},
                                 {"ElementCollectionProgressItem GardeningGloves/RewardButton", "Completed"}}) {
        tutorial.StartStep(kStep);
        collection.ShowElementCollectionPopup();
        Press("ElementCollectionSectionItem Garden");
        // Entering the section must not end the step by itself; only the press that follows may.
        EXPECT_TRUE(tutorial.IsStepInProgress(kStep));
        Press(button);
        EXPECT_FALSE(tutorial.IsStepInProgress(kStep));
        EXPECT_THAT(Reported("Tutorial").back(), testing::HasSubstr(state));
    }
}

TEST_F(Collection, ALockedSectionShowsItsLockAlone) {
    // One chain begun opens its section and leaves others locked, which are the ones examined
    // below.
    found.TryIncreaseLastUnlockedLevel(GardeningGloves, 2);
    collection.ShowElementCollectionPopup();
    RunSeconds(1);
    int locked = 0;
    for (const auto* tile : Top()->GetNode().GetComponentsInChildren<ElementCollectionSectionItem>()) {
        if (tile->IsFound()) continue;
        ++locked;
        const Node& overlay = tile->Require("LockedOverlay");
        ASSERT_TRUE(overlay.IsActiveInHierarchy()) << tile->GetNode().Path();
        // Its shade lets through whatever else the card draws: an empty bar, a glow.
        for (const Drawable* drawn : tile->GetNode().GetComponentsInChildren<Drawable>()) {
            // The tile's own node is exempt, since the card itself lies under the overlay;
            // everything else drawn in the tile must belong to the overlay.
            if (!drawn->IsActiveAndEnabled() || &drawn->GetNode() == &tile->GetNode()) continue;
            // Climbs from the drawable towards the root and stops at the overlay or at null. Null
            // means that the drawable stands outside the overlay, and fails the comparison below.
            const Node* at = &drawn->GetNode();
            while (at && at != &overlay) at = at->Parent();
            EXPECT_EQ(at, &overlay) << drawn->GetNode().Path() << " shows under the shade of a locked section";
        }
    }
    // Without a locked tile the loop would check nothing and still pass.
    EXPECT_GT(locked, 0);
}

// Who speaks the lesson's card; it shows nobody, but keeps the speaker's window.
struct NoFigure final : IHintSpeaker {
    std::string HintSpeakerFigure() const override { return {}; }
};

// The lesson's card stands within the window, at its foot, and off every tile: the list of sections ends above it, with
// every section found so far whole in view, and scrolls on under its edge to the tiles still locked.
TEST_F(Collection, ItsLessonCardStandsInTheWindowClearOfEveryTile) {
    constexpr auto kStep = KeystoneTutorialStepName::CollectionBook;
    // Declared before the manager that is given its address, so that it outlives it.
    const NoFigure speaker;
    // A second manager over the same data, popups and tutorial as the fixture's; it differs only
    // in having a speaker.
    ElementCollectionManager book{{sound, popups, data, elementViews, currencies, progress, tutorial, ads,
                                   tutorialController, &speaker, elements}};
    ShowTutorials();
    // Every section begun: the most that the list must show above the card.
    int sections = 0;
    // Sections without chains are passed over and not counted, as nothing in them can be unlocked.
    // The count must later equal the number of found tiles.
    for (const auto& section : data.Data().ElementsSectionData) {
        if (section.Elements.empty()) continue;
        found.TryIncreaseLastUnlockedLevel(section.Elements.front().UnitType, 2);
        ++sections;
    }
    for (const Vec2i size : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        Screen::Resize(size);
        // The lesson comes first. The second pass starts no step and relies on the closing of the
        // first to have ended it, so the same window is then measured without the card.
        for (const bool isInLesson : {true, false}) {
            if (isInLesson) tutorial.StartStep(kStep);
            book.ShowElementCollectionPopup();
            // Where the list ends, from the window's first frame: no row shows where the card comes to stand.
            std::vector<float> feet;
            // The foot is sampled after every frame from the first on, and all 120 samples must
            // equal the last exactly. Waiting first and measuring once would miss a list that
            // shifts while the window opens.
            for (int frame = 0; frame < 120; ++frame) {
                RunFrames();
                feet.push_back(Top()->GetNode().Require("SectionsTab/Scroll").OffsetMin().y);
            }
            EXPECT_EQ(std::ranges::count(feet, feet.back()), std::ssize(feet)) << "the list's foot moves as it opens";
            const Node& popup = Top()->GetNode();
            const ScrollView& list = popup.Require<ScrollView>("SectionsTab/Scroll");
            const Rect seen = ScreenRect(list.GetNode());
            const auto tiles = popup.GetComponentsInChildren<ElementCollectionSectionItem>();
            // Stops the test here if a section is missing, as the checks on found tiles below
            // would then cover too little.
            ASSERT_EQ(std::ranges::count_if(tiles, &ElementCollectionSectionItem::IsFound), sections);
            EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1) << "the list has moved from its top";
            const TutorialHintBanner* banner = popup.GetComponentInChildren<TutorialHintBanner>();
            const Node* card = banner ? &banner->GetNode() : nullptr;
            // Outside the lesson the banner may be absent or merely inactive. In the lesson this
            // must hold before the card's pointer is followed below.
            ASSERT_EQ(card && card->IsActiveInHierarchy(), isInLesson);
            for (const ElementCollectionSectionItem* tile : tiles) {
                const Rect box = ScreenRect(tile->GetNode());
                // In the lesson only the found tiles must be whole, as locked ones may run on
                // under the list's edge. Without the card every tile must be.
                if (tile->IsFound() || !isInLesson)
                    EXPECT_TRUE(seen.Contains(box.min) && seen.Contains(box.max))
                        << tile->GetNode().Name() << " is cut";
                if (!isInLesson) continue;
                // Only the part of the tile within the list's view counts: a locked tile scrolled
                // out below may share its place with the card without being seen there. Slivers of
                // up to one pixel in width or height are ignored as rounding.
                const Rect shownOfTile = box.Intersection(seen);
                for (const Rect& shown : {ScreenRect(*card), ScreenRect(card->Require("Window"))}) {
                    EXPECT_FALSE(shownOfTile.Width() > 1 && shownOfTile.Height() > 1 && shown.Overlaps(shownOfTile))
                        << tile->GetNode().Name();
                }
            }
            if (isInLesson) {
                const Rect window = ScreenRect(popup.Require("Frame"));
                for (const Rect& shown : {ScreenRect(*card), ScreenRect(card->Require("Window"))}) {
                    EXPECT_TRUE(window.Contains(shown.min) && window.Contains(shown.max))
                        << "the card runs out of the window";
                }
            }
            // Closing ends the step, and the wait lets the popup go before the next pass opens it
            // again.
            Press("CloseButton");
            RunSeconds(1);
        }
    }
    // The screen's size is shared state that outlives the test, so it is put back for the tests
    // that follow.
    Screen::Resize({1080, 1920});
}

// A tablet's window takes the width, and neither tab shows less of its list than on a phone: the sections stand in
// more columns, and the chains of a section keep the phone's window height, since their rows do not widen.
TEST_F(Collection, OnATabletEachTabShowsAtLeastAsMuchOfItsListAsOnAPhone) {
    // Every chain of every section is begun, so that no section is locked and the Garden tile can
    // be entered.
    for (const auto& section : data.Data().ElementsSectionData) {
        for (const auto& chain : section.Elements) found.TryIncreaseLastUnlockedLevel(chain.UnitType, 1);
    }
    // How many of the list's items show, a cut one by its share in view.
    const auto shownOf = [this](std::string_view list) {
        // Three items in full view and a fourth showing 40% of its area give 3.4. Items are
        // counted one by one, not by rows, so more columns raise the sum.
        const Node& scroll = Top()->Require(Format("{0}/Scroll", list));
        const Rect seen = ScreenRect(scroll);
        float rows = 0;
        for (const Node* item : scroll.Require<ScrollView>().Content().Children()) {
            if (!item->IsActiveSelf()) continue;
            const Rect box = ScreenRect(*item);
            const Rect shown = box.Intersection(seen);
            if (shown.Width() > 1 && shown.Height() > 1)
                rows += shown.Width() * shown.Height() / (box.Width() * box.Height());
        }
        return rows;
    };
    std::map<std::string, float> onAPhone;
    // The phone must come first: its figures are stored and the tablet's are held against them.
    for (const Vec2i size : {Vec2i(1080, 1920), Vec2i(1536, 2048)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        // True for a 3:4 screen: 1536 * 4 and 2048 * 3 are both 6144, while 1080 * 4 is 4320 and
        // 1920 * 3 is 5760.
        const bool isTablet = size.x * 4 == size.y * 3;
        Screen::Resize(size);
        collection.ShowElementCollectionPopup();
        RunSeconds(1);
        const float width = ScreenRect(Top()->Require("Frame")).Width() / static_cast<float>(size.x);
        EXPECT_GE(width, isTablet ? 0.8f : 0.7f) << "the window stands as a narrow column";
        // The sections come first because the second tab is reached by tapping a tile of the
        // first.
        for (const char* tab : {"SectionsTab", "InfoTab"}) {
            if (tab == std::string_view("InfoTab")) {
                // The window eases to the height of the tab coming into view as it slides in, with no jump.
                const Node& frame = Top()->Require("Frame");
                // The height before the tap is the first sample, so a jump in the very first frame
                // is caught too.
                std::vector<float> heights{frame.Size().y};
                Tap(Top()->Require("ElementCollectionSectionItem Garden"));
                for (int frames = 0; frames < 60; ++frames) {
                    RunFrames();
                    heights.push_back(frame.Size().y);
                }
                const float change = std::abs(heights.back() - heights.front());
                // No frame may take more than a quarter of the whole change: of 400 units, at most
                // 100 at once. The floor of one unit keeps a tiny or zero change from failing on
                // rounding.
                for (size_t i = 1; i < heights.size(); ++i)
                    EXPECT_LE(std::abs(heights[i] - heights[i - 1]), std::max(1.f, change / 4))
                        << "frame " << i << ": " << testing::PrintToString(heights);
            }
            // The other tab stands wholly beside the one in view, out of the window.
            const Rect seen = ScreenRect(Top()->Require("Tabs"));
            const Rect other =
                ScreenRect(Top()->Require(tab == std::string_view("InfoTab") ? "SectionsTab" : "InfoTab"));
            EXPECT_LE(seen.Intersection(other).Width(), 1) << tab << " shows beside a part of the other tab";
            // Measured once the tab has come to rest; the tablet may fall short of the phone by
            // 0.05 of an item, for rounding.
            const float shown = shownOf(tab);
            if (!isTablet)
                onAPhone[tab] = shown;
            else
                EXPECT_GE(shown, onAPhone[tab] - 0.05f) << tab << " shows less of its list than on a phone";
        }
        Press("CloseButton");
        RunSeconds(1);
    }
    // Open while the screen changes its shape, as a window resized or a tablet turned: the window takes the new
    // width, and the tab out of view stays wholly beside it.
    Screen::Resize({1080, 1920});
    collection.ShowElementCollectionPopup();
    RunSeconds(1);
    std::string_view showing = "SectionsTab";
    // The first step resizes with the sections in view, the second changes the tab at the tablet's
    // size, and the third turns back to the phone's with the chains in view.
    for (const auto& [size, tab, other] : {std::tuple{Vec2i(1536, 2048), "SectionsTab", "InfoTab"},
                                           {Vec2i(1536, 2048), "InfoTab", "SectionsTab"},
                                           {Vec2i(1080, 1920), "InfoTab", "SectionsTab"}}) {
        // The exchange stores the new tab and yields the old one, so the tile is pressed only when
        // the tab changes, which happens in the second step alone.
        if (tab != std::exchange(showing, tab)) Press("ElementCollectionSectionItem Garden");
        Screen::Resize(size);
        RunSeconds(0.5);
        const Rect seen = ScreenRect(Top()->Require("Tabs"));
        EXPECT_LE(seen.Intersection(ScreenRect(Top()->Require(other))).Width(), 1)
            << size.x << "x" << size.y << ": " << tab << " shows beside a part of the other tab";
        // The tab in view must fill the window's width but for a pixel; the check above alone
        // would pass with both tabs out of sight.
        EXPECT_GE(seen.Intersection(ScreenRect(Top()->Require(tab))).Width(), seen.Width() - 1) << tab << " is cut";
    }
    Screen::Resize({1080, 1920});
}

TEST_F(Collection, RewardsFollowTheLengthAndKindOfTheChain) {
    // Each table is indexed by the chain's top level, counted from 0: a top level of 5 pays 6 when
    // rare, 5 with a generator and 5 otherwise. They hold 15 entries, so a chain whose top level
    // is above 14 needs them longer.
    constexpr int kRare[] = {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18};
    constexpr int kGenerator[] = {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    constexpr int kOther[] = {1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 12};
    int chains = 0;
    for (const auto& section : data.Data().ElementsSectionData) {
        for (const auto& chain : section.Elements) {
            const UnitType type = chain.UnitType;
            // Rarity is asked first, so a rare chain that also has a generator level goes by the
            // rare table.
            const int* rewards = UnitTypeUtil::IsRare(type)            ? kRare
                                 : elements.HasAnyGeneratorLevel(type) ? kGenerator
                                                                       : kOther;
            EXPECT_EQ(data.GetRewardCount(type), rewards[elements.GetMaxLevel(type)]) << EnumName(type);
            ++chains;
        }
    }
    // Shows that the loops ran over the whole book; adding or removing a chain changes this
    // number.
    EXPECT_EQ(chains, 46);
}

TEST_F(Collection, ADamagedBookLosesOnlyWhatCannotBeNamed) {
    const ElementCollectionDataManager loaded(
        StoreWith("ElementCollectionDataManager", R"({"ElementsCollectionSectionData":[
        {"SectionType":"Attic"}, {"Elements":[]}, {"SectionType":"Special"},
        {"SectionType":"Kitchen","Elements":[{"UnitType":"Yacht"},{"UnitType":"Moth","LastUnlockedLevel":1,"IsRewardClaimed":true}]}]})"),
        analytics, elements);
    // The store names fewer sections and chains than are expected here: loading fills in what the
    // saved text leaves out instead of keeping the book short.
    const auto& sections = loaded.Data().ElementsSectionData;
    ASSERT_EQ(sections.size(), 6u);
    EXPECT_EQ(sections[0].Elements.size(), 14u);
    EXPECT_EQ(sections[1].ElementViewData.UnitType, ToyCar);
    EXPECT_EQ(sections[1].Elements.size(), 8u);
    // The saved text holds a single claimed reward, listed after an entry with an unknown unit, so
    // the bad entry must not take its neighbour's progress with it.
    EXPECT_TRUE(sections[1].Elements[0].IsRewardClaimed.Value());
    EXPECT_EQ(loaded.GetSectionCollectedCount(), 2);
}

TEST_F(Collection, TheRoadmapShowsWhatIsKnownAndLeadsToItsSources) {
    found.TryIncreaseLastUnlockedLevel(TheBeginning, 2);
    info.ShowCorrectInfoPopup(TheBeginning, 5);
    // Levels 0 to 2 are known from the line above. Level 5, for which the popup was opened, is the
    // sixth cell and shows as selected, though 3 and 4 before it stay locked.
    EXPECT_EQ(Roadmap(), "ooox/xOxx/xxxx/x/");
    Press("Cells/UnitInfoPopupItem");
    // The selection moves to the first cell, and the sixth stays known instead of locking again.
    EXPECT_EQ(Roadmap(), "Ooox/xoxx/xxxx/x/");
    EXPECT_EQ(TextOf("UnitName"), info.GetBoardElementName(TheBeginning, 0));
    Press("CloseButton");

    const UnitType source = elements.GetItemSources(GardeningTools, 0, true, true).at(0).Type;
    found.TryIncreaseLastUnlockedLevel(source, elements.GetMaxLevel(source));
    info.ShowCorrectInfoPopup(GardeningTools, 0);
    Press("Sources/InfoButton");
    RunSeconds(1);
    EXPECT_TRUE(Top()->IsOpen());
    // A popup is still open, but its title is no longer that of the unit asked about, so the
    // button has led to another one.
    EXPECT_NE(TextOf("Title"), IBoardElementsDataManagersContainer::GetElementMainType(GardeningTools));
}

TEST_F(Collection, ADailyBoxReplacesOtherPopupsAndLeadsToTheDailyTasks) {
    collection.ShowElementCollectionPopup();
    RunSeconds(1);
    info.ShowCorrectInfoPopup(DTBLamp, 0);
    RunSeconds(1);
    // Stops here if another popup is on top, since the button pressed next belongs to this one.
    ASSERT_EQ(TopPopup(), "WhatContainPopup");
    Press("DailyTaskButton");
    EXPECT_EQ(dailyTasksOpened, 1);
    // No popup is left: neither the box's own nor the book that was open before it.
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(Collection, EveryUnitsInformationFitsItsPopup) {
    for (UnitType type : UnitTypeUtil::All()) {
        // Levels run from 0 to the first undefined one, so a type without a level 0 is passed
        // over.
        for (int level = 0; elements.IsDefined(type, level); ++level) {
            info.ShowCorrectInfoPopup(type, level);
            RunFrames(30);
            EXPECT_LT(Top()->PopupContent().Size().y, 1750) << EnumName(type);
            for (const Label* label : Top()->GetNode().GetComponentsInChildren<Label>())
                EXPECT_TRUE(!label->IsActiveAndEnabled() || label->Fits()) << label->Text();
            // Each popup is closed and given frames to go, so that the next round measures its
            // own.
            Top()->Close();
            RunFrames(30);
        }
    }
    // Asked once, after every unit has been shown, so one missing name among them all is enough to
    // fail.
    EXPECT_EQ(Logged("ElementNames/"), 0) << "a text is missing";
}

}  // namespace
}  // namespace Tidewater
