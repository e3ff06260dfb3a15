#include "driver/board_player.h"

#include <climits>

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/unit_type.h"
#include "board/engine/units/collectable_rewards.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/inventory/inventory_button.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "offers/shop/daily_deals_panel.h"
#include "offers/shop/flash_sale_data.h"
#include "offers/shop/flash_sale_panel.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/widgets/button.h"
#include "scenes/board/board_session.h"
#include "startup/composition/managers.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

constexpr double kMoveSeconds = 0.4;
// Fewer free cells than this, and the board counts as crowded.
constexpr int kElbowRoom = 5;
constexpr int kWorthOnTheWay = 1000;

Vec2 OnScreen(const KeystoneUnit& unit) {
    return ScreenPosition(unit.GetFrame()->GetNode());
}

bool IsFree(const KeystoneUnit& unit) {
    return unit.Data().IsInteractable();
}

// A chest or a box: it drops what it holds, and is gone.
bool IsContainer(const KeystoneUnit& unit) {
    const DropsData& drops = unit.Element().DoubleClickDropsData;
    return drops.IsGenerator() && !drops.IsRechargeable() && !drops.NextUnitData.IsValid();
}

bool CanDrop(const KeystoneUnit& unit) {
    return unit.Data().IsAvailable() && unit.Element().DoubleClickDropsData.IsGenerator() &&
           unit.Data().DoubleClickMergeableDropData.HasDropCount();
}

}  // namespace

bool IsCollectable(UnitType type) {
    return type == UnitType::Energy || type == UnitType::Star || type == UnitType::BronzeCoins ||
           type == UnitType::Diamonds;
}

BoardPlayer::BoardPlayer(Driver& driver, BoardSession& board, Player::Tally& tally, std::set<UnitType>& unsaleable,
                         bool seeksTheLevelUpLesson, int energyForTheStory)
    : _driver(driver),
      _board(board),
      _tally(tally),
      _unsaleable(unsaleable),
      _game(driver.Game()),
      _units(board.frames->GetAllUnits<KeystoneUnit>()),
      _isEvent(!board.visit.settings.IsDefaultGame()),
      _seeksTheLevelUpLesson(seeksTheLevelUpLesson),
      _energyForTheStory(energyForTheStory) {
    _freeCells = std::ranges::count_if(board.frames->Frames(), &Frame::IsAvailable);
    board.events->OnMergeComplete().Subscribe(_listener.Bind([this] { ++_tally.merges; }));
    board.events->OnUnitGenerate().Subscribe(_listener.Bind([this] { ++_tally.drops; }));
    const auto& energy = _game.energyData->Data().EnergyCount;
    energy.Subscribe(_listener.Bind([this, &energy] {
        if (energy.Value() >= energy.PreviousValue()) return;
        (_isEvent ? _tally.eventEnergy : _tally.energy) += (energy.PreviousValue() - energy.Value()).ToInt();
    }));

    // An event's board has no tasks of the story's: what it holds is merged up for the event's experience.
    if (_isEvent) return;
    ToDoTaskList tasks = _game.todoList->AvailableTasks().Value();
    std::ranges::stable_partition(tasks, [](const ToDoListTaskData* task) { return !task->IsNotBelongDay; });
    for (const ToDoListTaskData* task : tasks) {
        for (const auto& item : task->TaskItemsData.ElementItems) Want(item, item.UnitCount);
    }
    for (const Need& need : std::vector(_needs)) WantFoodFor(need.type);
}

void BoardPlayer::Want(const ElementItemCountingServerData& item, int count) {
    // A more pressing task may need these to merge its own.
    const bool isSpokenFor = std::ranges::any_of(
        _needs, [&](const Need& need) { return need.type == item.UnitType && need.level > item.UnitLevel(); });
    for (const KeystoneUnit* unit : _units) {
        if (!isSpokenFor && count > 0 && IsFree(*unit) && unit->Data().Matches(item.UnitType, item.UnitLevel()) &&
            _reserved.insert(unit).second)
            --count;
    }
    if (count > 0) _needs.push_back({item.UnitType, item.UnitLevel()});
}

