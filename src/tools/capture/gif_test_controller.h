// A stand-alone scene for trying the capture out: a button makes a GIF of the last seconds into the profile, and a
// spinning object gives it something to record.
#pragma once

#include "platform/scene/component.h"
#include "tools/capture/gif_recorder.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Tidewater {

// Its template names the capture ("capture"), the button ("button") and the timer's text ("timerText").
class GifTestController final : public Component {
private:
    void Load(const Json& properties) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGeneratePressed();

    std::string _capturePath, _buttonPath, _timerTextPath;
    GifCapture* _gifCapture = nullptr;
    Label* _timerText = nullptr;
    float _resizeRatio = 0.2f;
    int _quality = 20;
    int _downScale = 1;
    int _captureFrameRate = 6;
    int _maxFramesCount = 30;
    double _lastPressTime = 0;
};

// Turns its node by RotateAmount degrees a second; a flat scene turns only about the axis that faces the viewer.
class CubeTest final : public Component {
public:
    Vec3 RotateAmount{1, 1, 1};

private:
    void Load(const Json& properties) override;
    void Update() override;
};

}  // namespace Tidewater
