/*
 * Runs a refresh as a routine spread over many frames, with a flag that turns away a second
 * refresh meanwhile. CheckServerData stores the request and sets every loader to the wanted
 * variant. Refresh then reads the version sheet, downloads the tables, parses them, tries them out
 * as a set and commits them, and a step that fails skips those after it. The tables in use are not
 * replaced before the commit, whereas the version object changes as soon as its sheet is parsed
 * and may have to be put back.
 */
#include "config/sheets/data_load_controller.h"

#include "config/sheets/server_data_container.h"
#include "config/sheets/sheet_set_check.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "core/commands/flow.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

// Lets the loading screen draw between two tables.
constexpr WaitRealtime kDelayBetweenOperations{0.01};
constexpr double kVersionTimeoutSeconds = 10;
constexpr double kTableTimeoutSeconds = 5;
constexpr double kQaTableTimeoutSeconds = 10;

}  // namespace

DataLoadController::DataLoadController()
    : DataLoadController(LoadSettings<DataLoadSettings>("DataLoadController"), RegisteredSheets()) {}

DataLoadController::DataLoadController(const DataLoadSettings& settings, std::vector<SheetDefinition> sheets)
    : _versionLoader(settings.SheetVersionAtBuildMoment) {
    for (SheetDefinition& sheet : sheets) _loaders.push_back(std::make_unique<SheetDataLoader>(std::move(sheet)));
    SetLoaderSettings(settings.Loaders);
}

void DataLoadController::SetLoaderSettings(const std::map<std::string, DataLoaderSettings>& settings) {
    const auto apply = [&settings](DataLoaderBase& loader) {
        const auto found = settings.find(loader.LoaderName());
        loader.Settings() = found == settings.end() ? DataLoaderSettings() : found->second;
    };
    apply(_versionLoader);
    for (const auto& loader : _loaders) apply(*loader);
}

void DataLoadController::PointAt(const std::string& server) {
    const auto link = [&server](DataLoaderBase& loader) {
        // LoadCsvData picks a link by sheet type, so each variant needs an entry, though all share
        // one address. Filling both lists makes QA mode use the same server.
        std::vector<GoogleSheetUrlData> urls;
        for (const GoogleSheetType type : EnumValues<GoogleSheetType>())
            urls.push_back({type, server + "/" + loader.LoaderName()});
        loader.Settings().ReleaseUrls = urls;
        loader.Settings().DevelopmentUrls = urls;
    };
    link(_versionLoader);
    for (const auto& loader : _loaders) link(*loader);
}

AsyncResult<bool> DataLoadController::CheckServerData(ServerDataRequest request) {
    const AsyncResult<bool> result;
    // Tested before the new request is stored, because the running routine still reads the old
    // one.
    if (_isInProcess) {
        result.Finish(false);
        return result;
    }
    _request = std::move(request);
    if (_request.checkOldData) CheckOldData();
    SetProgressIndex(0);
    _versionLoader.Init(_request.googleSheetType);
    for (const auto& loader : _loaders) loader->Init(_request.googleSheetType);
    _isInProcess = true;
    StartRoutine(*this, Refresh(result));
    return result;
}

