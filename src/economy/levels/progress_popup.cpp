/*
 * Shows the main board's level, its XP bar and the rewards of the level, and turns a full bar into
 * a level-up, by the button or by itself in the automatic mode. Refreshes go through SetPopupVew:
 * texts first, then the flight of the old rewards if animated, then the new rewards, and last the
 * button and the bar. A level-up runs the manager's command beside such a refresh. Until
 * SetRewards replaces them, the slots still hold the rewards of the level left, and the flight
 * depends on that.
 */
#include "economy/levels/progress_popup.h"

#include <algorithm>
#include <cmath>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/views/reward_count.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/levels/popup_reward_item.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "ui/buttons/the_button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kAfterFlightSeconds = 0.6f;
constexpr float kSlotShrinkSeconds = 0.3f;
// The delay between the starts of neighbouring rewards: the third begins to grow after 1 second.
constexpr float kRewardPopInterval = 0.5f;
constexpr float kAutoCloseSeconds = 2;

}  // namespace

REGISTER_POPUP(ProgressPopup,
               [](PopupSample& game) { return game.Get<CustomProgressManager>().GetProgressPopupData(false); });
// At the moment of levelling up: the bar full, the level's rewards waiting and its button lit. The bar goes back to
// where it stood once the popup has closed.
REGISTER_POPUP_STATE(ProgressPopup, Full, [](PopupSample& game) {
    auto& progress = game.Get<CustomProgressManager>();
    auto& record = dynamic_cast<ProgressDataManager&>(progress.GetDataManager());
    std::vector<double> before;
    for (ProgressItemData& line : record.LocalData().ProgressItemsData) {
        before.push_back(line.Current());
        // Written straight into the line, because IncrementProgress would also change the archive
        // and the session amount, and save.
        line.CurrentLocal = line.Max();
    }
    game.AfterClose([&record, before] {
        auto& lines = record.LocalData().ProgressItemsData;
        for (size_t i = 0; i < lines.size() && i < before.size(); ++i) lines[i].CurrentLocal = before[i];
    });
    return progress.GetProgressPopupData(false);
});

void ProgressPopup::Load(const Json& properties) {
    ReadProperty(properties, "forceIncreaseProgressMultiplier", _forceIncreaseProgressMultiplier);
}

void ProgressPopup::Awake() {
    _rewardItems = {"Economy/PopupRewardItem", Require("Rewards")};
}

void ProgressPopup::StartUp() {
    // Starts the count anew, so that a sequence stopped midway in an earlier run cannot leave the
    // blocker up.
    _blockCount = 0;
    Require("Confetti").SetActive(false);
    // Both conditions are needed. When a surplus fills the next level at once, CanLevelUp is true
    // again while the old rewards are still flying, and only the disabled button then keeps a
    // second press from starting another level-up.
    Require<TheButton>("LevelUpButton").Init(TheButton::State::Disabled, Data().Services.sound, Bind([this] {
                                                 if (CanLevelUp() &&
                                                     Require<TheButton>("LevelUpButton").CurrentState() !=
                                                         TheButton::State::Disabled)
                                                     StartFlow(OnLevelUpPressed());
                                             }));
    Require<Button>("DevIncreaseProgressButton").SetOnClick(Bind([this] {
        if (!Data().Services.remoteConfig.IsQaModeActive()) return;
        // The experience is added while this command is built, so the refresh built after it
        // already sees the new amount. With a maximum of 200 and a multiplier of 0.5 it adds 100.
        StartFlow(Data().Progress.ForceFillProgress(Data().Progress.GetDataManager().Data().Max() *
                                                    _forceIncreaseProgressMultiplier));
        StartFlow(SetPopupVew(false));
    }));

    if (!Data().IsAutoLevelUpActive || !CanLevelUp()) {
        StartFlow(SetPopupVew(false));
        return;
    }
    // Levelling waits until the popup is open. The wait also ends if the popup stops running,
    // which is why TryAutoLevelUp asks IsOpen again. It is lazy so that it looks at the progress
    // after the wait, and the block around it all lasts until the automatic close.
    StartFlow(Blocked({SetPopupVew(false), WaitWhile(Bind([this] { return IsRunning() && !IsOpen(); }), 0.1f),
                       Lazy(Bind(&ProgressPopup::TryAutoLevelUp))}));
}

void ProgressPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    TryStartTutorial();
}

// SetPopupVew hides the button while a level-up is waiting, and the answer here follows it.
bool ProgressPopup::IsCloseButtonActive() const {
    return Popup::IsCloseButtonActive() && Require("CloseButton").IsActiveSelf();
}

// At the top the lines can still fill, but there is no level to rise to.
bool ProgressPopup::CanLevelUp() const {
    const IProgressDataManager& progress = Data().Progress.GetDataManager();
    return progress.Data().IsFull() && !progress.IsMaxLevel();
}

