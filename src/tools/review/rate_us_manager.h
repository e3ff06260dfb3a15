// After some story blocks, and from the settings, the game asks for a rating in stars. Three or fewer (or closing)
// leads to the feedback popup; more asks for the store's own review, which once shown ends the asking for good.
#pragma once

#include "config/remote/remote_config_data.h"
#include "core/commands/command.h"
#include "core/logger.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class IAnalyticsManager;
class INativeReviewManager;
class IPopupManager;
class ISoundManager;
class IStorylineManager;

namespace ReviewAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Review ENUM_TEXT("Review"))
NAMED_ENUM(ParameterAnalyticsText, ReviewStarsCount ENUM_TEXT("ReviewStarsCount"))

std::vector<std::string> AllEvents();

}  // namespace ReviewAnalyticsUtil

class IRateUsManager {
public:
    virtual ~IRateUsManager() = default;

    virtual CommandPtr TryShowRateUsPopup() = 0;
};

class RateUsManager final : public Object, public IRateUsManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        INativeReviewManager& nativeReview;
        IAnalyticsManager& analytics;
        const IRemoteConfigData& remoteConfig;
        const IStorylineManager& storyline;
        // The feedback popup, after a low rating.
        Callback openFeedback;
    };

    explicit RateUsManager(Services services);

    // Until the store's review has been shown once.
    bool IsRateUsButtonActive() const;
    CommandPtr TryShowRateUsPopup() override;
    void ShowRateUsPopup();
    void Dispose();

    // What a rating leads to; 0 stands for closing the popup.
    void RateUsCallback(int starCount);

private:
    void OnStorylineComplete(const std::string& storylineId);

    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"RateUsManager"};
};

}  // namespace Tidewater
