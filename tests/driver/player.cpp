// Everything the scripted player does off the board. board_player.cpp has the rest.
#include "driver/player.h"

#include <cstdlib>

#include "board/engine/cells/frame.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "driver/board_player.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/popup_reward_item.h"
#include "economy/levels/progress_data_manager.h"
#include "events/permanent_event_manager.h"
#include "events/plain/plain_event_data.h"
#include "events/plain/plain_event_manager.h"
#include "events/short/short_event_gameplay_controller.h"
#include "events/short/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_hand.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/scene_loader.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/battle_pass/data/battle_pass_assets_data.h"
#include "monetization/battle_pass/data/battle_pass_data_manager.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"
#include "monetization/purchases/pack_item.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/hosted/store_service.h"
#include "platform/render/canvas.h"
#include "platform/render/graphic.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "scenes/board/board_session.h"
#include "scenes/merge_core_scene_controller.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/buttons/the_button.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

// A little more than the buttons' guard against double clicks.
constexpr double kPauseSeconds = 0.35;
constexpr double kEventHandSeconds = 4;
constexpr double kAbsenceSeconds = 30 * 60;
constexpr double kEventBoardMinutes = 120;
// A look in on the permanent event's board spends at least this much of the bar there, when the bar holds it: enough
// drops on the event's board for pairs to merge.
constexpr int kEventBoardEnergy = 10;
// A trip to the event's board that found no way in is not tried again for this long.
constexpr double kEventTripMinutes = 10;
// Of play, and of absences, with no task completed.
constexpr double kLongestTaskSeconds = 2 * 3600;
constexpr int kMostAbsencesForATask = 200;
// With no merge, drop or absence either, and no story's part played to its end: a story the game replays whole, as
// after its record of the stories seen is lost, plays for longer than this without a move.
constexpr double kLongestIdleSeconds = 420;
// Until a popup's opening has settled: the longest, a list of five notes popping in one after another, takes 2.5 s.
constexpr double kPopupSettleSeconds = 2.6;

void CollectReachable(const Node& node, std::vector<Button*>& buttons) {
    if (!node.IsActiveInHierarchy()) return;
    auto* button = node.GetComponent<Button>();
    if (button && button->CanInteract() && IsReachable(node)) buttons.push_back(button);
    for (const Node* child : node.Children()) CollectReachable(*child, buttons);
}

std::vector<Button*> ReachableButtons(const Node& within) {
    std::vector<Button*> buttons;
    CollectReachable(within, buttons);
    return buttons;
}

void CollectActive(const Node& node, std::string_view name, std::vector<const Node*>& nodes) {
    if (!node.IsActiveInHierarchy()) return;
    if (node.Name() == name) nodes.push_back(&node);
    for (const Node* child : node.Children()) CollectActive(*child, name, nodes);
}

// In the store's currency, at its scale: cents for the local store.
int64_t PriceOf(const StoreProduct& product) {
    return product.metadata.localizedPrice.Rescaled(2).units;
}

// The screens on which a thrifty player spends: the starter pack, the offers, the pass and the growth fund, and the
// vault once it is full. Not the shop's packs of currency, nor the pass's two more days.
bool IsThriftyBuy(const Managers& game, std::string_view popup) {
    if (popup == "StarterPackPopup" || popup == "GrowthFundProgressPopup") return true;
    if (popup == "DiamondVaultPopup") return game.diamondVault->DataManager().Data().IsFull();
    if (popup.starts_with("BattlePass")) return popup != "BattlePassExtensionPopup";
    return Contains(popup, "Offer");
}

// Of the pass's season and the growth fund: a new season or fund starts unclaimed.
int ClaimedRewards(const Managers& game) {
    if (!game.battlePass || !game.growthFund) return 0;
    int claimed = 0;
    for (const auto& row : game.battlePass->DataManager().Data().ProgressData.Rewards) {
        claimed += std::ranges::count_if(row->Reward, [](const auto& item) { return item->IsClaimed.Value(); });
    }
    return claimed + std::ranges::count_if(game.growthFund->DataManager().Data().ProgressData().LevelsData(),
                                           [](const auto& item) { return item->IsClaimed(); });
}

