/*
 * Gives a story-writing tool a set of blank records to fill in, one for each kind of payload it
 * offers. Text goes in through SetData, is held as a typed record, and comes out of GetDataObject
 * as JSON of the same shape. One template serves the plain payloads, and the decor payload adds a
 * second layer, because it travels as text inside another payload.
 */
#include "story/actions/editable_remote_command.h"

#include "story/actions/payloads.h"
#include "story/actions/simple_actions.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {
namespace {

template <class T>
class Editable : public EditableRemoteCommand {
public:
    Editable(RemoteCommandType type, std::string label) : _type(type), _label(std::move(label)) {}

    RemoteCommandType GetCommandType() const override { return _type; }
    std::string GetEditorButtonName() const override { return _label; }
    // Replaces the whole record. The parse comes before the assignment, so if it throws, the
    // former record stays.
    void SetData(const std::string& dataJson) override { _record = FromJsonText<T>(dataJson); }
    Json GetDataObject() const override { return ToJson(_record); }

private:
    RemoteCommandType _type;
    std::string _label;
    T _record;
};

// Travels inside a simple action.
class EditableDecorsVisibility final : public Editable<DecorsVisibilityServerData> {
public:
    EditableDecorsVisibility() : Editable(RemoteCommandType::DecorVisibility, "Decors Visibility Data") {}

    void SetData(const std::string& dataJson) override {
        // Peels off the outer layer and lets the base parse the inner text: from
        // {"Type":"DecorsVisibility","Data":"{...}"} only the {...} reaches the record.
        Editable::SetData(FromJsonText<SimpleRemoteCommandData>(dataJson).Data);
    }
    Json GetDataObject() const override {
        // Data is a string, so the inner object is dumped to text first. The name is the constant
        // that SimpleRemoteCommandManager compares with, which keeps writer and reader in step.
        return ToJson(SimpleRemoteCommandData{SimpleRemoteCommandManager::DecorsVisibilityCommandName,
                                              Editable::GetDataObject().Dump()});
    }
};

}  // namespace

std::vector<std::unique_ptr<EditableRemoteCommand>> GetCommandDataEditors() {
    using enum RemoteCommandType;
    // Filled by push_back because an initializer list would have to copy its elements, and a
    // unique_ptr cannot be copied.
    std::vector<std::unique_ptr<EditableRemoteCommand>> editors;
    editors.push_back(std::make_unique<Editable<IdRemoteCommandData>>(Chat, "Chat ID Data"));
    editors.push_back(std::make_unique<Editable<SceneChangeRemoteCommandData>>(SceneChange, "Scene Change Data"));
    editors.push_back(std::make_unique<Editable<TakePhotoData>>(TakePhoto, "Take Photo Data"));
    editors.push_back(
        std::make_unique<Editable<CharacterVisibilityServerData>>(CharacterVisibility, "Character Visibility Data"));
    editors.push_back(std::make_unique<Editable<SimpleRemoteCommandData>>(SimpleCommand, "Simple Command"));
    editors.push_back(std::make_unique<Editable<SimpleAnimationServerData>>(CharacterAnimation, "Character Animation"));
    editors.push_back(std::make_unique<EditableDecorsVisibility>());
    editors.push_back(std::make_unique<Editable<MovementPositionsDataArray>>(Movement, "Character Movement Data"));
    editors.push_back(std::make_unique<Editable<DayEndServerData>>(DayEnd, "Day End Data"));
    return editors;
}

}  // namespace Tidewater
