// How long each step of the start-up took. Every event goes to the standard back ends and to Amplitude.
#pragma once

#include "core/analytics/analytics.h"

namespace Tidewater {

class GameSceneReferenceHolder;

namespace LoaderControllerAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, LoadingStarted ENUM_TEXT("loading started"),
           LoadingCompleted ENUM_TEXT("loading completed"), LoadingSubStepStarted ENUM_TEXT("loading substep started"),
           LoadingSubStepCompleted ENUM_TEXT("loading substep completed"))
NAMED_ENUM(ParameterAnalyticsText, DurationFromLoadingScene ENUM_TEXT("DurationFromLoadingScene"),
           Name ENUM_TEXT("name"), Duration ENUM_TEXT("duration"),
           DurationFromLastStep ENUM_TEXT("duration from last step"))

void SendStarted(const GameSceneReferenceHolder& registry);
void SendSubStep(const GameSceneReferenceHolder& registry, const std::string& name, bool isStarted);
void SendCompleted(const GameSceneReferenceHolder& registry);

}  // namespace LoaderControllerAnalyticsUtil

}  // namespace Tidewater