bool IsFundRewardReady(const Managers& game) {
    const GrowthFundData& fund = game.growthFund->DataManager().Data();
    const int level = game.progressData->GetDataManager().Data().Level().Value() + 1;
    return fund.IsActive() && fund.IsPurchased().Value() &&
           std::ranges::any_of(fund.ProgressData().LevelsData(),
                               [level](const auto& item) { return !item->IsClaimed() && item->Level <= level; });
}

}  // namespace

BoardSession* OpenBoard(const Driver& driver) {
    const Managers* game = driver.TryGame();
    const auto* board =
        game ? dynamic_cast<MergeCoreSceneController*>(game->locations->CurrentSceneController()) : nullptr;
    return board ? &board->Session() : nullptr;
}

bool IsReachable(const Node& node) {
    const Vec2 middle = ScreenRect(node).Center();
    const Graphic* hit = Rect{Vec2(0), Vec2(Screen::Size())}.Contains(middle) ? RaycastUi(middle) : nullptr;
    return hit && hit->GetNode().IsInside(node);
}

std::vector<std::string> Player::CompletedTasks() const {
    const Managers* game = _driver.TryGame();
    return game ? game->todoListData->Data().GetCompletedIds() : std::vector<std::string>();
}

void Player::Play(std::optional<int> taskCount) {
    PlayUntil([this] { return _driver.TryGame() != nullptr; });
    const size_t all = _driver.Game().todoList->ServerData().TodoListData().size();
    const size_t goal = taskCount ? std::min(all, CompletedTasks().size() + *taskCount) : all;
    if (CompletedTasks().size() >= goal) return;
    PlayUntil([this, goal] { return CompletedTasks().size() >= goal; });
    // Between the steps of a claim there are moments when nothing seems to be going on.
    int quietChecks = 0;
    while (quietChecks < 6) {
        quietChecks = IsAtRest() ? quietChecks + 1 : 0;
        quietChecks ? _driver.Wait(0.5) : PlayUntil([this] { return IsAtRest(); });
    }
}

void Player::PlayUntil(const std::function<bool()>& isDone) {
    Tally atTask = _tally;
    Tally atMove = _tally;
    size_t tasks = CompletedTasks().size();
    while (!isDone()) {
        const double start = Time::Now();
        Object listener;
        bool storyWentOn = false;
        if (const Managers* game = _driver.TryGame()) {
            game->storyline->OnStorylineCompleteAction().Subscribe(
                listener.Bind([&storyWentOn](const std::string&) { storyWentOn = true; }));
            const auto& crystals = game->currencies->Balance(CurrencyType::HardCurrency);
            crystals.Subscribe(listener.Bind([this, &crystals] {
                if (crystals.Value() < crystals.PreviousValue())
                    _tally.crystals += (crystals.PreviousValue() - crystals.Value()).ToInt();
            }));
        }
        const int claimed = _driver.TryGame() ? ClaimedRewards(_driver.Game()) : 0;
        Act();
        if (_driver.TryGame()) _tally.claims += std::max(0, ClaimedRewards(_driver.Game()) - claimed);
        _tally.seconds += Time::Now() - start;
        // A task's drops and energy count from the last task's completion, in whichever call that came.
        if (const size_t now = CompletedTasks().size(); now > _atLastTask.tasks) {
            _tally.mostDropsForATask = std::max(_tally.mostDropsForATask, _tally.drops - _atLastTask.drops);
            _tally.mostEnergyForATask = std::max(_tally.mostEnergyForATask, _tally.energy - _atLastTask.energy);
            _atLastTask = {now, _tally.drops, _tally.energy};
        } else if (now < _atLastTask.tasks && _driver.TryGame()) {
            _atLastTask.tasks = now;
        }
        if (std::exchange(tasks, CompletedTasks().size()) != CompletedTasks().size()) {
            atTask = atMove = _tally;
            // A task may open the market.
            _unsaleable.clear();
        }
        if (storyWentOn ||
            _tally.merges + _tally.drops + _tally.absences != atMove.merges + atMove.drops + atMove.absences)
            atMove = _tally;
        if (_tally.seconds - atMove.seconds > kLongestIdleSeconds ||
            _tally.seconds - atTask.seconds > kLongestTaskSeconds ||
            _tally.absences - atTask.absences > kMostAbsencesForATask) {
            throw std::runtime_error("the player is stuck " + Whereabouts());
        }
    }
}

