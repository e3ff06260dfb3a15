/*
 * Plays a diary scene as a run of indexed blocks and lets the back button return to the previous
 * one. Starting the scene stores the day's data and plays the block at the current index; a
 * finished block advances the index and plays the next, until the index equals the block count and
 * the waiting command is released. The other methods build pieces of blocks from the stored data,
 * so they need the scene to have been started.
 */
#include "story/dayend/diary_custom_animation.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/tween/tweens.h"
#include "story/dayend/diary_views.h"

namespace Tidewater {
namespace {

// Missing content is logged rather than thrown, so the callers can go on with a null step or a
// blank picture.
void LogMissing(std::string_view what, const std::string& day) {
    ConsoleOutDebugLogUtil("DiaryCustomAnimationBaseItem").LogError(Format("Diary {0} has no {1}", day, what));
}

}  // namespace

// An unknown id gives an empty list, so check before taking the first element.
std::vector<std::string> DiaryAdditionalImagesData::GetDayDiarySprites(const std::string& id) const {
    const auto found = std::ranges::find(_imagesContainers, id, &AdditionalImagesContainer::Id);
    return found == _imagesContainers.end() ? std::vector<std::string>() : found->Sprites;
}

std::vector<std::string> DiaryAdditionalImagesData::GetDayDiarySceneObjects(const std::string& id) const {
    const auto found = std::ranges::find(_sceneObjectsContainers, id, &AdditionalSceneObjectsContainer::Id);
    return found == _sceneObjectsContainers.end() ? std::vector<std::string>() : found->SceneObjects;
}

// The command stays open until the callback is called. It is stored before the first block starts,
// because a scene with no blocks calls it at once.
CommandPtr DiaryCustomAnimationBaseItem::PlayCustomAnimation(DiaryServerData diaryServerData) {
    _diaryServerData = std::move(diaryServerData);
    return WaitFor(*this, Bind([this](Callback done) {
        _onSceneEnded = std::move(done);
        PlayBlock(false);
    }));
}

// The flag holds for this one block: whatever follows it plays forward again.
void DiaryCustomAnimationBaseItem::PlayBlock(bool isReversed) {
    if (_currentBlockIndex == ActionBlocksCount()) {
        _currentCommand = nullptr;
        Data.BackButton.SetActive(false);
        return _onSceneEnded();
    }
    // Kept in the member so that the back button can cancel the block while it runs.
    const CommandPtr block = _currentCommand = GetCurrentCommand(_currentBlockIndex, isReversed);
    StartFlow(block, Bind([this] {
                  ++_currentBlockIndex;
                  PlayBlock(false);
              }));
}

void DiaryCustomAnimationBaseItem::OnBackButtonPressed() {
    // Nothing precedes block 0, and once the scene has ended there is no current command, so the
    // press is ignored in both cases.
    if (!_currentCommand || _currentBlockIndex == 0) return;
    Cancel();
    // The button shows only while a tap is awaited, so this lets the cancelled block run out.
    Data.TapToContinueButton.ResetButtonView();
    // Pressed during block 2, this plays block 1 reversed, and block 2 then follows forward.
    --_currentBlockIndex;
    PlayBlock(true);
}

void DiaryCustomAnimationBaseItem::Cancel() {
    // The member is emptied before the cancelling, so a second call finds nothing to cancel.
    if (_currentCommand) std::exchange(_currentCommand, nullptr)->CancelCommand();
}

// With a single text, first and last are the same one.
CommandPtr DiaryCustomAnimationBaseItem::Write(bool isLastText, bool isReversed) const {
    const std::vector<DiaryTextsContainer>& texts = _diaryServerData.DiaryTexts;
    if (texts.empty()) {
        LogMissing("text", DayIndex());
        return nullptr;
    }
    return Data.GetSimpleDiaryAnimationCommand(isLastText ? texts.back() : texts.front(), isReversed);
}

// Gives count + 1 steps whatever the data holds: the first thought opens the bubble, later ones
// change its text, and the last step hides it. With first 1, count 3 and three thoughts, steps 0
// and 1 are filled, step 2 stays null and step 3 hides the bubble.
std::vector<CommandPtr> DiaryCustomAnimationBaseItem::Think(size_t first, size_t count) const {
    const std::vector<DiaryThoughtData>& thoughts = _diaryServerData.Thoughts;
    const size_t end = std::min(first + count, thoughts.size());
    // Names the first absent thought, counted from one: 4 in that example. The max covers a start
    // beyond the end of the list.
    if (end < first + count) LogMissing(Format("thought {0}", std::max(first, end) + 1), DayIndex());
    std::vector<CommandPtr> steps(count + 1);
    for (size_t i = first; i < end; ++i) {
        steps[i - first] = i == first ? Data.DiaryThoughtItem.GetBubbleShowCommand(thoughts[i], &Data.BackButton)
                                      : Data.DiaryThoughtItem.GetBubbleTextChangeCommand(thoughts[i]);
    }
    steps.back() = Data.DiaryThoughtItem.GetBubbleHideCommand();
    return steps;
}

Node& DiaryCustomAnimationBaseItem::MakeImage() const {
    const std::vector<std::string> sprites = Data.ImagesData.GetDayDiarySprites(DayIndex());
    if (sprites.empty()) LogMissing("image", DayIndex());
    return *Data.GetImage(sprites.empty() ? Sprite() : Sprite::Named(sprites.front()));
}

// The caller gets a reference and needs a node, so an image with an empty sprite stands in for a
// missing object.
Node& DiaryCustomAnimationBaseItem::MakeSceneObject() const {
    const std::vector<std::string> templates = Data.ImagesData.GetDayDiarySceneObjects(DayIndex());
    if (!templates.empty()) return *Data.GetSceneObject(templates.front());
    LogMissing("object", DayIndex());
    return *Data.GetImage(Sprite());
}

// Going back first clears what the later block left: the bubble hides, the caller's tween runs and
// the book returns to the centre, one after another, before the text is written in reverse. Going
// forward, the tween is not used.
CommandPtr DiaryCustomAnimationBaseItem::GetDiaryWriteCommand(bool isReversed, const TweenHandle& putAway) const {
    if (!isReversed) return Consecutive({Write(false, false)});
    return Consecutive({
        Data.DiaryThoughtItem.GetBubbleHideCommand(),
        Tween(putAway),
        Tween(Tweens::AnchoredMove(Book(), DiaryCenterPosition, 0.8f).SetEase(Ease::OutBack)),
        Write(false, true),
    });
}

// The name is captured by value, since the report is sent when the step runs, after this call has
// returned.
CommandPtr DiaryCustomAnimationBaseItem::Report(std::string stepName, bool isStarted) const {
    return Action(Bind([=, this] { Data.SendAnalytics(stepName, isStarted); }));
}

Node& DiaryCustomAnimationBaseItem::Book() const {
    return Data.DiaryItem.GetNode();
}

}  // namespace Tidewater