// The top level has no row of its own, so the last one stands in: with a MaxLevel of 50, level 50
// shows the XP of level 49.
double ProgressPopup::GetMaxProgress() const {
    const UserProgressServerData& levels = Data().Services.levels;
    return levels.GetXpByLevel(
        std::min(Data().Progress.GetDataManager().Data().Level().Value(), levels.MaxLevel() - 1));
}

// Counted, since the automatic mode blocks around refreshes that block too.
CommandPtr ProgressPopup::Blocked(const std::vector<CommandPtr>& steps) {
    // In the automatic mode the count goes from 1 to 2 for a refresh and back to 1, and the
    // blocker stays until the outer sequence brings it to 0.
    const auto change = [this](int step) {
        return Action(Bind([this, step] { SetUIBlockerVisibility((_blockCount += step) > 0); }));
    };
    return Consecutive({change(1), Consecutive(steps), change(-1)});
}

// The bar's target and the close button are settled when this is called, not when the command
// runs. A caller that changes the level or the experience must do so first, or call this lazily.
CommandPtr ProgressPopup::SetPopupVew(bool isWithAnimation) {
    const auto progressValue = static_cast<float>(Data().Progress.GetDataManager().Data().Current() / GetMaxProgress());
    Require("CloseButton").SetActive(!CanLevelUp());
    return Consecutive({
        Blocked({
            // The number changes with the HUD's at the moment of the level-up; the bar that goes with it is the new
            // level's, empty until its rewards have flown and it fills.
            Action(Bind([this, isWithAnimation] { SetTexts(isWithAnimation ? 0 : 1); })),
            isWithAnimation ? Lazy(Bind(&ProgressPopup::GetRewardsFlightCommand)) : nullptr,
            Action(Bind(&ProgressPopup::SetRewards)),
        }),
        Lazy(Bind([this, isWithAnimation, progressValue] {
            // Stands after the blocked part, so that outside the automatic mode the growing
            // rewards and the filling bar do not hold up input.
            SetStateForLevelUpButton(CanLevelUp());
            if (isWithAnimation) return GetLevelUpAnimationCommand(progressValue);
            // An earlier flight may have shrunk these slots to 0, and Init does not restore the
            // scale.
            for (size_t i = 0; i < _currentRewards.size(); ++i) _rewardItems.At(i).GetNode().SetLocalScale(1);
            Require<Image>("Bar/Fill").SetFillAmount(progressValue);
            return Action();
        })),
    });
}

void ProgressPopup::SetTexts(float filled) {
    SetText("LevelText", ToString(Data().Progress.VisualManager().Level().Value() + 1));
    SetProgressText(filled);
    // An animated refresh starts from an empty bar, which GetLevelUpAnimationCommand fills later.
    if (filled < 1) Require<Image>("Bar/Fill").SetFillAmount(0);
    Require("RewardStar").SetLocalScale(1);
}

// The share of the level's XP that the bar has filled so far: the text counts up with the bar, to the nearest whole
// number, so that a bar nearly at 1 of 18 does not read "0 / 18"; at rest it is the XP cut to a whole number.
void ProgressPopup::SetProgressText(float filled) {
    const double current = Data().Progress.GetDataManager().Data().Current();
    // The cap matters for fractions: with 7.6 XP and 0.99 of the bar filled, 7.52 would round to
    // 8, but the text stays at 7. From 0.999 on the bar counts as filled, since the division that
    // gives `filled` may end just short of 1.
    const double whole = std::floor(current);
    SetText("Bar",
            Format("{0} / {1}",
                   static_cast<int64_t>(filled >= 0.999f ? whole : std::min(whole, std::round(current * filled))),
                   static_cast<int64_t>(GetMaxProgress())));
}

void ProgressPopup::SetRewards() {
    const IProgressDataManager& progress = Data().Progress.GetDataManager();
    const bool isTop = progress.IsMaxLevel();
    Require("RewardsTitle").SetActive(!isTop);
    Require("TopLevel").SetActive(isTop);
    // All slots are hidden first, as the new level may have fewer rewards than the last. From here
    // on, slot i belongs to _currentRewards[i], and the flight and the growing animation both rely
    // on that.
    _rewardItems.HideAll();
    _currentRewards.clear();
    if (!isTop)
        _currentRewards = Data().Services.levels.GetRewardForLevel(progress.Data().Level().Value()).ElementItems;
    for (size_t i = 0; i < _currentRewards.size(); ++i) {
        PopupRewardItem& item = _rewardItems.At(i);
        item.Init(Data().Services.elementViews, _currentRewards[i]);
        // Must follow Init, which writes a count of 1 into the same corner.
        ShowRewardCount(item.Require("Icon"), _currentRewards[i].UnitType, _currentRewards[i].UnitLevel(),
                        _currentRewards[i].UnitCount);
    }
}