void Player::Act() {
    const Managers* game = _driver.TryGame();
    // A look in on an event's board lasts until the player is on another.
    if (const BoardSession* open = OpenBoard(_driver); !open || open->visit.settings.IsDefaultGame())
        _eventBoardKeeps.reset();
    if (_driver.Popups().empty()) {
        _boughtIn.clear();
        _watchedIn.clear();
        _scrollsIn.clear();
    }
    if (AnswerHostedScreens() || FollowHand() || AnswerPopup() || PlayShortEventBoard()) return;
    if (!game || game->loader->IsActive() || !_driver.Popups().empty()) {
        Picture("meanwhile", false);
        return _driver.Wait(0.2);
    }
    if (ReadStory()) return;
    if (!IsAtRest()) {
        Picture("meanwhile", false);
        return _driver.Wait(0.2);
    }
    if (_watchRest) _watchRest();
    if (BoardSession* board = OpenBoard(_driver)) {
        // An event's board has no to-do tasks: the player merges what it can there, and goes home once nothing is
        // left to do but wait.
        if (!board->visit.settings.IsDefaultGame()) {
            Picture("event-board");
            // What the bar holds as the player first acts there sets what it keeps for the story: half a bar, or less,
            // so that it spends at least a few drops' worth there.
            if (!_eventBoardKeeps) {
                const int energy = game->energyData->Data().EnergyCount.Value().ToInt();
                _eventBoardKeeps = std::clamp(energy - kEventBoardEnergy, 0, EnergyManager::EnergyMaxCount / 2);
                _lastLooks.insert_or_assign("permanent-event", static_cast<double>(Clock::UtcNow().Ticks()) / 1e7);
            }
            const int merges = _tally.merges;
            const bool isPlaying =
                BoardPlayer(_driver, *board, _tally, _unsaleable, _seeksTheLevelUpLesson, *_eventBoardKeeps).Act();
            _tally.permanentEventMerges += _tally.merges - merges;
            if (isPlaying) return;
            if (!Press(board->worldHud.BackButton())) _driver.Wait(0.2);
            return;
        }
        // A running event's board is looked in on from the garden now and then (see below).
        if (IsEventBoardDue(*game) && LooksAgain("permanent-event-trip", kEventTripMinutes) &&
            Press(board->worldHud.BackButton()))
            return;
        // Out of energy, the energy button offers a video for a refill.
        if (_watchesVideosForEnergy && !game->energy->HasEnergy() && LooksAgain("energy", 30) &&
            FindAndPress("EnergyButton"))
            return;
        // A level of the plain event reached: its reward is claimed from the event's button.
        auto* plainEvent = dynamic_cast<PlainEventManager*>(game->plainEvent);
        if (plainEvent && plainEvent->DataManager().HasNotification() && LooksAgain("plain-event", 10) &&
            FindAndPress("PlainEventButton/Button"))
            return;
        if (BoardPlayer(_driver, *board, _tally, _unsaleable, _seeksTheLevelUpLesson).Act()) return;
        // Closing the shop may have brought an ad: nobody puts the phone away in the middle of one.
        if (AnswerHostedScreens()) return;
        // Before it goes away, the short event's board, if something waits there.
        if (OpenShortEventBoard("ShortEventPanelButton/Button")) return;
        ++_tally.absences;
        _driver.Away(_absence ? _absence() : kAbsenceSeconds);
        // Countdowns notice at their next tick.
        return _driver.Wait(2.5);
    }
    // A new event's button catches the eye: its hand comes once the garden has welcomed the player.
    if (game->permanentEvent->HasAnyAvailableEvent() &&
        !game->tutorial->IsStepComplete(KeystoneTutorialStepName::PermanentEventStart) &&
        _secondsWaitedForEventHand < kEventHandSeconds) {
        _secondsWaitedForEventHand += 0.2;
        return _driver.Wait(0.2);
    }
    _secondsWaitedForEventHand = 0;
    // A season's decor shown in its scene, once its look is chosen, waits for its close button.
    if (FindAndPress("DecorSceneCloseButton")) return;
    if (OpenRewards()) return;
    // A running event's board is visited now and then, with energy to spend there.
    if (IsEventBoardDue(*game) && LooksAgain("permanent-event-button", kEventTripMinutes) &&
        FindAndPress("PermanentEventHudButton/Button"))
        return;
    // From a room the same button leads to the board.
    if (!Press(game->hud->MetaPanel().GameplayButton())) _driver.Wait(0.2);
}

