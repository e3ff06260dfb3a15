/*
 * Starts a capture as soon as the scene runs, asks it for a GIF at each press of the button and
 * shows how long ago the last press was, while a second component turns its node a little every
 * frame. Load has to come first, since Start looks its nodes up by the paths read there. Start and
 * the press handler both stamp _lastPressTime, which Update reads.
 */
#include "tools/capture/gif_test_controller.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

void GifTestController::Load(const Json& properties) {
    ReadProperty(properties, "capture", _capturePath);
    ReadProperty(properties, "button", _buttonPath);
    ReadProperty(properties, "timerText", _timerTextPath);
    ReadProperty(properties, "resizeRatio", _resizeRatio);
    ReadProperty(properties, "quality", _quality);
    ReadProperty(properties, "downScale", _downScale);
    ReadProperty(properties, "captureFrameRate", _captureFrameRate);
    ReadProperty(properties, "maxFramesCount", _maxFramesCount);
}

// The frame rate is 60 already: the runtime runs no other.
void GifTestController::Start() {
    _gifCapture = &Require<GifCapture>(_capturePath);
    _timerText = &Require<Label>(_timerTextPath);
    // The settings go in before the capture starts, as StartCapture takes none itself.
    _gifCapture->Init(_resizeRatio, _quality, _downScale, _captureFrameRate, _maxFramesCount);
    _gifCapture->StartCapture();
    Require<Button>(_buttonPath).SetOnClick(Bind(&GifTestController::OnGeneratePressed));
    // Until the first press the timer counts from here.
    _lastPressTime = Clock::Monotonic();
}

void GifTestController::OnGeneratePressed() {
    _lastPressTime = Clock::Monotonic();
    // The result is ignored: nothing in this scene waits for the GIF.
    _gifCapture->GenerateCapture(Bind([](const std::string&, const std::optional<Bytes>&) {}), true);
}

void GifTestController::Update() {
    // A difference of 1.5 becomes 1500.
    _timerText->SetText(Format("{0:00}", (Clock::Monotonic() - _lastPressTime) * 1000));
}

void GifTestController::OnDestroy() {
    // _gifCapture is still null if the node goes before Start has run.
    if (_gifCapture && _gifCapture->Recorder()) _gifCapture->Recorder()->CurrentState = RecordingState::OnHold;
}

void CubeTest::Load(const Json& properties) {
    ReadProperty(properties, "rotateAmount", RotateAmount);
}

void CubeTest::Update() {
    // The frame's time makes the speed independent of the frame rate: with z at 90, a frame of 0.1
    // s adds 9 degrees.
    GetNode().SetLocalRotation(GetNode().LocalRotation() + RotateAmount.z * Time::Delta());
}

REGISTER_COMPONENT(GifTestController);
REGISTER_COMPONENT(CubeTest);

}  // namespace Tidewater