// For a chain whose generator has to be fed first.
void BoardPlayer::WantFoodFor(UnitType type) {
    if (std::ranges::any_of(_units,
                            [&](const KeystoneUnit* unit) { return IsFree(*unit) && Drops(*unit, type, true); }))
        return;
    for (const KeystoneUnit* eater : _units) {
        if (!IsFree(*eater) || !eater->Element().IsPreyAvailable()) continue;
        const PreyLocalData& prey = eater->Data().PreyLocalData;
        for (const auto& item : prey.TargetPreyItems.ElementItems) {
            if (prey.IsUnitNeeded(item.UnitType, item.UnitLevel())) Want(item, 1);
        }
        return;
    }
}

bool BoardPlayer::Drops(const KeystoneUnit& generator, UnitType type, bool byTap) const {
    const DropsData& drops = byTap ? generator.Element().DoubleClickDropsData : generator.Element().EmptyCellDropsData;
    return drops.HasGenerator(type, 0, true);
}

bool BoardPlayer::IsInReach(const Need& need) const {
    std::vector<std::pair<UnitType, int>> owned;
    for (const KeystoneUnit* unit : _units) owned.emplace_back(unit->Data().UnitType, unit->Data().Level);
    for (const auto& item : _game.inventoryData->Data().StoredItems) owned.emplace_back(item->UnitType, item->Level);
    if (const auto queued = _game.unitsQueue->GetFirstUnit()) owned.emplace_back(queued->UnitType, queued->UnitLevel());
    return std::ranges::any_of(GeneratorsOf(need.type), [&](const ElementSource& source) {
        return std::ranges::any_of(
            owned, [&](const auto& unit) { return unit.first == source.Type && unit.second >= source.Level; });
    });
}

bool BoardPlayer::IsPieceOfLostMaker(UnitType type, int level) const {
    return std::ranges::any_of(_needs, [&](const Need& need) {
        const auto& sources = GeneratorsOf(need.type);
        const auto source = std::ranges::find(sources, type, &ElementSource::Type);
        return source != sources.end() && level < source->Level && !IsInReach(need);
    });
}

const std::vector<ElementSource>& BoardPlayer::GeneratorsOf(UnitType type) const {
    const auto known = _generators.find(type);
    if (known != _generators.end()) return known->second;
    return _generators[type] = _board.visit.elements.GetItemGenerators(type, 0, true, true);
}

bool BoardPlayer::Act() {
    if (!_isEvent && (CollectLevelsLastStars() || ClaimTask() || ClaimEventTask())) return true;
    return Feed() || Merge() || Collect() || TakeFromQueue() || OpenChest() || MakeRoom() || Generate() ||
           TakeFromInventory() || (!_isEvent && TakeDailyDeal()) || ClearCobweb();
}

void BoardPlayer::Follow(Vec2 from, Vec2 to) {
    if (from != to) return _driver.Drag(from, to);
    // The hand may ask for a drop that a full board has no room for.
    if (_freeCells == 0 && (Merge() || Collect() || MakeRoom())) return;
    _driver.Tap(from);
}

bool BoardPlayer::ClaimTask() {
    if (!_game.todoList->HasAnyValidForClaim()) return false;
    const ToDoListHudPanel& panel = _board.worldHud.TodoListPanel();
    for (const ToDoListBaseItem* item : panel.ToDoListBaseItems()) {
        if (!item->IsInitialized() || !item->IsCompleteStateActive().Value()) continue;
        const Node* doIt = item->GetNode().Find("DoItButton");
        if (PressNode(&item->InteractionButton().GetNode()) || PressNode(doIt)) return true;
        // The strip shares its row with buttons: it is dragged by its own middle, to bring the button into it.
        const Rect strip = ScreenRect(panel.GetNode());
        const Node& interaction = item->InteractionButton().GetNode();
        const Node& target = interaction.IsActiveInHierarchy()     ? interaction
                             : doIt && doIt->IsActiveInHierarchy() ? *doIt
                                                                   : item->GetNode();
        const Vec2 middle(strip.Center().x, ScreenRect(item->GetNode()).Center().y);
        const float way = ScreenRect(target).Center().x > middle.x ? -1 : 1;
        _driver.Drag(middle, middle + Vec2(way * strip.Width() / 3, 0));
        break;
    }
    // The strip is still sorting itself, or scrolling.
    _driver.Wait(1);
    return true;
}