bool Player::AnswerHostedScreens() {
    LocalStore& store = Runtime::Get<LocalStore>();
    if (const Node* dialog = store.Dialog()) {
        Picture("store");
        Driver::Purse& purse = _driver.GetPurse();
        const StoreProduct* product = store.WithId(store.DialogProduct());
        const bool buys =
            product && store.DialogProduct() == std::exchange(_meantToBuy, {}) && PriceOf(*product) <= purse.left;
        if (buys) {
            purse.left -= PriceOf(*product);
            purse.spent += PriceOf(*product);
            purse.bought.push_back(product->definition.id);
            purse.screens.insert(_meantToBuyOn);
            ++_tally.purchases;
        }
        _driver.Tap(ScreenRect(dialog->Require(buys ? "Buy" : "Cancel")).Center());
        _driver.Wait(kPauseSeconds);
        return true;
    }
    LocalAdMediation& ads = Runtime::Get<LocalAdMediation>();
    const Node* ad = ads.Overlay();
    if (!ad) return false;
    const Node& close = ad->Require("Close");
    // Until its countdown ends the button only skips, which would lose the reward.
    if (close.Require<Label>("Label").Text() != "Close") {
        _driver.Wait(1);
    } else {
        Picture("ad");
        if (ads.Showing() == AdFormat::Rewarded) ++_tally.videos;
        _driver.Tap(ScreenRect(close).Center());
    }
    return true;
}

bool Player::Buy(const Popup& popup) {
    const Driver::Purse& purse = _driver.GetPurse();
    if (purse.left <= 0 || _boughtIn.contains(&popup) || purse.screens.contains(popup.Type()) ||
        PackItem::IsBuyOnProcess() || !IsThriftyBuy(_driver.Game(), popup.Type()))
        return false;
    const LocalStore& store = Runtime::Get<LocalStore>();
    // The pass's rewards lead to its purchase by their unlock button.
    if (popup.Type() == "BattlePassRewardsPopup") {
        static const std::string pass = BattlePassProductsData::Load().ProductID;
        const StoreProduct* sold = store.WithId(pass);
        if (!sold || PriceOf(*sold) > purse.left) return false;
        _boughtIn.insert(&popup);
        return Press(popup.GetNode(), {"UnlockButton"});
    }
    Button* cheapest = nullptr;
    const StoreProduct* product = nullptr;
    for (Button* button : ReachableButtons(popup.GetNode())) {
        const auto* pack = button->GetNode().GetComponent<PackItem>();
        const StoreProduct* sold = pack && pack->ProductData() ? store.WithId(pack->ProductData()->ProductId) : nullptr;
        if (!sold || !sold->availableToPurchase) continue;
        if (!product || PriceOf(*sold) < PriceOf(*product)) {
            cheapest = button;
            product = sold;
        }
    }
    // What it cannot afford it leaves, and the popup is closed as any other.
    if (!product || PriceOf(*product) > purse.left) return false;
    _boughtIn.insert(&popup);
    _meantToBuy = product->definition.id;
    _meantToBuyOn = popup.Type();
    Picture("buy-" + popup.Type());
    return Press(*cheapest);
}

bool Player::WatchVideo(const Popup& popup) {
    if (_watchedIn.contains(&popup)) return false;
    for (const RewardedAdsButton* video : popup.GetNode().GetComponentsInChildren<RewardedAdsButton>()) {
        const auto* looks = video->GetNode().GetComponent<TheButton>();
        if (!video->GetNode().IsActiveInHierarchy() || !looks) continue;
        // Disabled while no video is loaded; the pro pack's owner is rewarded without one.
        const TheButton::State state = looks->CurrentState();
        if (state != TheButton::State::Default && state != TheButton::State::Custom) continue;
        if (!Press(looks->GetByType(state))) continue;
        _watchedIn.insert(&popup);
        return true;
    }
    return false;
}

