/*
 * Reports how far loading has got as analytics events, sending each event once for every entry in
 * the source list. Elapsed times come from the registry, and the gap since the previous event
 * comes from the analytics manager. The functions dereference the registry's AnalyticsManager
 * without a check, so they may run only after the registry has built it in InitAnalyticsManager.
 */
#include "startup/loading/loading_analytics.h"

#include "startup/service_registry.h"

namespace Tidewater::LoaderControllerAnalyticsUtil {
namespace {

using enum EventAnalyticsText;
using enum ParameterAnalyticsText;

constexpr AnalyticsSource kSources[] = {AnalyticsSource::Standard, AnalyticsSource::Amplitude};

}  // namespace

void SendStarted(const GameSceneReferenceHolder& registry) {
    for (const auto source : kSources) registry.AnalyticsManager->LogAppEvent(LoadingStarted, {}, {.source = source});
}

void SendSubStep(const GameSceneReferenceHolder& registry, const std::string& name, bool isStarted) {
    IAnalyticsManager& analytics = *registry.AnalyticsManager;
    for (const auto source : kSources) {
        // The gap since the last event is asked for inside the loop because it is kept per source,
        // so the two copies of one sub-step can carry different values.
        analytics.LogAppEvent(isStarted ? LoadingSubStepStarted : LoadingSubStepCompleted,
                              {{Name, name},
                               {Duration, registry.PassedTimeAfterStart().TotalSeconds()},
                               {DurationFromLastStep, analytics.GetPassedTimeSinceLastEvent(source).TotalSeconds()}},
                              {.source = source});
    }
}

void SendCompleted(const GameSceneReferenceHolder& registry) {
    for (const auto source : kSources) {
        registry.AnalyticsManager->LogAppEvent(
            LoadingCompleted, {{DurationFromLoadingScene, registry.PassedTimeAfterStart().TotalSeconds()}},
            {.source = source});
    }
}

}  // namespace Tidewater::LoaderControllerAnalyticsUtil
