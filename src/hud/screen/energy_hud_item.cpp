/*
 * Keeps the energy count and its countdown pill in step with the energy data. Init stores the
 * manager, subscribes to the count and to the timer text, and calls both handlers by hand so that
 * the pill is right before anything changes. Awake has to run before Init, since Init uses the
 * widgets it finds.
 */
#include "hud/screen/energy_hud_item.h"

#include "economy/energy/energy_data_manager.h"
#include "hud/counters/currency_counter.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(EnergyHudItem);

void EnergyHudItem::Load(const Json& properties) {
    ReadProperty(properties, "showsCountdown", _showsCountdown);
}

void EnergyHudItem::Awake() {
    _countText = &Require<CurrencyCounterUI>("Count");
    _timerTextHandler = &Require("Timer");
    _timerText = &Require<Label>("Timer/Label");
    _button = &Require<Platform::Button>("EnergyButton");
    _tutorialHole = &Require<Image>("TutorialHole");
    _energyIcon = &Require("Icon");
}

void EnergyHudItem::Init(const EnergyDataManager& energyDataManager, Callback onButtonPressed) {
    _energyDataManager = &energyDataManager;
    const auto& count = energyDataManager.Data().EnergyCount;
    count.Subscribe(Bind(&EnergyHudItem::OnEnergyCountChange));
    _countText->Init(count);
    OnEnergyCountChange();
    energyDataManager.NextEnergyTimerText().Subscribe(Bind(&EnergyHudItem::OnTimerChange));
    OnTimerChange();
    _button->SetOnClick(std::move(onButtonPressed));
}

void EnergyHudItem::Dispose() {
    // Needs an earlier Init, because the manager pointer is null until then.
    _energyDataManager->Data().EnergyCount.UnsubscribeAll(*this);
    _energyDataManager->NextEnergyTimerText().UnsubscribeAll(*this);
    _countText->Dispose();
}

// The pill goes while its countdown has no time to show, as in the moment between one unit and the next.
void EnergyHudItem::OnEnergyCountChange() {
    // All three must hold: one unit below kMaxCount with a text to show gives a pill, while
    // kMaxCount itself gives none.
    _timerTextHandler->SetActive(_showsCountdown &&
                                 _energyDataManager->Data().EnergyCount.Value() < EnergyData::kMaxCount &&
                                 !_energyDataManager->NextEnergyTimerText().Value().empty());
}

void EnergyHudItem::OnTimerChange() {
    _timerText->SetText(_energyDataManager->NextEnergyTimerText().Value());
    // A text that turns empty, or stops being empty, changes the pill's visibility even when the
    // count stays the same.
    OnEnergyCountChange();
}

}  // namespace Tidewater
