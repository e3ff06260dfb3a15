/*
 * Plays a diary as one chain of commands: up from black, the day's scene or plain writing, down to
 * black, and the table cleared. GetDiaryAnimationCommand stores the services and the id that the
 * later steps read, so it has to come first. A scene gets references to the views and bound
 * callbacks, through which it asks here for pictures, plain writing and analytics. Both ways out,
 * the end of the chain and Abort, go through PutAway. Picture nodes are kept for later diaries,
 * while objects made from templates are destroyed.
 */
#include "story/dayend/diary_popup_animation_item.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "story/dayend/diary_views.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

using Event = DiaryAnalyticsUtil::EventAnalyticsText;
using Key = DiaryAnalyticsUtil::ParameterAnalyticsText;

constexpr float kSoundFadeSeconds = 4;
// Of the height that a screen taller than 9:16 has over it, how far what a scene lays on the table comes down, and how
// much larger it grows for each such unit.
constexpr float kUsualHeight = 1920;
constexpr float kTableDropShare = 0.4f;
constexpr float kTableGrowthPerUnit = 0.08f / 480;
constexpr AnalyticsOptions kToAmplitude{.source = AnalyticsSource::Amplitude};

double SecondsSince(DateTime start) {
    return (Clock::Now() - start).TotalSeconds();
}

// Undoes the pose a picture kept from an earlier diary. It also goes last among its siblings, so
// that their order follows the requests and not the age of the nodes.
Node* PlaceOutOfSight(Node& node) {
    node.SetActive(true);
    node.SetAsLastSibling();
    node.SetAnchoredPosition({XDeviation, 0});
    node.SetLocalRotation(0);
    node.SetLocalScale(1);
    return &node;
}

// It outlasts the popup, and so belongs to the sound manager.
CommandPtr GetRestoreSoundCommand(ISoundManager& sound) {
    // The diary's music is stopped between the volume changes, once the first four seconds are
    // over. The cast is to a reference, so a sound manager that is not an Object throws
    // std::bad_cast.
    return Consecutive({
        sound.SmoothChangeVolume(false, true, kSoundFadeSeconds),
        Action(dynamic_cast<Object&>(sound).Bind([sound = &sound] { sound->StopSfx(SfxText::DiaryMusic); })),
        Parallel({sound.SmoothChangeVolume(true, false, kSoundFadeSeconds),
                  sound.SmoothChangeVolume(false, false, kSoundFadeSeconds)}),
    });
}

}  // namespace

REGISTER_COMPONENT(DiaryPopupAnimationItem);

void DiaryPopupAnimationItem::Awake() {
    _mainItemsContainer = &Require("MainItems");
    _additionalImagesContainer = &Require("AdditionalImages");
    _backButton = &Require("DiaryBackButton");
    _blackScreenImage = &Require<Image>("BlackScreen");
    _diaryItem = &Require<DiaryItem>("Book");
    _diaryThoughtItem = &Require<DiaryThoughtItem>("Thought");
    _tapToContinueButton = &Require<TapToContinueButton>("TapToContinue");
}

CommandPtr DiaryPopupAnimationItem::GetDiaryAnimationCommand(const DiaryPopupData& data) {
    _soundManager = &data.SoundManager;
    _analyticsManager = &data.AnalyticsManager;
    _vibrationManager = &data.VibrationManager;
    _id = data.ID;
    _imagesData = LoadSettings<DiaryAdditionalImagesData>("DiaryAdditionalImagesData");
    // The scene is built lazily, once the opening has set up the book and the table, whose
    // position a scene may read while it is being built. The texts are copied into the step, which
    // runs after this call has returned.
    _diaryCommand = Consecutive({
        Action(Bind([this] { SendSceneAnalytics(true); })),
        GetOpeningCommand(),
        Lazy(Bind([this, content = data.ServerData] { return GetAnimationSequenceById(content); })),
        Tween(Tweens::Fade(*_blackScreenImage, 1, 2)),
        Action(Bind(&DiaryPopupAnimationItem::PutAway)),
        Action(Bind([this] { SendSceneAnalytics(false); })),
    });
    return _diaryCommand;
}

