// Amplitude's set-up and the player's user properties there. The user-properties feature hands it every property at
// each change; the rest of its operations pass straight to the service.
#pragma once

#include "core/analytics/analytics.h"
#include "core/logger.h"
#include "core/settings/game_settings.h"
#include "platform/hosted/amplitude.h"

namespace Tidewater {

class IAmplitudeManager {
public:
    virtual ~IAmplitudeManager() = default;

    virtual IAmplitude& Instance() const = 0;
    // In order, skipping null values: a 32-bit number, a float or a text each sets a property of its kind. Any other
    // kind is an error that is logged and leaves the rest unset.
    virtual void SetUserProperties(const AnalyticsParameters& properties) = 0;
    virtual void SetUserProperty(const std::string& key, const AnalyticsParameters& value) = 0;
    virtual void AddUserPropertyDict(const std::string& key, const AnalyticsParameters& value) = 0;
    virtual void AppendUserProperty(const std::string& key, const AnalyticsParameters& value) = 0;
    // Appends each entry to its own property, as SetUserProperties sets them.
    virtual void AppendUserProperty(const AnalyticsParameters& properties) = 0;
    virtual void ClearUserProperties() = 0;
    virtual void UnsetUserProperty(const std::string& key) = 0;
    virtual void SetGroup(const std::string& key, const std::vector<std::string>& values) = 0;
};

class AmplitudeManager final : public IAmplitudeManager {
public:
    // In QA mode the service takes the development key and the given user id.
    AmplitudeManager(const AmplitudeSettingsData& settings, bool isQaModeActive, const std::string& userId,
                     IAmplitude& service);

    IAmplitude& Instance() const override { return _instance; }
    void SetUserProperties(const AnalyticsParameters& properties) override;
    void SetUserProperty(const std::string& key, const AnalyticsParameters& value) override;
    void AddUserPropertyDict(const std::string& key, const AnalyticsParameters& value) override;
    void AppendUserProperty(const std::string& key, const AnalyticsParameters& value) override;
    void AppendUserProperty(const AnalyticsParameters& properties) override;
    void ClearUserProperties() override;
    void UnsetUserProperty(const std::string& key) override;
    void SetGroup(const std::string& key, const std::vector<std::string>& values) override;

private:
    // True when every entry was applied.
    bool Apply(const AnalyticsParameters& properties, bool isAppend);

    IAmplitude& _instance;
    ConsoleOutDebugLogUtil _debugLogUtil{"AmplitudeManager"};
};

}  // namespace Tidewater
