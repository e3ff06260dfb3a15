/*
 * Fills the season's reward ladder and keeps it in step with values that change while it is open.
 * StartUp prepares one row per level, scrolls to the row last reached, paints the rest of the
 * screen and subscribes to level, progress, purchase and completion. Those subscriptions lead back
 * to small methods that read Data() afresh, so each can be called again at any time. The callbacks
 * are bound to the object in _showing, which StartUp replaces and Dispose drops, while the rows
 * stay in _rows to be used again.
 */
#include "monetization/battle_pass/screens/battle_pass_rewards_popup.h"

#include "core/commands/flow.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/battle_pass/screens/battle_pass_popups.h"
#include "monetization/battle_pass/screens/battle_pass_progress_item.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_visibility_updater.h"

namespace Tidewater {
namespace {

constexpr const char* kRowTemplate = "Popups/BattlePass/ProgressItem";
constexpr float kScrollSeconds = 0.3f;
constexpr const char* kBackgroundClip = "animation";

}  // namespace

// Halfway through a season, before and after the paid track is bought, with the season's time left counting down.
BattlePassRewardsPopupData RewardsSample(PopupSample& game, bool isPurchased) {
    // Two days and five hours make 53 hours, or 190,800 seconds.
    constexpr double kSecondsLeft = (2 * 24 + 5) * 3600.0;
    BattlePassRewardsPopupData data =
        game.Get<BattlePassManager>().ProgressManager().GetRewardsPopupData(SampleSeason(game, isPurchased));
    // The end is worked out once and captured by value. Computed inside the lambda it would move
    // along with the clock, and the countdown would stand still at 53 hours.
    const DateTime end = Clock::Now().AddSeconds(kSecondsLeft);
    // The data takes a bare pointer, so the sample has to keep the shared timer alive for it.
    data.Timer = game.Keep(std::make_shared<TimerHandlerUtil>(game.Bind([end] { return end; }), Callback())).get();
    return data;
}

REGISTER_POPUP(BattlePassRewardsPopup, [](PopupSample& game) { return RewardsSample(game, false); });
REGISTER_POPUP_STATE(BattlePassRewardsPopup, Purchased, [](PopupSample& game) { return RewardsSample(game, true); });

// The order matters: rows must exist and be laid out before the scroll target is measured, and
// before SetCurrentRewardView looks through them for the next reward.
void BattlePassRewardsPopup::StartUp() {
    const auto& data = Data();
    const auto& progress = data.BattlePassData.ProgressData;
    // Any object left from an earlier showing is destroyed before the new one is made.
    const Object& showing = _showing.emplace();
    Node& container = Require("Rows/Content");
    // Levels count from zero, so 30 rewards give 29 here, and an empty table gives -1.
    const int highest = static_cast<int>(progress.Rewards.size()) - 1;
    size_t used = 0;
    for (const auto& row : progress.Rewards) {
        // A row from an earlier showing is taken over, and a new one is made only when those run
        // out.
        if (used == _rows.size()) _rows.emplace_back(Instantiate<BattlePassProgressItem>(kRowTemplate, &container));
        BattlePassProgressItem& item = *_rows[used++];
        item.Init({
            .sound = &data.SoundManager,
            .progress = &progress,
            .data = row.get(),
            .onClaimPressed = showing.Bind([this](BattlePassProgressRewardType type, int level) {
                // The claim's handler answers with a flag, and the screen stays open unless that
                // flag is true.
                Data().OnClaimPressed(type, level, Bind([this](bool isClosing) {
                                          if (isClosing) Close();
                                      }));
            }),
            .skipLevelPressed = data.OnSkipLevelPressed,
            .highestLevel = highest,
            .isPurchased = &data.IsPurchased,
            .getBattlePassRewardData = data.GetBattlePassRewardData,
            .elementInfo = &data.ElementInfoManager,
            .alternativeDecorInfo = &data.AlternativeDecorInfoManager,
            .assets = data.BattlePassAssetsData,
            .factory = data.CollectableItemAnimationFactory,
            .showDecorPreview = showing.Bind([this](const std::string& id, int index) {
                *Data().SelectedPreviewID = id;
                *Data().SelectedVariationIndex = index;
                // The chosen decor and its variation are written through the data's pointers
                // first, so both are in place when closing begins.
                Close();
            }),
            .close = showing.Bind([this] { Close(); }),
            .openActivateBattlePassPopup = data.OpenActivateBattlePassPopup,
            .getLevelSkipCost = data.GetLevelSkipCost,
        });
        // Each higher level goes in front of the ones before it: rows made as 0, 1, 2 end up as
        // children 2, 1, 0. This also puts reused rows back in order.
        item.GetNode().SetAsFirstSibling();
    }
    // When this ladder is shorter than an earlier one, the surplus rows are hidden and kept;
    // SetCurrentRewardView passes over them.
    for (size_t i = used; i < _rows.size(); ++i)
        if (_rows[i]) _rows[i]->SetActive(false);

    // The row last reached stands in the middle of the view, and at each end beyond which levels lie a part of a row
    // shows, cut under the list's fade; measured once the window has taken this screen's height.
    RebuildLayout(GetNode());
    const float viewHeight = Require("Rows").Size().y;
    const float rowHeight = _rows.empty() || !_rows.front() ? 0 : _rows.front()->GetNode().Size().y;
    // The highest level is on top, so the distance down the list counts the levels above: with 29
    // the highest and level 9 reached, 20 rows.
    const float rowsAbove = static_cast<float>(highest - progress.Level().Value());
    // With rows 200 high in a view of 1000 and 20 rows above, this gives 4000 - 500 + 100 = 3600,
    // and the row's centre at 4100 falls in the view's middle. One row above would give -200,
    // which is held at 0, the top of the list.
    const float middle = std::max(0.f, rowHeight * rowsAbove - viewHeight / 2 + rowHeight / 2);
    const float target =
        Require<ScrollView>("Rows").PositionShowingBothWays({container.AnchoredPosition().x, middle}).y;
    StartFlow(Tween(Tweens::AnchoredMoveY(container, target, kScrollSeconds)));

    if (data.Timer) data.Timer->Subscribe(showing.Bind([this](TimeSpan remaining) { CheckTimer(remaining); }));
    Require("TimerFrame").SetActive(data.Timer != nullptr);
    // Painted once directly, then again whenever the level or the local progress changes.
    CheckProgressView();
    progress.Level().Subscribe(showing.Bind([this] { CheckProgressView(); }));
    progress.CurrentLocal.Subscribe(showing.Bind([this] { CheckProgressView(); }));
    BindButton("BackgroundInfoButton", data.OnBackgroundInfoPressed);
    BindButton("UnlockInfoButton", data.OnUnlockInfoPressed);
    BindButton("UnlockButton", data.OnUnlockPressed);
    CheckUnlockButtonState();
    data.IsPurchased.Subscribe(showing.Bind([this] { CheckUnlockButtonState(); }));
    auto& character = Require<Figure>("Character");
    // A reused screen may still be looping "Idle" from its last showing; the character holds
    // "Static" until the opening is complete.
    character.Stop();
    character.Play("Static", false);
    SetCurrentRewardView();
    BindButton("PlayButton", showing.Bind([this] {
        *Data().IsPlayButtonPressed = true;
        Close();
    }));
    SetCompletedState();
    data.IsCompleted.Subscribe(showing.Bind([this] { SetCompletedState(); }));
    // Prepared before the subscription below, which can set the animation playing.
    Require<BattlePassPurchaseAnimationItem>("PurchaseAnimation").Init();
    data.IsPurchased.Subscribe(showing.Bind([this] { PlayPurchaseAnimation(); }));
    // Before the first season there is no season's name.
    const std::string& id = data.BattlePassData.SettingsData.ID();
    SetText("Title",
            Translate(id.empty() ? "BattlePass/ActivationPopup_Title" : "BattlePass/BattlePassPopup_" + id + "_Title"));
    SetBackgroundView();
}

// The character's entrance waits until the popup has finished opening: "Start" plays once and
// "Idle" then loops.
void BattlePassRewardsPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    auto& character = Require<Figure>("Character");
    character.Play("Start", false);
    character.Queue("Idle", true);
}