// The plain event's tasks follow the story's in the strip: a ready one is handed in as soon as its button can be
// reached.
bool BoardPlayer::ClaimEventTask() {
    const Node* panel = _board.worldHud.GetNode().Find("PlainEventTasksPanel");
    if (!panel || !panel->IsActiveInHierarchy()) return false;
    const Node* content = panel->Find("Content");
    if (!content) return false;
    for (const Node* item : content->Children()) {
        const Node* claim = item->Find("InteractionButton");
        if (!item->IsActiveInHierarchy() || !claim || !claim->IsActiveInHierarchy()) continue;
        if (PressNode(claim)) return true;
        const Rect strip = ScreenRect(_board.worldHud.TodoListPanel().GetNode());
        const Vec2 middle(strip.Center().x, ScreenRect(*item).Center().y);
        const float way = ScreenRect(*claim).Center().x > middle.x ? -1 : 1;
        _driver.Drag(middle, middle + Vec2(way * strip.Width() / 3, 0));
        _driver.Wait(1);
        return true;
    }
    return false;
}

bool BoardPlayer::Feed() {
    for (const KeystoneUnit* eater : _units) {
        if (!IsFree(*eater) || !eater->Element().IsPreyAvailable()) continue;
        for (const KeystoneUnit* food : _reserved.empty() ? std::vector<KeystoneUnit*>() : _units) {
            if (!_reserved.contains(food) ||
                !eater->Data().PreyLocalData.IsUnitNeeded(food->Data().UnitType, food->Data().Level))
                continue;
            _driver.Drag(OnScreen(*food), OnScreen(*eater));
            _driver.Wait(kMoveSeconds);
            return true;
        }
    }
    return false;
}

bool BoardPlayer::CanMerge(const KeystoneUnit& unit) const {
    const auto& data = unit.Data();
    const bool canRise =
        data.Level < _board.visit.elements.GetMaxLevel(data.UnitType) || unit.Element().MergeElementData.HasNextType();
    return canRise && !data.IsInBox.Value() && !data.IsInBubble() && !_reserved.contains(&unit) && !IsContainer(unit) &&
           !unit.Element().IsPreyAvailable();
}

bool BoardPlayer::Merge() {
    std::vector<KeystoneUnit*> candidates = _units;
    std::erase_if(candidates, [&](const KeystoneUnit* unit) { return !CanMerge(*unit); });
    // Into cobwebs first: that opens the board.
    std::ranges::stable_partition(candidates, [](const KeystoneUnit* unit) { return unit->Data().HasLayer.Value(); });
    for (const KeystoneUnit* target : candidates) {
        for (const KeystoneUnit* dragged : candidates) {
            if (!IsFree(*dragged) || !UnitsCompareUtil::IsUnitsMatch(*dragged, *target)) continue;
            _driver.Drag(OnScreen(*dragged), OnScreen(*target));
            _driver.Wait(kMoveSeconds);
            return true;
        }
    }
    return false;
}

bool BoardPlayer::Collect() {
    for (KeystoneUnit* unit : _units) {
        const UnitType type = unit->Data().UnitType;
        if (!UnitTypeUtil::IsCollectable(type) || !IsFree(*unit) || unit->IsUntouchable()) continue;
        // Small change is kept for merging while there is room, and energy until it is needed. Until the player has
        // levelled up by its own hand, stars are kept, while no other lesson runs, until together they fill the bar
        // (CollectLevelsLastStars).
        const bool isKeptForTheBar = _seeksTheLevelUpLesson && type == UnitType::Star &&
                                     _game.tutorial->CanStartStep(KeystoneTutorialStepName::LevelUp);
        const bool isRipe = type == UnitType::Energy ? !_game.energy->HasEnergy()
                                                     : !isKeptForTheBar && (unit->Data().Level >= 2 || _needs.empty());
        if (!isRipe && _freeCells >= kElbowRoom) continue;
        TapUnit(*unit);
        return true;
    }
    return false;
}