CommandPtr DiaryPopupAnimationItem::GetOpeningCommand() {
    return Consecutive({
        Action(Bind([this] {
            _blackScreenImage->SetAlpha(1);
            // No back button, as nothing comes before the first page. The letter scene hands one
            // over later.
            _diaryItem->Init(*_soundManager, *_tapToContinueButton, nullptr);
            // The popup is used again, and a scene leaves these wherever it ended.
            _diaryItem->GetNode().SetAnchoredPosition(DiaryCenterPosition);
            _mainItemsContainer->SetLocalScale(1);
            FitTableToScreen();
            _backButton->SetActive(false);
            _mainItemsContainer->SetActive(true);
            _soundManager->PlaySfx(SfxText::DiaryMusic, 1, true);
            // The sounds rise for twice as long as the night takes to lift: the pen sets to work as soon as the page
            // is in view, and not on a page left empty for two seconds.
            _soundRise = StartFlow(_soundManager->SmoothChangeVolume(false, false, kSoundFadeSeconds));
        })),
        Delay(0.5f),
        Action(Bind([this] { _diaryThoughtItem->Init(*_tapToContinueButton); })),
        Tween(Tweens::Fade(*_blackScreenImage, 0, 1.5f)),
    });
}

// On a screen taller than 9:16 the stage keeps its size in the middle, and what a scene lays on the table, a
// photograph, the pendant or the letter, comes down and grows into the room under the thought, which would stand bare.
void DiaryPopupAnimationItem::FitTableToScreen() {
    // A frame 2400 high has 480 to spare, so things come down by 192 and grow to 1.08. At 1920 or
    // less the spare is 0, which also undoes what a taller screen had set.
    const float spare = std::max(0.f, Require("Frame").Size().y - kUsualHeight);
    _additionalImagesContainer->SetAnchoredPosition(Vec2(0, -spare * kTableDropShare));
    _additionalImagesContainer->SetLocalScale(1 + spare * kTableGrowthPerUnit);
}

CommandPtr DiaryPopupAnimationItem::GetAnimationSequenceById(const DiaryServerData& diaryServerData) {
    if (!ParseInt(_id)) _debugLogUtil.LogError("diaryServerData id is not int format -> " + _id);
    // Replaces the scene of the diary before. The new one holds references to members of this
    // component, _imagesData among them, so they must outlive it.
    _customAnimation = DiaryCustomAnimationBaseItem::Create(
        _id, {
                 .SoundManager = *_soundManager,
                 .VibrationManager = *_vibrationManager,
                 .ImagesData = _imagesData,
                 .DiaryItem = *_diaryItem,
                 .DiaryThoughtItem = *_diaryThoughtItem,
                 .MainItemsContainer = *_mainItemsContainer,
                 .SendAnalytics = Bind(&DiaryPopupAnimationItem::SendSubStepAnalytics),
                 .GetSimpleDiaryAnimationCommand = Bind(&DiaryPopupAnimationItem::GetSimpleDiaryAnimation),
                 .GetImage = Bind(&DiaryPopupAnimationItem::GetImage),
                 .GetSceneObject = Bind(&DiaryPopupAnimationItem::GetSceneObject),
                 .TapToContinueButton = *_tapToContinueButton,
                 .BackButton = *_backButton,
             });
    if (_customAnimation) {
        _backButton->Require<Button>().SetOnClick(_customAnimation->Bind([this] {
            _soundManager->PlaySfx(SfxText::ButtonClick);
            _customAnimation->OnBackButtonPressed();
        }));
        return _customAnimation->PlayCustomAnimation(diaryServerData);
    }
    if (!diaryServerData.DiaryTexts.empty()) return GetSimpleDiaryAnimation(diaryServerData.DiaryTexts.front(), false);
    _debugLogUtil.LogError("Diary " + _id + " has no text");
    return nullptr;
}

CommandPtr DiaryPopupAnimationItem::GetSimpleDiaryAnimation(const DiaryTextsContainer& diaryData, bool isReverse) {
    // Kept in a member so that Abort can cancel the writing as well as the outer command.
    _writingCommand = Consecutive({
        Action(Bind([this] {
            // The index is raised before it is sent, so the writing reports 1 and 2. The reset at
            // the end lets the next sub-step of a scene begin at 1 again.
            _subStepIndex = 0;
            _backButton->SetActive(false);
            _diaryItem->GetNode().SetAnchoredPosition(DiaryCenterPosition);
            SendSubStepAnalytics("DiaryWriting", true);
        })),
        _diaryItem->GetTextWriteCommand(diaryData.TextKeys, isReverse),
        Action(Bind([this] {
            SendSubStepAnalytics("DiaryWriting", false);
            _subStepIndex = 0;
        })),
    });
    return _writingCommand;
}

