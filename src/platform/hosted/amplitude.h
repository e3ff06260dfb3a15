// The Amplitude analytics service, and its local stand-in. Besides events and revenue it keeps the player's user
// properties, which the stand-in holds in hosted/Amplitude.json, so that a test can read what the service was last
// told about the player.
#pragma once

#include "platform/hosted/analytics_service.h"

namespace Platform {

// A property holds a whole number, a real number, a text, or a JSON object or array.
using AmplitudePropertyValue = std::variant<int32_t, float, std::string, Json>;

struct AmplitudeRevenue {
    std::string productId;
    int quantity = 1;
    double price = 0;
    // The store's proof of payment; the journal tells only its length.
    std::string receipt;
    std::string receiptSignature;
    std::string revenueType;
    ServiceParameters eventProperties;
};

class IAmplitude {
public:
    virtual ~IAmplitude() = default;

    virtual void SetServerUrl(const std::string& url) = 0;
    virtual void SetLogging(bool isOn) = 0;
    virtual void TrackSessionEvents(bool isOn) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void SetUserProperty(const std::string& key, const AmplitudePropertyValue& value) = 0;
    // The service's add: numbers are added to what the property holds.
    virtual void AddUserProperty(const std::string& key, const Json& value) = 0;
    // Appended to the property's list.
    virtual void AppendUserProperty(const std::string& key, const AmplitudePropertyValue& value) = 0;
    virtual void ClearUserProperties() = 0;
    virtual void UnsetUserProperty(const std::string& key) = 0;
    // The value is a JSON array of texts.
    virtual void SetGroup(const std::string& groupType, const Json& groupNames) = 0;

    virtual void LogEvent(const std::string& name, const ServiceParameters& properties) = 0;
    virtual void LogRevenue(const AmplitudeRevenue& revenue) = 0;
    // Sends what is queued now.
    virtual void UploadEvents() = 0;
};

// Events and revenue wait in a queue until UploadEvents, or until 30 wait. The key is never journalled.
class LocalAmplitude final : public LocalAnalyticsService, public IAmplitude {
public:
    LocalAmplitude() : LocalAnalyticsService("Amplitude") {}
    ~LocalAmplitude() override;

    void SetServerUrl(const std::string& url) override;
    void SetLogging(bool isOn) override;
    void TrackSessionEvents(bool isOn) override;
    void Init(const std::string& apiKey) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& key, const AmplitudePropertyValue& value) override;
    void AddUserProperty(const std::string& key, const Json& value) override;
    void AppendUserProperty(const std::string& key, const AmplitudePropertyValue& value) override;
    void ClearUserProperties() override;
    void UnsetUserProperty(const std::string& key) override;
    void SetGroup(const std::string& groupType, const Json& groupNames) override;
    void LogEvent(const std::string& name, const ServiceParameters& properties) override;
    void LogRevenue(const AmplitudeRevenue& revenue) override;
    void UploadEvents() override;

    // What the service holds of the player: {"SystemInfo.MemorySize": 16000, ...}, in the order first set.
    Json UserProperties() const;
    // Events and revenue logged and not yet uploaded.
    size_t PendingCount() const { return _pending.size(); }

private:
    void ChangeProperties(std::string_view what, const std::string& key, const Json& value);
    // The game sets every property again at each change, so the file is written once a frame at most.
    void SaveProperties(const Json& properties);
    void WriteProperties() const;
    void Log(std::string_view what, Json given);

    std::vector<std::pair<std::string, Json>> _pending;
    // Read from the file at first use.
    mutable std::optional<Json> _properties;
    bool _isWriteScheduled = false;
};

}  // namespace Platform
