#include "meta/decor/alternative_decor_managers.h"

#include "core/commands/flow.h"
#include "meta/data/decor_references.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_selection_button.h"
#include "meta/decor/decors_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "story/chat/chat_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {
namespace {

constexpr const char* kHudRequest = "ShowDecorScene";

}  // namespace

Sprite AlternativeDecorInfoManager::GetViewByVariationIndex(const std::string& decorId, int index) const {
    return _references.GetData(decorId).GetVariationItemViewByIndex(index);
}

AlternativeDecorSceneManager::AlternativeDecorSceneManager(Services services) : _services(services) {
    _services.onPassDecorClaimed.Subscribe(Bind(&AlternativeDecorSceneManager::RefreshAvailability));
    RefreshAvailability();
}

void AlternativeDecorSceneManager::RefreshAvailability() {
    _isDecorSceneAvailable = _services.metaSceneData.HasAnyCollectedAlternativeDecor();
}

// The scene hides the HUD with one request, however often it is shown, and gives it back once. The camera takes a
// while to reach the decor: a scene closed meanwhile stays closed when the camera gets there, and nothing is given back
// that was never taken.
CommandPtr AlternativeDecorSceneManager::ShowDecorScene(bool isForce, const std::string& decorId) {
    const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decorId);
    return Consecutive({
        Action(Bind([this] { _isSceneWanted = true; })),
        SetAlternativeDecorButtonsState(!isForce),
        _services.bridge.FocusOnDecor(pack, true),
        Lazy(Bind([this]() -> CommandPtr {
            if (!_isSceneWanted) return nullptr;
            return Consecutive({
                std::exchange(_isHudHidden, true) ? nullptr : _services.hudVisibility.Increase(kHudRequest),
                Action(Bind([this] { _services.sceneState.SetAlternativeSceneState(true); })),
                _services.todoList.ChangeToDoStarsVisibility(false),
            });
        })),
    });
}

CommandPtr AlternativeDecorSceneManager::CloseDecorScene() {
    return Consecutive({
        Action(Bind([this] { _isSceneWanted = false; })),
        SetAlternativeDecorButtonsState(false),
        Lazy(Bind([this]() -> CommandPtr {
            return std::exchange(_isHudHidden, false) ? _services.hudVisibility.Decrease(kHudRequest) : nullptr;
        })),
        Action(Bind([this] {
            _services.sceneState.SetAlternativeSceneState(false);
            _isSceneOpened = false;
        })),
        _services.todoList.ChangeToDoStarsVisibility(true),
    });
}

CommandPtr AlternativeDecorSceneManager::GetDecorSceneWithVariationCommand(const std::string& decorId,
                                                                           int variationIndex) {
    const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decorId);
    if (!pack->AsAlternative()) throw std::invalid_argument("DecorId: " + decorId + " has no season looks");
    // The scene shows the decor where it stands. Claimed away from it, or left for the board before the scene could
    // show, the decor wears the look all the same, and the garden's button shows it there; a scene that this claim
    // opened and could not finish is closed again, or the HUD would stay hidden with nothing to bring it back.
    const auto isOnShow = [this, decorId] { return _services.bridge.IsOnShow(decorId); };
    const auto isOpenedHere = std::make_shared<bool>(false);
    return Consecutive({
        Action(Bind([pack, variationIndex] { pack->AsAlternative()->AlternativeItemVariation = variationIndex; })),
        Lazy(Bind([this, decorId, isOnShow, isOpenedHere]() -> CommandPtr {
            if (!isOnShow() || std::exchange(_isSceneOpened, true)) return nullptr;
            *isOpenedHere = true;
            return Consecutive({ShowDecorScene(true, decorId), Delay(0.5f), Lazy(Bind([this, decorId, isOnShow] {
                                    return isOnShow() ? GetThemeChatCommand(decorId) : nullptr;
                                }))});
        })),
        Lazy(Bind([this, pack, variationIndex, isOnShow, isOpenedHere]() -> CommandPtr {
            if (!isOnShow()) return *isOpenedHere ? CloseDecorScene() : nullptr;
            return _services.decors.OpenAlternativeDecorVariationPopup(*pack->MetaSceneZoneItemData, _services.info,
                                                                       variationIndex);
        })),
    });
}

CommandPtr AlternativeDecorSceneManager::GetThemeChatCommand(const std::string& decorId) {
    const std::optional<std::string> seasonId = _services.runningSeasonId();
    if (!seasonId) return nullptr;
    return _services.chat.GetChatCommand({.Id = decorId + "_" + *seasonId});
}

void AlternativeDecorSceneManager::AddAlternativeDecorButtons(
    const std::vector<AlternativeDecorSelectionButton*>& buttons) {
    _alternativeDecorButtons.insert(_alternativeDecorButtons.end(), buttons.begin(), buttons.end());
    SetButtonsState(false);
}

CommandPtr AlternativeDecorSceneManager::SetAlternativeDecorButtonsState(bool state) {
    return Action(Bind([this, state] { SetButtonsState(state); }));
}

void AlternativeDecorSceneManager::RemoveAlternativeDecorButtons() {
    SetButtonsState(false);
    _alternativeDecorButtons.clear();
}

void AlternativeDecorSceneManager::SetButtonsState(bool state) {
    for (const auto& button : _alternativeDecorButtons) {
        if (button) button->SetState(state);
    }
}

}  // namespace Tidewater
