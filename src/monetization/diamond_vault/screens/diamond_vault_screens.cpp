/*
 * Shows the vault as a HUD button and as a popup. The button follows the live values: it
 * subscribes to the vault's activity, amount and reset timer, and a click asks the manager for the
 * popup. The popup instead fills itself once in StartUp from the amount at that moment, and only
 * its countdown text moves afterwards. A successful purchase hands that same amount to GetRewards
 * together with the callback that closes the popup. Both classes tie their subscriptions to a
 * _showing object, so resetting it ends them together.
 */
#include "monetization/diamond_vault/screens/diamond_vault_screens.h"

#include <cmath>

#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/counters/currency_counter.h"
#include "monetization/diamond_vault/diamond_vault.h"
#include "monetization/purchases/pack_item.h"
#include "platform/animation/animator.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "story/characters/character_state_data_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr int kRaisedOrder = 3;
constexpr float kCounterSeconds = 0.8f;
constexpr int kTaskDiamonds = DiamondVaultDataManager::kTaskDiamonds;

// The trigger carries the state's name, such as "Mid" for 450 diamonds. A node without an
// animator, or an animator without that trigger, is left as it is.
void SetStateTrigger(Node& node, DiamondVaultState state) {
    auto* animator = node.GetComponent<Animator>();
    if (animator && animator->HasTrigger(EnumName(state))) animator->SetTrigger(EnumName(state));
}

std::string PlainAmount(const Currency& amount) {
    return amount.GetCoinsText(CoinTextureType::None);
}

// A vault of another amount, whose hints were seen at an earlier opening, for the samples; its timers are the game's.
class SampleVault final : public IDiamondVaultDataManager {
public:
    // The amount goes through a saved record, because the vault data has no constructor that takes
    // an amount.
    SampleVault(const IDiamondVaultDataManager& game, int amount)
        : _game(game), _data([amount] {
              DiamondVaultDataSaveFormat saved;
              saved.DiamondsAmount = std::to_string(amount);
              saved.IsTutorialSeen = true;
              return saved;
          }()) {}

    const DiamondVaultData& Data() const override { return _data; }
    // Empty, so that a sample cannot mark the hints as seen in the player's save.
    void SetHintsAsSeen() override {}
    TimerHandlerUtil& CooldownTimer() const override { return _game.CooldownTimer(); }
    TimerHandlerUtil& ResetTimer() const override { return _game.ResetTimer(); }

private:
    const IDiamondVaultDataManager& _game;
    DiamondVaultData _data;
};

// The popup data keeps only a reference to its data manager, so the sample vault is given to the
// game object to keep; a local one would be gone before the popup reads it.
DiamondVaultPopupData VaultSample(PopupSample& game, int amount) {
    DiamondVaultPopupData data = game.Get<DiamondVaultManager>().GetPopupData();
    return {
        .SoundManager = data.SoundManager,
        .PurchaseManager = data.PurchaseManager,
        .DataManager = *game.Keep(std::make_shared<SampleVault>(data.DataManager, amount)),
        .CharactersStateData = data.CharactersStateData,
        .ProductID = data.ProductID,
        .GetRewards = data.GetRewards,
    };
}

}  // namespace

REGISTER_COMPONENT(DiamondVaultIconButton);
// A new vault, with its hints, and then empty, half full and full.
REGISTER_POPUP(DiamondVaultPopup, [](PopupSample& game) { return game.Get<DiamondVaultManager>().GetPopupData(); });
REGISTER_POPUP_STATE(DiamondVaultPopup, Empty, [](PopupSample& game) { return VaultSample(game, 0); });
REGISTER_POPUP_STATE(DiamondVaultPopup, Mid, [](PopupSample& game) { return VaultSample(game, 450); });
REGISTER_POPUP_STATE(DiamondVaultPopup, Full, [](PopupSample& game) { return VaultSample(game, 600); });

void DiamondVaultIconButton::Init(ISoundManager& soundManager, IDiamondVaultManager& manager) {
    // Lets Init be called again: the earlier subscriptions are dropped first, or each tick and
    // click would be handled twice.
    Dispose();
    _manager = &manager;
    // The place GetShowCommand slides back to. Init must therefore run while the button stands at
    // its resting position, not slid out.
    _defaultX = GetNode().AnchoredPosition().x;
    const Object& showing = _showing.emplace();
    manager.IsActive().Subscribe(showing.Bind([this] {
        SetActive(_manager->IsActive().Value());
        Refresh();
    }));
    Require<CurrencyCounter>("Amount/Label")
        .Init(manager.DataManager().Data().DiamondsAmount(),
              showing.Bind([](const Currency& amount) { return PlainAmount(amount); }), 30, kCounterSeconds);
    SetActive(manager.IsActive().Value());
    // soundManager is captured by reference and must live as long as the button's subscriptions.
    Require<Button>("InnerButton").SetOnClick(showing.Bind([this, &soundManager] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        _manager->TryShowPopup();
    }));
    manager.DataManager().Data().DiamondsAmount().Subscribe(showing.Bind([this] { Refresh(); }));
    manager.DataManager().ResetTimer().Subscribe(showing.Bind([this](TimeSpan remaining) { OnResetTick(remaining); }));
    Refresh();
}

