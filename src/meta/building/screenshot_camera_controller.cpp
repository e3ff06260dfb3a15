/*
 * Renders a room to a PNG in the profile and reads it back as a sprite. Init frames the camera on
 * the room's limits and stores the picture's size; TakeZoneScreenshot gives a command that saves
 * the picture a frame later. The size also serves as a switch: without it, before Init or after
 * Dispose, saving does nothing.
 */
#include "meta/building/screenshot_camera_controller.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "meta/decor/decor_hud.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/storage/profile.h"

namespace Tidewater {
namespace {

constexpr int kPictureHeight = 512;

}  // namespace

Sprite ScreenshotCameraController::GetZoneScreenShot(MetaSceneZoneName zone) {
    const auto bytes = ProfileFiles::Read(GetZoneFileName(zone));
    const Sprite saved = bytes ? Sprite::Decode(*bytes, GetZoneFileName(zone)) : Sprite();
    return saved ? saved : Sprite::Named(GetPathFromResources(zone));
}

void ScreenshotCameraController::Init(MetaSceneZoneName zone, const Node& cameraLimits) {
    _zoneName = zone;
    _pictureSize = SetCameraLimitations(cameraLimits);
}

Vec2i ScreenshotCameraController::SetCameraLimitations(const Node& cameraLimits) {
    const Vec2 first = cameraLimits.Children().at(0)->Position();
    // Starts from a real corner, since starting from zero would stretch the box to the origin.
    // Corners (2, 1) and (11, 17) give a centre of (6.5, 9), a camera size of 8 and, from 9 / 16 *
    // 512, a picture of 288 by 512.
    Rect bounds{first, first};
    for (const Node* corner : cameraLimits.Children()) {
        bounds = {glm::min(bounds.min, Vec2(corner->Position())), glm::max(bounds.max, Vec2(corner->Position()))};
    }
    if (bounds.IsEmpty()) throw std::invalid_argument("The camera limits enclose nothing");

    auto& camera = Require<Camera>("Camera");
    camera.GetNode().SetPosition(bounds.Center());
    camera.SetSize(bounds.Height() / 2);
    return {static_cast<int>(bounds.Width() / bounds.Height() * kPictureHeight), kPictureHeight};
}

CommandPtr ScreenshotCameraController::TakeZoneScreenshot() {
    return Consecutive({OneFrame(), Action(Bind(&ScreenshotCameraController::SavePicture))}, 1);
}

void ScreenshotCameraController::SavePicture() {
    if (!_pictureSize) return;
    // The picture is of the room alone, without its stars.
    std::vector<CanvasGroup*> huds;
    for (DecorHudBase* hud : GetNode().Parent()->GetComponentsInChildren<DecorHudBase>())
        huds.push_back(&hud->Require<CanvasGroup>());
    for (CanvasGroup* hud : huds) hud->SetAlpha(0);
    // A failure is logged and not passed on, so the stars are shown again below even when the
    // picture could not be saved.
    try {
        ProfileFiles::Write(GetZoneFileName(_zoneName), Require<Camera>("Camera").Capture(*_pictureSize).EncodePng());
    } catch (const std::exception& error) {
        ConsoleOutDebugLogUtil("ScreenshotCameraController").LogError(error.what());
    }
    for (CanvasGroup* hud : huds) hud->SetAlpha(1);
}

REGISTER_COMPONENT(ScreenshotCameraController);

}  // namespace Tidewater
