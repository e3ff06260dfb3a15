/*
 * Drives a star through two separate effects: its scale, for whether its task is on show, and the
 * alpha of a canvas group, for whether something on the screen is in its way. Init has to come
 * before ChangeView, which reads the pack and the to-do data it stores. ChangeView returns a
 * command that switches the node on, grows or shrinks it, and switches it off after a shrink.
 */
#include "meta/decor/to_do_star_button.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/screen.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// Counted in LateUpdate calls: at 60 frames a second, 12 gives five checks a second.
constexpr int kClearanceCheckFrames = 12;
constexpr float kClearanceFadeSeconds = 0.2f;

}  // namespace

void PlayDecorButtonClickAnimation(Node& button) {
    StartFlow(
        Tween(Tweens::Scale(button, Vec2(0.91f, 0.78f), 0.15f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutBounce)));
}

void ToDoStarButton::Load(const Json& properties) {
    ReadProperty(properties, "icons", _starIconsData);
    ReadProperty(properties, "backgrounds", _starBackGroundsData);
}

void ToDoStarButton::Awake() {
    _starButton = &Require<Button>();
    _backgroundImage = &Require<Image>();
    _iconImage = &Require<Image>("Icon");
    _notificationIcon = &Require("NotificationIcon");
}

void ToDoStarButton::Init(ISoundManager& sound, DecorPackPtr pack, const ITodoListDataManager& todoListData,
                          Callback onPressed, const Sprite& taskIconSprite, bool isMainTask) {
    _sound = &sound;
    _pack = std::move(pack);
    _todoListData = &todoListData;
    _starButton->SetOnClick(Bind([this, onPressed] {
        PlayDecorButtonClickAnimation(GetNode());
        _sound->PlaySfx(SfxText::ToDoPressed);
        onPressed();
    }));

    // Read from the field, since the parameter has been moved from by now.
    const MetaSceneServerDataItemType type = _pack->MetaSceneDecorServerData.Type;
    // A DoIt task shows its own sprite; any other type needs an entry in the loaded icons, as at()
    // throws without one.
    SetLook(type == MetaSceneServerDataItemType::DoIt ? taskIconSprite : _starIconsData.at(type),
            isMainTask ? StarBackgroundTypes::Main : StarBackgroundTypes::Side);
    // Taken once, here: the appear sound is for a task that had not started at Init and is in
    // process by a later ChangeView.
    _isTaskNotStarted = todoListData.Data().IsTaskNotStarted(_pack->QuestID);
    _isAppear = false;
    GetNode().SetLocalScale(0);
}

void ToDoStarButton::KeepClearOf(const IHudVisibilityManager* hud) {
    _hud = hud;
    // A fade still in play would overwrite the full alpha set below.
    _clearanceFade.Kill();
    _isCovered = false;
    _framesToCheck = 0;
    if (!_clearance) _clearance = GetNode().GetComponent<CanvasGroup>();
    if (!_clearance) _clearance = &GetNode().AddComponent<CanvasGroup>();
    _clearance->SetAlpha(1);
}

// A few times a second, as the camera pans: a star half under a button, or half off the screen, reads as a fault.
void ToDoStarButton::LateUpdate() {
    // KeepClearOf sets the counter to 0, so the next call checks at once (-1 is not above 0);
    // after that eleven calls are skipped and the twelfth checks.
    if (!_hud || --_framesToCheck > 0) return;
    _framesToCheck = kClearanceCheckFrames;
    const Rect star = ScreenRect(GetNode());
    // With no area on the screen there is nothing to judge, and the last result stands.
    if (star.IsEmpty()) return;
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const bool isCovered = !screen.Contains(star.min) || !screen.Contains(star.max) || _hud->DrawsOver(star);
    if (isCovered == _isCovered) return;
    _isCovered = isCovered;
    _clearanceFade.Kill();
    _clearanceFade = Tweens::Fade(*_clearance, isCovered ? 0 : 1, kClearanceFadeSeconds);
}

void ToDoStarButton::SetLook(const Sprite& icon, StarBackgroundTypes background) {
    _iconImage->SetSprite(icon);
    _backgroundImage->SetSprite(_starBackGroundsData.at(background));
}

void ToDoStarButton::ChangeInteractableState(bool isInteractable) {
    _starButton->SetInteractable(isInteractable);
}

CommandPtr ToDoStarButton::ChangeView(bool isQuestInProcess, bool isTaskValidForClaim, float duration,
                                      bool isDisabledButton) {
    // Stored at the call, not when the command runs. The steps below read the fields, so a later
    // call also changes what an earlier command, still waiting or playing, goes on to do.
    _isQuestInProcess = isQuestInProcess;
    _isTaskValidForClaim = isTaskValidForClaim;
    return Consecutive(
        {
            Action(Bind([this, isDisabledButton] {
                SetActive(true);
                _notificationIcon->SetActive(_isTaskValidForClaim);
                _starButton->SetEnabled(!isDisabledButton);
                if (isDisabledButton)
                    SetLook(_starIconsData.at(MetaSceneServerDataItemType::Disabled), StarBackgroundTypes::Disabled);
                TryPlayAppearSound();
            })),
            Lazy(Bind([this, duration] {
                return _isQuestInProcess ? GetAppearCommand(duration) : GetDisappearCommand(duration <= 0);
            })),
            Action(Bind([this] {
                // The flag is read again after the tween: if a call during the shrink wants the
                // star shown, it is not switched off here.
                if (_isQuestInProcess) return;
                GetNode().SetLocalScale(0);
                SetActive(false);
            })),
        },
        1);
}

void ToDoStarButton::TryPlayAppearSound() {
    if (_isAppear || !_isTaskNotStarted || !_todoListData->Data().IsTaskOnProcess(_pack->QuestID)) return;
    _isAppear = true;
    _sound->PlaySfx(SfxText::TaskStarAppear);
}

CommandPtr ToDoStarButton::GetAppearCommand(float duration) {
    // A disappearance that is still playing would outlast this, and leave the star at nothing.
    _disappearance.Complete();
    // The shrink takes the icon to zero on its own node, so growing the star alone would bring
    // back an empty background.
    _iconImage->GetNode().SetLocalScale(1);
    return Tween(Tweens::Scale(GetNode(), 1, duration).SetEase(Ease::OutBack));
}

CommandPtr ToDoStarButton::GetDisappearCommand(bool isImmediate) {
    // Completing a shrink in play leaves the star at zero, so a second call made meanwhile has
    // nothing to animate and returns null.
    _disappearance.Complete();
    // One that has not been seen must not swell into sight on its way out.
    if (isImmediate || GetNode().LocalScale() == Vec2(0)) return nullptr;
    // Scales each step alike: the sequence lasts (0.27 + 0.2 + 0.33) * 0.75 = 0.6 s, whatever
    // duration ChangeView was given.
    constexpr float kPace = 0.75f;
    Node& icon = _iconImage->GetNode();
    _disappearance = Sequence(*this)
                         .AppendInterval(0.27f * kPace)
                         .Append(Tweens::Scale(GetNode(), 1.3f, 0.2f * kPace))
                         .Join(Tweens::Scale(icon, 1.22f, 0.2f * kPace))
                         .Append(Tweens::Scale(GetNode(), 0, 0.33f * kPace))
                         .Join(Tweens::Scale(icon, 0, 0.27f * kPace));
    return Tween(_disappearance);
}

REGISTER_COMPONENT(ToDoStarButton);

}  // namespace Tidewater
