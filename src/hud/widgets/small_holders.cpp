/*
 * Three independent components: one shows its node by platform, one passes a list of ratios to the
 * sliders below it, and one sets a timer's text and visibility.
 */
#include "hud/widgets/small_holders.h"

#include <stdexcept>

#include "platform/device/device.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/widgets/slider.h"

namespace Tidewater {

REGISTER_COMPONENT(ObjectVisibilityByPlatform);
REGISTER_COMPONENT(SliderSectionContainer);
REGISTER_COMPONENT(TimerHandler);

void ObjectVisibilityByPlatform::Load(const Json& properties) {
    ReadProperty(properties, "platform", _platform);
}

void ObjectVisibilityByPlatform::Start() {
    // Decided once, at start, by an exact match of the platform's name.
    SetActive(Device::PlatformName() == _platform);
}

void SliderSectionContainer::Awake() {
    // Collected once, so sliders added later are not counted. Init needs this list and matches
    // ratios to it by position.
    _sliders = GetNode().GetComponentsInChildren<Slider>();
}

void SliderSectionContainer::Init(const std::vector<float>& happinessRatios) {
    // Checked before the first slider is set, so a mismatch changes none of them.
    if (happinessRatios.size() != _sliders.size()) throw std::invalid_argument("The sizes of containers should match");
    for (size_t i = 0; i < _sliders.size(); ++i) _sliders[i]->SetValue(happinessRatios[i]);
}

void TimerHandler::Awake() {
    _timerText = &Require<Label>("Label");
}

void TimerHandler::SetTimer(std::string timer, bool isActive) {
    _timerText->SetText(std::move(timer));
    SetActive(isActive);
}

}  // namespace Tidewater
