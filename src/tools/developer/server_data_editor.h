// What the tool that edits the configuration sheets needs: a record as one cell of comma-separated values, and the
// file it writes. No flow of the game calls these.
#pragma once

#include <string>

#include "platform/json/mapper.h"

namespace Tidewater::ServerDataEditorBase {

// The record's JSON, every double quote doubled and the whole in double quotes.
std::string QuoteCell(const std::string& json);
template <class T>
std::string GetCurrentData(const T& elementData) {
    return QuoteCell(Platform::ToJsonText(elementData));
}

// Writes Temp/<csvName>.csv in the profile, replacing it, and logs where.
void CreateCsvFile(const std::string& tempData, const std::string& csvName);

// One row of the tool's form: the label, 100 units wide, then a field holding the text. Returns the text as edited.
std::string LabeledTextField(const std::string& aLabel, const std::string& aText);

}  // namespace Tidewater::ServerDataEditorBase
