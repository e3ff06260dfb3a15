/*
 * Builds and plays the presentation of a reward, from the gift's flight to the middle of the
 * screen to its fading out. Init must come first, as it supplies the sounds, the sprites and the
 * pool of units. GetCommand then returns the whole sequence: its first step, SetUp, prepares the
 * banner or caption and the row of units, and its last, PutAway, hides the object and empties the
 * row. Animator events drive the gift's figure and its opening sound apart from that sequence.
 */
#include "tasks/task_reward_animation_item.h"

#include "core/commands/flow.h"
#include "core/object_pool.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/random.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr Vec2 kGiftPosition{0, -172.5f};
constexpr float kArriveSeconds = 1;
constexpr float kStaySeconds = 2.5f;
constexpr double kDoubleTapSeconds = 0.4;
constexpr float kSkippedShare = 0.01f;
constexpr float kElementSpacing = 200;

// In UTF-8 each byte of a character after its first has the top bits 10: 0xA9 & 0xC0 is 0x80,
// while the letter A, 0x41, gives 0x40.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace

class TaskRewardGiftElementsFactory final : public ObjectPool<TaskRewardGiftElementItem> {};

REGISTER_COMPONENT(TaskRewardGiftElementItem);
REGISTER_COMPONENT(TaskRewardGiftElementsFactory);
REGISTER_COMPONENT(TaskGiftAnimationControllerUtil);
REGISTER_COMPONENT(TaskRewardAnimationItem);

void TaskRewardGiftElementItem::Init(Tidewater::UnitType unitType, int unitLevel, Sprite sprite) {
    UnitType = unitType;
    UnitLevel = unitLevel;
    Require<Image>("Icon").SetSprite(std::move(sprite));
    SetActive(true);
}

void TaskGiftAnimationControllerUtil::Awake() {
    _skeletonGraphic = &Require<Figure>("Figure");
    Require<Animator>().OnEvent().Subscribe(Bind(&TaskGiftAnimationControllerUtil::OnAnimatorEvent));
}

void TaskGiftAnimationControllerUtil::Init(ISoundManager* soundManager, TaskTabType taskTabType) {
    _soundManager = soundManager;
    const std::string skin = taskTabType == TaskTabType::ToDoTask ? "Skin_Gift1" : "Skin_Gift2";
    _skeletonGraphic->Stop();
    // A figure that lacks the skin is not asked for it by name.
    _skeletonGraphic->SetSkin(_skeletonGraphic->HasSkin(skin) ? skin : "");
}

// Names must match exactly; an event with any other name does nothing.
void TaskGiftAnimationControllerUtil::OnAnimatorEvent(const std::string& name) {
    if (name == "SetIdleAnimation") SetIdleAnimation();
    if (name == "SetIdleAnimationWithLoop") SetIdleAnimationWithLoop();
    if (name == "SetExplosionAnimation") SetExplosionAnimation();
    if (name == "SetExplosionAnimationWithLoop") SetExplosionAnimationWithLoop();
}

void TaskGiftAnimationControllerUtil::SetIdleAnimation() {
    _skeletonGraphic->Play("Idle");
}

void TaskGiftAnimationControllerUtil::SetIdleAnimationWithLoop() {
    _skeletonGraphic->Play("Idle", true);
}

void TaskGiftAnimationControllerUtil::SetExplosionAnimation() {
    _skeletonGraphic->Play("Explosion");
    // The manager is null until Init, and the figure then opens silently. The looping variant
    // plays no sound.
    if (_soundManager) _soundManager->PlaySfx(SfxText::GiftOpen);
}

void TaskGiftAnimationControllerUtil::SetExplosionAnimationWithLoop() {
    _skeletonGraphic->Play("Explosion", true);
}

void TaskRewardAnimationItem::Init(ISoundManager& soundManager, Fn<Sprite(UnitType, int)> getSprite) {
    _soundManager = &soundManager;
    _getSprite = std::move(getSprite);
    Require<TaskRewardGiftElementsFactory>("Elements").Init();
}

CommandPtr TaskRewardAnimationItem::GetCommand(TaskTabType taskTabType, bool isDayEnd, Node& targetGift,
                                               const CoinsAndElementsRewardData& reward,
                                               RewardAnimationFactory getRewardAnimation) {
    _skipPressedDateTime = Clock::Now();
    // Otherwise a skip of the previous gift would also shorten this one.
    _isSkipped = false;
    Require<Button>("SkipButton").SetOnClick(Bind(&TaskRewardAnimationItem::OnSkipPressed));
    Node& gift = GiftTransform();
    gift.Require<TaskGiftAnimationControllerUtil>().Init(_soundManager, taskTabType);

    // Only the steps after the reward animation heed a skip: the arrival and the stay have fixed
    // lengths. The fade is wrapped in Lazy so that its length is chosen when it is reached, 0.3 s
    // or 0.003 s after a skip, and not while the sequence is being built.
    return Consecutive({
        Action(Bind([this, taskTabType, isDayEnd, target = Ref(targetGift), reward] {
            SetUp(taskTabType, isDayEnd, target, reward);
        })),
        Parallel({
            Tween(Tweens::AnchoredMove(gift, kGiftPosition, kArriveSeconds).SetEase(Ease::InOutSine)),
            Tween(Tweens::Scale(gift, 1.f, kArriveSeconds).SetEase(Ease::InOutSine)),
            Tween(Tweens::Fade(Require<CanvasGroup>(), 1, kArriveSeconds)),
        }),
        Delay(kStaySeconds),
        getRewardAnimation(_dayEndGiftElementItems),
        isDayEnd ? GetBannerHideCommand() : nullptr,
        Lazy(Bind([this] { return Tween(Tweens::Fade(Require<CanvasGroup>(), 0, CheckAndGetDuration(0.3f))); })),
        Action(Bind(&TaskRewardAnimationItem::PutAway)),
    });
}

