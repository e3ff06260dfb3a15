/*
 * Prepares configuration data for a spreadsheet: it quotes text as a cell, writes finished text to
 * a file under Temp, and draws one labelled row of an editing form. The functions keep no state
 * between calls.
 */
#include "tools/developer/server_data_editor.h"

#include "core/logger.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"
#include "platform/widgets/editor_form.h"

namespace Tidewater {

// The text {"a":1} becomes "{""a"":1}", so commas and quotes inside it stay within one cell.
std::string ServerDataEditorBase::QuoteCell(const std::string& json) {
    std::string cell = "\"";
    for (const char c : json) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
    return cell + "\"";
}

void ServerDataEditorBase::CreateCsvFile(const std::string& tempData, const std::string& csvName) {
    const std::string path = "Temp/" + csvName + ".csv";
    ProfileFiles::Write(path, tempData);
    ConsoleOutDebugLogUtil("ServerDataEditorBase").Log("Save CSV -> " + ProfileFiles::PathOf(path).string());
}

std::string ServerDataEditorBase::LabeledTextField(const std::string& aLabel, const std::string& aText) {
    EditorForm& form = Runtime::Get<EditorForm>();
    form.BeginHorizontal();
    form.Label(aLabel, 100);
    std::string text = form.TextField(aText);
    form.EndHorizontal();
    return text;
}

}  // namespace Tidewater
