// The modes in which the garden is only looked at: choosing season decor, a preview of a reward, and the choice of a
// decor's look, which the decor and its adviser have to themselves.
#pragma once

#include "core/events/safe_action.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class DecorSceneStateManger final : public Object {
public:
    bool IsAlternativeDecorScene() const { return _isAlternativeDecorScene; }
    bool IsDecorPreviewScene() const { return _isDecorPreviewScene; }
    const ISafeAction<bool>& PreviewStateChangeAction() const { return _previewStateChangeAction; }
    const IUpdatingValue<bool>& IsLookChoiceScene() const { return _isLookChoiceScene; }

    void SetAlternativeSceneState(bool state) { _isAlternativeDecorScene = state; }
    void SetDecorPreviewSceneState(bool state) {
        _isDecorPreviewScene = state;
        _previewStateChangeAction.Invoke(state);
    }
    void SetLookChoiceSceneState(bool state) { _isLookChoiceScene = state; }

private:
    bool _isAlternativeDecorScene = false;
    bool _isDecorPreviewScene = false;
    SafeAction<bool> _previewStateChangeAction;
    UpdatingValue<bool> _isLookChoiceScene{false};
};

}  // namespace Tidewater
