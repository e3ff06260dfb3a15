// The files of one table: its download, which waits in the profile until it has been parsed, and its built-in copy.
#pragma once

#include <optional>
#include <string>

#include "config/sheets/google_sheet_type.h"
#include "config/sheets/sheet_table.h"

namespace Tidewater {

class SpreadsheetLoader final {
public:
    SpreadsheetLoader(std::string loaderName, GoogleSheetType sheetType);

    std::string GetFileName(bool isTempFile) const;
    std::string GetSaveFileName(bool isTempFile) const { return GetFileName(isTempFile) + ".csv"; }

    void ApplyLoadedFiles(std::string_view bytes, bool isTempFile) const;
    // False only when the file is there and stays there.
    bool DeleteDataFile(bool isTempFile) const;
    // The file, or else the built-in copy; nothing when that is missing or empty. Throws on a malformed text.
    std::optional<SheetTable> LoadLocalServerData(bool isTempFile) const;
    std::optional<std::string> ReadBuiltInCopy() const;

private:
    std::string _loaderName;
    GoogleSheetType _sheetType;
};

}  // namespace Tidewater
