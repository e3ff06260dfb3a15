// The energy count on the HUD, with the time until the next unit while it regenerates.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class CurrencyCounterUI;
class EnergyDataManager;

class EnergyHudItem final : public Component {
public:
    void Init(const EnergyDataManager& energyDataManager, Callback onButtonPressed);
    void Dispose();

    // Where flying energy lands.
    Node& EnergyIcon() const { return *_energyIcon; }
    Platform::Button& Button() const { return *_button; }
    Image& TutorialHole() const { return *_tutorialHole; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnEnergyCountChange();
    void OnTimerChange();

    CurrencyCounterUI* _countText = nullptr;
    Label* _timerText = nullptr;
    Node* _timerTextHandler = nullptr;
    Platform::Button* _button = nullptr;
    Image* _tutorialHole = nullptr;
    Node* _energyIcon = nullptr;
    const EnergyDataManager* _energyDataManager = nullptr;
    // Off where the count only shows what is being collected, and a countdown under it would cover what lies below.
    bool _showsCountdown = true;
};

}  // namespace Tidewater
