// Who stands in the garden, and who the main character is. Where they stand is not saved.
#pragma once

#include "core/commands/command.h"
#include "core/saves/record_manager.h"
#include "guidance/hint_speaker.h"
#include "locations/estate/characters_name.h"

namespace Tidewater {

struct CharacterVisibilityDataSaveFormat {
    std::string CharacterName;
    bool IsActive = false;
};
BOOST_DESCRIBE_STRUCT(CharacterVisibilityDataSaveFormat, (), (CharacterName, IsActive))

struct CharactersVisibilityContainerDataSaveFormat {
    std::vector<CharacterVisibilityDataSaveFormat> CharactersVisibilityData;
    std::string MainCharacter;
};
BOOST_DESCRIBE_STRUCT(CharactersVisibilityContainerDataSaveFormat, (), (CharactersVisibilityData, MainCharacter))

struct CharacterVisibilityData {
    CharactersName CharacterName = CharactersName::None;
    bool IsActive = false;
};

struct CharactersStateData {
    CharactersStateData() = default;
    explicit CharactersStateData(const CharactersVisibilityContainerDataSaveFormat& saved);
    CharactersVisibilityContainerDataSaveFormat ToSaveFormat() const;

    CharactersName MainCharacter = CharactersName::Zezez;
    // In the order in which they were first shown, hidden or asked for.
    std::vector<CharacterVisibilityData> CharactersVisibilityData;
};

class CharacterStateDataManager final
    : public BaseDataManager<CharactersStateData, CharactersVisibilityContainerDataSaveFormat>,
      public IHintSpeaker {
public:
    explicit CharacterStateDataManager(IDataManager& store);

    void SetCharacterVisibilityState(CharactersName characterName, bool isActive);
    // Asking for a character that has no entry registers it as hidden.
    bool GetCharacterVisibilityState(CharactersName characterName);
    std::vector<CharactersName> GetRegisteredCharacterNames() const;

    CharactersName GetMainCharacterName() const { return Data().MainCharacter; }
    void SetMainCharacter(CharactersName characterName);
    // The main character's, as it is seen in dialogs.
    std::string HintSpeakerFigure() const override;

private:
    CharacterVisibilityData* Find(CharactersName characterName);
};

class MainCharacterSelectorManager final : public Object {
public:
    explicit MainCharacterSelectorManager(CharacterStateDataManager& dataManager) : _dataManager(dataManager) {}

    // A text that names nobody is logged, and changes nothing.
    CommandPtr ChangeMainCharacter(const std::string& characterName);

private:
    CharacterStateDataManager& _dataManager;
};

}  // namespace Tidewater
