// The two looks of a speech balloon. Both bind "Text", and go by themselves after a time-out.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/tween/tween.h"
#include "story/dialog/balloon_dialog_item.h"

namespace Tidewater {

class BalloonDialogBaseBox : public Component {
public:
    // Hidden, at once.
    void Init();
    void Dispose();

    virtual void SetData(std::string text, Node& lookTarget);
    // Calls back once it has gone again.
    void Show(Callback callback, float timeout);
    void CompleteDialog(Callback callback);
    void ChangeVisibility(bool isVisible, bool isForce, Callback callback = {});

    // From the text's arrival to its time-out.
    bool IsOnProcess() const { return _isOnProcess; }
    bool IsVisible() const { return _isVisible; }
    TextTyper& GetTextTyper() const;

protected:
    virtual TweenHandle AnimateVisibility(bool isVisible) = 0;

    Ref<Node> _lookTarget;

private:
    WaitHandle _timeout;
    TweenHandle _visibilityTween;
    bool _isOnProcess = false;
    bool _isVisible = false;
};

// It grows out of the speaker's head.
class BalloonDialogFixedBox final : public BalloonDialogBaseBox {
    TweenHandle AnimateVisibility(bool isVisible) override;
};

// As wide as its text needs, with a pointer that slides along its rim towards the speaker. The pointer is two
// triangles: "PointerRim" behind the box and "PointerFill" over its outline.
class BalloonDialogAdaptiveBox final : public BalloonDialogBaseBox {
public:
    void SetData(std::string text, Node& lookTarget) override;

private:
    TweenHandle AnimateVisibility(bool isVisible) override;
    void Update() override;
};

}  // namespace Tidewater
