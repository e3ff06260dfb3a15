// A story action is one typed step of a story block: a type and a text payload, as a rule JSON (payloads.h). The
// feature that serves a type turns the payload into a command.
#pragma once

#include "core/commands/command.h"
#include "platform/json/mapper.h"

namespace Tidewater {

// No handler serves DecorVisibility: sheets carry it as a SimpleCommand.
NAMED_ENUM(RemoteCommandType, Popup = 0, Dialog, SceneChange, Chat, Movement, TakePhoto, DayEnd, CustomAnimation,
           CharacterVisibility, SimpleCommand, CharacterAnimation, DecorVisibility)

struct RemoteCommandData {
    RemoteCommandType Type = RemoteCommandType::Popup;
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(RemoteCommandData, (), (Type, Data))

struct RemoteCommandsDataArray {
    std::vector<RemoteCommandData> DataArray;
};
BOOST_DESCRIBE_STRUCT(RemoteCommandsDataArray, (), (DataArray))

class IRemoteCommandSupportable {
public:
    virtual ~IRemoteCommandSupportable() = default;

    virtual RemoteCommandType GetRemoteCommandType() const = 0;
    // Called for all actions of a block when the block starts, so look at the scene only inside Lazy. It may throw
    // at a bad payload, and so may the command as it starts: the action is then logged and passed over.
    virtual CommandPtr GetRemoteCommand(const std::string& json) = 0;
};

// Nothing for an empty text or "null". Throws at malformed JSON.
template <class T>
std::optional<T> ParsePayload(std::string_view json) {
    return json.empty() ? std::nullopt : FromJsonText<std::optional<T>>(json);
}

}  // namespace Tidewater
