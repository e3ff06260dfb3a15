// What the story actions carry. Keys are read in any letter case, and enumerations by name or number.
#pragma once

#include "locations/estate/characters_name.h"
#include "locations/game_location.h"
#include "locations/meta_enums.h"
#include "story/actions/remote_command.h"
#include "story/dialog/dialog_enums.h"

namespace Tidewater {

struct PopupActionBaseData {
    std::string PopupName;
};
BOOST_DESCRIBE_STRUCT(PopupActionBaseData, (), (PopupName))

struct DesignerNoteActionData : PopupActionBaseData {
    int Iteration = 0;
};
BOOST_DESCRIBE_STRUCT(DesignerNoteActionData, (PopupActionBaseData), (Iteration))

struct DialogRemoteCommandData {
    Tidewater::DialogType DialogType = Tidewater::DialogType::None;
    std::string DialogId;
};
BOOST_DESCRIBE_STRUCT(DialogRemoteCommandData, (), (DialogType, DialogId))

struct SceneChangeRemoteCommandData {
    Tidewater::GameLocation GameLocation = Tidewater::GameLocation::MergeCoreGame;
    // The room to open, for the building.
    MetaSceneZoneName ZoneName = MetaSceneZoneName::Room1;
};
BOOST_DESCRIBE_STRUCT(SceneChangeRemoteCommandData, (), (GameLocation, ZoneName))

// Names a chat.
struct IdRemoteCommandData {
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(IdRemoteCommandData, (), (Id))

struct MovementPositionsData {
    CharactersName CharacterName = CharactersName::None;
    // Empty: from where the character stands.
    std::string StartPointId;
    std::string EndPointId;
    Tidewater::StandingDirection StandingDirection = Tidewater::StandingDirection::Left;
    float WaitingDelay = 0;
};
BOOST_DESCRIBE_STRUCT(MovementPositionsData, (),
                      (CharacterName, StartPointId, EndPointId, StandingDirection, WaitingDelay))

struct MovementThoughtData {
    // Under "Thoughts/".
    std::string LocalizationKey;
    float StartDelay = 0;
    float Duration = 0;
};
BOOST_DESCRIBE_STRUCT(MovementThoughtData, (), (LocalizationKey, StartDelay, Duration))

struct MovementPositionsDataArray {
    std::vector<MovementPositionsData> CharactersMovementData;
    // The camera follows this one, and the thoughts are theirs.
    CharactersName PrimaryCharacter = CharactersName::None;
    std::vector<MovementThoughtData> ThoughtsData;
};
BOOST_DESCRIBE_STRUCT(MovementPositionsDataArray, (), (CharactersMovementData, PrimaryCharacter, ThoughtsData))

struct TakePhotoData {
    std::string FocusingDecorId;
};
BOOST_DESCRIBE_STRUCT(TakePhotoData, (), (FocusingDecorId))

// One sitting at the diary. The keys are under "Diary/".
struct DiaryTextsContainer {
    std::vector<std::string> TextKeys;
};
BOOST_DESCRIBE_STRUCT(DiaryTextsContainer, (), (TextKeys))

struct DiaryThoughtData {
    CharactersName Name = CharactersName::None;
    std::string Emotion;
    std::string TextKey;
};
BOOST_DESCRIBE_STRUCT(DiaryThoughtData, (), (Name, Emotion, TextKey))

struct DiaryServerData {
    std::vector<DiaryTextsContainer> DiaryTexts;
    std::vector<DiaryThoughtData> Thoughts;
};
BOOST_DESCRIBE_STRUCT(DiaryServerData, (), (DiaryTexts, Thoughts))

struct DayEndServerData {
    // The day's number.
    std::string Id;
    Tidewater::DiaryServerData DiaryServerData;
};
BOOST_DESCRIBE_STRUCT(DayEndServerData, (), (Id, DiaryServerData))

struct CharacterVisibilityServerData {
    CharactersName Name = CharactersName::None;
    bool IsActive = false;
    // Empty: where the character stands.
    std::string PointId;
    float Delay = 0;
    bool HasFocus = false;
    StandingDirection Direction = StandingDirection::Left;
};
BOOST_DESCRIBE_STRUCT(CharacterVisibilityServerData, (), (Name, IsActive, PointId, Delay, HasFocus, Direction))

struct SimpleRemoteCommandData {
    std::string Type;
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(SimpleRemoteCommandData, (), (Type, Data))

struct SimpleAnimationServerData {
    CharactersName Name = CharactersName::None;
    std::string Animation;
    bool Loop = false;
    // The story goes on without waiting for it.
    bool IgnoreDuration = false;
};
BOOST_DESCRIBE_STRUCT(SimpleAnimationServerData, (), (Name, Animation, Loop, IgnoreDuration))

}  // namespace Tidewater
