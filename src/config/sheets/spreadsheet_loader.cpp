/*
 * Writes, deletes and reads the profile files of one table in one variant, and falls back to the
 * built-in copy when there is no file to read. The same name builder serves the temporary file and
 * the kept one, so the flag passed when writing must be passed again to read or delete that file.
 */
#include "config/sheets/spreadsheet_loader.h"

#include "core/logger.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/storage/profile.h"

namespace Tidewater {
namespace {

ConsoleOutDebugLogUtil Logger() {
    return ConsoleOutDebugLogUtil("SpreadsheetLoader");
}

}  // namespace

SpreadsheetLoader::SpreadsheetLoader(std::string loaderName, GoogleSheetType sheetType)
    : _loaderName(std::move(loaderName)), _sheetType(sheetType) {}

std::string SpreadsheetLoader::GetFileName(bool isTempFile) const {
    // Lamps in variant B gives "Lamps_B", or "TempLamps_B" for the temporary file.
    return Format("{0}{1}_{2}", isTempFile ? "Temp" : "", _loaderName, _sheetType);
}

void SpreadsheetLoader::ApplyLoadedFiles(std::string_view bytes, bool isTempFile) const {
    ProfileFiles::Write(GetSaveFileName(isTempFile), bytes);
    Logger().Log("Save " + GetFileName(isTempFile));
}

bool SpreadsheetLoader::DeleteDataFile(bool isTempFile) const {
    try {
        const bool existed = ProfileFiles::Delete(GetSaveFileName(isTempFile));
        Logger().Log((existed ? "Removed " : "File is not declared -> ") + GetFileName(isTempFile));
        return true;
    } catch (const std::exception& error) {
        Logger().LogError(Format("Cant delete {0}/n{1}", GetFileName(isTempFile), error.what()));
        return false;
    }
}

std::optional<SheetTable> SpreadsheetLoader::LoadLocalServerData(bool isTempFile) const {
    auto text = ProfileFiles::Read(GetSaveFileName(isTempFile));
    // Only an absent file brings in the built-in copy; an empty one counts as read and ends in no
    // table.
    if (!text) {
        Logger().Log(Format("Cant find <{0}> -> The file cannot be read", GetSaveFileName(false)));
        text = ReadBuiltInCopy();
    }
    if (!text) Log::Info(Format("Cant load from  Resources <{0}>", GetFileName(false)));
    if (text && !text->empty()) return SheetTable::Parse(*text);
    Logger().LogError("Result is null");
    return std::nullopt;
}

std::optional<std::string> SpreadsheetLoader::ReadBuiltInCopy() const {
    // The variant's own copy goes before the one without a variant in its name, and the temporary
    // name is not tried.
    for (const std::string& name : {GetFileName(false), _loaderName}) {
        const std::string resource = Format("sheets/{0}.csv", name);
        if (Resources::Exists(resource)) return Resources::Read(resource);
    }
    return std::nullopt;
}

}  // namespace Tidewater
