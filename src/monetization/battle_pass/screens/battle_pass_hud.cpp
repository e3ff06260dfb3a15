/*
 * Drives two views of the battle pass: a button, for the running season or the announced one, and
 * a panel with the season's progress. Init starts with Dispose, so a view can be set up again.
 * Callbacks are bound to _showing, which Dispose resets, to keep those of an earlier Init from
 * acting on the new one. After Init the timers, the progress and the notification flag drive the
 * display.
 */
#include "monetization/battle_pass/screens/battle_pass_hud.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "monetization/battle_pass/data/battle_pass_assets_data.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kBarSeconds = 0.5f;
// Position i serves season index i + 1.
constexpr const char* kAnimators[] = {"Season1", "Season2"};

// The badge counts the rewards that wait.
void ShowWaitingRewards(const Component& button, const IBattlePassDataManager& data) {
    const int count = data.HasNotification().Value() ? UnclaimedBattlePassRewards(data.Data()) : 0;
    button.Require("Badge").SetActive(count > 0);
    if (count > 0) button.Require<Label>("Badge/Label").SetText(std::to_string(count));
}

}  // namespace

REGISTER_COMPONENT(BattlePassButton);
REGISTER_COMPONENT(BattlePassProgressPanel);

void BattlePassButton::Init(ISoundManager& soundManager, IBattlePassManager& battlePassManager,
                            BattlePassButtonType type) {
    Dispose();
    _manager = &battlePassManager;
    _type = type;
    const Object& showing = _showing.emplace();
    Require("StartingSoon").SetActive(type == BattlePassButtonType::Announce);
    const auto& notification = battlePassManager.DataManager().HasNotification();
    const Callback showDot = showing.Bind([this] { ShowWaitingRewards(*this, _manager->DataManager()); });
    showDot();
    notification.Subscribe(showDot);
    Require<Button>("InnerButton").SetOnClick(showing.Bind([this, &soundManager] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        if (_type == BattlePassButtonType::Main) {
            _manager->ProgressManager().ShowBattlePassRewardsPopup();
        } else {
            _manager->AnnouncementManager().ShowBattlePassAnnouncePopup();
        }
    }));
    // The announcement timer is there in any case; the season's can be null.
    TimerHandlerUtil* timer = type == BattlePassButtonType::Announce ? &battlePassManager.AnnouncementManager().Timer()
                                                                     : battlePassManager.ActivationManager().Timer();
    // Hidden before subscribing, as CheckTimer is what shows the button; hiding it afterwards
    // could undo a first call. Without a timer it stays hidden.
    SetActive(false);
    if (timer) timer->Subscribe(showing.Bind([this](TimeSpan remaining) { CheckTimer(remaining); }));
}

void BattlePassButton::CheckTimer(TimeSpan remaining) {
    Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(remaining));
    // At zero the button goes. The announcing button also needs an active announcement, so it can
    // go while time remains.
    const bool isShown = remaining > TimeSpan() &&
                         (_type == BattlePassButtonType::Main || _manager->ActivationManager().IsAnnouncementActive());
    SetActive(isShown);
    if (!isShown || _isIconMade) return;
    // Set before the assets are known, so a season without an icon is not looked up again on each
    // tick. Dispose clears it.
    _isIconMade = true;
    const auto* assets = _manager->GetTargetAssetsData(_type == BattlePassButtonType::Announce);
    if (assets && !assets->BattlePassIconSceneObject.empty()) {
        _icon = &Instantiate(assets->BattlePassIconSceneObject, &Require("IconParent"));
        _icon->SetAsFirstSibling();
    }
}

void BattlePassButton::Dispose() {
    _showing.reset();
    if (_icon) _icon->Destroy();
    _icon = nullptr;
    _isIconMade = false;
}

void BattlePassProgressPanel::Init(IBattlePassManager& battlePassManager) {
    Dispose();
    _manager = &battlePassManager;
    const Object& showing = _showing.emplace();
    const auto* assets = battlePassManager.GetTargetAssetsData(false);
    // Without assets the first season's node is used.
    const int index = assets ? assets->Index : 1;
    Animator* animator = nullptr;
    for (int i = 0; i < std::ssize(kAnimators); ++i) {
        Node& node = Require(kAnimators[i]);
        // Index 2 turns Season2 on and Season1 off. An index above 2 turns both off and leaves no
        // animator, so the triggers below are skipped.
        node.SetActive(i == index - 1);
        if (i == index - 1) animator = node.GetComponent<Animator>();
    }
    if (animator && animator->HasTrigger("Idle")) animator->SetTrigger("Idle");
    if (TimerHandlerUtil* timer = battlePassManager.ActivationManager().Timer()) {
        timer->Subscribe(showing.Bind(
            [this](TimeSpan remaining) { Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(remaining)); }));
    }
    const auto& progress = battlePassManager.Data().ProgressData;
    const Callback refresh = showing.Bind([this] { CheckBar(); });
    progress.CurrentLocal.Subscribe(refresh);
    battlePassManager.ProgressManager().IsCompleted().Subscribe(refresh);
    CheckBar();
    const Callback showDot = showing.Bind([this] { ShowWaitingRewards(*this, _manager->DataManager()); });
    showDot();
    battlePassManager.DataManager().HasNotification().Subscribe(showDot);
    Require<Button>("InnerButton").SetOnClick(showing.Bind([this] {
        _manager->ProgressManager().ShowBattlePassRewardsPopup();
    }));
    // Decided once per Init; the timer above writes only the label.
    SetActive(battlePassManager.ActivationManager().IsActive());
    if (!animator) return;
    const Ref<Node> season(animator->GetNode());
    progress.Level().Subscribe(showing.Bind([season] {
        // The trigger waits a frame, and the animator is looked up again then, as the one found in
        // Init may be gone. The delayed step is bound to the season's node.
        StartFlow(Consecutive({OneFrame(), Action(season->Bind([season] {
                                   auto* animator = season->GetComponent<Animator>();
                                   if (animator && animator->HasTrigger("Complete")) animator->SetTrigger("Complete");
                               }))}));
    }));
}

void BattlePassProgressPanel::CheckBar() {
    const auto& progress = _manager->Data().ProgressData;
    const bool isCompleted = _manager->ProgressManager().IsCompleted().Value();
    // A completed pass shows a full bar whatever the ratio.
    const float target = isCompleted ? 1.f : static_cast<float>(progress.Ratio());
    auto& fill = Require<Image>("Bar/Fill");
    // Two tweens on one fill would pull it in two directions, so the running one is stopped first.
    if (_barTween) _barTween->Kill();
    _barTween = TweenCommand::Create(Tweens::Fill(fill, target, kBarSeconds));
    _barTween->StartCommand();
    const int level = progress.Level().Value();
    // Level 0 shows the star, level 1 and up the number.
    Require("LevelText").SetActive(level > 0);
    Require<Label>("LevelText").SetText(Format("{0}", level));
    Require("Star").SetActive(level < 1);
}

void BattlePassProgressPanel::Dispose() {
    // The tween is not bound to _showing and has to be stopped by itself.
    if (_barTween) _barTween->Kill();
    _barTween = nullptr;
    _showing.reset();
}

}  // namespace Tidewater
