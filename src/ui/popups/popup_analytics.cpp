/*
 * Reports one opening or closing of a popup as two events, with the same popup type and scene
 * under different parameter names.
 */
#include "ui/popups/popup_analytics.h"

#include "platform/runtime/format.h"
#include "ui/popups/popup.h"

namespace Tidewater::PopupAnalyticsUtil {

void SendAnalytics(IAnalyticsManager& analytics, const Popup& popup, std::optional<GameLocation> location,
                   bool isOpened) {
    using Event = EventAnalyticsText;
    using Parameter = ParameterAnalyticsText;
    const std::string scene = location ? EnumText(*location) : "";
    // Counted from the start of the opening animation; an opening reports 0.
    const float duration = isOpened ? 0 : popup.DurationSeconds();

    analytics.LogAppEvent(Event::PopUp,
                          {{Parameter::PopUpName, popup.Type()},
                           {Parameter::PopUpState, isOpened ? "Opened" : "Closed"},
                           {Parameter::CurrentSceneName, scene},
                           {Parameter::PopUpDuration, duration}},
                          {.addStandardParams = true});

    AnalyticsParameters parameters{{Parameter::Name, popup.Type()}, {Parameter::SceneName, scene}};
    // The second event carries a duration and presses only for a closing. Presses of YesButton and
    // then NoButton give "YesButton,NoButton"; none give an empty text.
    if (!isOpened) {
        parameters.Set(Parameter::Duration, duration);
        parameters.Set(Parameter::ButtonTapped, Join(popup.PressedButtons(), ","));
    }
    analytics.LogAppEvent(isOpened ? Event::Opened : Event::Closed, parameters, {.source = AnalyticsSource::Amplitude});
}

}  // namespace Tidewater::PopupAnalyticsUtil
