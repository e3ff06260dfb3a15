// The cloud back end's analytics and the game engine maker's analytics, and their local stand-ins. Both only take
// records; neither answers.
#pragma once

#include "platform/hosted/analytics_service.h"

namespace Platform {

// The back end types each parameter as a whole number, a real number or a text.
using CloudAnalyticsValue = std::variant<int64_t, double, std::string>;

struct CloudAnalyticsParameter {
    std::string name;
    CloudAnalyticsValue value;
};

class ICloudAnalytics {
public:
    // The back end's own event for an app that opens.
    static constexpr std::string_view EventAppOpen = "app_open";

    virtual ~ICloudAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>& parameters) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

class LocalCloudAnalytics final : public LocalAnalyticsService, public ICloudAnalytics {
public:
    LocalCloudAnalytics() : LocalAnalyticsService("CloudAnalytics") {}

    void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>& parameters) override;
    void LogEvent(const std::string& name) override;
};

struct EngineVirtualCurrency {
    std::string name;
    // The service knows one kind of virtual currency, its basic one.
    std::string type = "Basic";
    int64_t amount = 0;
};

struct EngineTransaction {
    std::string transactionName;
    std::string transactionType = "Purchase";
    std::string productId;
    std::string transactionId;
    // The store's proof of payment; the journal tells only its length.
    std::string receipt;
    std::string receiptSignature;
    // "GooglePlay" or "AppleAppStore".
    std::string transactionServer;
    std::string realCurrencyType;
    int64_t realCurrencyAmount = 0;
    std::vector<EngineVirtualCurrency> virtualCurrencies;
};

class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;

    virtual void CustomData(const std::string& name, const ServiceParameters& parameters) = 0;
    virtual void Transaction(const EngineTransaction& transaction) = 0;
    // 4.99 US dollars are 499. Zero for a code the service does not know.
    virtual int64_t ConvertToMinorUnits(const std::string& isoCode, const Decimal& amount) const = 0;
    // Sends what is queued now.
    virtual void FlushData() = 0;
};

// Unreachable, records stay queued in the profile until FlushData or the next record.
class LocalEngineAnalytics final : public LocalAnalyticsService, public IEngineAnalytics {
public:
    LocalEngineAnalytics() : LocalAnalyticsService("EngineAnalytics") {}

    void CustomData(const std::string& name, const ServiceParameters& parameters) override;
    void Transaction(const EngineTransaction& transaction) override;
    int64_t ConvertToMinorUnits(const std::string& isoCode, const Decimal& amount) const override;
    void FlushData() override { Flush(); }
};

// What most services' currency conversions share: the currency's own number of minor digits, rounded half away
// from zero; zero for an unknown code.
int64_t MinorUnits(const std::string& isoCode, const Decimal& amount);

}  // namespace Platform
