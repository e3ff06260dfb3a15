// Runs one diary from black to black: the music, the day's writing or its scene, and the analytics.
#pragma once

#include "core/logger.h"
#include "platform/scene/component.h"
#include "story/dayend/diary_custom_animation.h"
#include "story/dayend/diary_popup.h"

namespace Platform {
class Image;
}

namespace Tidewater {

namespace DiaryAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Diary ENUM_TEXT("Diary"), Started ENUM_TEXT("diary started"),
           Completed ENUM_TEXT("diary completed"), SubStepStarted ENUM_TEXT("diary sub step started"),
           SubStepCompleted ENUM_TEXT("diary sub step completed"))
NAMED_ENUM(ParameterAnalyticsText, DiarySubStepName ENUM_TEXT("DiarySubStepName"),
           DiarySubStepState ENUM_TEXT("DiarySubStepState"), DiaryDuration ENUM_TEXT("DiaryDuration"),
           ID ENUM_TEXT("id"), Name ENUM_TEXT("name"), Index ENUM_TEXT("index"), Duration ENUM_TEXT("duration"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace DiaryAnalyticsUtil

class DiaryPopupAnimationItem final : public Component {
public:
    CommandPtr GetDiaryAnimationCommand(const DiaryPopupData& data);
    // For a popup that goes before its diary has ended: stops the diary and gives the game its music back.
    void Abort();

private:
    void Awake() override;
    CommandPtr GetOpeningCommand();
    void FitTableToScreen();
    CommandPtr GetAnimationSequenceById(const DiaryServerData& diaryServerData);
    CommandPtr GetSimpleDiaryAnimation(const DiaryTextsContainer& diaryData, bool isReverse);
    void PutAway();
    Node* GetImage(const Sprite& sprite);
    Node* GetSceneObject(const std::string& templateName);

    void SendStepAnalytics(const std::string& stepName, bool isStarted);
    void SendSceneAnalytics(bool isStarted);
    void SendSubStepAnalytics(const std::string& stepName, bool isStarted);

    Node* _mainItemsContainer = nullptr;
    Node* _additionalImagesContainer = nullptr;
    Node* _backButton = nullptr;
    Image* _blackScreenImage = nullptr;
    DiaryItem* _diaryItem = nullptr;
    DiaryThoughtItem* _diaryThoughtItem = nullptr;
    TapToContinueButton* _tapToContinueButton = nullptr;
    DiaryAdditionalImagesData _imagesData;

    ISoundManager* _soundManager = nullptr;
    IAnalyticsManager* _analyticsManager = nullptr;
    IVibrationManager* _vibrationManager = nullptr;
    std::string _id;
    // Null once the table has been cleared.
    CommandPtr _diaryCommand;
    CommandPtr _writingCommand;
    // The sound effects rising as the diary opens; cut short when it is put away, so that it cannot fight their fall.
    CommandPtr _soundRise;
    std::unique_ptr<DiaryCustomAnimationBaseItem> _customAnimation;
    std::vector<Image*> _additionalItemImages;
    std::vector<Node*> _additionalItemObjects;
    DateTime _diaryStartDateTime;
    DateTime _diaryStepStartDateTime;
    // Counts the starts and the ends of sub-steps alike.
    int _subStepIndex = 0;
    ConsoleOutDebugLogUtil _debugLogUtil{"DiaryPopupAnimationItem"};
};

}  // namespace Tidewater