Routine DataLoadController::Refresh(AsyncResult<bool> result) {
    const double startTime = Clock::Monotonic();
    ServerDataVersion& version = _versionLoader.Version();
    const DataLoaderSettings& versionLinks = _versionLoader.Settings();
    const bool hasServer = IsForced() || !versionLinks.ReleaseUrls.empty() || !versionLinks.DevelopmentUrls.empty();
    Log("Before " + version.ToString());
    // With neither a server nor a cache this is skipped, since LoadCache would store the present
    // version as a cache.
    if (hasServer || version.HasCache()) _versionLoader.LoadCache();
    // Taken after the cache is loaded and before the sheet is parsed into the same object, so that
    // CleanUp can go back to it.
    const SheetVersionPair earlier = version.InForce();

    bool isValid = true;
    bool isCommitted = false;
    if (!hasServer) {
        Log("No sheet address is set, so nothing is downloaded");
    } else {
        try {
            _versionLoader.LoadCsvData(_request.isQaModeActive, kVersionTimeoutSeconds);
            while (_versionLoader.IsDownloading()) co_await WaitFrames{};
            // Has to be asked before ReadVersionSheet, which moves the download into the temp file
            // and leaves Data() empty.
            const bool hasAnswer = _versionLoader.Data().has_value();
            const bool isRead = ReadVersionSheet();
            // Say the refresh is not forced and the sheet cannot be read. With no answer, isWanted
            // is false and isValid true, so the refresh ends well without downloading tables; with
            // an answer, both are false. A forced refresh is wanted and valid here whatever the
            // sheet holds.
            const bool isWanted = IsForced() || (isRead && version.IsLoadFromServerValid());
            // A version sheet that is out of reach announces nothing; only a garbled one is a failure.
            isValid = isRead || isWanted || !hasAnswer;

            for (size_t i = 0; isWanted && isValid && i < _loaders.size(); ++i) {
                SheetDataLoader& loader = *_loaders[i];
                if (loader.Settings().IsManualLoader && !_request.isQaModeActive && !_request.isManualLoad) continue;
                loader.LoadCsvData(_request.isQaModeActive,
                                   _request.isQaModeActive ? kQaTableTimeoutSeconds : kTableTimeoutSeconds);
                while (loader.IsDownloading()) co_await WaitFrames{};
                SetProgressIndex(_progressIndex.Value() + 1);
                isValid = loader.Data().has_value();
                if (!isValid) Log("Not valid load! -> " + loader.LoaderName(), LogType::Error);
            }
            // Goes over the skipped loaders too, because CommitTables needs a parsed table from
            // each one.
            for (size_t i = 0; isWanted && isValid && i < _loaders.size(); ++i) {
                _loaders[i]->SaveTempFile();
                isValid = _loaders[i]->LoadTempFile();
                co_await kDelayBetweenOperations;
            }
            if (isWanted && isValid) isValid = CheckSet();
            if (isWanted && isValid) {
                CommitTables();
                isCommitted = true;
            }
        } catch (const std::exception& error) {
            LogFailure(error);
            isValid = false;
        }
        // Reached after success, failure and exception alike. The earlier version also returns
        // when no newer tables were announced.
        CleanUp(isCommitted ? std::nullopt : std::optional(earlier));
    }

    for (const auto& loader : _loaders) {
        // A commit has already put the new values in force, so caches are read only without one.
        // An unforced commit sets the key; while it is unset, the tables get their built-in values
        // on first use.
        if (!isCommitted && !Preferences::GetString(IsServerDataUpdatedKey).empty()) {
            Guard([&loader] { loader->LoadCache(); });
            co_await kDelayBetweenOperations;
        }
        loader->LogDurationsResult();
    }

    Log(Format("LoadTime: {0}", Clock::Monotonic() - startTime));
    Log(Format("IsValidLoad: {0}", isValid), isValid ? LogType::Log : LogType::Error);
    // Cleared, with the request, before the result is finished, so that whoever waits for it can
    // start the next refresh at once.
    _isInProcess = false;
    _request = {};
    result.Finish(isValid);
}

bool DataLoadController::ReadVersionSheet() {
    _versionLoader.SaveTempFile();
    const bool isRead = _versionLoader.LoadTempFile();
    Log("After " + _versionLoader.Version().ToString());
    Log(Format("loadFromServer: {0}", _versionLoader.Version().IsLoadFromServerValid()));
    return isRead;
}

