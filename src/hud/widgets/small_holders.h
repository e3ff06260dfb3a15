// Components with one small job each.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Tidewater {

// Shows its node only on one platform: "Android", unless the property "platform" says "IPhonePlayer".
class ObjectVisibilityByPlatform final : public Component {
    void Load(const Json& properties) override;
    void Start() override;

    std::string _platform = "Android";
};

// Sets all the sliders under its node at once.
class SliderSectionContainer final : public Component {
public:
    // Throws unless there is one ratio for each slider.
    void Init(const std::vector<float>& happinessRatios);

private:
    void Awake() override;

    std::vector<Slider*> _sliders;
};

// A timer's "Label" on a holder that can be hidden.
class TimerHandler final : public Component {
public:
    void SetTimer(std::string timer, bool isActive);

private:
    void Awake() override;

    Label* _timerText = nullptr;
};

}  // namespace Tidewater
