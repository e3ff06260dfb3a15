// One ad format over the ad service: its load, its show and its availability. The completion of a show is called
// once, with whether the ad was shown (an interstitial) or watched to its end (a rewarded video).
#pragma once

#include <memory>

#include "core/analytics/analytics.h"
#include "core/logger.h"
#include "economy/ads/monetization_manager.h"
#include "monetization/ads/monetization_data_manager.h"

namespace Tidewater {

namespace MonetizationAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Ad ENUM_TEXT("Ad"), RvStarted ENUM_TEXT("rv started"),
           RvCompleted ENUM_TEXT("rv completed"), RvLoadFailed ENUM_TEXT("rv load failed"),
           InterStarted ENUM_TEXT("inter started"), InterCompleted ENUM_TEXT("inter completed"),
           InterLoadFailed ENUM_TEXT("inter load failed"))
NAMED_ENUM(ParameterAnalyticsText, AdState ENUM_TEXT("AdState"), AdPlacement ENUM_TEXT("AdPlacement"),
           AdType ENUM_TEXT("AdType"), AdProvider ENUM_TEXT("AdProvider"), AdErrorCode ENUM_TEXT("AdErrorCode"),
           AdPreviousPastDuration ENUM_TEXT("AdPreviousPastDuration"), Placement ENUM_TEXT("placement"),
           Provider ENUM_TEXT("provider"), ErrorCode ENUM_TEXT("error code"),
           DurationSinceLastAd ENUM_TEXT("duration since last ad"))
NAMED_ENUM(AdStateAnalyticsText, Started ENUM_TEXT("Started"), Completed ENUM_TEXT("Completed"),
           Failed ENUM_TEXT("Failed"))
NAMED_ENUM(ValueAnalyticsText, AdPlacementNone ENUM_TEXT("None"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace MonetizationAnalyticsUtil

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // Called at once with the current availability, and then at every change.
    virtual void AddAvailabilityChangedListener(Fn<void(bool)> action) = 0;
    virtual void RemoveAvailabilityChangedListener(const Fn<void(bool)>& action) = 0;
    virtual CustomAdState CurrentAdState() const = 0;
    virtual bool IsAvailable() const = 0;
};

class AdsBaseManager : public Object, public IAdsManager {
public:
    void AddAvailabilityChangedListener(Fn<void(bool)> action) override;
    void RemoveAvailabilityChangedListener(const Fn<void(bool)>& action) override;
    bool IsAvailable() const override { return CurrentAdState() == CustomAdState::Loaded; }

    virtual Tidewater::PlacementType PlacementType() const = 0;
    virtual void Dispose() {}
    virtual void Initialize() = 0;
    // Refuses, with a log line, while a load runs or an ad is loaded.
    virtual void LoadAd() = 0;
    // Keeps the completion and the ad point; starts a load when nothing is loaded.
    virtual void Show(Fn<void(bool)> callback, std::string adPlacement);

    const std::string& AdPlacement() const { return _adPlacement; }

protected:
    AdsBaseManager(std::shared_ptr<MonetizationServiceData> data, Fn<void(double)> onAdLoaded,
                   ConsoleOutDebugLogUtil logger);

    void RunAvailabilityChangedAction();
    // The parameters of the "Ad" event, in order.
    AnalyticsParameters GetDefaultParams(MonetizationAnalyticsUtil::AdStateAnalyticsText adState,
                                         const ImpressionData& impression, const std::string& errorCode) const;
    // Calls the stored completion once.
    void Complete(bool success);

    Fn<void(double)> _onAdLoaded;
    // The ad service answers inside its own calls: its events are handled at the end of the frame.
    Fn<void(Callback)> _runActionEndOfFrame;
    ConsoleOutDebugLogUtil _debugLogUtil;
    DateTime _startLoadDateTime;
    std::shared_ptr<MonetizationServiceData> _data;

private:
    SafeAction<bool> _onAvailabilityChanged;
    Fn<void(bool)> _callback;
    std::string _adPlacement = "None";
};

}  // namespace Tidewater
