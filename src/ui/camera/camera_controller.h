// The rig that carries the game's one camera, template "Ui/CameraRig". One finger pans it, with inertia; two fingers
// or the wheel zoom it.
#pragma once

#include "core/util/geometry.h"
#include "locations/game_location.h"
#include "platform/scene/component.h"
#include "ui/camera/camera.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

class IBlocker;
class IPopupBaseManager;

class CameraController : public Component, public ICameraController {
public:
    struct Services {
        IPopupBaseManager& popups;
        ILocationChangeBaseManager& locations;
        IBlocker& blocker;
        Condition isInHardTutorial;
    };

    void Init(const Services& services);
    void Dispose();
    void SetData(CommonCameraData cameraData, Callback callback = {});

    Platform::Camera& Camera() const override { return *_camera; }
    float CameraOrthographicSize() const;
    void SetCameraOrthographicSize(float size);
    // The view's width and height in world units.
    Vec2 Boundaries() const;
    // Whether the view, moved by that much, lies inside the location's area.
    bool IsCameraInside(Vec2 diff = Vec2(0)) const;
    // Whether a view of that half height, with its middle there, lies inside the location's area.
    bool IsViewInside(Vec2 centre, float size) const;
    // Given the size and the middle that a story's closing zoom would come to rest at, where its middle goes instead:
    // the scene moves it on so, as the garden steps clear of the HUD that comes back during that zoom. Empty, it stays.
    using ViewFraming = Fn<Vec2(float size, Vec2 centre)>;
    void SetClosingZoomFraming(ViewFraming framing) { _closingZoomFraming = std::move(framing); }
    // Whether a move of DOMove is under way.
    bool IsAutoMoveInProcess() const { return _isAutoMoveInProcess; }
    // Whether a zoom of DOZoom is under way.
    bool IsAutoZoomInProcess() const { return _isAutoZoomInProcess; }

    // Each axis is taken if it keeps the view inside. False when neither is.
    bool TryChangeCameraPosition(Vec3 value);
    bool TryChangeCameraOrthographicSize(float delta);
    CommandPtr GetInstantChangeCameraSizeCommand(float targetSize, float accuracy);

    CommandPtr DOMove(Vec3 destination, float duration, Callback callback = {}, float accuracy = 10,
                      Ease ease = Ease::Linear) override;
    CommandPtr DOZoom(float targetSize, float duration, float accuracy = 100, Callback callback = {}) override;
    CommandPtr DOZoomWithPercent(float zoomPercent, float duration, Callback callback = {}) override;
    CommandPtr DOZoomKeepingWhole(float targetSize, float duration) override;
    CommandPtr FocusOnDefaultCenter(float duration) override;
    CommandPtr ZoomToPoint(Vec2 pointOfInterest, float size) override;
    CommandPtr ZoomOutToDefaultState(float duration) override;
    CommandPtr ZoomOutToDefaultStateKeepingWhole(float duration) override;
    CommandPtr DOFrame(Vec3 focus, Rect cast, float duration, float coveredBelow = kChatPanelShare,
                       float coveredAbove = 0) override;
    CommandPtr DOFrameKeepingWhole(Vec3 focus, Rect cast, float duration, float coveredBelow, float coveredAbove = 0,
                                   std::optional<Rect> subject = std::nullopt, float coveredLater = 0,
                                   std::vector<Rect> signs = {}) override;
    CommandPtr DOMoveToLaterFraming(float duration) override;
    CommandPtr DOMoveKeepingWhole(Vec3 destination, float duration, float coveredBelow = kChatPanelShare,
                                  float around = 0, Rect alsoWhole = {}) override;
    // The size and the rig position that frame `cast` so; DOFrame goes there. The size is no smaller than `least`, or
    // than the present one.
    std::pair<float, Vec2> GetFraming(Vec2 focus, Rect cast, float coveredBelow = kChatPanelShare,
                                      float coveredAbove = 0, std::optional<float> least = std::nullopt) const;
    void SetFollowTargetData(std::optional<CommonCameraFollowTargetData> data) override { _followTargetData = data; }
    bool IsFollowing() const { return _followTargetData.has_value(); }

