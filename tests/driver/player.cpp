// Everything the scripted player does off the board. board_player.cpp has the rest.
#include "driver/player.h"

#include <cstdlib>

#include "board/engine/elements/merge_core_game_settings.h"
#include "driver/board_player.h"
#include "economy/currencies/currencies_manager.h"
#include "events/permanent_event_manager.h"
#include "events/short/short_event_gameplay_controller.h"
#include "events/short/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_hand.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/scene_loader.h"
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
#include "ui/popups/popup.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

// A little more than the buttons' guard against double clicks.
constexpr double kPauseSeconds = 0.35;
constexpr double kEventHandSeconds = 4;
constexpr double kAbsenceSeconds = 30 * 60;
// Of play, and of absences, with no task completed.
constexpr double kLongestTaskSeconds = 2 * 3600;
constexpr int kMostAbsencesForATask = 200;
// With no merge, drop or absence either.
constexpr double kLongestIdleSeconds = 420;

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
        if (const Managers* game = _driver.TryGame()) {
            const auto& crystals = game->currencies->Balance(CurrencyType::HardCurrency);
            crystals.Subscribe(listener.Bind([this, &crystals] {
                if (crystals.Value() < crystals.PreviousValue())
                    _tally.crystals += (crystals.PreviousValue() - crystals.Value()).ToInt();
            }));
        }
        Act();
        _tally.seconds += Time::Now() - start;
        if (std::exchange(tasks, CompletedTasks().size()) != CompletedTasks().size()) {
            _tally.mostDropsForATask = std::max(_tally.mostDropsForATask, _tally.drops - atTask.drops);
            _tally.mostEnergyForATask = std::max(_tally.mostEnergyForATask, _tally.energy - atTask.energy);
            atTask = atMove = _tally;
            // A task may open the market.
            _unsaleable.clear();
        }
        if (_tally.merges + _tally.drops + _tally.absences != atMove.merges + atMove.drops + atMove.absences)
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
    if (AnswerHostedScreens() || FollowHand() || AnswerPopup() || CloseEventBoard()) return;
    if (!game || game->loader->IsActive() || !_driver.Popups().empty()) {
        Picture("meanwhile", false);
        return _driver.Wait(0.2);
    }
    if (ReadStory()) return;
    if (!IsAtRest()) {
        Picture("meanwhile", false);
        return _driver.Wait(0.2);
    }
    if (BoardSession* board = OpenBoard(_driver)) {
        // An event's board has no to-do tasks: once its tutorial has been followed, the player goes home.
        if (!board->visit.settings.IsDefaultGame()) {
            Picture("event-board");
            if (!Press(board->worldHud.BackButton())) _driver.Wait(0.2);
            return;
        }
        if (BoardPlayer(_driver, *board, _tally, _unsaleable).Act()) return;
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
    // From a room the same button leads to the board.
    if (!Press(game->hud->MetaPanel().GameplayButton())) _driver.Wait(0.2);
}

bool Player::AnswerHostedScreens() {
    if (const Node* dialog = Runtime::Get<LocalStore>().Dialog()) {
        Picture("store");
        _driver.Tap(ScreenRect(dialog->Require("Cancel")).Center());
        _driver.Wait(kPauseSeconds);
        return true;
    }
    const Node* ad = Runtime::Get<LocalAdMediation>().Overlay();
    if (!ad) return false;
    const Node& close = ad->Require("Close");
    // Until its countdown ends the button only skips, which would lose the reward.
    if (close.Require<Label>("Label").Text() != "Close") {
        _driver.Wait(1);
    } else {
        Picture("ad");
        _driver.Tap(ScreenRect(close).Center());
    }
    return true;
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
    Picture(_driver.Popups().back());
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

bool Player::CloseEventBoard() {
    const Managers* game = _driver.TryGame();
    if (!game || !game->shortEvent->ShortEventGameplayManager().IsGameplayOpen().Value()) return false;
    auto* event = dynamic_cast<ShortEventManager*>(game->shortEvent);
    const ShortEventGameplayController* board = event ? event->ShortEventGameplayManager().Board() : nullptr;
    Picture("short-event-board");
    if (board && !board->IsOpening() && Press(board->GetNode(), {"CloseButton"})) return true;
    _driver.Wait(0.2);
    return true;
}

// Taps through chats and dialogs, and gives a random answer; it skips nothing.
bool Player::ReadStory() {
    const Managers& game = _driver.Game();
    if (!game.storyline->HasAnyStartedStory().Value()) return false;
    Picture("story");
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

void Player::Picture(std::string_view what, bool settle) {
    static const char* const folder = std::getenv("PLAYER_PICTURES");
    if (!folder) return;
    // A scene or a chat is tapped through many times a second.
    if (what == _lastPicture && Time::Now() - _lastPictureTime < 1.5) return;
    _lastPicture = what;
    // Typing, fades and slides have settled by then.
    if (settle) _driver.Wait(0.8);
    _lastPictureTime = Time::Now();
    const Managers* game = _driver.TryGame();
    const auto* location = game ? game->locations->LocationData().Value().get() : nullptr;
    const std::string where = location ? EnumName(location->Location) : "Loading";
    _driver.Shot(Format("{0}/{1:00000}-{2}-{3}.png", folder, ++_pictures, where, what));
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
    return Format("at {0} after {1} tasks; open tasks [{2}], popups [{3}], tutorials [{4}], story {5}, blocked {6}",
                  game->locations->LocationData().Value()->Location, CompletedTasks().size(), Join(tasks, ", "),
                  Join(_driver.Popups(), ", "), Join(steps, ", "), game->storyline->HasAnyStartedStory().Value(),
                  _driver.IsBlocked());
}

}  // namespace Tidewater