CommandPtr ProgressPopup::GetRewardsFlightCommand() {
    // Keeps the button off for the whole flight, until SetPopupVew sets it again from the new
    // progress.
    SetStateForLevelUpButton(false);
    // Showing it anew is what makes it burst.
    for (const bool isShown : {false, true}) Require("Confetti").SetActive(isShown);

    // A slot whose reward has flown off shrinks away with its name, so that no empty slot stands under the name of
    // a reward that is no longer there.
    std::vector<CommandPtr> flights;
    for (size_t i = 0; i < _currentRewards.size(); ++i) {
        PopupRewardItem& item = _rewardItems.At(i);
        // Hides the slot's own picture, so that the reward is not seen both in the slot and in
        // flight.
        item.SetImageVisibility(false);
        flights.push_back(Data().Services.rewardFactory.GetAnimationCommand(_currentRewards[i], item.Require("Icon"), 0,
                                                                            kFlightSeconds));
        // Runs beside the flight and ends before it, after 0.3 of its 0.8 seconds.
        flights.push_back(Tween(Tweens::Scale(item.GetNode(), 0, kSlotShrinkSeconds).SetEase(Ease::OutQuad)));
    }
    return Consecutive({Parallel(flights), Delay(kAfterFlightSeconds)});
}

CommandPtr ProgressPopup::GetLevelUpAnimationCommand(float progressValue) {
    std::vector<CommandPtr> steps;
    for (size_t i = 0; i < _currentRewards.size(); ++i) {
        Node& item = _rewardItems.At(i).GetNode();
        // Set while the command is built, so that a later reward does not stand at full size until
        // its turn comes.
        item.SetLocalScale(0);
        steps.push_back(Delayed(Tween(Tweens::Scale(item, 1, 1).SetEase(Ease::OutBack)),
                                static_cast<float>(i) * kRewardPopInterval));
    }
    Node& star = Require("RewardStar");
    Image& fill = Require<Image>("Bar/Fill");
    // The star swells and settles for 0.8 seconds before the bar starts, so the bar is filled 1.6
    // seconds in.
    steps.push_back(Tween(Sequence(*this)
                              .Append(Tweens::Scale(star, 1.2f, 0.4f).SetEase(Ease::OutBack))
                              .Append(Tweens::Scale(star, 1, 0.4f))
                              .Append(Tweens::Property(
                                  fill, [&fill] { return fill.FillAmount(); },
                                  [this, &fill, progressValue](float amount) {
                                      fill.SetFillAmount(amount);
                                      // Turns the height of the bar into the share of its target:
                                      // at 0.1 on the way to 0.25, 0.4 of the XP is shown. A
                                      // target of 0 cannot be divided by, and counts as reached.
                                      SetProgressText(progressValue > 0 ? amount / progressValue : 1);
                                  },
                                  progressValue, 0.8f))));
    return Parallel(steps);
}

void ProgressPopup::SetStateForLevelUpButton(bool isEnabled) {
    Require<TheButton>("LevelUpButton").SetState(isEnabled ? TheButton::State::Default : TheButton::State::Disabled);
    Require("LevelUpAnimation").SetActive(isEnabled);
}

// The refresh is lazy, so it is built when it runs, after the level-up has been started, and not
// from the progress at the moment of the press.
CommandPtr ProgressPopup::OnLevelUpPressed() {
    return Parallel({
        Data().Progress.LevelUp(),
        Data().Services.sound.GetPlayCommand(SfxText::LevelUp),
        Lazy(Bind([this] { return SetPopupVew(true); })),
    });
}

// Comes back to itself after each level-up, so a surplus that fills several levels is worked off
// one by one. It ends when the bar is no longer full, the top is reached or the popup is not open;
// in the first two cases the popup closes after 2 seconds.
CommandPtr ProgressPopup::TryAutoLevelUp() {
    if (!IsOpen()) return Action();
    if (CanLevelUp()) return Consecutive({OnLevelUpPressed(), OneFrame(), Lazy(Bind(&ProgressPopup::TryAutoLevelUp))});
    return Consecutive({Delay(kAutoCloseSeconds), Action(Bind(&Popup::Close))});
}

void ProgressPopup::TryStartTutorial() {
    constexpr auto kStep = KeystoneTutorialStepName::LevelUp;
    auto* tutorial = &Data().Services.tutorial;
    const auto& controller = Data().Services.tutorialStepController.Value();
    // The automatic mode presses nothing, so a lesson about the button would have no place there.
    // The controller may also be unset.
    if (!controller || !tutorial->CanStartStep(kStep) || Data().IsAutoLevelUpActive || !CanLevelUp()) return;
    // The step is started before the tap is asked for and completed after it. The completing call
    // is bound to the tutorial manager and captures nothing of the popup.
    tutorial->StartStep(kStep);
    const auto& button = Require<TheButton>("LevelUpButton");
    StartFlow(Consecutive({
        controller->StartButtonTapTutorialStep({.Button = button.GetByType(button.CurrentState()),
                                                .YShiftRatio = 0,
                                                .Angle = 60,
                                                .StartFromCenter = true}),
        Action(tutorial->Bind([tutorial] { tutorial->CompleteStep(kStep); })),
    }));
}

}  // namespace Tidewater