bool Player::ScrollToClaim(const Popup& popup) {
    std::vector<const Node*> claims;
    CollectActive(popup.GetNode(), "ClaimButton", claims);
    std::erase_if(claims, [](const Node* claim) {
        const Button* button = claim->GetComponent<Button>();
        return !button || !button->CanInteract();
    });
    if (claims.empty() || std::ranges::any_of(claims, [](const Node* claim) { return IsReachable(*claim); }) ||
        ++_scrollsIn[&popup] > 12)
        return false;
    // The list is dragged by the popup's middle, the way that brings the nearest claim into sight.
    const Rect shown = ScreenRect(popup.GetNode()).Intersection(Rect{Vec2(0), Vec2(Screen::Size())});
    const Vec2 middle = shown.Center();
    const auto nearest = std::ranges::min_element(
        claims, {}, [&](const Node* claim) { return std::abs(ScreenRect(*claim).Center().y - middle.y); });
    const float way = ScreenRect(**nearest).Center().y > middle.y ? -1 : 1;
    _driver.Drag(middle, middle + Vec2(0, way * shown.Height() / 4));
    _driver.Wait(0.6);
    return true;
}

// As soon as the bar holds a few drops' worth once the event has started, and again two hours after each look: a
// player who waits for a full bar may never have one while the story's board takes every refill, and the event may
// close with its task meanwhile.
bool Player::IsEventBoardDue(const Managers& game) const {
    if (game.permanentEvent->CurrentEventName().empty() ||
        game.energyData->Data().EnergyCount.Value() < Currency(kEventBoardEnergy))
        return false;
    const auto last = _lastLooks.find("permanent-event");
    return last == _lastLooks.end() ||
           static_cast<double>(Clock::UtcNow().Ticks()) / 1e7 - last->second >= kEventBoardMinutes * 60;
}

bool Player::LooksAgain(std::string_view what, double minutes) {
    const double now = static_cast<double>(Clock::UtcNow().Ticks()) / 1e7;
    const auto last = _lastLooks.find(what);
    if (last != _lastLooks.end() && now - last->second < minutes * 60) return false;
    _lastLooks.insert_or_assign(std::string(what), now);
    return true;
}

bool Player::OpenRewards() {
    const Managers& game = _driver.Game();
    const auto press = [this](std::string_view path) { return FindAndPress(path); };
    if (game.battlePass->DataManager().HasNotification().Value() && LooksAgain("pass", 10) &&
        press("BattlePassButton/InnerButton"))
        return true;
    if (IsFundRewardReady(game) && LooksAgain("fund", 10) && press("GrowthFundButton/InnerButton")) return true;
    const DiamondVaultData& vault = game.diamondVault->DataManager().Data();
    const LocalStore& store = Runtime::Get<LocalStore>();
    const StoreProduct* vaultProduct = store.WithId(game.diamondVaultProduct->ProductId);
    if (vault.IsFull() && vaultProduct && PriceOf(*vaultProduct) <= _driver.GetPurse().left &&
        LooksAgain("vault", 60) && press("DiamondVaultIconButton"))
        return true;
    return false;
}

bool Player::IsAtRest() const {
    const Managers* game = _driver.TryGame();
    return game && !_driver.IsBlocked() && _driver.Popups().empty() && !game->storyline->HasAnyStartedStory().Value();
}

bool Player::FollowHand() {
    const Managers* game = _driver.TryGame();
    const SceneController* location = game ? game->locations->CurrentSceneController() : nullptr;
    if (!location || game->loader->IsActive()) return false;
    const UiElementsContainer& elements = location->UiElements();
    for (const TutorialContainer* container : {&elements.ContainerOverPopups(), &elements.ContainerUnderPopups()}) {
        const TutorialHandController& hand = container->Hand();
        if (!hand.IsActiveAndEnabled() || !hand.CurrentGesture()) continue;
        const bool isUnder = container == &elements.ContainerUnderPopups();
        if (isUnder && (!_driver.Popups().empty() || game->storyline->HasAnyStartedStory().Value())) continue;
        if (isUnder && game->blocker->IsBlocked().Value() && game->blocker->IsFullBlocked()) continue;
        const auto [from, to] = *hand.CurrentGesture();
        if (!Rect{Vec2(0), Vec2(Screen::Size())}.Contains(from)) continue;
        Picture(_driver.Popups().empty() ? "hand" : "hand-" + _driver.Popups().back());
        if (_watchHand) _watchHand(hand);
        if (BoardSession* board = OpenBoard(_driver); board && _driver.Popups().empty()) {
            BoardPlayer(_driver, *board, _tally, _unsaleable).Follow(from, to);
        } else {
            _driver.Tap(from);
        }
        _driver.Wait(kPauseSeconds);
        return true;
    }
    return false;
}

