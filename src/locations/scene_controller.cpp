/*
 * Measures the foreground time spent in a location and reports it. Init reports the opening and
 * starts the clock; going to the background or being destroyed ends a stretch, and coming back
 * starts a new one. A stretch that is long enough goes to the retention counter and then to
 * CheckSceneDuration, which by default reports a closing. One opening can therefore be followed by
 * several closings.
 */
#include "locations/scene_controller.h"

#include "core/analytics/analytics.h"
#include "locations/scene_retention.h"
#include "platform/runtime/clock.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/popups/popups.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

constexpr TimeSpan kShortestCountedVisit = TimeSpan::FromSeconds(0.5);

}  // namespace

void SceneController::Init(GameLocationDataPtr locationData, const SceneServices& services) {
    // Init runs on the finished object, so typeid gives the derived class and the log carries its
    // name.
    _debugLogUtil = ConsoleOutDebugLogUtil(TypeName(typeid(*this)));
    _locationData = std::move(locationData);
    // Has to come before SendAnalytics, which reads the services through Common(), and that throws
    // while they are empty.
    _services.emplace(services);
    services.commonButtons.ClearData();
    _sessionStartDateTime = Clock::Now();
    SendAnalytics(true, TimeSpan::Zero());
    services.popups.SetData(Location(), UiElements().PopupContainer());
}

UiElementsContainer& SceneController::UiElements() const {
    return Require<UiElementsContainer>("Elements");
}

void SceneController::SetTutorialStepController(Ref<TutorialStepController> controller) {
    Common().tutorialStepController = std::move(controller);
}

void SceneController::ApplicationBackgroundStateChanged(bool isInBackground) {
    if (isInBackground) {
        CheckSessionTime();
    } else {
        // Starting afresh leaves the time in the background out of the count.
        _sessionStartDateTime = Clock::Now();
    }
}

void SceneController::OnDestroy() {
    // Without Init there are no services, and Dispose could end in a throw from Common().
    if (_services) Dispose();
}

void SceneController::CheckSessionTime() {
    const TimeSpan span = Clock::Now() - _sessionStartDateTime;
    // A stretch of 0.3 seconds is neither counted nor reported; one of exactly 0.5 seconds is.
    if (span < kShortestCountedVisit) return;
    Common().retention.AddSceneRetentionDuration(Location(), span);
    // Restarted so that a later call, such as the one at destruction, does not count the same span
    // again.
    _sessionStartDateTime = Clock::Now();
    CheckSceneDuration(span);
}

void SceneController::SendAnalytics(bool isOpened, TimeSpan duration) const {
    using Event = SceneAnalyticsUtil::EventAnalyticsText;
    using Parameter = SceneAnalyticsUtil::ParameterAnalyticsText;
    using State = DefaultAnalyticsUtil::ParameterAnalyticsText;
    // Sent on opening too, with a duration of 0. The second event tells the two cases apart by its
    // own name, and has a duration and the pressed buttons only on closing.
    Common().analytics.LogAppEvent(Event::Scene,
                                   {{Parameter::SceneName, Location()},
                                    {Parameter::SceneState, isOpened ? State::Opened : State::Closed},
                                    {Parameter::SceneDuration, duration.TotalSeconds()}},
                                   {.addStandardParams = true});

    AnalyticsParameters parameters{{Parameter::Name, Location()}};
    if (!isOpened) {
        parameters.Set(Parameter::Duration, duration.TotalSeconds());
        parameters.Set(Parameter::ButtonTapped, Common().commonButtons.PressedReport());
    }
    Common().analytics.LogAppEvent(isOpened ? Event::Opened : Event::Closed, parameters,
                                   {.source = AnalyticsSource::Amplitude});
}

}  // namespace Tidewater
