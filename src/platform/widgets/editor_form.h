// The immediate-mode form of an editing tool: each call lays out one control of the row being drawn and returns the
// control's value as the person left it. Nobody edits here, so a tool or a test says beforehand what the next text
// field after a label will read; the form also keeps what it drew, for them to look at.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class EditorForm final {
public:
    void BeginHorizontal() { _rows.emplace_back(); }
    void EndHorizontal() {}
    void Label(std::string_view text, float width);
    // The text as edited: the edit waiting for the label before it in this row, or the text given.
    std::string TextField(std::string_view text);

    // The next text field after this label reads `text`, once.
    void QueueEdit(std::string label, std::string text) { _edits[std::move(label)] = std::move(text); }
    // A line for each control, such as "Label Name 100" or "TextField Anna", row by row.
    const std::vector<std::vector<std::string>>& Rows() const { return _rows; }

private:
    std::vector<std::string>& Row();

    std::vector<std::vector<std::string>> _rows;
    std::map<std::string, std::string, std::less<>> _edits;
    std::string _lastLabel;
};

}  // namespace Platform
