// The exchange rates by ISO currency code, in which purchase revenue is reported in one base currency. The table ships
// in the common game settings, is cached in the preferences, and is refreshed from the exchange-rate service at most
// once a calendar day, at start-up. A price in a currency divided by its rate is the amount in the base currency.
#pragma once

#include <optional>

#include "config/sheets/data_asset.h"
#include "core/logger.h"
#include "core/time/async_task.h"
#include "platform/hosted/exchange_rates.h"

namespace Tidewater {

// One cached rate; the JSON keys are the field names.
struct CurrencyConvertDataItemSaveFormat {
    std::string Name;
    std::string CurrencyCode;
    double Rate = 0;
    std::string Code;
};

struct CurrencyConvertDataItem {
    std::string Name;
    std::string CurrencyCode;
    double Rate = 0;
    std::string Code;

    static CurrencyConvertDataItem FromSaveFormat(const CurrencyConvertDataItemSaveFormat& item);
    CurrencyConvertDataItemSaveFormat ToSaveFormat() const;
};

// One entry of the service's answer.
struct CurrencyConvertServerExample {
    std::string currency_code;
    double rate = 0;
    std::string code;
    std::string name;
};

// The common game settings' "CurrencyConverterServerData".
struct CurrencyConverterSettings {
    // Where the service answers: an http or https address, or the name of a shipped file.
    std::string ServerUrl;
    std::vector<CurrencyConvertDataItemSaveFormat> _data;
    int64_t _lastUpdateDateTimeTicks = 0;

    static CurrencyConverterSettings Load();
};

// The settings asset with its preferences cache, "CurrencyConverterServerData_Generic".
class CurrencyConverterServerData final : public DataAssetBaseData {
public:
    explicit CurrencyConverterServerData(const CurrencyConverterSettings& settings);

    // Made anew at every read.
    std::vector<CurrencyConvertDataItem> Data() const;
    DateTime LastUpdateDateTime() const { return DateTime::FromTicks(_lastUpdateDateTimeTicks); }
    // Writes the cache at once.
    void SetData(std::vector<CurrencyConvertDataItemSaveFormat> data, DateTime dateTime);
    const std::string& ServerUrl() const { return _serverUrl; }

protected:
    Json WriteDataCache() const override;
    void LoadDataCache(const Json& cache) override;

private:
    std::string _serverUrl;
    std::vector<CurrencyConvertDataItemSaveFormat> _data;
    int64_t _lastUpdateDateTimeTicks = 0;
};

class ICurrencyConverterManager {
public:
    virtual ~ICurrencyConverterManager() = default;

    // The first rate of exactly that code (case counts) that is above zero: a rate of zero or less, which nothing can
    // be divided by, counts as none.
    virtual std::optional<CurrencyConvertDataItem> GetCurrencyConvertDataItem(std::string_view isoCode) const = 0;
    // Downloads the table unless it was downloaded today. Never fails: what goes wrong is logged, and the table in
    // use stays.
    virtual AsyncTask TryUpdateServerData() = 0;
};

class CurrencyConverterManager final : public Object, public ICurrencyConverterManager {
public:
    // The service answers addresses that are no http or https address.
    CurrencyConverterManager(const CurrencyConverterSettings& settings, IExchangeRateService& localService);

    std::optional<CurrencyConvertDataItem> GetCurrencyConvertDataItem(std::string_view isoCode) const override;
    AsyncTask TryUpdateServerData() override;

    const CurrencyConverterServerData& ServerData() const { return _serverData; }

private:
    void OnAnswer(const HttpResponse& response, const AsyncTask& task);

    ConsoleOutDebugLogUtil _debugLogUtil{"CurrencyConverterManager"};
    CurrencyConverterServerData _serverData;
    IExchangeRateService& _localService;
};

}  // namespace Tidewater
