/*
 * Fills the two pages of the collection book from the data manager: tiles for the sections, and
 * pooled rows for the chains of the section that was opened. A tile's tap hands its section to the
 * callback given to the sections tab, and SetData on the info tab then rebuilds the rows. Tiles,
 * rows and tabs keep pointers to the manager's services and data, so those must outlive them and
 * stay in place. Init comes before CheckState or SetData, which use the pointers it stores.
 * Progress reaches the bars through updating values that Init binds and Dispose lets go.
 */
#include "economy/collection/element_collection_tabs.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "core/commands/flow.h"
#include "economy/collection/element_collection_data_manager.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/click.h"
#include "ui/sound/sound.h"
#include "ui/widgets/progress_bar_util.h"

namespace Tidewater {
namespace {

using Elements = IBoardElementsDataManagersContainer;

// The book keeps room for sections to come, both among its tiles and on its bar.
constexpr size_t kSpareTiles = 2;
constexpr float kFullBookFill = 0.6f;

constexpr float kSwapSeconds = 0.4f;
constexpr float kScrollMargin = 100;

}  // namespace

REGISTER_COMPONENT(ElementCollectionSectionItem);
REGISTER_COMPONENT(ElementCollectionProgressItem);
REGISTER_COMPONENT(ElementCollectionProgressItemFactory);
REGISTER_COMPONENT(ElementCollectionSectionsTab);
REGISTER_COMPONENT(ElementCollectionInfoTab);

void ElementCollectionSectionItem::Init(const ElementCollectionManager::Services& services,
                                        const ElementCollectionSectionData* data, Callback onPressed) {
    _services = &services;
    _data = data;
    BindClick(InnerButton(), services.sound, std::move(onPressed));
    Require<Label>("LockedText").SetKey(data ? "ElementsCollection/Locked" : "ElementsCollection/ComingSoon");
    // The bar gets the updating value itself, not a number, so CheckState only has to assign to
    // it.
    Require<ProgressBarUtil>("Bar").Init(_progress);
    CheckState();
}

// A spare tile has no data and counts as not found.
bool ElementCollectionSectionItem::IsFound() const {
    return _data && _services->data.GetSectionProgress(_data->SectionType) > 0;
}

void ElementCollectionSectionItem::CheckState() {
    const float progress = _data ? _services->data.GetSectionProgress(_data->SectionType) : 0;
    const bool isLocked = progress <= 0;
    Require("LockedOverlay").SetActive(isLocked);
    // A locked section keeps its unit a secret, and shows its lock alone: its shade lets through whatever lies under
    // it.
    for (const char* part : {"Name", "Glow", "Icon", "Bar"}) Require(part).SetActive(!isLocked);
    // A spare tile is locked, as its progress is 0, so the test stops before it would read the
    // null _data. The return below guards the rest in the same way.
    Require("Notification").SetActive(!isLocked && _services->data.HasAnyRewardForClaim(_data->SectionType));
    if (isLocked) return;
    _progress = progress;
    Require<Label>("Name").SetKey("ElementsCollection/" + EnumName(_data->SectionType));
    Require<Image>("Icon").SetSprite(
        _services->itemViews.GetSprite(_data->ElementViewData.UnitType, _data->ElementViewData.UnitLevel()));
    GetNode().SetName("ElementCollectionSectionItem " + EnumName(_data->SectionType));
}

void ElementCollectionSectionItem::Dispose() {
    Require<ProgressBarUtil>("Bar").Dispose();
}

Button& ElementCollectionSectionItem::InnerButton() const {
    return Require<Button>();
}

void ElementCollectionProgressItem::Awake() {
    _cells = {UnitInfoPopupItem::kTemplate, Require("Cells")};
}

void ElementCollectionProgressItem::Init(ElementCollectionManager& collection,
                                         const ElementCollectionSectionItemData& data) {
    const auto& services = collection.GetServices();
    const UnitType type = data.UnitType;
    _data = &data;
    GetNode().SetName("ElementCollectionProgressItem " + EnumName(type));
    // A chain with no level unlocked still takes a row from the pool, but an inactive one.
    // VisibleRows leaves it out.
    SetActive(data.LastUnlockedLevel >= 0);
    Require<Label>("ChainTitle").SetText(Elements::GetElementMainType(type));
    CheckRoadMapItems(services);
    Require<Label>("RewardCount/Label").SetText(ToString(services.data.GetRewardCount(type)));
    Require<Label>("Notes").SetText(Elements::GetElementTypeNotes(type));
    // The claim goes first and the animation after it. CheckState does not run again here, so the
    // animation itself has to swap the reward for the notes.
    BindClick(RewardButton(), services.sound, Bind([this, collection = &collection, type] {
                  collection->OnRewardClaim(type);
                  PlayClaimAnimation();
              }));
    CheckState(services.data.IsMaxLevelUnlocked(type));
}

Button& ElementCollectionProgressItem::RewardButton() const {
    return Require<Button>("RewardButton");
}

// Levels count from 0 and their labels from 1. With a top level of 4 and level 2 the last
// unlocked, five cells show 1 to 5, the first three of them unlocked.
void ElementCollectionProgressItem::CheckRoadMapItems(const ElementCollectionManager::Services& services) {
    // A pooled row may still hold the cells of a longer chain.
    _cells.HideAll();
    const int maxLevel = services.boardElements.GetMaxLevel(_data->UnitType);
    for (int level = 0; level <= maxLevel; ++level) {
        _cells.At(level).Init({.sprite = services.itemViews.GetSprite(_data->UnitType, level),
                               .index = level + 1,
                               .isUnlocked = level <= _data->LastUnlockedLevel,
                               .isLast = UnitInfoPopupItem::EndsRow(level, maxLevel)});
    }
}

// Three states: below the top level the reward stands with its hint and no button, at the top
// level the button replaces the hint, and after the claim the notes take the reward's place.
void ElementCollectionProgressItem::CheckState(bool isMaxLevelUnlocked) {
    const bool isClaimed = _data->IsRewardClaimed.Value();
    RewardButton().SetActive(!isClaimed && isMaxLevelUnlocked);
    // Undoes what a claim animation leaves on a reused row: a dead button here, and below a
    // section scaled to 0.
    RewardButton().SetInteractable(true);
    Require("RewardHint").SetActive(!isMaxLevelUnlocked);
    for (auto [name, isShown] : {std::pair{"RewardSection", !isClaimed}, {"NotesSection", isClaimed}}) {
        Require(name).SetActive(isShown);
        Require(name).SetLocalScale(1);
    }
}

void ElementCollectionProgressItem::PlayClaimAnimation() {
    // The button stays in view while its section shrinks, so a second tap must not claim again.
    RewardButton().SetInteractable(false);
    Node* reward = &Require("RewardSection");
    Node* notes = &Require("NotesSection");
    notes->SetLocalScale(0);
    StartFlow(Tween(Sequence(*this)
                        .Append(Tweens::Scale(*reward, 0, kSwapSeconds))
                        .AppendCallback(BindToLife([reward, notes] {
                            // Swapped at the midpoint, after 0.4 of the 0.8 seconds, when the
                            // reward has shrunk to nothing and the notes are still at scale 0.
                            reward->SetActive(false);
                            notes->SetActive(true);
                        }))
                        .Append(Tweens::Scale(*notes, 1, kSwapSeconds))));
}

ScrollView& ElementCollectionTab::Scroll() const {
    return Require<ScrollView>("Scroll");
}

void ElementCollectionTab::InitTab(ElementCollectionManager& collection) {
    _collection = &collection;
    Require<ProgressBarUtil>("TabBar").Init(_progress);
}

void ElementCollectionTab::Dispose() {
    Require<ProgressBarUtil>("TabBar").Dispose();
}

void ElementCollectionTab::ScrollToTop() const {
    // Otherwise a scroll still under way could carry the list off from the top again.
    Scroll().StopMovement();
    Scroll().Content().SetAnchoredPosition({0, 0});
}

void ElementCollectionSectionsTab::Awake() {
    _tiles = {"Economy/ElementCollectionSectionItem", Scroll().Content()};
}

void ElementCollectionSectionsTab::Init(ElementCollectionManager& collection,
                                        Fn<void(const ElementCollectionSectionData&)> openSection) {
    InitTab(collection);
    const auto& sections = collection.DataManager().Data().ElementsSectionData;
    for (size_t i = 0; i < sections.size() + kSpareTiles; ++i) {
        // Past the last section the pointer is null: three sections make five tiles, the last two
        // spare, and a tap on those opens nothing.
        const auto* section = i < sections.size() ? &sections[i] : nullptr;
        _tiles.At(i).Init(collection.GetServices(), section, Bind([section, openSection] {
                              if (section) openSection(*section);
                          }));
    }
    ScrollToTop();
}

void ElementCollectionSectionsTab::CheckState() {
    for (auto* tile : _tiles) tile->CheckState();
    // With half of the book found the bar stands at 0.3, and with all of it at 0.6.
    _progress = _collection->DataManager().GetSectionProgress() * kFullBookFill;
}

void ElementCollectionSectionsTab::Dispose() {
    for (auto* tile : _tiles) tile->Dispose();
    ElementCollectionTab::Dispose();
}

ElementCollectionSectionItem& ElementCollectionSectionsTab::GetSectionItem(
    ElementCollectionSectionType sectionType) const {
    for (auto* tile : _tiles) {
        if (tile->Data() && tile->Data()->SectionType == sectionType) return *tile;
    }
    // Also thrown before Init, when there are no tiles yet.
    throw std::out_of_range("sectionType");
}

void ElementCollectionInfoTab::Awake() {
    Require<ElementCollectionProgressItemFactory>().Init(&Scroll().Content());
}

void ElementCollectionInfoTab::Init(ElementCollectionManager& collection, Callback onBack) {
    InitTab(collection);
    BindClick(Require<Button>("BackButton"), collection.GetServices().sound, std::move(onBack));
}

void ElementCollectionInfoTab::SetData(const ElementCollectionSectionData& section) {
    ScrollToTop();
    auto& rows = Require<ElementCollectionProgressItemFactory>();
    // The rows go back before the template changes, since the pool may only switch it while none
    // is in use.
    rows.ReturnAllObjects();
    rows.UseWideRows(_hasWideRows);
    for (const auto& chain : section.Elements) {
        ElementCollectionProgressItem& row = rows.Get();
        row.Init(*_collection, chain);
        // Keeps the rows in the order of the chains, whatever order the pool hands them out in.
        row.GetNode().SetAsLastSibling();
    }
    const ElementCollectionDataManager& data = _collection->DataManager();
    _progress = data.GetSectionProgress(section.SectionType);
    Require<Label>("Count").SetText(Format("{0}/{1}", data.GetSectionCollectedCount(section.SectionType),
                                           data.GetSectionCollectableMaxCount(section.SectionType)));
    Require("Empty").SetActive(VisibleRows().empty());
    // Lazy puts off the measuring until a frame after the rows were filled.
    StartFlow(Consecutive({OneFrame(), Lazy(Bind(&ElementCollectionInfoTab::MoveListToFirstNotClaimedRewardSection))}));
}

std::vector<ElementCollectionProgressItem*> ElementCollectionInfoTab::VisibleRows() const {
    // A copy, so that erasing from it leaves the pool's own list whole.
    auto rows = Require<ElementCollectionProgressItemFactory>().UsedList();
    std::erase_if(rows, [](const auto* row) { return !row->IsActiveSelf(); });
    return rows;
}

// The row is good until the next SetData, which returns it to the pool.
ElementCollectionProgressItem* ElementCollectionInfoTab::GetElementCollectionProgressItem(UnitType unitType) const {
    for (auto* row : VisibleRows()) {
        if (row->Data().UnitType == unitType) return row;
    }
    return nullptr;
}

CommandPtr ElementCollectionInfoTab::MoveListToFirstNotClaimedRewardSection() {
    Node& list = Scroll().Content();
    RebuildLayout(list);
    const float viewport = Scroll().GetNode().Size().y;
    // Starts below zero, so that the sum gives how far the list must rise for a row's foot to
    // stand 100 above the viewport's foot. With a viewport of 800 and rows of 300, a reward in the
    // third row gives -700 + 900 = 200, and one in the first gives -400, which needs no move.
    float scroll = kScrollMargin - viewport;
    for (const auto* row : VisibleRows()) {
        scroll += row->GetNode().Size().y;
        if (row->RewardButton().IsActiveSelf()) break;
    }
    // Not past the list's end: a list of 900 in a viewport of 800 moves by 100 at most, and a
    // shorter list than the viewport not at all.
    scroll = std::min(scroll, list.Size().y - viewport);
    if (scroll <= 0) return Action();
    return Consecutive({OneFrame(), Tween(Tweens::AnchoredMoveY(list, scroll, 0.3f).SetEase(Ease::InOutSine))});
}

}  // namespace Tidewater
