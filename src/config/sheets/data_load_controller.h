// The refresh of the configuration tables at start-up. It reads a small version sheet, and only when that announces
// newer tables for this app version does it download them. Either all of them come into force and are cached, or none.
// Later starts load the caches; a new app version throws them away.
//
// The game's own is Runtime::Get<DataLoadController>(), so that the tables outlast scene changes.
#pragma once

#include "config/sheets/data_loader.h"
#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "core/logger.h"
#include "core/time/async_task.h"
#include "platform/runtime/routine.h"

namespace Tidewater {

class SpreadsheetDataManager;

struct DataLoadSettings {
    // The sheet version that the built-in tables have.
    float SheetVersionAtBuildMoment = 0;
    // By loader name; "Version" is the version sheet.
    std::map<std::string, DataLoaderSettings> Loaders;
};
BOOST_DESCRIBE_STRUCT(DataLoadSettings, (), (SheetVersionAtBuildMoment, Loaders))

struct ServerDataRequest {
    GoogleSheetType googleSheetType = GoogleSheetType::A;
    bool isQaModeActive = false;
    bool isManualLoad = false;
    bool checkOldData = true;
    // Without one the refresh is forced: it downloads whatever the version sheet says, and records nothing.
    Ref<SpreadsheetDataManager> spreadsheetDataManager;
    Fn<CommandPtr(float progress)> getProgressAnimation;
};

class DataLoadController final : public Object {
public:
    static constexpr const char* LastSavedAppVersionKey = "LastAppVersion";
    static constexpr const char* IsServerDataUpdatedKey = "IsServerDataUpdated";

    // With settings/DataLoadController.json and every registered sheet.
    DataLoadController();
    DataLoadController(const DataLoadSettings& settings, std::vector<SheetDefinition> sheets);

    void SetLoaderSettings(const std::map<std::string, DataLoaderSettings>& settings);
    // Every table from <server>/<loader name>, the version sheet from <server>/Version, in place of the settings'
    // addresses.
    void PointAt(const std::string& server);

    // Ends with false when a download or a parse failed, or another refresh is running.
    AsyncResult<bool> CheckServerData(ServerDataRequest request);
    // Drops the caches when the app version has changed.
    void CheckOldData();
    AsyncTask DeleteLoadedDataFiles(bool isTempFile);

    float CurrentSheetVersion() { return _versionLoader.Version().InForce().SheetVersion; }
    const std::vector<std::unique_ptr<SheetDataLoader>>& Loaders() const { return _loaders; }
    int LoadersCount() const { return static_cast<int>(_loaders.size()); }
    const IUpdatingValue<float>& Progress() const { return _progress; }
    const IUpdatingValue<int>& ProgressIndex() const { return _progressIndex; }
    const IUpdatingValue<std::string>& LogText() const { return _logText; }
    void Log(std::string text, LogType logType = LogType::Log);

private:
    Routine Refresh(AsyncResult<bool> result);
    Routine DeleteFiles(bool isTempFile, AsyncTask done);
    bool IsForced() const { return !_request.spreadsheetDataManager; }
    bool ReadVersionSheet();
    // Whether the downloaded tables fit together, and with the saves.
    bool CheckSet();
    void CommitTables();
    void CleanUp(const std::optional<SheetVersionPair>& versionToRestore);
    void SetProgressIndex(int index);
    void LogFailure(const std::exception& error);

    VersionDataLoader _versionLoader;
    std::vector<std::unique_ptr<SheetDataLoader>> _loaders;
    ServerDataRequest _request;
    bool _isInProcess = false;
    UpdatingValue<std::string> _logText;
    UpdatingValue<float> _progress;
    UpdatingValue<int> _progressIndex;
};

}  // namespace Tidewater