// The node can be enabled before Init, when there is no manager yet to read from.
void DiamondVaultIconButton::OnEnable() {
    if (_manager) Refresh();
}

void DiamondVaultIconButton::Refresh() {
    if (!_manager) return;
    const auto& data = _manager->DataManager().Data();
    Require("TimerFrame").SetActive(data.IsFull());
    // The state is read again inside the action, one frame later, so the trigger matches the
    // amount at that time and not the one at the call.
    StartFlow(Consecutive({OneFrame(), Action(Bind([this] {
                               if (_manager) SetStateTrigger(GetNode(), _manager->DataManager().Data().State());
                           }))}));
}

// Sets the frame's visibility on each tick too, so it follows the amount and not merely the
// running timer.
void DiamondVaultIconButton::OnResetTick(TimeSpan remaining) {
    Require("TimerFrame").SetActive(_manager->DataManager().Data().IsFull());
    Require<Label>("TimerFrame/Label").SetText(TimerUtil::GetTimerText(remaining));
}

// Builds the slide in or out; Init must have run, as the resting position is read here. Hiding
// moves to minus twice the width, so a button 200 wide goes to -400. With isForce the move takes
// no time, and a forced hide switches the node off before it.
CommandPtr DiamondVaultIconButton::GetShowCommand(bool state, bool isForce) {
    Node& node = GetNode();
    const float target = state ? _defaultX : -2 * node.Size().x;
    auto* canvas = node.GetComponent<Canvas>();
    return Consecutive({
        Action(Bind([this, state, isForce, canvas] {
            if (state) {
                GetNode().SetActive(true);
                if (canvas) canvas->SetOrder(kRaisedOrder);
            } else if (isForce) {
                GetNode().SetActive(false);
                if (canvas) canvas->SetOrder(0);
            }
        })),
        Tween(Tweens::AnchoredMoveX(node, target, isForce ? 0 : kSlideSeconds)),
        state ? nullptr : Delay(kSlideSeconds),
        state ? nullptr : Action(Bind([this, canvas] {
            GetNode().SetActive(false);
            if (canvas) canvas->SetOrder(0);
        })),
    });
}

void DiamondVaultIconButton::Dispose() {
    // _showing is empty before the first Init, so the counter is only disposed if it was set up.
    // It goes first because its text formatter is bound to _showing.
    if (_showing) Require<CurrencyCounter>("Amount/Label").Dispose();
    _showing.reset();
}