// Compares two views of the tables: set shows the trial objects in place of the chosen ones, and
// inUse shows those in force now. An exception from CheckSheetSet means that the tables do not
// fit, and becomes false.
bool DataLoadController::CheckSet() {
    std::vector<std::unique_ptr<SheetData>> trials;
    ServerDataContainer::Replacements replacements;
    for (const auto& loader : _loaders) {
        if (auto trial = loader->TrialAsset()) {
            // The map holds bare pointers, so trials has to own the objects for as long as set is
            // used.
            replacements[&loader->ChosenAsset()] = trial.get();
            trials.push_back(std::move(trial));
        }
    }
    ServerDataContainer set(*this, std::move(replacements));
    ServerDataContainer inUse(*this);
    set.Init(_request.googleSheetType);
    inUse.Init(_request.googleSheetType);
    try {
        CheckSheetSet(set, inUse);
        return true;
    } catch (const std::exception& error) {
        Log(Format("LoadDataFromServer: the downloaded tables do not fit together, and the tables in use stay: {0}",
                   error.what()),
            LogType::Error);
        return false;
    }
}

// All in one frame, and so in one transaction: a kill never leaves a version without its tables.
void DataLoadController::CommitTables() {
    for (const auto& loader : _loaders) loader->Commit();
    _versionLoader.SaveCache();
    if (IsForced()) return;
    _request.spreadsheetDataManager->SetSheetVersionLocalData(_request.googleSheetType, CurrentSheetVersion());
    Preferences::SetString(IsServerDataUpdatedKey, "True");
}

void DataLoadController::CleanUp(const std::optional<SheetVersionPair>& versionToRestore) {
    if (versionToRestore) _versionLoader.Version().SetData(*versionToRestore, true);
    _versionLoader.DeleteDataFiles(true);
    for (const auto& loader : _loaders) {
        loader->Discard();
        loader->DeleteDataFiles(true);
    }
}

void DataLoadController::CheckOldData() {
    const std::string lastVersion = Preferences::GetString(LastSavedAppVersionKey);
    // Stored before the early return, so that a first start records its version too. Going from
    // 1.4 to 1.5 drops the table caches; with no earlier version, or the same one, they stay.
    Preferences::SetString(LastSavedAppVersionKey, Device::AppVersion());
    if (lastVersion.empty() || lastVersion == Device::AppVersion()) return;
    for (const auto& loader : _loaders) loader->DeleteLocalData();
    // If the key stayed, Refresh could call LoadCache, which would store the built-in values as
    // new caches.
    Preferences::DeleteKey(IsServerDataUpdatedKey);
}

AsyncTask DataLoadController::DeleteLoadedDataFiles(bool isTempFile) {
    const AsyncTask done;
    StartRoutine(*this, DeleteFiles(isTempFile, done));
    return done;
}

Routine DataLoadController::DeleteFiles(bool isTempFile, AsyncTask done) {
    bool isGone = true;
    for (const GoogleSheetType type : EnumValues<GoogleSheetType>()) {
        for (size_t i = 0; isGone && i < _loaders.size(); ++i) {
            isGone = SpreadsheetLoader(_loaders[i]->LoaderName(), type).DeleteDataFile(isTempFile);
            co_await kDelayBetweenOperations;
        }
    }
    done.Finish();
}

void DataLoadController::SetProgressIndex(int index) {
    _progressIndex = index;
    // Index 0 is handled apart, so that an empty list of loaders does not divide by zero. With 12
    // loaders, index 3 gives 0.25.
    _progress = index == 0 ? 0 : static_cast<float>(index) / LoadersCount();
    StartFlow(_request.getProgressAnimation(_progress.Value()));
}

void DataLoadController::Log(std::string text, LogType logType) {
    _logText = std::move(text);
    ConsoleOutDebugLogUtil("DataLoadController").Log(_logText.Value(), logType);
}

void DataLoadController::LogFailure(const std::exception& error) {
    Log(Format("LoadDataFromServer: {0}", error.what()), LogType::Error);
}

}  // namespace Tidewater
