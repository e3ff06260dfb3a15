/*
 * Takes one table from its link through a temp file and a parse into a data object and its cache.
 * The base class has the steps that the loaders share, and asks the derived class for the data
 * object and for what becomes of a parsed table. A sheet loader holds that table back until
 * Commit, while the version loader passes it on at once. Init comes first, because the sheet type
 * it sets selects the link, the file and the data object.
 */
#include "config/sheets/data_loader.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/net/http.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

ConsoleOutDebugLogUtil Logger() {
    return ConsoleOutDebugLogUtil("DataLoaderBase");
}

}  // namespace

DataLoaderBase::DataLoaderBase(std::string loaderName, bool isGeneric)
    : _loaderName(std::move(loaderName)), _isGeneric(isGeneric) {}

void DataLoaderBase::Init(GoogleSheetType sheetType) {
    // A generic loader has one data object, of type Generic, and ignores the variant: Init with B
    // selects Generic there and B elsewhere.
    _sheetType = _isGeneric ? GoogleSheetType::Generic : sheetType;
}

void DataLoaderBase::LoadCsvData(bool isDevelopmentBuild, double timeoutSeconds) {
    _data.reset();
    const auto& links = isDevelopmentBuild ? _settings.DevelopmentUrls : _settings.ReleaseUrls;
    const auto link = std::ranges::find(links, _sheetType, &GoogleSheetUrlData::GoogleSheetType);
    // Returns with no data and with IsDownloading still false, so a caller's wait ends at once and
    // finds a failed download.
    if (link == links.end() || link->Url.empty()) return Logger().LogError("Missing url: " + _loaderName);

    // Set before the request starts, because the callback clears it.
    _isDownloading = true;
    Http::Get({link->Url, timeoutSeconds},
              Bind([this, timeoutSeconds, start = Clock::Monotonic()](const HttpResponse& response) {
                  _isDownloading = false;
                  NoteDuration("LoadCsvData", start);
                  if (response.IsSuccess()) {
                      _data = response.body;
                      return;
                  }
                  if (Clock::Monotonic() - start >= timeoutSeconds) Log::Warning("The operation has timed out.");
                  Logger().LogError(response.error);
              }));
}

void DataLoaderBase::SaveTempFile() {
    if (!_data) return Logger().LogWarning("Given Loader Data is null");
    // The download is taken out, so Data() is empty afterwards and a second call only warns.
    Files().ApplyLoadedFiles(*std::exchange(_data, std::nullopt), true);
}

bool DataLoaderBase::LoadTempFile() {
    try {
        double start = Clock::Monotonic();
        auto table = Files().LoadLocalServerData(true);
        if (!table) {
            Logger().LogError(_loaderName + " local file is not loaded.");
            return false;
        }
        NoteDuration("LoadLocalData", start);
        start = Clock::Monotonic();
        OnLoadComplete(std::move(*table));
        NoteDuration("OnLoadComplete", start);
        Logger().Log(_loaderName + " local file load is complete");
        return true;
    } catch (const std::exception& error) {
        Logger().LogWarning(Format("{0} -> {1}", _loaderName, error.what()));
        return false;
    }
}

bool DataLoaderBase::DeleteDataFiles(bool isTempFile) {
    const double start = Clock::Monotonic();
    _data.reset();
    const bool isGone = Files().DeleteDataFile(isTempFile);
    NoteDuration("DeleteDataFiles", start);
    return isGone;
}

void DataLoaderBase::SaveCache() {
    const double start = Clock::Monotonic();
    DataAsset(true).SaveData();
    NoteDuration("SaveLoadedFiles", start);
}

// With no cache, LoadData stores the present values, so the data object must have been given its
// values by then.
void DataLoaderBase::LoadCache() {
    const double start = Clock::Monotonic();
    // Parsing the built-in copy is wasted when a cache is about to replace it.
    DataAsset(!DataAsset(false).HasCache()).LoadData();
    NoteDuration("LoadLocalJsonData", start);
}

void DataLoaderBase::NoteDuration(std::string_view step, double startTime) {
    // Entries pile up until LogDurationsResult prints and empties them; 0.0125 seconds is written
    // as 12.5.
    _durations +=
        Format("\n {0} Duration: {1:0.###} (TotalMilliseconds)", step, (Clock::Monotonic() - startTime) * 1000);
}

void DataLoaderBase::LogDurationsResult() {
    Logger().Log(Format("Save/Load complete <{0}> {1}", _loaderName, std::exchange(_durations, {})));
}

SheetDataLoader::SheetDataLoader(SheetDefinition definition)
    : DataLoaderBase(definition.loaderName, definition.isGeneric), _definition(std::move(definition)) {
    for (const GoogleSheetType type : EnumValues<GoogleSheetType>()) {
        // A generic sheet gets one data object here; any other gets four, A to D.
        if ((type == GoogleSheetType::Generic) == _definition.isGeneric) _assets.push_back(NewAsset(type));
    }
}

std::unique_ptr<SheetData> SheetDataLoader::NewAsset(GoogleSheetType sheetType) const {
    auto asset = _definition.create();
    Name(*asset, {_definition.className, sheetType, _definition.itemName});
    return asset;
}

SheetData& SheetDataLoader::WithValues(SheetData& asset) const {
    // A table that is already there is kept; the built-in copy is parsed only for an object that
    // has none.
    if (asset.HasTable()) return asset;
    try {
        const auto text = SpreadsheetLoader(LoaderName(), asset.SheetType()).ReadBuiltInCopy();
        if (!text) throw std::runtime_error("There is no such file");
        asset.SetTable(SheetTable::Parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("sheets/{0}.csv: {1}", LoaderName(), error.what()));
    }
    return asset;
}

SheetData& SheetDataLoader::DataAsset(bool needsValues) {
    for (const auto& asset : _assets) {
        if (asset->SheetType() == SheetType()) return needsValues ? WithValues(*asset) : *asset;
    }
    constexpr const char* kFailure = "There is no data object of this sheet type";
    Logger().LogError(Format("\nLoaderName: {0}\nGoogleSheetType: {1}\n{2}", LoaderName(), SheetType(), kFailure));
    throw std::out_of_range(kFailure);
}

void SheetDataLoader::OnLoadComplete(SheetTable table) {
    // A throwaway data object takes the table first: one that does not fit throws here, and
    // _parsed keeps what it had.
    NewAsset(DataAsset(false).SheetType())->SetTable(table);
    _parsed = std::move(table);
}

std::unique_ptr<SheetData> SheetDataLoader::TrialAsset() const {
    if (!_parsed) return nullptr;
    auto asset = NewAsset(SheetType());
    asset->SetTable(*_parsed);
    return asset;
}

void SheetDataLoader::Commit() {
    // The exchange empties _parsed, so value() throws on a second Commit without a new parse.
    DataAsset(false).SetTable(std::exchange(_parsed, std::nullopt).value());
    SaveCache();
}

void SheetDataLoader::DeleteLocalData() {
    for (const auto& asset : _assets) asset->DeleteLocalData();
}

VersionDataLoader::VersionDataLoader(float sheetVersionAtBuildMoment)
    : DataLoaderBase(kLoaderName, false), _sheetVersionAtBuildMoment(sheetVersionAtBuildMoment) {}

ServerDataVersion& VersionDataLoader::Version() {
    // Made on first use for each sheet type. A std::map does not move its elements, so the
    // reference that Refresh holds across frames stays valid.
    return _versions.try_emplace(SheetType(), SheetType(), _sheetVersionAtBuildMoment).first->second;
}

}  // namespace Tidewater