void DiamondVaultPopup::StartUp() {
    const auto& data = Data();
    const DiamondVaultData& vault = data.DataManager.Data();
    // One snapshot serves the text, the bar, the transaction data and the payout, so the player
    // gets what the popup showed even if the vault changes while it is open.
    _shownAmount = vault.Amount();
    SetText("StateCountText", Format("{0}", _shownAmount));
    auto& pack = Require<PackItem>("PackButton");
    pack.Init(data.SoundManager, data.PurchaseManager, data.PurchaseManager.GetCommonProductData(data.ProductID),
              Bind(&DiamondVaultPopup::PurchaseCallback),
              Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }),
              TransactionRewardData{
                  .VirtualCurrenciesTransactionRewardData = {{"DiamondVaultPopup", "HardCurrency", _shownAmount}}});
    // The buy button and the locked one share a place, and exactly one of them is visible.
    pack.SetActive(vault.CanBePurchased());
    // Below the first threshold the pack cannot be bought: its place says from how many crystals it can.
    Require("LockedButton").SetActive(!vault.CanBePurchased());
    // The inner Format puts the sprite tag before the number, giving "<sprite=0>300", and the
    // translated sentence takes that as its one argument.
    SetText("LockedButton/Label", Format(Translate("DiamondVaultPopup_Locked"),
                                         Format("<sprite=0>{0}", static_cast<int>(DiamondVaultState::Min))));
    // The cast comes before the division, as two ints would give 0 for anything short of full; 450
    // fills the bar to 0.75.
    Require<Image>("ProgressBar/Fill").SetFillAmount(static_cast<float>(_shownAmount) / DiamondVaultData::kMaxAmount);
    // The bar says what it measures: the crystals in the vault out of all it holds.
    SetText("ProgressBar/Label", Format("{0} / {1}", _shownAmount, DiamondVaultData::kMaxAmount));
    StartFlow(Consecutive(
        {OneFrame(), Action(Bind([this] { SetStateTrigger(GetNode(), Data().DataManager.Data().State()); }))}));
    // The next threshold above the present state, which the title counts towards.
    int threshold = 0;
    switch (vault.State()) {
        case DiamondVaultState::Default: threshold = 300; break;
        case DiamondVaultState::Min: threshold = 450; break;
        case DiamondVaultState::Mid:
        case DiamondVaultState::Max: threshold = 600; break;
    }
    // At 330 the state is Min and the goal 450, so (450 - 330) / 30 leaves 4 tasks. The division
    // is exact while amounts move in steps of 30. A full vault gives 0, which its own title
    // replaces.
    const int tasksLeft = (threshold - _shownAmount) / kTaskDiamonds;
    SetText("DescriptionTitle", Format(vault.IsFull() ? Translate("DiamondVaultPopup_DescriptionFullTitle")
                                                      : TranslateCount("DiamondVaultPopup_DescriptionTitle", tasksLeft),
                                       PlainAmount(Currency(tasksLeft))));
    // Empty means exactly 0 diamonds; one task's 30 already brings the ordinary description.
    SetText("Description", Translate(vault.IsFull()    ? "DiamondVaultPopup_DescriptionFull"
                                     : vault.IsEmpty() ? "DiamondVaultPopup_DescriptionEmpty"
                                                       : "DiamondVaultPopup_Description"));
    // The window is as tall as what it shows: the description's lines and, while the hints are still to be seen, the
    // room of the hint banner above them, which shows once the window has opened and leaves them in view.
    const Node& description = Require("Description");
    // Measured after the text is set, since the height depends on the translated words and the
    // label's width. Rounding up keeps a fraction from cutting the last line.
    const float lines = std::ceil(description.GetComponent<Label>()->PreferredHeight(description.Size().x));
    Require<LayoutElement>("Description").SetPreferredSize({-1, lines});
    Require("Hints").SetActive(!vault.IsHintsSeen);
    // The progress bar and the reset countdown exclude each other: a full vault has no progress
    // left to show, and only a full one counts down.
    Require("ProgressBar").SetActive(!vault.IsFull());
    Require("TimerFrame").SetActive(vault.IsFull());
    data.DataManager.ResetTimer().Subscribe(_showing.emplace().Bind(
        [this](TimeSpan remaining) { SetText("TimerFrame/Label", TimerUtil::GetTimerText(remaining)); }));
}

// A failed purchase, or one without a product, leaves the popup open for another try. On success
// the popup does not close itself; GetRewards receives the closing as a callback.
void DiamondVaultPopup::PurchaseCallback(bool success, const ICommonProductData* product) {
    if (!success || !product) return;
    Data().GetRewards(Require("PackButton"), *product, _shownAmount, Bind([this] { Close(); }));
}

void DiamondVaultPopup::OnOpeningComplete() {
    const bool isSeen = Data().DataManager.Data().IsHintsSeen;
    BindButton("HintButton", Bind(&DiamondVaultPopup::OnHintPressed));
    Require("HintButton").SetActive(!isSeen);
    // Both banners are prepared and hidden even when the hints were seen, so neither stands
    // visible in the opened popup.
    for (const char* name : {"FirstHint", "LastHint"}) {
        auto& banner = Require<TutorialHintBanner>(name);
        banner.Init(Data().CharactersStateData);
        banner.HideHint();
    }
    if (!isSeen)
        StartFlow(Require<TutorialHintBanner>("FirstHint")
                      .ShowHint("DiamondVault_01", "01", TutorialHintBannerPosition::Custom));
    Popup::OnOpeningComplete();
}

// Handles two presses in turn. The first swaps the first hint for the last one; the second hides
// the last one and removes the button.
void DiamondVaultPopup::OnHintPressed() {
    if (!Data().DataManager.Data().IsHintsSeen) {
        StartFlow(Require<TutorialHintBanner>("FirstHint").HideHintWithAnimation());
        StartFlow(Require<TutorialHintBanner>("LastHint")
                      .ShowHint("DiamondVault_02", "01", TutorialHintBannerPosition::Custom));
        // Saved as soon as the last hint appears, so closing the popup now does not bring the
        // hints back. The flag also sends the next press down the other path.
        Data().DataManager.SetHintsAsSeen();
        return;
    }
    // With the last hint gone, its room goes too.
    StartFlow(Consecutive({Require<TutorialHintBanner>("LastHint").HideHintWithAnimation(),
                           Action(Bind([this] { Require("Hints").SetActive(false); }))}));
    // Runs without waiting for the hiding animation, so a further press cannot start it again.
    Require("HintButton").SetActive(false);
}

void DiamondVaultPopup::Dispose() {
    Require<PackItem>("PackButton").Dispose();
    _showing.reset();
}

}  // namespace Tidewater
