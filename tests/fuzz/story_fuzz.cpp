// A story action, damaged. The first byte picks what the text is: the "Actions Data" cell of a story block, whose
// payloads are then read as the handlers of their types read them and as the story tool reads and writes them; or the
// payload of a chat block, of each kind, with the answers of a block of buttons.
//
// A payload that the tool reads must read back as it writes it.
#include "config/sheets/sheet_table.h"
#include "fuzz/support/fuzz_input.h"
#include "meta/decor/decors_manager.h"
#include "story/actions/editable_remote_command.h"
#include "story/actions/payloads.h"
#include "story/chat/chat_data.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {
namespace {

template <class Read>
void Try(const Read& read) {
    try {
        read();
    } catch (const std::exception&) {
        // The game logs the action and passes it over.
    }
}

void CheckEditors(const RemoteCommandData& action) {
    const auto editors = GetCommandDataEditors();
    for (size_t i = 0; i < editors.size(); ++i) {
        if (editors[i]->GetCommandType() != action.Type) continue;
        try {
            editors[i]->SetData(action.Data);
        } catch (const std::exception&) {
            continue;
        }
        const std::string written = editors[i]->GetDataObject().Dump();
        std::string reread;
        try {
            const auto fresh = std::move(GetCommandDataEditors().at(i));
            fresh->SetData(written);
            reread = fresh->GetDataObject().Dump();
        } catch (const std::exception& error) {
            Fuzz::Fail("A payload that the tool wrote does not read", written, error.what());
        }
        if (reread != written) Fuzz::Fail("A payload reads back otherwise", written, reread);
    }
}

void ReadAsHandlers(const RemoteCommandData& action) {
    using enum RemoteCommandType;
    const std::string& json = action.Data;
    switch (action.Type) {
        case Popup:
            Try([&] {
                const std::string name = FromJsonText<PopupActionBaseData>(json).PopupName;
                if (name == "DesignerNotePopup") (void)FromJsonText<DesignerNoteActionData>(json);
                if (name == "DecorVariationSelectionPopup") (void)FromJsonText<DecorVariationActionData>(json);
            });
            break;
        case Dialog: Try([&] { (void)FromJsonText<DialogRemoteCommandData>(json); }); break;
        case SceneChange: Try([&] { (void)ParsePayload<SceneChangeRemoteCommandData>(json); }); break;
        case Chat: Try([&] { (void)FromJsonText<IdRemoteCommandData>(json); }); break;
        case Movement: Try([&] { (void)ParsePayload<MovementPositionsDataArray>(json); }); break;
        case TakePhoto: Try([&] { (void)FromJsonText<TakePhotoData>(json); }); break;
        case DayEnd: Try([&] { (void)ParsePayload<DayEndServerData>(json); }); break;
        case CharacterVisibility: Try([&] { (void)ParsePayload<CharacterVisibilityServerData>(json); }); break;
        case CharacterAnimation: Try([&] { (void)ParsePayload<SimpleAnimationServerData>(json); }); break;
        case SimpleCommand:
        case DecorVisibility:
            Try([&] {
                const auto simple = FromJsonText<SimpleRemoteCommandData>(json);
                if (simple.Type == "DecorsVisibility" && !simple.Data.empty())
                    (void)FromJsonText<std::optional<DecorsVisibilityServerData>>(simple.Data);
            });
            break;
        case CustomAnimation: break;
    }
}

void ReadActionsCell(std::string_view text) {
    const SheetTable table{.Columns = {{"Actions Data", {std::string(text)}}}};
    RemoteCommandsDataArray actions;
    try {
        actions = table.Rows().at(0).Get<RemoteCommandsDataArray>("Actions Data");
    } catch (const std::exception&) {
        return;
    }
    for (const RemoteCommandData& action : actions.DataArray) {
        ReadAsHandlers(action);
        CheckEditors(action);
    }
}

// As the chat manager follows an answer.
void FollowAnswer(const std::string& data) {
    const auto answer = ParsePayload<ChatButtonRemoteCommandData>(data);
    if (answer && IsEnumMember(answer->CommandType))
        (void)ParsePayload<ChatBlockRemoteCommandData>(answer->CommandData);
}

void ReadChatBlock(std::string_view text) {
    Try([&] { (void)ParsePayload<ChatTextBlockData>(text); });
    Try([&] { (void)ParsePayload<ChatImageBlockData>(text); });
    Try([&] { (void)ParsePayload<TaskAddBlockData>(text); });
    Try([&] {
        if (const auto buttons = ParsePayload<ChatButtonBlockData>(text)) {
            for (const ChatButtonData& button : buttons->ButtonsData)
                Try([&] { FollowAnswer(button.RemoteCommandData); });
        }
    });
}

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    static const bool started = (Fuzz::StartRuntime(), true);
    (void)started;
    const auto [choice, text] = Fuzz::Split(data, size, 2);
    choice == 0 ? ReadActionsCell(text) : ReadChatBlock(text);
    return 0;
}