bool BoardPlayer::CollectLevelsLastStars() {
    const IProgressDataManager& level = _game.progress->GetDataManager("");
    if (!_seeksTheLevelUpLesson || !_game.tutorial->CanStartStep(KeystoneTutorialStepName::LevelUp) ||
        level.IsMaxLevel())
        return false;
    std::vector<KeystoneUnit*> stars;
    int experience = 0;
    for (KeystoneUnit* unit : _units) {
        if (unit->Data().UnitType != UnitType::Star || !IsFree(*unit) || unit->IsUntouchable()) continue;
        stars.push_back(unit);
        experience += CollectableRewards::GetExpByLevel(unit->Data().Level);
    }
    if (stars.empty() || experience < level.Data().Remaining()) return false;
    // The smallest first; whichever fills the bar opens the level's popup.
    TapUnit(**std::ranges::min_element(stars, {}, [](const KeystoneUnit* star) { return star->Data().Level; }));
    return true;
}

bool BoardPlayer::TakeFromQueue() {
    return _freeCells >= 2 && _game.unitsQueue->GetUnitsCount() > 0 &&
           PressNode(&_board.worldHud.UnitQueueButton().InnerButton().GetNode());
}

// The player puts nothing away, but a hand at random may have: it comes back when nothing else is left to do, since a
// task may wait for it or for what it makes.
bool BoardPlayer::TakeFromInventory() {
    if (_freeCells == 0 || _game.inventoryData->Data().StoredItems.empty()) return false;
    if (!PressNode(&_board.worldHud.InventoryButton().InnerButton().GetNode())) return false;
    _driver.Wait(1);
    const bool isTaken = PressNode(_driver.FindVisible("ItemButton"));
    if (Popup* popup = _driver.TopPopup()) popup->Close();
    _driver.Wait(1);
    return isTaken;
}

// Before waiting, the shop: the free piggy bank, the energy chest for coins when the energy has run out, and from the
// flash sale what a task lacks and nothing left on the board drops, for a video or for coins.
bool BoardPlayer::TakeDailyDeal() {
    const Node* market = _board.worldHud.GetNode().Find("MarketButton");
    const Button* marketButton = market ? market->GetComponentInChildren<Button>() : nullptr;
    if (_freeCells < 2 || !marketButton || !market->IsActiveInHierarchy()) return false;
    const auto& claimed = _game.combinedMarketData->GetDailyDealsState();
    const auto isOpen = [&claimed](UnitType type) {
        const auto found = claimed.find(type);
        return found != claimed.end() && !found->second.Value();
    };
    const Currency coins = _game.currencies->Balance(CurrencyType::SoftCurrency).Value();
    const char* wanted = nullptr;
    const FlashSaleDataItem* sale = nullptr;
    if (isOpen(UnitType::PiggyBank)) {
        wanted = "PiggyBank/ClaimButton";
    } else if (isOpen(UnitType::EnergyChest) && !_game.energy->HasEnergy() &&
               coins >= Currency(DailyDealsPanel::EnergyChestPriceCoins)) {
        wanted = "EnergyChest/CoinButton";
    } else {
        for (const FlashSaleItemPtr& item : _game.flashSaleData->Data().FlashSales) {
            const bool isLacking = std::ranges::any_of(_needs, [&](const Need& need) {
                return need.type == item->UnitType && need.level == item->Level && !IsInReach(need);
            });
            const bool isAffordable = item->IsFreeAvailable || (item->PriceCurrencyType == CurrencyType::SoftCurrency &&
                                                                coins >= Currency(item->Cost.Value()));
            if (isLacking && item->RemainCount() > 0 && isAffordable) sale = item.get();
        }
    }
    if ((!wanted && !sale) || !PressNode(&marketButton->GetNode())) return false;
    _driver.Wait(1);
    Popup* shop = _driver.TopPopup();
    bool isTaken = false;
    const Node* deal = nullptr;
    if (shop && shop->GetNode().Find("Tab") && wanted) {
        deal = &shop->GetNode().GetComponentInChildren<DailyDealsPanel>()->GetNode().Require(wanted);
    } else if (shop && shop->GetNode().Find("Tab")) {
        for (const FlashSaleItem* item : shop->GetNode().GetComponentsInChildren<FlashSaleItem>()) {
            if (item->Item() != sale || !item->GetNode().IsActiveInHierarchy()) continue;
            // A video costs nothing.
            const Node& video = item->GetNode().Require("VideoButton");
            deal = video.IsActiveInHierarchy() ? &video : &item->GetNode().Require("CoinButton");
        }
    }
    if (deal) {
        // The deals may stand further down the list.
        for (int drags = 0; drags < 8 && !IsReachable(*deal); ++drags) {
            _driver.Drag(Vec2(Screen::Width() / 2.f, Screen::Height() * 0.7f),
                         Vec2(Screen::Width() / 2.f, Screen::Height() * 0.3f));
            _driver.Wait(0.5);
        }
        const Button* inner = wanted ? deal->GetComponentInChildren<Button>() : nullptr;
        // Of the sale's buttons, the one its state shows.
        for (const Button* button : wanted ? std::vector<Button*>() : deal->GetComponentsInChildren<Button>()) {
            if (!inner && button->GetNode().IsActiveInHierarchy() && button->CanInteract()) inner = button;
        }
        isTaken = PressNode(inner ? &inner->GetNode() : deal);
        _driver.Wait(1);
    }
    // A video plays over the shop; the player watches it before it closes the shop.
    if (Runtime::Get<LocalAdMediation>().Overlay()) return true;
    if (Popup* popup = _driver.TopPopup()) popup->Close();
    _driver.Wait(1);
    return isTaken;
}