    // For the developer panel. Both start at 1, and are never saved.
    static float SpeedCoefficient();
    static float InertiaCoefficient();
    static void ChangeSpeedCoefficient(float value);
    static void ChangeInertiaCoefficient(float value);

protected:
    virtual void SetCameraByLocation(GameLocation gameLocation);
    virtual void CheckNavigation();

private:
    CommandPtr DOZoomKeepingWhole(float targetSize, float duration, const ViewFraming& framing);
    Vec2 NudgeClearOfTheEdge(Vec2 centre, float size, const Rect& cast, float coveredAbove,
                             const std::optional<Rect>& subject, const std::vector<Rect>& signs = {}) const;
    // The middle of a view of that size nearest `centre` that shows `subject` over the bubbles while `cast` stays
    // where the framing keeps it, and true; where both do not fit, as near to showing it as keeps the cast so, and
    // false.
    std::pair<Vec2, bool> ShowingTheSubject(Vec2 centre, float size, const Rect& cast, float coveredBelow,
                                            float coveredAbove, const Rect& subject) const;
    void Awake() override;
    void FixedUpdate() override;
    void OnLocationChanged();
    // The entry of the location's data for this shape of screen, if any.
    const ScreenOptimizationByScreenData* GetScreenEntry() const;
    // What the location's sizes are multiplied by on this shape of screen: its data gives each size, the first and
    // every later zoom's, as a screen of 9:16 wants it.
    float ScreenCorrection() const;
    CommandPtr GetScreenOptimizationCommand(Callback callback);
    CommandPtr GetMoveCommand(Vec3 destination, float duration, float accuracy, Ease ease);
    CommandPtr GetZoomCommand(float targetSize, float duration, float accuracy);
    void Pinch(const std::vector<Touch>& touches);
    void Pan(const std::vector<Touch>& touches);
    Vec2 TakeInertiaStep();
    // As much of the move as keeps the view inside, from a view that is inside.
    Vec2 ReachInside(Vec2 move) const;

    Platform::Camera* _camera = nullptr;
    // In hundredths of a unit.
    std::optional<CustomPolygon> _customPolygon;
    bool _isAutoMoveInProcess = false;
    bool _isAutoZoomInProcess = false;
    TouchManager _touchManager;
    Ref<IPopupBaseManager> _popupManager;
    Ref<ILocationChangeBaseManager> _locationChangeBaseManager;
    Ref<IBlocker> _blocker;
    Condition _isInHardTutorial;
    // In pixels: between the two fingers, and how much that shrank in the last step.
    float _lastZoomDelta = 0;
    float _lastZoomMoveDelta = 0;
    // Pixels a step.
    Vec2 _movementInertia{0};
    CommonCameraData _cameraData;
    CommandPtr _screenOptimization;
    std::optional<CommonCameraFollowTargetData> _followTargetData;
    ViewFraming _closingZoomFraming;
    // Where the last chat's framing would stand for all that its bubbles will cover, until the step up there.
    std::optional<Vec2> _laterCentre;
};

// Adds the rules of the estate.
class CustomCameraController final : public CameraController {
public:
    // The player can move the camera only from this call on, and only while none of these holds.
    struct SceneConditions {
        Condition hasAnyStartedStory;
        Condition isDecorPreviewScene;
        Condition isShortEventGameplayOpen;
    };

    void InitForScene(SceneConditions conditions) { _scene = std::move(conditions); }

private:
    void SetCameraByLocation(GameLocation gameLocation) override;
    void CheckNavigation() override;

    std::optional<SceneConditions> _scene;
};

}  // namespace Tidewater