void DiaryPopupAnimationItem::Abort() {
    if (!_diaryCommand) return;
    // Cancelled before the calls below, which finish the typing and end the wait for a tap, and
    // could otherwise carry the chain on to its next step.
    _diaryCommand->CancelCommand();
    if (_writingCommand) _writingCommand->CancelCommand();
    if (_customAnimation) _customAnimation->Cancel();
    _diaryItem->SkipDiaryText();
    _tapToContinueButton->ResetButtonView();
    // The steps that stop these loops may have just been cancelled. The diary's own music is left
    // to PutAway.
    for (const SfxText loop : {SfxText::PenWriting, SfxText::CreepyMusicDiary}) _soundManager->StopSfx(loop);
    PutAway();
}

void DiaryPopupAnimationItem::PutAway() {
    // Null marks the diary as over, so the popup's Dispose finds nothing left to abort.
    _diaryCommand = nullptr;
    _diaryItem->Dispose();
    _mainItemsContainer->SetActive(false);
    if (_soundRise) std::exchange(_soundRise, nullptr)->TrySkip(kSkipAllLevel, true);
    StartFlow(GetRestoreSoundCommand(*_soundManager));
    // A picture that is switched off is free for GetImage to hand out again. The objects are
    // destroyed instead, and their list is emptied first, so that no pointer to them stays behind.
    for (Image* image : _additionalItemImages) image->SetActive(false);
    for (Node* object : std::exchange(_additionalItemObjects, {})) object->Destroy();
}

Node* DiaryPopupAnimationItem::GetImage(const Sprite& sprite) {
    auto free = std::ranges::find(_additionalItemImages, false, &Image::IsActiveSelf);
    // With no free picture the iterator stands at the end, so the new one is appended. It is then
    // taken from insert, because growing the vector makes the old iterator invalid.
    if (free == _additionalItemImages.end()) {
        Node& node = Node::Create(Format("Image {0}", _additionalItemImages.size()), _additionalImagesContainer);
        free = _additionalItemImages.insert(free, &node.AddComponent<Image>());
    }
    Image& image = **free;
    image.SetSprite(sprite);
    image.SetNativeSize();
    return PlaceOutOfSight(image.GetNode());
}

Node* DiaryPopupAnimationItem::GetSceneObject(const std::string& templateName) {
    return _additionalItemObjects.emplace_back(PlaceOutOfSight(Instantiate(templateName, _additionalImagesContainer)));
}

void DiaryPopupAnimationItem::SendStepAnalytics(const std::string& stepName, bool isStarted) {
    using State = DefaultAnalyticsUtil::ParameterAnalyticsText;
    // The duration runs from the start of the whole diary, for a sub-step too. The photograph of
    // day 1 is sent as "Photo_1".
    _analyticsManager->LogAppEvent(Event::Diary,
                                   {{Key::DiarySubStepName, stepName + "_" + _id},
                                    {Key::DiarySubStepState, isStarted ? State::Started : State::Completed},
                                    {Key::DiaryDuration, SecondsSince(_diaryStartDateTime)}});
}

void DiaryPopupAnimationItem::SendSceneAnalytics(bool isStarted) {
    // Set before the first report, which already reads it for its duration.
    if (isStarted) _diaryStartDateTime = Clock::Now();
    SendStepAnalytics("DiaryScene", isStarted);
    AnalyticsParameters parameters{{Key::ID, _id}};
    if (!isStarted) parameters.Set(Key::Duration, SecondsSince(_diaryStartDateTime));
    _analyticsManager->LogAppEvent(isStarted ? Event::Started : Event::Completed, parameters, kToAmplitude);
}

void DiaryPopupAnimationItem::SendSubStepAnalytics(const std::string& stepName, bool isStarted) {
    SendStepAnalytics(stepName, isStarted);
    AnalyticsParameters parameters{{Key::ID, _id}, {Key::Name, stepName}, {Key::Index, ++_subStepIndex}};
    // Measured from the last sub-step report, be it a start or an end. The time is renewed after
    // this line; renewed before it, the duration would come out near zero.
    if (!isStarted) parameters.Set(Key::Duration, SecondsSince(_diaryStepStartDateTime));
    _diaryStepStartDateTime = Clock::Now();
    _analyticsManager->LogAppEvent(isStarted ? Event::SubStepStarted : Event::SubStepCompleted, parameters,
                                   kToAmplitude);
}

}  // namespace Tidewater
