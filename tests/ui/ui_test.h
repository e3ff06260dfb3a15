// The UI's services, put together as the game does, with analytics and the location change recorded in their place.
#pragma once

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/settings/device_settings.h"
#include "platform/audio/audio.h"
#include "support/touch_test.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/popups/choice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

// Only LogAppEvent records; the other methods take their calls and return fixed answers. The two
// signals are never raised in here, so a subscriber hears nothing unless a test raises them
// itself.
struct AnalyticsRecorder final : IAnalyticsManager {
    void LogAppEvent(AnalyticsName name, AnalyticsParameters parameters, AnalyticsOptions options) override {
        events.push_back({name.text, parameters, options.addStandardParams, options.source});
    }
    const ISignal<>& OnInitialized() const override { return onInitialized; }
    float DurationFromPreviousEvent() const override { return 0; }
    void LogAppExceptionEvent(const std::exception&, AnalyticsSource) override {}
    void TrackPurchase(const CustomTransactionData&, const TransactionRewardData*) override {}
    void TackMonetization(const MonetizationAnalyticsData&) override {}
    const ISignal<const AnalyticsEvent&>& OnLogAppEvent() const override { return onEvent; }
    TimeSpan GetPassedTimeSinceLastEvent(AnalyticsSource) const override { return {}; }

    std::vector<AnalyticsEvent> events;
    Signal<> onInitialized;
    Signal<const AnalyticsEvent&> onEvent;
};

// Stands at no location until a test sets data, which is null at first. The three change actions
// share one object that nothing in here invokes.
struct FixedLocation final : Object, ILocationChangeBaseManager {
    const IUpdatingValue<GameLocationDataPtr>& LocationData() const override { return data; }
    const ISafeAction<>& OnLocationChangeStarted() const override { return never; }
    const ISafeAction<>& OnLocationChangeFinished() const override { return never; }
    const ISafeAction<>& OnLocationChangeCallback() const override { return never; }

    UpdatingValue<GameLocationDataPtr> data;
    SafeAction<> never;
};

class UiTest : public TouchTest {
protected:
    UiTest() {
        // The qualified name picks the base class's Init with settings alone. Tests that need the
        // location call the two-argument Init themselves.
        sound.SoundManager::Init(settings);
        popups.SetData(GameLocation::Meta, canvas);
        AudioSource::OnPlay().Subscribe(Bind([this](const AudioSource& source) {
            played.push_back(source.Clip()->Name());
            // Points at a source this fixture does not own and moves on with each new sound, so a
            // test that follows one source has to copy it first.
            lastSource = &source;
        }));
    }

    // The order of these members matters, as each is built from those above it: settings from
    // store, then popups from sound and analytics.
    DataManager store;
    DeviceSettingsDataManager settings{store};
    AnalyticsRecorder analytics;
    FixedLocation location;
    CustomSoundManager& sound = Node::Create("Sound").AddComponent<CustomSoundManager>();
    PopupManager popups{sound, analytics};
    CustomBlockerItem& blocker = Instantiate<CustomBlockerItem>("Ui/Blocker");
    std::vector<std::string> played;
    const AudioSource* lastSource = nullptr;
};

}  // namespace Tidewater