void BattlePassRewardsPopup::CheckTimer(TimeSpan remaining) {
    SetText("TimerFrame/Label", TimerUtil::GetTimerText(remaining));
}

void BattlePassRewardsPopup::CheckProgressView() {
    const auto& progress = Data().BattlePassData.ProgressData;
    const int level = progress.Level().Value();
    // The level is zero-based and shown from one, but held at one below the maximum: with a
    // maximum of 30, level 5 reads 6 and level 29 reads 29.
    SetText("LevelText", Format("{0}", std::min(level + 1, Data().GetMaxLevel() - 1)));
    const bool isCompleted = Data().IsCompleted.Value();
    // A completed pass shows a full bar whatever the ratio says.
    Require<Image>("ProgressBar/Fill").SetFillAmount(isCompleted ? 1.f : static_cast<float>(progress.Ratio()));
    SetText("ProgressText", Format("{0}/{1}", progress.Current(), progress.Max()));
    SetCurrentRewardView();
}

void BattlePassRewardsPopup::CheckUnlockButtonState() {
    const bool isBought = Data().IsPurchased.Value();
    Require("UnlockContainer").SetActive(!isBought);
    Require("GreatContainer").SetActive(isBought);
}

void BattlePassRewardsPopup::SetCurrentRewardView() {
    const auto& progress = Data().BattlePassData.ProgressData;
    const int level = progress.Level().Value();
    // With 30 rows, level 28 still has a reward ahead; level 29 is the last, and the whole panel
    // is hidden.
    const bool hasNext = level < static_cast<int>(progress.Rewards.size()) - 1;
    Require("NextReward").SetActive(hasNext);
    if (!hasNext) return;
    // The rows are kept in the table's order, lowest level first (only their nodes stand highest on top), so the
    // next reward is the free one of the first row not yet reached.
    for (const auto& row : _rows) {
        if (!row || !row->GetNode().IsActiveSelf() || row->IsUnlocked()) continue;
        Image& image = Require<Image>("NextReward/Image");
        image.SetSprite(row->DefaultRewardImage());
        // The native size comes from the sprite, so it is taken after the sprite is set.
        image.SetNativeSize();
        return;
    }
}

