// The steps by which one table gets from its download link into its data objects. DataLoadController puts them in
// order.
#pragma once

#include <map>

#include "config/sheets/server_data_version.h"
#include "config/sheets/sheet_data.h"
#include "config/sheets/spreadsheet_loader.h"

namespace Tidewater {

struct GoogleSheetUrlData {
    Tidewater::GoogleSheetType GoogleSheetType = Tidewater::GoogleSheetType::A;
    std::string Url;
};
BOOST_DESCRIBE_STRUCT(GoogleSheetUrlData, (), (GoogleSheetType, Url))

struct DataLoaderSettings {
    std::vector<GoogleSheetUrlData> ReleaseUrls;
    // For QA mode.
    std::vector<GoogleSheetUrlData> DevelopmentUrls;
    // Downloaded only in QA mode or on request.
    bool IsManualLoader = false;
};
BOOST_DESCRIBE_STRUCT(DataLoaderSettings, (), (ReleaseUrls, DevelopmentUrls, IsManualLoader))

class DataLoaderBase : public Object {
public:
    const std::string& LoaderName() const { return _loaderName; }
    DataLoaderSettings& Settings() { return _settings; }

    // Chooses the variant that the other steps work on.
    void Init(GoogleSheetType sheetType);
    void LoadCsvData(bool isDevelopmentBuild, double timeoutSeconds);
    bool IsDownloading() const { return _isDownloading; }
    // The last download; nothing after a failed one.
    const std::optional<std::string>& Data() const { return _data; }

    // Moves the download into its temp file.
    void SaveTempFile();
    // Parses the temp file, or else the built-in copy. A failure is logged.
    bool LoadTempFile();
    bool DeleteDataFiles(bool isTempFile);
    void SaveCache();
    void LoadCache();
    void LogDurationsResult();

protected:
    DataLoaderBase(std::string loaderName, bool isGeneric);

    GoogleSheetType SheetType() const { return _sheetType; }
    static void Name(DataAssetBaseData& asset, DataAssetName name) { asset._name = std::move(name); }

private:
    // The data object of the chosen variant. With `needsValues` false it may still be waiting for its built-in values.
    virtual DataAssetBaseData& DataAsset(bool needsValues) = 0;
    // Throws when the table does not fit.
    virtual void OnLoadComplete(SheetTable table) = 0;

    SpreadsheetLoader Files() const { return {_loaderName, _sheetType}; }
    void NoteDuration(std::string_view step, double startTime);

    std::string _loaderName;
    bool _isGeneric;
    DataLoaderSettings _settings;
    GoogleSheetType _sheetType = GoogleSheetType::A;
    bool _isDownloading = false;
    std::optional<std::string> _data;
    std::string _durations;
};

// A parsed table is only tried out at first; Commit puts it in force, so that a refresh can be all or nothing.
class SheetDataLoader final : public DataLoaderBase {
public:
    explicit SheetDataLoader(SheetDefinition definition);

    // One for each variant. Each may still be waiting for its built-in values.
    const std::vector<std::unique_ptr<SheetData>>& DataAssets() const { return _assets; }
    // Gives one of them its built-in values, unless it has values already.
    SheetData& WithValues(SheetData& asset) const;

    // The parsed table in a data object of its own, to try out with the rest of its set; null when none was parsed.
    std::unique_ptr<SheetData> TrialAsset() const;
    // The data object that the trial one would replace.
    SheetData& ChosenAsset() { return DataAsset(false); }
    void Commit();
    void Discard() { _parsed.reset(); }
    void DeleteLocalData();

private:
    SheetData& DataAsset(bool needsValues) override;
    void OnLoadComplete(SheetTable table) override;
    std::unique_ptr<SheetData> NewAsset(GoogleSheetType sheetType) const;

    SheetDefinition _definition;
    std::vector<std::unique_ptr<SheetData>> _assets;
    std::optional<SheetTable> _parsed;
};

class VersionDataLoader final : public DataLoaderBase {
public:
    static constexpr const char* kLoaderName = "Version";

    explicit VersionDataLoader(float sheetVersionAtBuildMoment);

    // That of the chosen variant.
    ServerDataVersion& Version();

private:
    DataAssetBaseData& DataAsset(bool) override { return Version(); }
    void OnLoadComplete(SheetTable table) override { Version().OnLoadComplete(table); }

    float _sheetVersionAtBuildMoment;
    std::map<GoogleSheetType, ServerDataVersion> _versions;
};

}  // namespace Tidewater