bool BoardPlayer::OpenChest() {
    const bool isAnyUnlocking = std::ranges::any_of(_units, [](const KeystoneUnit* unit) {
        return unit->Data().LockLocalData.IsInUnlockProcess && !unit->Data().LockLocalData.IsUnlocked;
    });
    for (KeystoneUnit* unit : _units) {
        if (!IsContainer(*unit) || !IsFree(*unit)) continue;
        if (CanDrop(*unit) && _freeCells >= 2) {
            TapUnit(*unit);
            return true;
        }
        if (!unit->Data().LockLocalData.IsUnlocked && !isAnyUnlocking) {
            return !Select(*unit) || PressNode(_driver.FindVisible("OpenLockButton"));
        }
    }
    return false;
}

bool BoardPlayer::Generate() {
    if (_freeCells == 0 || !_game.energy->HasEnergy()) return false;
    // An event's board leaves the story its share of the bar.
    if (_isEvent && _game.energyData->Data().EnergyCount.Value() < Currency(_energyForTheStory)) return false;
    for (const Need& need : _needs) {
        for (KeystoneUnit* unit : _units) {
            if (!CanDrop(*unit) || !Drops(*unit, need.type, true)) continue;
            TapUnit(*unit);
            return true;
        }
    }
    // Only experience is lacking, and merging anything brings stars. So it is when nothing is left that drops what the
    // tasks lack: the levels that experience reaches pay chests, which hold the first pieces of the generators.
    const auto generator = std::ranges::find_if(_units, [](const KeystoneUnit* unit) { return CanDrop(*unit); });
    const bool isWaiting = std::ranges::any_of(_needs, [this](const Need& need) { return IsInReach(need); });
    if (isWaiting || generator == _units.end()) return false;
    TapUnit(**generator);
    return true;
}

bool BoardPlayer::MakeRoom() {
    // A generator that fills the cells around it with what a task needs, and where it stands: finding a unit's cell
    // means looking through the board.
    std::vector<std::pair<const KeystoneUnit*, Vec2i>> fillers;
    for (const KeystoneUnit* filler : _freeCells >= 2 ? _units : std::vector<KeystoneUnit*>()) {
        if (IsFree(*filler) && filler->Data().EmptyCellMergeableDropData.HasDropCount() &&
            std::ranges::any_of(_needs, [&](const Need& need) { return Drops(*filler, need.type, false); }))
            fillers.emplace_back(filler, filler->GetFrame()->Coordinates());
    }
    const auto isBesideFiller = [&fillers](const KeystoneUnit& unit) {
        const Vec2i cell = unit.GetFrame()->Coordinates();
        return std::ranges::any_of(fillers, [&](const auto& filler) {
            const Vec2i apart = glm::abs(filler.second - cell);
            return filler.first != &unit && std::max(apart.x, apart.y) == 1;
        });
    };
    // Such a generator needs one of those cells free.
    const auto empty = std::ranges::find_if(_board.frames->Frames(), &Frame::IsAvailable);
    for (const KeystoneUnit* unit : fillers.empty() ? std::vector<KeystoneUnit*>() : _units) {
        if (!IsFree(*unit) || !isBesideFiller(*unit)) continue;
        _driver.Drag(OnScreen(*unit), ScreenPosition((*empty)->GetNode()));
        _driver.Wait(2);
        return true;
    }

    KeystoneUnit* cheapest = nullptr;
    std::optional<int> lowest;
    // What no task is waiting for goes early, so that there is room to work.
    const int dearest = _freeCells == 0 ? INT_MAX : _freeCells < kElbowRoom ? kWorthOnTheWay : 0;
    for (KeystoneUnit* unit : _units) {
        const std::optional<int> worth = Worth(*unit);
        if (worth.value_or(INT_MAX) < dearest && (!cheapest || worth < lowest)) {
            cheapest = unit;
            lowest = worth;
        }
    }
    if (!cheapest) return false;
    const UnitType type = cheapest->Data().UnitType;
    if (!Select(*cheapest)) return true;
    if (PressNode(_driver.FindVisible("SellButton"))) {
        ++_tally.sales;
    } else {
        _unsaleable.insert(type);
    }
    return true;
}