void BattlePassRewardsPopup::SetCompletedState() {
    const bool isCompleted = Data().IsCompleted.Value();
    Require("CompletedText").SetActive(isCompleted);
    Require("ProgressText").SetActive(!isCompleted);
    // The bar's fill depends on completion too, so the progress is repainted along with the texts.
    CheckProgressView();
}

void BattlePassRewardsPopup::SetBackgroundView() {
    const auto* assets = Data().BattlePassAssetsData;
    // Without season assets the scene keeps the pictures it already has, and an empty picture name
    // below likewise leaves its image alone.
    if (!assets) return;
    // On a tablet the season's picture heads a column of its own, which a taller drawing of it fills.
    auto* grows = PopupContent().GetComponent<GrowsWithScreen>();
    if (const std::string& picture = assets->ProgressBackgroundImage; !picture.empty())
        Require<Image>("Background").SetSprite(grows ? grows->PictureFor(picture) : picture);
    if (!assets->ProgressIconImage.empty()) Require<Image>("ProgressIcon").SetSprite(assets->ProgressIconImage);
    // The season's own skeleton, from its set-up pose.
    auto& animation = Require<Figure>("BackgroundAnimation");
    // A season with no skeleton, or one that cannot be found, hides the figure, so that an earlier
    // season's skeleton does not remain on view.
    if (assets->ProgressBackgroundAnimation.empty() || !Figure::Exists(assets->ProgressBackgroundAnimation)) {
        animation.SetActive(false);
        return;
    }
    // Needed on reuse, since an earlier season may have switched the figure off.
    animation.SetActive(true);
    animation.SetFigure(assets->ProgressBackgroundAnimation);
    if (animation.HasClip(kBackgroundClip)) animation.Play(kBackgroundClip, true);
}

void BattlePassRewardsPopup::PlayPurchaseAnimation() {
    Require<BattlePassPurchaseAnimationItem>("PurchaseAnimation").PlayPurchaseAnimation();
}

// Rows are disposed but not removed from _rows, which lets the next StartUp initialise them again.
// Resetting _showing ends the object that this showing's callbacks were bound to.
void BattlePassRewardsPopup::Dispose() {
    for (const auto& row : _rows) {
        if (row) row->Dispose();
    }
    _showing.reset();
}

}  // namespace Tidewater
