// The camera as the story and the estate direct it. A move or zoom that would show what lies outside the location's
// area is cut short.
#pragma once

#include <optional>
#include <vector>

#include "core/commands/command.h"
#include "platform/tween/ease.h"
#include "ui/camera/camera_data.h"

namespace Platform {
class Camera;
}

namespace Tidewater {

class ICameraController {
public:
    static constexpr float DefaultZoomSize = 6.3f;
    static constexpr float ZoomMinSize = 0.8f * DefaultZoomSize;
    static constexpr float ZoomMaxSize = 2.25f * DefaultZoomSize;

    virtual ~ICameraController() = default;

    virtual Platform::Camera& Camera() const = 0;
    // With no duration, these two go at once, in `accuracy` steps, as far as they can.
    virtual CommandPtr DOMove(Vec3 destination, float duration, Callback callback = {}, float accuracy = 10,
                              Ease ease = Ease::Linear) = 0;
    virtual CommandPtr DOZoom(float targetSize, float duration, float accuracy = 100, Callback callback = {}) = 0;
    // 0 is the nearest and 1 the widest.
    virtual CommandPtr DOZoomWithPercent(float zoomPercent, float duration, Callback callback = {}) = 0;
    // DOZoom about the middle of the view, which steps aside, and zooms out again where it must, so that nobody whom
    // the zoomed view would show in part stands cut by its edge.
    virtual CommandPtr DOZoomKeepingWhole(float targetSize, float duration) = 0;
    virtual CommandPtr FocusOnDefaultCenter(float duration) = 0;
    virtual CommandPtr ZoomToPoint(Vec2 pointOfInterest, float size) = 0;
    virtual CommandPtr ZoomOutToDefaultState(float duration) = 0;
    // The same, keeping whole whoever the wider view comes to show in part, and ending where the scene frames it (a
    // story's closing zoom: see CameraController::SetClosingZoomFraming).
    virtual CommandPtr ZoomOutToDefaultStateKeepingWhole(float duration) = 0;
    // The share of the screen's height, from its bottom, that a chat of one or two lines covers.
    static constexpr float kChatPanelShare = 0.3f;
    // Moves towards `focus` as far as keeps the whole of `cast` (world bounds) in the part of the view that a chat
    // leaves clear, above the share `coveredBelow` of the screen's height, and zooms out, where the location lets it,
    // when the cast is wider or taller than that part: a scene laid out on a phone of 9:16 stays whole on a narrower
    // one. `coveredAbove` is the share of the height, from its top, that a call's header covers.
    virtual CommandPtr DOFrame(Vec3 focus, Rect cast, float duration, float coveredBelow = kChatPanelShare,
                               float coveredAbove = 0) = 0;
    // DOFrame of `cast` and of every figure in the world that the view would show there in part, as they stand when
    // the move starts, with a tenth of the view's height clear above the cast (a call's header, where it covers more,
    // instead); one standing too far in front or behind to be framed so is stepped clear of the edge where a small
    // step can. A `subject` that they speak of (world bounds) stands in the same view, over the bubbles: older bubbles
    // of a long chat give way for it rather than push it out at the top, and where it stands too far for the view to
    // show with them, the view grows for it as far as it may for the bubbles, and no further. Where the bubbles will
    // cover up to `coveredLater` as the chat goes on, the view is as wide as the framing for that needs, so that a
    // later step up to it does not zoom. A sign of `signs` (world bounds of what carries words) that the view would
    // cut stands whole in it, over the bubbles, where a view no wider than the subject's may be shows it so.
    virtual CommandPtr DOFrameKeepingWhole(Vec3 focus, Rect cast, float duration, float coveredBelow,
                                           float coveredAbove = 0, std::optional<Rect> subject = std::nullopt,
                                           float coveredLater = 0, std::vector<Rect> signs = {}) = 0;
    // From the last such framing with more to cover later, to where it would have stood for that, at the same size:
    // the chat's step up as its bubbles stack. Nothing after another framing.
    virtual CommandPtr DOMoveToLaterFraming(float duration) = 0;
    // DOFrame towards `destination`, of every figure in the world that the view would show there in part, as it stands
    // when the move starts: nobody stands cut by the edge where the camera comes to rest. With no chat to come, the
    // `coveredBelow` share is 0; `around` is the half size of what stands at the destination, which stays whole too,
    // as `alsoWhole` does when one is given.
    virtual CommandPtr DOMoveKeepingWhole(Vec3 destination, float duration, float coveredBelow = kChatPanelShare,
                                          float around = 0, Rect alsoWhole = {}) = 0;
    // While it follows, the player cannot move it.
    virtual void SetFollowTargetData(std::optional<CommonCameraFollowTargetData> followTargetData) = 0;
};

}  // namespace Tidewater
