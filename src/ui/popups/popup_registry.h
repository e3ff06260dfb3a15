// Every popup registers itself in its .cpp, so that one test can open and close them all:
//
//     REGISTER_POPUP(CreditsPopup);
//     REGISTER_POPUP(LampPopup, [](PopupSample& game) { return LampPopupData{.Lamps = game.Get<ILampManager>()}; });
//
// The function gives data that the popup can be shown with. The sample is an Object, and can bind callbacks.
// A popup whose texts change with a state that it does not open in registers a sample for each such state too:
//
//     REGISTER_POPUP_STATE(EventsPopup, Closed, [](PopupSample& game) { return EventsSample(game, kClosed); });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popup_data.h"

namespace Tidewater {

// Lends the game's managers to the functions that make sample data, and keeps what a sample's data points to.
class PopupSample final : public Object {
public:
    void Lend(Object& manager) { _managers.emplace_back(manager); }

    // A value that the sample's data refers to, such as a state of its own, kept for as long as the sample.
    template <class T>
    T& Keep(T value) {
        auto kept = std::make_shared<T>(std::move(value));
        _kept.push_back(kept);
        return *kept;
    }

    // The HUD's panels hidden as the sample's opener hides them, so that the popup is seen as the game shows it;
    // they come back once the popup has closed.
    void HideHudPanels(const std::vector<HudPanelType>& panels);
    // Something else the opener did, undone once the popup has closed.
    void AfterClose(std::function<void()> undo) { _afterClose.push_back(std::move(undo)); }
    // Called by whoever shows a sample, once its popup has closed: undoes what the sample's opener did.
    void Closed();

    // The first that is a T. Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* match = Find<T>()) return *match;
        ThrowMissing(typeid(T));
    }
    // The first that is a T, or null, for what the game may not have made yet.
    template <class T>
    T* Find() const {
        for (const Ref<Object>& manager : _managers) {
            if (T* match = dynamic_cast<T*>(manager.Get())) return match;
        }
        return nullptr;
    }

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<Ref<Object>> _managers;
    std::vector<std::shared_ptr<void>> _kept;
    std::vector<std::function<void()>> _afterClose;
};

using PopupSampleFactory = AnyPopupData (*)(PopupSample&);

const std::map<PopupType, PopupSampleFactory>& RegisteredPopups();

bool RegisterPopup(const char* type, PopupSampleFactory makeSample = [](PopupSample&) { return AnyPopupData(); });

template <class MakeSample>
bool RegisterPopup(const char* type, MakeSample) {
    return RegisterPopup(type, +[](PopupSample& game) -> AnyPopupData { return MakeSample()(game); });
}

// A state of a popup beside the one it opens in, with data that shows it.
struct PopupSampleState {
    PopupType type;
    std::string state;
    PopupSampleFactory makeSample;
};

// In the order they were registered in.
const std::vector<PopupSampleState>& RegisteredPopupStates();

bool RegisterPopupState(const char* type, const char* state, PopupSampleFactory makeSample);

template <class MakeSample>
bool RegisterPopupState(const char* type, const char* state, MakeSample) {
    return RegisterPopupState(type, state, +[](PopupSample& game) -> AnyPopupData { return MakeSample()(game); });
}

#define REGISTER_POPUP(Type, ...)                               \
    REGISTER_COMPONENT(Type);                                   \
    [[maybe_unused]] static const bool kRegisteredPopup##Type = \
        ::Tidewater::RegisterPopup(#Type __VA_OPT__(, ) __VA_ARGS__)

#define REGISTER_POPUP_STATE(Type, State, MakeSample)                  \
    [[maybe_unused]] static const bool kRegisteredPopup##Type##State = \
        ::Tidewater::RegisterPopupState(#Type, #State, MakeSample)

}  // namespace Tidewater
