/*
 * Holds in memory who is on show and who the main character is, and keeps the saved record in
 * step. Characters are enum members in memory and plain names in the save, and the two conversions
 * at the top translate between them. Both setters change the local data first and then save it.
 * Looking up a character can write as well, because an unknown one is entered on the spot.
 */
#include "story/characters/character_state_data_manager.h"

#include "core/commands/flow.h"
#include "story/chat/chat_visual_data.h"

namespace Tidewater {
namespace {

// Unlike ParseEnum, it takes no numbers.
std::optional<CharactersName> FromExactName(std::string_view text) {
    for (const CharactersName name : EnumValues<CharactersName>()) {
        if (EnumName(name) == text) return name;
    }
    return std::nullopt;
}

}  // namespace

// Names the enum does not know are not refused: an unknown main character becomes Zezez, and an
// unknown entry stays in the list as None with its flag. A saved pair of "Nobody" and true thus
// loads as None and true.
CharactersStateData::CharactersStateData(const CharactersVisibilityContainerDataSaveFormat& saved)
    : MainCharacter(FromExactName(saved.MainCharacter).value_or(CharactersName::Zezez)) {
    for (const auto& [name, isActive] : saved.CharactersVisibilityData)
        CharactersVisibilityData.push_back({FromExactName(name).value_or(CharactersName::None), isActive});
}

CharactersVisibilityContainerDataSaveFormat CharactersStateData::ToSaveFormat() const {
    CharactersVisibilityContainerDataSaveFormat saved{.MainCharacter = EnumName(MainCharacter)};
    for (const auto& [name, isActive] : CharactersVisibilityData)
        saved.CharactersVisibilityData.push_back({EnumName(name), isActive});
    return saved;
}

CharacterStateDataManager::CharacterStateDataManager(IDataManager& store)
    : BaseDataManager(store, {"CharacterStateDataManager", "CharacterVisibility"}) {
    LoadData();
}

// Points into the vector, so the result must be used before another entry is added, which may move
// the elements. Null means that there is no entry.
CharacterVisibilityData* CharacterStateDataManager::Find(CharactersName characterName) {
    auto& entries = LocalData().CharactersVisibilityData;
    const auto entry = std::ranges::find(entries, characterName, &CharacterVisibilityData::CharacterName);
    return entry == entries.end() ? nullptr : &*entry;
}

void CharacterStateDataManager::SetCharacterVisibilityState(CharactersName characterName, bool isActive) {
    if (CharacterVisibilityData* entry = Find(characterName)) {
        entry->IsActive = isActive;
    } else {
        LocalData().CharactersVisibilityData.push_back({characterName, isActive});
    }
    SaveData();
}

bool CharacterStateDataManager::GetCharacterVisibilityState(CharactersName characterName) {
    if (const CharacterVisibilityData* entry = Find(characterName)) return entry->IsActive;
    SetCharacterVisibilityState(characterName, false);
    return false;
}

// Returns a copy, so a caller can loop over it while GetCharacterVisibilityState adds entries to
// the list itself.
std::vector<CharactersName> CharacterStateDataManager::GetRegisteredCharacterNames() const {
    std::vector<CharactersName> names;
    for (const CharacterVisibilityData& entry : Data().CharactersVisibilityData) names.push_back(entry.CharacterName);
    return names;
}

void CharacterStateDataManager::SetMainCharacter(CharactersName characterName) {
    LocalData().MainCharacter = characterName;
    SaveData();
}

// Empty when the main character has no chat visuals.
std::string CharacterStateDataManager::HintSpeakerFigure() const {
    const ChatVisualData* visuals = CharactersBlockVisualDataUtil::FindChatVisualData(GetMainCharacterName());
    return visuals ? visuals->DialogPuppetAsset : "";
}

CommandPtr MainCharacterSelectorManager::ChangeMainCharacter(const std::string& characterName) {
    // The text is matched when the command runs, not when it is built.
    return Action(Bind([this, characterName] {
        if (const auto name = FromExactName(characterName)) return _dataManager.SetMainCharacter(*name);
        ConsoleOutDebugLogUtil("MainCharacterSelectorManager").LogError("No character is called " + characterName);
    }));
}

}  // namespace Tidewater
