// Season decor: garden decors whose looks are collected from battle passes. In the season decor scene the HUD and the
// stars are away, and a button over each such decor opens its looks.
#pragma once

#include <optional>
#include <string>
#include "core/commands/command.h"

#include "core/events/safe_action.h"
#include "core/events/updating_value.h"
#include "platform/render/sprite.h"

namespace Tidewater {

class AlternativeDecorSelectionButton;
class DecorReferenceDataContainer;
class DecorSceneStateManger;
class DecorsManager;
class IBlocker;
class IChatManager;
class MetaSceneBridge;
class MetaSceneDataManager;
class TodoListManager;

class AlternativeDecorInfoManager final : public Object {
public:
    // `getThemeByVariationIndex` gives the icon of the season that awards a look.
    AlternativeDecorInfoManager(const DecorReferenceDataContainer& references, Fn<Sprite(int)> getThemeByVariationIndex)
        : _references(references), _getThemeByVariationIndex(std::move(getThemeByVariationIndex)) {}

    Sprite GetViewByVariationIndex(const std::string& decorId, int index) const;
    Sprite GetBattlePassThemeSprite(int index) const { return _getThemeByVariationIndex(index); }

private:
    const DecorReferenceDataContainer& _references;
    Fn<Sprite(int)> _getThemeByVariationIndex;
};

class AlternativeDecorSceneManager final : public Object {
public:
    struct Services {
        IBlocker& hudVisibility;
        TodoListManager& todoList;
        MetaSceneDataManager& metaSceneData;
        MetaSceneBridge& bridge;
        DecorsManager& decors;
        AlternativeDecorInfoManager& info;
        IChatManager& chat;
        // Raised as the pass hands out a look.
        const ISafeAction<>& onPassDecorClaimed;
        // The id of the pass's season while one runs.
        Fn<std::optional<std::string>()> runningSeasonId;
        DecorSceneStateManger& sceneState;
    };

    explicit AlternativeDecorSceneManager(Services services);

    // Some decor has a second look.
    const IUpdatingValue<bool>& IsDecorSceneAvailable() const { return _isDecorSceneAvailable; }

    // Forced, the selection buttons stay hidden.
    CommandPtr ShowDecorScene(bool isForce, const std::string& decorId);
    CommandPtr CloseDecorScene();
    // Presents a look that has just been claimed.
    CommandPtr GetDecorSceneWithVariationCommand(const std::string& decorId, int variationIndex);

    void AddAlternativeDecorButtons(const std::vector<AlternativeDecorSelectionButton*>& buttons);
    CommandPtr SetAlternativeDecorButtonsState(bool state);
    void RemoveAlternativeDecorButtons();

private:
    void RefreshAvailability();
    void SetButtonsState(bool state);
    CommandPtr GetThemeChatCommand(const std::string& decorId);

    Services _services;
    std::vector<Ref<AlternativeDecorSelectionButton>> _alternativeDecorButtons;
    UpdatingValue<bool> _isDecorSceneAvailable;
    bool _isSceneOpened = false;
    // Shown and not closed since.
    bool _isSceneWanted = false;
    // The scene's request to hide the HUD is raised.
    bool _isHudHidden = false;
};

}  // namespace Tidewater