// A full board where nothing merges, sells or goes away: the cheapest cobweb that crystals clear over a unit whose twin
// is on the board too, so that merging the two frees a cell. A bubble that will burst is waited for instead.
bool BoardPlayer::ClearCobweb() {
    if (_freeCells > 0 ||
        std::ranges::any_of(_units, [](const KeystoneUnit* unit) { return unit->Data().IsInBubble(); }))
        return false;
    const Currency crystals = _game.currencies->Balance(CurrencyType::HardCurrency).Value();
    KeystoneUnit* cheapest = nullptr;
    for (KeystoneUnit* unit : _units) {
        const int cost = unit->Element().LayerUnlockCost;
        const bool hasTwin = std::ranges::any_of(_units, [&](const KeystoneUnit* twin) {
            return CanMerge(*twin) && UnitsCompareUtil::IsUnitsMatch(*unit, *twin);
        });
        if (!unit->Data().HasLayer.Value() || !CanMerge(*unit) || !hasTwin || Currency(cost) > crystals) continue;
        if (!cheapest || cost < cheapest->Element().LayerUnlockCost) cheapest = unit;
    }
    if (!cheapest) return false;
    if (!Select(*cheapest)) return true;
    return PressNode(_driver.FindVisible("LayerAndBubbleInfoBannerPanel/UnlockButton"));
}

std::optional<int> BoardPlayer::Worth(const KeystoneUnit& unit) const {
    const auto& data = unit.Data();
    if (!IsFree(unit) || _reserved.contains(&unit) || IsContainer(unit) || UnitTypeUtil::IsCollectable(data.UnitType))
        return std::nullopt;
    if (_unsaleable.contains(data.UnitType)) return std::nullopt;
    const bool isMaker = unit.Element().HasAnyDropsPerRecharge() || unit.Element().IsPreyAvailable();
    const bool isBestOfItsKind = std::ranges::none_of(_units, [&](const KeystoneUnit* other) {
        return IsFree(*other) && other->Data().UnitType == data.UnitType && other->Data().Level > data.Level;
    });
    if ((isMaker || unit.Element().IsGenerator()) && isBestOfItsKind) return std::nullopt;
    const bool isOnTheWay =
        IsPieceOfLostMaker(data.UnitType, data.Level) || std::ranges::any_of(_needs, [&](const Need& need) {
            return need.type == data.UnitType && need.level > data.Level;
        });
    return (isOnTheWay ? kWorthOnTheWay : 0) + (isMaker ? 100 : 0) + data.Level;
}

// The first tap on a unit only selects it.
void BoardPlayer::TapUnit(KeystoneUnit& unit) {
    const Vec2 place = OnScreen(unit);
    Select(unit);
    _driver.Tap(place);
    _driver.Wait(kMoveSeconds);
}

// Whether it was selected already. A long press, which neither drops nor collects.
bool BoardPlayer::Select(KeystoneUnit& unit) {
    if (_board.target->SelectedUnit().Value() == &unit) return true;
    _driver.Hold(OnScreen(unit), 0.25);
    _driver.Wait(kMoveSeconds);
    return false;
}

bool BoardPlayer::PressNode(const Node* node) {
    if (!node || !node->IsActiveInHierarchy() || !IsReachable(*node)) return false;
    _driver.Tap(ScreenRect(*node).Center());
    _driver.Wait(kMoveSeconds);
    return true;
}

}  // namespace Tidewater