void TaskRewardAnimationItem::OnSkipPressed() {
    // The exchange stores this tap and returns the one before, so neighbouring taps are compared:
    // after taps at 5.0, 5.6 and 5.9 s, the gap of 0.6 s does nothing and that of 0.3 s skips.
    const TimeSpan elapsed = Clock::Now() - std::exchange(_skipPressedDateTime, Clock::Now());
    if (elapsed.TotalSeconds() <= kDoubleTapSeconds) _isSkipped = true;
}

void TaskRewardAnimationItem::SetUp(TaskTabType taskTabType, bool isDayEnd, const Ref<Node>& targetGift,
                                    const CoinsAndElementsRewardData& reward) {
    // Transparent before it becomes active, so that nothing shows until the fade-in.
    Require<CanvasGroup>().SetAlpha(0);
    SetActive(true);
    // This runs when the command does, after GetCommand has returned, so the target is tested
    // first; without one the gift starts from where it stands.
    if (targetGift) SetScreenPosition(GiftTransform(), ScreenPosition(*targetGift));
    GiftTransform().SetLocalScale(0.5f);
    Require("DayCompleted").SetActive(isDayEnd);
    if (isDayEnd) WriteBanner();
    // Any other gift is named too, so that the player knows what it is for: the day's half-way gift, or that of the
    // daily tasks.
    Require("Caption").SetActive(!isDayEnd);
    Require<Label>("Caption/Text")
        .SetKey(taskTabType == TaskTabType::DailyTask ? "TaskReward/DailyTasksGift" : "TaskReward/HalfwayGift");
    LayOutElements(reward);
}

// A node for each letter, so that each can leave by itself.
void TaskRewardAnimationItem::WriteBanner() {
    Node& letters = Require("Letters");
    letters.DestroyChildren();
    // The pointers go with the letters just destroyed.
    _lettersAnimators.clear();
    const std::string text = Translate("TaskReward/DayCompleted");
    for (auto start = text.begin(); start != text.end();) {
        // Takes the first byte and its continuation bytes together, so "é", 0xC3 0xA9, becomes one
        // letter and is not cut in half.
        const auto end = std::find_if_not(start + 1, text.end(), IsContinuationByte);
        auto& letter = Instantiate<Animator>("Tasks/BannerLetter", &letters);
        letter.Require<Label>().SetText(std::string(start, end));
        _lettersAnimators.push_back(&letter);
        start = end;
    }
}

// Money flies from the gift itself. The rest stand in a row, and keep their places as the others leave.
void TaskRewardAnimationItem::LayOutElements(const CoinsAndElementsRewardData& reward) {
    auto& factory = Require<TaskRewardGiftElementsFactory>("Elements");
    for (const ElementItemCountingServerData& element : reward.RewardData.ElementItems) {
        if (element.UnitType == UnitType::BronzeCoins || element.UnitType == UnitType::Diamonds) continue;
        TaskRewardGiftElementItem& item = factory.Get();
        item.Init(element.UnitType, element.UnitLevel(), _getSprite(element.UnitType, element.UnitLevel()));
        _dayEndGiftElementItems.push_back(&item);
    }
    // Centres the row on zero: three units stand at -200, 0 and 200, and a single one at 0. The
    // size becomes a float before 1 is taken from it, so an empty row cannot wrap around.
    float x = -kElementSpacing * (static_cast<float>(_dayEndGiftElementItems.size()) - 1) / 2;
    for (TaskRewardGiftElementItem* item : _dayEndGiftElementItems) {
        item->GetNode().SetParent(&factory.GetNode());
        item->GetNode().SetAnchoredPosition({std::exchange(x, x + kElementSpacing), 0});
    }
}

// The wait comes in pieces, so that a skip in the middle shortens the rest.
CommandPtr TaskRewardAnimationItem::GetBannerHideCommand() {
    // Each letter hides in a flow of its own after a random delay, so this step ends at once and
    // the waits added below hold the sequence meanwhile.
    const ConsecutivePtr hide = Consecutive({Action(Bind([this] {
        for (Animator* letter : _lettersAnimators) {
            StartFlow(Delayed(Action(letter->Bind([letter] { letter->SetTrigger("Hide"); })),
                              CheckAndGetDuration(Random::Range(0.1f, 0.5f))));
        }
    }))});
    // The pieces add up to 1.55 s, longer than the greatest letter delay of 0.5 s. Lazy reads the
    // skip as each piece starts: a skip during the second piece lets that one finish and cuts the
    // remaining 1.05 s to 0.0105 s.
    for (const float seconds : {0.25f, 0.25f, 0.25f, 0.25f, 0.55f}) {
        hide->AddCommand(Lazy(Bind([this, seconds] { return Delay(CheckAndGetDuration(seconds)); })));
    }
    return hide;
}

void TaskRewardAnimationItem::PutAway() {
    SetActive(false);
    Require<TaskRewardGiftElementsFactory>("Elements").ReturnAllObjects();
    // LayOutElements only appends, so units left here would be placed again in the next row
    // although the pool has them back.
    _dayEndGiftElementItems.clear();
}

float TaskRewardAnimationItem::CheckAndGetDuration(float seconds) const {
    return _isSkipped ? seconds * kSkippedShare : seconds;
}

}  // namespace Tidewater
