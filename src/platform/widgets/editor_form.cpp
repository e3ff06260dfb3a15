/*
 * Keeps each control as a line in the row being drawn, and lets an edit queued for a label replace
 * the text of the field after it.
 */
#include "platform/widgets/editor_form.h"

#include "platform/runtime/format.h"

namespace Platform {

std::vector<std::string>& EditorForm::Row() {
    // A control drawn before the first BeginHorizontal still gets a row.
    if (_rows.empty()) _rows.emplace_back();
    return _rows.back();
}

void EditorForm::Label(std::string_view text, float width) {
    _lastLabel = std::string(text);
    Row().push_back(Format("Label {0} {1}", text, width));
}

std::string EditorForm::TextField(std::string_view text) {
    std::string value(text);
    if (const auto edit = _edits.find(_lastLabel); edit != _edits.end()) {
        value = edit->second;
        _edits.erase(edit);
    }
    Row().push_back("TextField " + value);
    _lastLabel.clear();
    return value;
}

}  // namespace Platform
