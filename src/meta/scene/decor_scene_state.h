// The two modes in which the garden is only looked at: choosing season decor, and a preview of a reward.
#pragma once

#include "core/events/safe_action.h"

namespace Tidewater {

class DecorSceneStateManger final : public Object {
public:
    bool IsAlternativeDecorScene() const { return _isAlternativeDecorScene; }
    bool IsDecorPreviewScene() const { return _isDecorPreviewScene; }
    const ISafeAction<bool>& PreviewStateChangeAction() const { return _previewStateChangeAction; }

    void SetAlternativeSceneState(bool state) { _isAlternativeDecorScene = state; }
    void SetDecorPreviewSceneState(bool state) {
        _isDecorPreviewScene = state;
        _previewStateChangeAction.Invoke(state);
    }

private:
    bool _isAlternativeDecorScene = false;
    bool _isDecorPreviewScene = false;
    SafeAction<bool> _previewStateChangeAction;
};

}  // namespace Tidewater
