/*
 * Collects the sample factories that popups register during static initialisation, and runs the
 * undo steps a sample has gathered once its popup has closed.
 */
#include "ui/popups/popup_registry.h"

#include <stdexcept>
#include <utility>

namespace Tidewater {
namespace {

// Filled before main, and never changed afterwards.
std::map<PopupType, PopupSampleFactory>& Registry() {
    // Built on the first call, since static initialisers in other .cpp files may register before
    // this one's have run.
    static std::map<PopupType, PopupSampleFactory> registry;
    return registry;
}

std::vector<PopupSampleState>& States() {
    static std::vector<PopupSampleState> states;
    return states;
}

}  // namespace

void PopupSample::HideHudPanels(const std::vector<HudPanelType>& panels) {
    IHudVisibilityManager& hud = Get<IHudVisibilityManager>();
    hud.ChangePanelsVisibilityByType(panels, false);
    // Holds the HUD by reference, so it must outlive the call to Closed; the panels are copied.
    _afterClose.emplace_back([&hud, panels] { hud.ChangePanelsVisibilityByType(panels, true); });
}

void PopupSample::Closed() {
    // The list is emptied first, so each step runs once, in the order added.
    for (const std::function<void()>& undo : std::exchange(_afterClose, {})) undo();
}

void PopupSample::ThrowMissing(const std::type_info& type) {
    throw std::runtime_error("No " + TypeName(type) + " was lent to the popup samples");
}

const std::map<PopupType, PopupSampleFactory>& RegisteredPopups() {
    return Registry();
}

bool RegisterPopup(const char* type, PopupSampleFactory makeSample) {
    // A second registration of a type returns false and leaves the first in place.
    return Registry().emplace(type, makeSample).second;
}

const std::vector<PopupSampleState>& RegisteredPopupStates() {
    return States();
}

bool RegisterPopupState(const char* type, const char* state, PopupSampleFactory makeSample) {
    States().push_back({type, state, makeSample});
    return true;
}

}  // namespace Tidewater
