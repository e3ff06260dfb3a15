// The DeltaDNA analytics service, and its local stand-in.
#pragma once

#include "platform/hosted/analytics_service.h"
#include "platform/runtime/enum.h"

namespace Platform {

NAMED_ENUM(DeltaDNALogLevel, Debug, Info, Warning, Error)

struct DeltaDNAProduct {
    std::string name;
    std::string type;
    int64_t amount = 0;
};

struct DeltaDNATransaction {
    std::string name;
    std::string type;
    // One real currency: its code and the amount in minor units.
    std::string realCurrencyType;
    int64_t realCurrencyAmount = 0;
    std::vector<DeltaDNAProduct> virtualCurrencies;
    ServiceParameters parameters;
    // "APPLE" or "GOOGLE"; empty when the store is neither.
    std::string server;
    // The store's proof of payment; the journal tells only its length.
    std::string receipt;
    std::string receiptSignature;
    std::string transactionId;
};

class IDeltaDNA {
public:
    virtual ~IDeltaDNA() = default;

    virtual void SetLogLevel(DeltaDNALogLevel level) = 0;
    // Whether China's personal-information law asks for the player's consent, answered on a later frame. Throws
    // when the question cannot be asked.
    virtual void IsPiplConsentRequired(Fn<void(bool)> done) = 0;
    virtual void IsPiplConsentGiven(bool use, bool exportOutside) = 0;
    virtual void StartSDK() = 0;
    // The empty text until the service has made one, at its first start on this device.
    virtual std::string UserID() const = 0;
    virtual void RecordEvent(const std::string& name, const ServiceParameters& parameters) = 0;
    virtual void RecordTransaction(const DeltaDNATransaction& transaction) = 0;
    // In the currency's minor units; zero for a code the service does not know.
    virtual int64_t ConvertCurrency(const std::string& isoCode, const Decimal& amount) const = 0;
};

// The user id is made at the first start and kept in hosted/DeltaDNA.json. No player of this machine falls under
// that law, so consent is never required. Failing, the consent question throws.
class LocalDeltaDNA final : public LocalAnalyticsService, public IDeltaDNA {
public:
    LocalDeltaDNA() : LocalAnalyticsService("DeltaDNA") {}

    void SetLogLevel(DeltaDNALogLevel level) override;
    void IsPiplConsentRequired(Fn<void(bool)> done) override;
    void IsPiplConsentGiven(bool use, bool exportOutside) override;
    void StartSDK() override;
    std::string UserID() const override;
    void RecordEvent(const std::string& name, const ServiceParameters& parameters) override;
    void RecordTransaction(const DeltaDNATransaction& transaction) override;
    int64_t ConvertCurrency(const std::string& isoCode, const Decimal& amount) const override;

    bool IsStarted() const { return _isStarted; }

private:
    bool _isStarted = false;
};

}  // namespace Platform
