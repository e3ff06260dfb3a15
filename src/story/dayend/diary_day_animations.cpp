// The three diaries with a scene: the photograph, the pendant, and the letter in the bottle.
#include "platform/tween/tweens.h"
#include "story/dayend/diary_custom_animation.h"
#include "story/dayend/diary_views.h"
#include "ui/sound/sound.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

constexpr float kLeaveSeconds = 0.5f;
constexpr float kArriveSeconds = 0.8f;

TweenHandle SlideOut(Node& node, float x) {
    return Tweens::AnchoredMoveX(node, x, kLeaveSeconds);
}

// Block 0 writes the page and block 1 shows the photograph. The picture is made when block 1 is
// first built and then kept, so going back and forth moves one node and adds no other.
class DayOneCustomAnimation final : public DiaryCustomAnimationBaseItem {
public:
    using DiaryCustomAnimationBaseItem::DiaryCustomAnimationBaseItem;

private:
    static constexpr Vec2 kPhotoPosition{0, -148};
    // Brings the attic window to the middle.
    static constexpr Vec2 kCloseUpPosition{-240, -110};
    static constexpr float kPhotoScale = 0.92f;

    std::string DayIndex() const override { return "1"; }
    int ActionBlocksCount() const override { return 2; }

    CommandPtr GetCurrentCommand(int blockIndex, bool isReversed) override {
        if (blockIndex == 1) return GetImageCommand();
        // Entering this block reversed dereferences the photograph, so block 1 must have made it
        // by then.
        return GetDiaryWriteCommand(isReversed, isReversed ? SlideOut(*_photoImage, XDeviation) : TweenHandle());
    }

    CommandPtr GetImageCommand() {
        if (!_photoImage) _photoImage = &MakeImage();
        Node& photo = *_photoImage;
        photo.SetLocalRotation(-5);
        photo.SetLocalScale(kPhotoScale);
        std::vector<CommandPtr> firstLook = Think(0, 3);
        // Think(0, 3) gives four steps: three thoughts and the one that hides the bubble. Put in
        // at index 1, the music starts after the first thought has been tapped away and before the
        // second appears.
        firstLook.insert(firstLook.begin() + 1, Action(Bind(&DayOneCustomAnimation::StartCreepyMusic)));

        const ConsecutivePtr block = Consecutive({
            Tween(Sequence(*this)
                      .Append(SlideOut(Book(), -XDeviation))
                      .Append(Tweens::AnchoredMove(photo, kPhotoPosition, kArriveSeconds).SetEase(Ease::OutBack))),
            Report("Photo", true),
        });
        block->AddCommand(firstLook);
        // The photograph gets to its place in half a second while the table grows for a whole one.
        // Its target is worked out as the block is built, not when the tween starts. The table
        // ends at 0.92, and the next diary's opening sets it back to 1.
        block->AddCommand({
            Action(Bind([this] { Data.VibrationManager.Vibrate(VibrateType::Medium); })),
            Tween(Sequence(*this)
                      .Append(Tweens::Scale(Data.MainItemsContainer, 3, 1))
                      .Join(Tweens::AnchoredMove(photo, CloseUpPosition(photo), 0.5f))),
            Delay(2),
            Tween(Sequence(*this)
                      .Append(Tweens::Scale(Data.MainItemsContainer, kPhotoScale, 1))
                      .Join(Tweens::AnchoredMove(photo, kPhotoPosition, 1))),
        });
        block->AddCommand(Think(3, 2));
        block->AddCommand({
            Data.SoundManager.SmoothChangeVolume(SfxText::CreepyMusicDiary, false, true, 2.5f),
            Action(Bind([this] {
                Data.SoundManager.StopSfx(SfxText::CreepyMusicDiary);
                Data.SoundManager.StopSfx(SfxText::DiaryMusic);
            })),
            Report("Photo", false),
        });
        return block;
    }

    // The attic window in the middle of the stage, wherever the table the photograph lies on has been moved to.
    static Vec2 CloseUpPosition(const Node& photo) {
        const Node* table = photo.Parent();
        if (!table) return kCloseUpPosition;
        // The photograph's position is in the table's own units, so the table's offset is divided
        // by its scale before it is taken away. With the table at (0, -192) and a scale of 1.08, y
        // becomes -110 + 192 / 1.08, about 67.8.
        return kCloseUpPosition - Vec2(table->AnchoredPosition()) / table->LocalScale().x;
    }

    // Once: it plays on while the player goes back and comes here again.
    void StartCreepyMusic() {
        // The exchange sets the flag and gives back its old value. Nothing clears it, so the music
        // starts once in the life of this item.
        if (std::exchange(_isCreepyMusicPlaying, true)) return;
        StartFlow(Data.SoundManager.SmoothChangeVolume(SfxText::DiaryMusic, false, true, 4));
        Data.SoundManager.PlaySfx(SfxText::CreepyMusicDiary, 1, true);
    }

    Node* _photoImage = nullptr;
    bool _isCreepyMusicPlaying = false;
};

