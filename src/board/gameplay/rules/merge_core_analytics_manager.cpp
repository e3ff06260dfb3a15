/*
 * Logs one kind of app event for every board action, told apart by two parameters: the game's name
 * and the reason that the caller gives.
 */
#include "board/gameplay/rules/merge_core_analytics_manager.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "core/analytics/analytics.h"

namespace Tidewater {

void MergeCoreAnalyticsManager::SedAnalytics(const std::string& reason) const {
    using Parameter = MergeCoreAnalyticsUtil::ParameterAnalyticsText;
    _analyticsManager.LogAppEvent(
        MergeCoreAnalyticsUtil::EventAnalyticsText::MergeCoreAction,
        {{Parameter::MergeCoreGameName, _settings.GameName()}, {Parameter::MergeCoreActionName, reason}},
        {.addStandardParams = true});
}

}  // namespace Tidewater
