/*
 * Decides when the rating popup is offered and where the player's stars lead. A finished storyline
 * listed in remote configuration, or a direct call to ShowRateUsPopup, starts the same command,
 * which shows the popup only while the store's review has not been shown. The popup hands its star
 * count to RateUsCallback, which logs it and then turns to feedback or to the store. The
 * constructor subscribes to the storyline event and Dispose ends that subscription.
 */
#include "tools/review/rate_us_manager.h"

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/util/strings.h"
#include "platform/device/device.h"
#include "platform/runtime/format.h"
#include "story/actions/storyline_manager.h"
#include "tools/review/native_review_manager.h"
#include "tools/review/rate_us_popup.h"
#include "ui/popups/popups.h"

namespace Tidewater {

std::vector<std::string> ReviewAnalyticsUtil::AllEvents() {
    std::vector<std::string> events;
    for (const EventAnalyticsText event : EnumValues<EventAnalyticsText>()) events.emplace_back(EnumText(event));
    return events;
}

RateUsManager::RateUsManager(Services services) : _services(std::move(services)) {
    _services.storyline.OnStorylineCompleteAction().Subscribe(Bind(&RateUsManager::OnStorylineComplete));
}

void RateUsManager::Dispose() {
    _services.storyline.OnStorylineCompleteAction().UnsubscribeAll(*this);
}

bool RateUsManager::IsRateUsButtonActive() const {
    return !_services.nativeReview.DataManager().Data().HasUserSeen();
}

void RateUsManager::OnStorylineComplete(const std::string& storylineId) {
    const std::string ids = _services.remoteConfig.GetData(RemoteConfigDataCustomKey::RateUsShowStorylineIds).Value;
    // Split at every comma and compared as they stand: a space after a comma is part of the next id.
    size_t start = 0;
    for (size_t comma = ids.find(',');; comma = ids.find(',', start)) {
        // With "3,7" the first pass compares "3" and the second "7". At the last id comma is npos,
        // and substr cuts the oversized length down to what is left.
        if (std::string_view(ids).substr(start, comma - start) == storylineId) {
            StartFlow(TryShowRateUsPopup());
            return;
        }
        if (comma == std::string::npos) return;
        start = comma + 1;
    }
}

CommandPtr RateUsManager::TryShowRateUsPopup() {
    return If(
        Bind([this] { return IsRateUsButtonActive(); }), Bind([this] {
            return _services.popups.GetShowCommand<RateUsPopup>(
                {.SoundManager = &_services.sound, .StarCountCheckCallback = Bind(&RateUsManager::RateUsCallback)},
                true);
        }));
}

void RateUsManager::ShowRateUsPopup() {
    StartFlow(TryShowRateUsPopup());
}

void RateUsManager::RateUsCallback(int starCount) {
    // Logged before the branch, so a closed popup, which arrives as 0, is recorded like any other
    // rating.
    _services.analytics.LogAppEvent(ReviewAnalyticsUtil::EventAnalyticsText::Review,
                                    {{ReviewAnalyticsUtil::ParameterAnalyticsText::ReviewStarsCount, starCount}},
                                    {.source = AnalyticsSource::Standard, .isSpecialKeyNeeded = true});
    if (starCount <= 3) return _services.openFeedback();
    // False comes back when the review was already shown earlier or when a step of the Android
    // flow fails.
    _services.nativeReview.ShowPopup(Bind([this](bool isShown) {
        _debugLogUtil.Log(Format("Rate callback: {0}", isShown));
        // The store page instead, where the player can rate all the same.
        if (!isShown) Device::OpenUrl(_services.remoteConfig.GetData(RemoteConfigDataCustomKey::AppDownloadLink).Value);
    }));
}

}  // namespace Tidewater