class DaySixCustomAnimation final : public DiaryCustomAnimationBaseItem {
public:
    using DiaryCustomAnimationBaseItem::DiaryCustomAnimationBaseItem;

private:
    std::string DayIndex() const override { return "6"; }
    int ActionBlocksCount() const override { return 2; }

    CommandPtr GetCurrentCommand(int blockIndex, bool isReversed) override {
        if (blockIndex == 1) return GetImageCommand();
        return GetDiaryWriteCommand(isReversed, isReversed ? SlideOut(*_pendantImage, XDeviation) : TweenHandle());
    }

    CommandPtr GetImageCommand() {
        if (!_pendantImage) _pendantImage = &MakeImage();
        // The three moves start together and the turn is the longest, so the report goes out after
        // a full second. Leaving changes only x, so a pendant that has turned comes in turned on a
        // later visit.
        const ConsecutivePtr block = Consecutive({
            Tween(Sequence(*this)
                      .Append(SlideOut(Book(), -XDeviation))
                      .Join(Tweens::AnchoredMove(*_pendantImage, {0, -140}, kArriveSeconds))
                      .Join(Tweens::Rotate(*_pendantImage, -25, 1))),
            Report("Pendant", true),
        });
        block->AddCommand(Think(0, 4)).AddCommand(Report("Pendant", false));
        return block;
    }

    Node* _pendantImage = nullptr;
};

class DayTwelveCustomAnimation final : public DiaryCustomAnimationBaseItem {
public:
    using DiaryCustomAnimationBaseItem::DiaryCustomAnimationBaseItem;

private:
    static constexpr Vec2 kLetterAway{-XDeviation, 0};
    static constexpr Vec2 kBottleAway{XDeviation, 0};

    std::string DayIndex() const override { return "12"; }
    int ActionBlocksCount() const override { return 3; }

    CommandPtr GetCurrentCommand(int blockIndex, bool isReversed) override {
        if (blockIndex == 1) return GetLetterAnimation();
        // No block follows this one to come back from, so it is typed out each time.
        if (blockIndex == 2) return Write(true, false);
        // Clears both pages before the first text returns: a reversed text with one key fills the
        // first page only, and the second would keep what the last block wrote. The book also lets
        // go of the back button here.
        if (isReversed) Data.DiaryItem.Dispose();
        return GetDiaryWriteCommand(isReversed, isReversed ? PutAway() : TweenHandle());
    }

    CommandPtr GetLetterAnimation() {
        // Hidden here because the slide comes first, and the first thought would take it away only
        // after that.
        Data.BackButton.SetActive(false);
        if (!_letterObject) _letterObject = &MakeSceneObject();
        if (!_bottleImage) _bottleImage = &MakeImage();
        // New things wait on the right, but the letter comes in from the left, so both are placed
        // anew at each entry.
        _letterObject->SetAnchoredPosition(kLetterAway);
        _bottleImage->SetAnchoredPosition(kBottleAway);

        const ConsecutivePtr block = Consecutive({
            Tween(Sequence(*this)
                      .Append(SlideOut(Book(), -XDeviation))
                      .Join(Tweens::AnchoredMove(*_letterObject, {0, -170}, kArriveSeconds))
                      .Join(Tweens::AnchoredMove(*_bottleImage, {700, -360}, kArriveSeconds))),
            // The book turns to fresh pages while it is out of sight.
            Action(Bind([this] {
                Data.DiaryItem.Dispose();
                // This has to follow Dispose, which forgets the back button. The opening gave the
                // book none; now it gets one, so the player can return from the last text to the
                // letter.
                Data.DiaryItem.Init(Data.SoundManager, Data.TapToContinueButton, &Data.BackButton);
            })),
            Report("Letter", true),
        });
        block->AddCommand(Think(0, 3));
        block->AddCommand({
            Tween(PutAway().Append(Tweens::AnchoredMoveX(Book(), DiaryCenterPosition.x, kArriveSeconds))),
            Report("Letter", false),
        });
        return block;
    }

    // Both pointers must be set before this is called, since the tweens are made at once. The
    // sequence is returned open, so that the letter block can append the book's return to it.
    Sequence PutAway() const {
        return Sequence(*this)
            .Append(Tweens::AnchoredMove(*_letterObject, kLetterAway, kLeaveSeconds))
            .Join(Tweens::AnchoredMove(*_bottleImage, kBottleAway, kLeaveSeconds));
    }

    Node* _letterObject = nullptr;
    Node* _bottleImage = nullptr;
};

}  // namespace

std::unique_ptr<DiaryCustomAnimationBaseItem> DiaryCustomAnimationBaseItem::Create(
    const std::string& id, const DiaryCustomAnimationData& data) {
    if (id == "1") return std::make_unique<DayOneCustomAnimation>(data);
    if (id == "6") return std::make_unique<DaySixCustomAnimation>(data);
    if (id == "12") return std::make_unique<DayTwelveCustomAnimation>(data);
    return nullptr;
}

}  // namespace Tidewater
