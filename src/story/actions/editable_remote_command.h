// The payloads as a tool for writing stories sees them: each with its label, its action type, and its way to and from
// the text in the sheet. The game itself only reads payloads.
#pragma once

#include "story/actions/remote_command.h"

namespace Tidewater {

class EditableRemoteCommand {
public:
    virtual ~EditableRemoteCommand() = default;

    virtual RemoteCommandType GetCommandType() const = 0;
    virtual std::string GetEditorButtonName() const = 0;
    virtual void SetData(const std::string& dataJson) = 0;
    // What is written as the payload.
    virtual Json GetDataObject() const = 0;
};

// One blank record of each kind, in the order of the tool's buttons.
std::vector<std::unique_ptr<EditableRemoteCommand>> GetCommandDataEditors();

}  // namespace Tidewater
