/*
 * Keeps a table of exchange rates that begins as the one shipped in the settings, gives way to a
 * cached one and is refreshed from a server at most once per calendar day. The constructor checks
 * the cache before loading it, and TryUpdateServerData sends the request whose answer OnAnswer
 * turns into a new table. SetData is the one way in for a new table, from cache or server, and it
 * stores the rates together with their time.
 */
#include "services/exchange_rates/currency_converter_manager.h"

#include "core/settings/game_settings.h"
#include "platform/json/mapper.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(CurrencyConvertDataItemSaveFormat, (), (Name, CurrencyCode, Rate, Code))
BOOST_DESCRIBE_STRUCT(CurrencyConvertServerExample, (), (currency_code, rate, code, name))

BOOST_DESCRIBE_STRUCT(CurrencyConverterSettings, (), (ServerUrl, _data, _lastUpdateDateTimeTicks))

namespace {

constexpr std::string_view kRatesPath = "/service/rates";

// The cached form has no server address, so the address always comes from the settings, even when
// the rates come from the cache.
struct CurrencyConverterCache {
    GoogleSheetType _googleSheetType = GoogleSheetType::Generic;
    std::vector<CurrencyConvertDataItemSaveFormat> _data;
    int64_t _lastUpdateDateTimeTicks = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyConverterCache, (), (_googleSheetType, _data, _lastUpdateDateTimeTicks))

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

CurrencyConvertDataItem CurrencyConvertDataItem::FromSaveFormat(const CurrencyConvertDataItemSaveFormat& item) {
    return {.Name = item.Name, .CurrencyCode = item.CurrencyCode, .Rate = item.Rate, .Code = item.Code};
}

CurrencyConvertDataItemSaveFormat CurrencyConvertDataItem::ToSaveFormat() const {
    return {.Name = Name, .CurrencyCode = CurrencyCode, .Rate = Rate, .Code = Code};
}

CurrencyConverterSettings CurrencyConverterSettings::Load() {
    return FromJson<CurrencyConverterSettings>(CommonGameSettingsData::Load().CurrencyConverterServerData);
}

CurrencyConverterServerData::CurrencyConverterServerData(const CurrencyConverterSettings& settings)
    : DataAssetBaseData({.className = "CurrencyConverterServerData", .sheetType = GoogleSheetType::Generic}),
      _serverUrl(settings.ServerUrl),
      _data(settings._data),
      _lastUpdateDateTimeTicks(settings._lastUpdateDateTimeTicks) {}

// Builds a new list on each call, so a caller may change or move from the items without touching
// the table.
std::vector<CurrencyConvertDataItem> CurrencyConverterServerData::Data() const {
    std::vector<CurrencyConvertDataItem> items;
    items.reserve(_data.size());
    for (const auto& item : _data) items.push_back(CurrencyConvertDataItem::FromSaveFormat(item));
    return items;
}

// The rates and their time change together, since the time decides when the next request is due.
void CurrencyConverterServerData::SetData(std::vector<CurrencyConvertDataItemSaveFormat> data, DateTime dateTime) {
    _data = std::move(data);
    _lastUpdateDateTimeTicks = dateTime.Ticks();
    SaveData();
}

Json CurrencyConverterServerData::WriteDataCache() const {
    return ToJson(CurrencyConverterCache{
        ._googleSheetType = SheetType(), ._data = _data, ._lastUpdateDateTimeTicks = _lastUpdateDateTimeTicks});
}

// Passing through SetData also writes the cache back. The cached time is handed on unchanged, so
// loading does not make old rates look fresh.
void CurrencyConverterServerData::LoadDataCache(const Json& cache) {
    const auto cached = FromJson<CurrencyConverterCache>(cache);
    SetData(cached._data, DateTime::FromTicks(cached._lastUpdateDateTimeTicks));
}

CurrencyConverterManager::CurrencyConverterManager(const CurrencyConverterSettings& settings,
                                                   IExchangeRateService& localService)
    : _serverData(settings), _localService(localService) {
    // A cache that cannot be read, as JSON or as a table, must not stop the start: the shipped table stays in use and
    // takes its place.
    const std::string cached = Preferences::GetString(_serverData.PreferencesName());
    try {
        if (!cached.empty()) {
            const Json parsed = Json::Parse(cached);
            // Null or a list would read as an empty table, and leave every price without its rate.
            if (!parsed.IsObject()) throw JsonError("It is no JSON object");
            // A trial run whose result is dropped: entries of the wrong shape throw here, inside
            // the try, before LoadData touches the table.
            FromJson<CurrencyConverterCache>(parsed);
        }
    } catch (const std::exception& error) {
        _debugLogUtil.LogError(
            Format("The cached rates cannot be read: {0}\nwhile loading {1}, which the shipped table replaces",
                   error.what(), _serverData.PreferencesName()));
        // The table still holds the shipped rates at this point, so this overwrites the unreadable
        // cache with them, and the next start does not meet it again.
        _serverData.SaveData();
        return;
    }
    _serverData.LoadData();
}

std::optional<CurrencyConvertDataItem> CurrencyConverterManager::GetCurrencyConvertDataItem(
    std::string_view isoCode) const {
    for (CurrencyConvertDataItem& item : _serverData.Data()) {
        // A rate of zero or less counts as no rate. With two entries for one code, the first at 0
        // and the second at 0.92, the second is returned. Moving the item out is harmless, as the
        // loop runs over a copy.
        if (item.CurrencyCode == isoCode && item.Rate > 0) return std::move(item);
    }
    return std::nullopt;
}

AsyncTask CurrencyConverterManager::TryUpdateServerData() {
    // Dates are compared, not hours. An update at 23:50 is a day old at 00:10 and is renewed,
    // while one at 00:10 still counts as today's at 23:50. A device clock set back gives a
    // negative number, and nothing is requested.
    const int days = (Clock::Now().Date() - _serverData.LastUpdateDateTime().Date()).Days();
    if (days < 1) return AsyncTask::Finished();
    AsyncTask task;
    const std::string address = _serverData.ServerUrl() + std::string(kRatesPath);
    // Both routes share this callback, so a local answer is checked and stored just as one from
    // the network is.
    auto answer = Bind([this, task](const HttpResponse& response) { OnAnswer(response, task); });
    // An address that begins with neither web prefix, such as a bare "/service/rates", is answered
    // by the local service.
    if (IsWebAddress(address)) {
        Http::Get({.url = address}, answer);
    } else {
        _localService.Get(address, answer);
    }
    return task;
}

void CurrencyConverterManager::OnAnswer(const HttpResponse& response, const AsyncTask& task) {
    // The table and its time stay as they were, so the next call asks again.
    if (!response.IsSuccess()) {
        _debugLogUtil.LogError(response.error);
        return task.Finish();
    }
    try {
        const Json body = Json::Parse(response.body);
        // A body of JSON null is no error, but it brings no table: the old rates and their time
        // stay.
        if (!body.IsNull()) {
            std::vector<CurrencyConvertDataItemSaveFormat> items;
            // The list is completed before SetData is called, so an entry that cannot be converted
            // throws while the old table is still whole.
            for (const auto& entry : FromJson<std::vector<CurrencyConvertServerExample>>(body)) {
                items.push_back(
                    {.Name = entry.name, .CurrencyCode = entry.currency_code, .Rate = entry.rate, .Code = entry.code});
            }
            _serverData.SetData(std::move(items), Clock::Now());
        }
    } catch (const std::exception& error) {
        // The table in use stays, and the next start asks again.
        _debugLogUtil.LogError(Format("The exchange rates cannot be read: {0}", error.what()));
    }
    // The task carries no result: it finishes after a failure as well, so a caller waiting on it
    // is never held up by bad data.
    task.Finish();
}

}  // namespace Tidewater
