// A picture in the world that one finger pans without ever uncovering its edge. Property: "boundaries", its size.
#pragma once

#include "core/commands/flow.h"
#include "platform/scene/component.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

class PanDrag : public Component {
public:
    // With true when a zoom has ended.
    Fn<void(bool)> OnZoomStateChanged;
    Fn<void(bool)> OnMovingProcess;
    bool IsZoomedIn = false;
    bool IsTracking = true;

    // Without this it takes the main camera.
    void Init(Camera& mainCamera) { _currentCamera = mainCamera; }
    Vec2 Boundaries() const { return _boundaries; }
    bool ZoomInProcess() const { return _zoomInProcess; }
    void SetZoomInProcess(bool isInProcess);
    void SetMoveInProcess(bool isInProcess);

    virtual void ZoomOutToFillScreen();
    virtual bool IsMoveValid() const { return !_tweenCommand->IsRunning(); }
    virtual Vec3 MoveByPositionDifference(Vec2 positionDifference, Vec3 targetPosition, Vec2 boundaries) const;

    // These two have started when they return.
    CommandPtr StartFocusOnPoint(Vec2 point, float relativeScale);
    CommandPtr FocusOnCenter();
    // Starts the move too, and gives the group that holds the finger off while it runs.
    CommandPtr FocusOnPoint(Vec2 point, float relativeScale);

private:
    void Load(const Json& properties) override;
    void Update() override;
    const Camera& CurrentCamera() const;
    Vec2 HalfView() const;

    Ref<Camera> _currentCamera;
    Vec2 _startPosition{0};
    TouchManager _touchManager;
    ConsecutivePtr _tweenCommand = Consecutive();
    Vec2 _boundaries{1};
    bool _zoomInProcess = false;
    bool _moveInProcess = false;
};

}  // namespace Tidewater