bool Player::AnswerPopup() {
    const Popup* popup = _driver.TopPopup();
    if (!popup || !popup->IsOpen()) return false;
    const Node& node = popup->GetNode();
    Picture(_driver.Popups().back(), true, kPopupSettleSeconds);
    if (Buy(*popup) || WatchVideo(*popup) || ScrollToClaim(*popup)) return true;
    // A look, an applicant or an outfit is picked before it is confirmed.
    if (node.Find("ConfirmButton")) {
        std::vector<Button*> choices = ReachableButtons(node);
        std::erase_if(choices, [](const Button* button) { return !Contains(button->GetNode().Path(), "/Variation"); });
        if (!choices.empty()) Press(*choices[_chance.Range(0, choices.size())]);
    }
    if (Press(node, {"CompleteButton", "ClaimButton", "LevelUpButton", "ConfirmButton", "HireButton", "SellButton",
                     "AgreeAndContinueButton", "RetryButton", "FirstAnimationButton", "SecondAnimationButton",
                     "ContinueButton", "TapToContinue", "TapArea", "OkButton", "CloseButton"})) {
        return true;
    }
    // The backdrop.
    _driver.Tap(Vec2(8, Screen::Height() / 2));
    _driver.Wait(kPauseSeconds);
    return true;
}

// Once it has opened, the player takes what waits in the board's queue while there is room, merges its pairs and
// collects what they drop. With nothing left to do there, it closes the board.
bool Player::PlayShortEventBoard() {
    const Managers* game = _driver.TryGame();
    if (!game || !game->shortEvent->ShortEventGameplayManager().IsGameplayOpen().Value()) return false;
    // A chat may run over the board: it is read first.
    if (game->storyline->HasAnyStartedStory().Value()) return false;
    auto* event = dynamic_cast<ShortEventManager*>(game->shortEvent);
    ShortEventGameplayController* board = event ? event->ShortEventGameplayManager().Board() : nullptr;
    Picture("short-event-board");
    if (!board || board->IsOpening()) {
        _driver.Wait(0.2);
        return true;
    }
    const Node& node = board->GetNode();
    std::vector<KeystoneUnit*> units;
    int freeCells = 0;
    for (const Frame* frame : node.Require<FrameContainer>("GameContainer/Frames").Frames()) {
        KeystoneUnit* unit = frame->UnitAs<KeystoneUnit>();
        if (!unit) ++freeCells;
        if (unit && unit->Data().IsInteractable() && !unit->IsUntouchable()) units.push_back(unit);
    }
    const auto cellOf = [](const KeystoneUnit& unit) { return ScreenPosition(unit.GetFrame()->GetNode()); };
    for (KeystoneUnit* unit : units) {
        if (!IsCollectable(unit->Data().UnitType)) continue;
        // The first tap selects.
        _driver.Tap(cellOf(*unit));
        _driver.Wait(kPauseSeconds);
        _driver.Tap(cellOf(*unit));
        _driver.Wait(kPauseSeconds);
        return true;
    }
    for (const KeystoneUnit* target : units) {
        const std::pair kind(target->Data().UnitType, target->Data().Level);
        if (_topOfEventChain.contains(kind)) continue;
        for (const KeystoneUnit* dragged : units) {
            if (dragged == target || dragged->Data().UnitType != kind.first || dragged->Data().Level != kind.second)
                continue;
            // A pair at the top of its chain does not merge; a merge takes its time, and may drop rewards.
            const auto ofKind = [&node, kind] {
                return std::ranges::count_if(
                    node.Require<FrameContainer>("GameContainer/Frames").Frames(), [kind](const Frame* frame) {
                        const auto* unit = frame->UnitAs<KeystoneUnit>();
                        return unit && std::pair(unit->Data().UnitType, unit->Data().Level) == kind;
                    });
            };
            const auto before = ofKind();
            _driver.Drag(cellOf(*dragged), cellOf(*target));
            for (int wait = 0; wait < 10 && ofKind() == before; ++wait) _driver.Wait(0.2);
            _driver.Wait(0.2);
            if (ofKind() == before) {
                _topOfEventChain.insert(kind);
            } else {
                ++_tally.merges;
                ++_tally.shortEventMerges;
            }
            return true;
        }
    }
    // The play button stands where the queue's button would while the queue is empty.
    const auto* queue = node.GetComponentInChildren<UnitQueueButton>();
    const Node* play = node.Find("PlayButton");
    if (freeCells > 0 && queue && play && !play->IsActiveInHierarchy() && Press(queue->InnerButton())) return true;
    if (Press(node, {"CloseButton"})) return true;
    _driver.Wait(0.2);
    return true;
}

