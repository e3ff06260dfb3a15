// The player's consent to data processing, and the device's advertising identifier, which only a consent fetches.
// The ad mediation sets the consent; attribution and the profile record read the record and follow its event.
#pragma once

#include "core/events/safe_action.h"
#include "core/saves/record_manager.h"
#include "platform/hosted/tracking_consent.h"

namespace Tidewater {

class IPrivacyPolicyData {
public:
    virtual ~IPrivacyPolicyData() = default;
    virtual bool IsGDPRAccepted() const = 0;
    virtual const std::string& AdvertisingId() const = 0;
    virtual bool TrackingEnabled() const = 0;
};

struct PrivacyPolicyDataSaveFormat {
    bool IsGDPRAccepted = false;
    std::string AdvertisingId;
    bool TrackingEnabled = false;
};
BOOST_DESCRIBE_STRUCT(PrivacyPolicyDataSaveFormat, (), (IsGDPRAccepted, AdvertisingId, TrackingEnabled))

class PrivacyPolicyData final : public IPrivacyPolicyData {
public:
    PrivacyPolicyData() = default;
    explicit PrivacyPolicyData(const PrivacyPolicyDataSaveFormat& saved) : _saved(saved) {}
    PrivacyPolicyDataSaveFormat ToSaveFormat() const { return _saved; }

    bool IsGDPRAccepted() const override { return _saved.IsGDPRAccepted; }
    const std::string& AdvertisingId() const override { return _saved.AdvertisingId; }
    bool TrackingEnabled() const override { return _saved.TrackingEnabled; }

private:
    friend class PrivacyPolicyDataManager;
    PrivacyPolicyDataSaveFormat _saved;
};

class IPrivacyPolicyDataManager {
public:
    virtual ~IPrivacyPolicyDataManager() = default;
    virtual const IPrivacyPolicyData& Data() const = 0;
    virtual const ISafeAction<>& OnAdvertisingIdentifierChanged() const = 0;
    // Raised by every refusal, which changes no identifier: what tracks the player stops on it.
    virtual const ISafeAction<>& OnConsentRefused() const = 0;
};

class PrivacyPolicyDataManager final : public BaseDataManager<PrivacyPolicyData, PrivacyPolicyDataSaveFormat>,
                                       public IPrivacyPolicyDataManager {
public:
    PrivacyPolicyDataManager(IDataManager& store, ITrackingConsent& device);

    const IPrivacyPolicyData& Data() const override { return LocalData(); }
    const ISafeAction<>& OnAdvertisingIdentifierChanged() const override { return _onAdvertisingIdentifierChanged; }
    const ISafeAction<>& OnConsentRefused() const override { return _onConsentRefused; }
    // A consent also asks the device for its advertising identifier; a refusal keeps the one already known.
    void SetStatus(bool consent);

private:
    ITrackingConsent& _device;
    SafeAction<> _onAdvertisingIdentifierChanged;
    SafeAction<> _onConsentRefused;
};

class IPrivacyPolicyManager {
public:
    virtual ~IPrivacyPolicyManager() = default;
    virtual IPrivacyPolicyDataManager& DataManager() = 0;
    virtual void SetStatus(bool consent) = 0;
};

class PrivacyPolicyManager final : public Object, public IPrivacyPolicyManager {
public:
    explicit PrivacyPolicyManager(PrivacyPolicyDataManager& dataManager) : _dataManager(dataManager) {}

    IPrivacyPolicyDataManager& DataManager() override { return _dataManager; }
    void SetStatus(bool consent) override { _dataManager.SetStatus(consent); }

private:
    PrivacyPolicyDataManager& _dataManager;
};

}  // namespace Tidewater