bool Player::HasShortEventMoves() const {
    const auto* event = dynamic_cast<const ShortEventManager*>(_driver.Game().shortEvent);
    if (!event || !event->IsActive()) return false;
    const std::string game(MergeGameNameUtil::ShortEvent);
    if (_driver.Game().unitsQueue->GetUnitsCount(game) > 0) return true;
    // What a closed board left: pairs that merge further, and what is collected by a tap.
    std::map<std::pair<UnitType, int>, int> kinds;
    for (const auto& unit : _driver.Game().boards->GetDataManagerLocal(game).Data().StorableAssetData) {
        if (IsCollectable(unit->UnitType)) return true;
        const std::pair kind(unit->UnitType, unit->Level);
        if (!_topOfEventChain.contains(kind) && ++kinds[kind] == 2) return true;
    }
    return false;
}

// From its button on the story's board, when nothing is left to do there but wait: now and then, while something waits
// on the event's board, and then that is played to its end. Not in the garden, whose lessons after a claim point at
// buttons that the event's board would cover.
bool Player::OpenShortEventBoard(std::string_view button) {
    // Not while a tutorial waits: its cover would lie over the event's board.
    const Managers& game = _driver.Game();
    const auto steps = EnumValues<KeystoneTutorialStepName>();
    if (std::ranges::any_of(steps, [&game](auto step) { return game.tutorial->IsStepInProgress(step); })) return false;
    if (!HasShortEventMoves() || !LooksAgain("short-event", 20)) return false;
    Picture("open-short-event-board");
    return FindAndPress(button);
}

// Taps through chats and dialogs, and gives a random answer; it skips nothing. A chat may also play outside a story, as
// a season's decor does in its scene.
bool Player::ReadStory() {
    const Managers& game = _driver.Game();
    if (!game.storyline->HasAnyStartedStory().Value() && !_driver.FindVisible("ChatPanel")) return false;
    if (_watchStory) _watchStory();
    // A dialog's page fades its old text out and the new one in, 0.6 s each: until then its text is still pale.
    Picture("story", true, 1.3);
    // A finished chat's "Continue" is pressed as soon as it takes a press: while it grows in, a press does nothing and
    // a person waits for it.
    if (const Node* next = _driver.FindVisible("ChatContinueButton")) {
        if (FindAndPress("ChatContinueButton")) return true;
        if (const auto* button = next->GetComponent<Button>(); button && !button->CanInteract()) {
            _driver.Wait(0.1);
            return true;
        }
    }
    std::vector<Button*> buttons = ReachableButtons(game.scene);
    std::erase_if(buttons, [&game](const Button* button) {
        return button->GetNode().IsInside(game.hud->GetNode()) || !IsOnScreenCanvas(button->GetNode()) ||
               Contains(button->GetNode().Path(), "Skip");
    });
    // An answer stays on the screen once it is given, so the buttons cannot be all that is tried.
    if (!buttons.empty() && _chance.Range(0, 3) > 0) return Press(*buttons[_chance.Range(0, buttons.size())]);
    // A tap area whose middle is covered by what it shows.
    const Vec2 side(8, Screen::Height() / 2);
    if (!RaycastUi(side)) return false;
    _driver.Tap(side);
    _driver.Wait(kPauseSeconds);
    return true;
}

bool Player::FindAndPress(std::string_view path) {
    const Node* node = _driver.FindVisible(path);
    auto* button = node ? node->GetComponent<Button>() : nullptr;
    return button && Press(*button);
}

bool Player::Press(Button& button) {
    if (!button.CanInteract() || !IsReachable(button.GetNode())) return false;
    _driver.Tap(ScreenRect(button.GetNode()).Center());
    _driver.Wait(kPauseSeconds);
    return true;
}

// A name may be the button's, or that of the node which holds its looks.
bool Player::Press(const Node& within, std::initializer_list<std::string_view> names) {
    const std::vector<Button*> buttons = ReachableButtons(within);
    for (const std::string_view name : names) {
        for (Button* button : buttons) {
            if (button->GetNode().Name() == name || button->GetNode().Parent()->Name() == name) return Press(*button);
        }
    }
    return false;
}

void Player::Picture(std::string_view what, bool settle, double settleSeconds) {
    static const char* const folder = std::getenv("PLAYER_PICTURES");
    if (!folder && !_pacedAsPicturing) return;
    // A scene or a chat is tapped through many times a second.
    if (what == _lastPicture && Time::Now() - _lastPictureTime < 1.5) return;
    _lastPicture = what;
    // Typing, fades and slides have settled by then; a popup that began to open meanwhile, as a story's popups do,
    // is pictured once its opening has settled, as any other popup is.
    const bool hadPopup = !_driver.Popups().empty();
    if (settle) _driver.Wait(settleSeconds);
    if (settle && !hadPopup && !_driver.Popups().empty() && settleSeconds < kPopupSettleSeconds)
        _driver.Wait(kPopupSettleSeconds - settleSeconds);
    // Rewards that pop in one after another, as a level's do after a level-up, are pictured once they all stand: caught
    // between two pops, a list reads as missing its last reward.
    const auto popping = [this] {
        const Popup* popup = _driver.TopPopup();
        return popup &&
               std::ranges::any_of(popup->GetNode().GetComponentsInChildren<PopupRewardItem>(), [](auto* item) {
                   return item->GetNode().IsActiveInHierarchy() && item->GetNode().LocalScale().x < 0.99f;
               });
    };
    if (settle && popping()) _driver.WaitUntil([&] { return !popping(); }, kPopupSettleSeconds);
    // A chat's newest block may still be rising into its column, as a line that follows a chat's opening picture at
    // once does: it is pictured at rest, once the column has scrolled it up to its foot.
    if (const Node* column = settle ? _driver.FindVisible("Column") : nullptr) {
        const Node& content = column->Require("Content");
        _driver.WaitUntil(
            [&] {
                const float foot = std::max(0.f, content.Size().y - column->Size().y);
                return std::abs(content.AnchoredPosition().y - foot) < 0.5f;
            },
            kPopupSettleSeconds);
    }
    _lastPictureTime = Time::Now();
    const Managers* game = _driver.TryGame();
    const auto* location = game ? game->locations->LocationData().Value().get() : nullptr;
    const std::string where = location ? EnumName(location->Location) : "Loading";
    ++_pictures;
    if (folder) _driver.Shot(Format("{0}/{1:00000}-{2}-{3}.png", folder, _pictures, where, what));
}

std::string Player::Whereabouts() const {
    const Managers* game = _driver.TryGame();
    if (!game) return "before the game scene, with the popups [" + Join(_driver.Popups(), ", ") + "]";
    std::vector<std::string> tasks;
    for (const ToDoListTaskData* task : game->todoList->AvailableTasks().Value()) tasks.push_back(task->ID);
    std::vector<std::string> steps;
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) {
        if (game->tutorial->IsStepInProgress(step)) steps.push_back(EnumName(step));
    }
    return Format(
        "at {0} after {1} tasks; open tasks [{2}], popups [{3}], tutorials [{4}], story {5}, blocked {6}, "
        "short event's board open {7}",
        game->locations->LocationData().Value()->Location, CompletedTasks().size(), Join(tasks, ", "),
        Join(_driver.Popups(), ", "), Join(steps, ", "), game->storyline->HasAnyStartedStory().Value(),
        _driver.IsBlocked(), game->shortEvent->ShortEventGameplayManager().IsGameplayOpen().Value());
}

}  // namespace Tidewater
