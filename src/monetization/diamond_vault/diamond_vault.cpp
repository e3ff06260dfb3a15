/*
 * Runs a vault that gathers diamonds as tasks are completed and pays them out when it is bought.
 * One flag, _isActive, derived from the starter pack's offer state and the vault's cooldown,
 * decides whether tasks fill the vault and whether TryShowPopup and the icon animation do
 * anything. A purchase made in the popup ends in BuyProductCompleteSuccess, and one left
 * unanswered by an earlier run ends in PayOut. Both credit the hard currency and start the
 * cooldown, which comes back through a subscription and makes the vault inactive.
 */
#include "monetization/diamond_vault/diamond_vault.h"

#include "board/engine/elements/element_item_counting.h"
#include "board/engine/units/collectable_rewards.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/purchases/purchase_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "monetization/diamond_vault/screens/diamond_vault_screens.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Shared by both ways of paying out, so their credits carry the same source.
constexpr const char* kSource = "DiamondVaultPopup";
constexpr float kFlightSeconds = 0.8f;
constexpr float kVaultFlightDelay = 0.2f;
constexpr int kFlyingDiamondLevel = 2;

}  // namespace

DiamondVaultManager::DiamondVaultManager(Services services) : _services(std::move(services)) {
    _services.starterPack.OfferCurrentState().Subscribe(Bind(&DiamondVaultManager::OnStarterPackStateChange));
    _services.data.Data().IsCooldownActive().Subscribe(Bind(&DiamondVaultManager::CheckIsActive));
    // Sets the first value directly, so the flag is right even before either subscription reports
    // a change.
    CheckIsActive();
    _services.todoList.OnTaskCompleteStartAction().Subscribe(Bind(&DiamondVaultManager::OnToDoTaskComplete));
    _services.dailyTasks.OnTaskComplete().Subscribe(Bind(&DiamondVaultManager::OnTaskComplete));
    _services.plainEventTaskCompleted.Subscribe(Bind(&DiamondVaultManager::OnTaskComplete));
    _services.purchases.CallOnUnansweredPurchase(Bind(&DiamondVaultManager::PayOut));
}

// Returns false and touches nothing when the product is not the vault's, and true once the
// diamonds are credited.
bool DiamondVaultManager::PayOut(const ICommonProductData& product) {
    if (product.ProductId != _services.product.ProductId) return false;
    // The vault was not emptied by the purchase that the kill cut short: what it holds is what the popup showed.
    const int amount = _services.data.Data().Amount();
    _logger.Log("A vault paid for in an earlier run pays out now: " + std::to_string(amount));
    _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, amount, kSource, CurrencyChangeReasonType::IAP);
    // The credit above uses an amount copied beforehand, so nothing the cooldown does to the vault
    // can alter what is paid.
    _services.data.StartCooldown();
    if (_onOfferPurchased) _onOfferPurchased(OffersStatisticType::DiamondVault, product.ProductId);
    return true;
}

void DiamondVaultManager::CheckIsActive() {
    const StarterPackOfferState state = _services.starterPack.OfferCurrentState().Value();
    // Active takes both conditions: Bought with no cooldown is active, Bought during a cooldown is
    // not, and None or Main never is.
    _isActive = state != StarterPackOfferState::None && state != StarterPackOfferState::Main &&
                !_services.data.Data().IsCooldownActive().Value();
}

void DiamondVaultManager::OnStarterPackStateChange() {
    CheckIsActive();
    const auto& state = _services.starterPack.OfferCurrentState();
    // Only the step out of Main counts. A change from None straight to Delayed updates the flag
    // but queues no popup.
    if (state.PreviousValue() == StarterPackOfferState::Main &&
        (state.Value() == StarterPackOfferState::Bought || state.Value() == StarterPackOfferState::Delayed))
        _services.gameFlowEnd.DoWhenGameFlowComplete(GetPopupOpeningCommand());
}

// The decision is made first and left in _isValidToShowPopup, which the call to OnTaskComplete
// uses up. A task whose own diamonds make the vault purchasable therefore does not raise the
// popup; a later side task can.
void DiamondVaultManager::OnToDoTaskComplete(const ToDoListTaskData& task) {
    // Before this task counts, and before its diamonds: the first, third, fifth ... side task on a vault of 300.
    _isValidToShowPopup = task.IsNotBelongDay && _services.todoList.GetCompletedSideTasksCount() % 2 == 0 &&
                          _services.data.Data().CanBePurchased();
    OnTaskComplete();
}

void DiamondVaultManager::OnTaskComplete() {
    if (_isActive.Value()) _services.data.TryIncreaseDiamonds(DiamondVaultDataManager::kTaskDiamonds);
    // The flag is read and cleared in one step, so a daily or event task finishing later, which
    // comes here directly, does not show the popup again.
    if (std::exchange(_isValidToShowPopup, false)) TryShowPopup();
}

DiamondVaultPopupData DiamondVaultManager::GetPopupData() {
    return {
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .DataManager = _services.data,
        .CharactersStateData = &_services.charactersState,
        .ProductID = _services.product.ProductId,
        .GetRewards = Bind(&DiamondVaultManager::BuyProductCompleteSuccess),
    };
}

void DiamondVaultManager::TryShowPopup() {
    if (_isActive.Value()) _services.popups.ShowExclusive<DiamondVaultPopup>(GetPopupData());
}

CommandPtr DiamondVaultManager::GetPopupOpeningCommand() {
    // The popup's data is gathered when the command runs, not when it is queued to wait for the
    // game flow's end.
    return Lazy(Bind([this] { return _services.popups.GetShowCommand<DiamondVaultPopup>(GetPopupData()); }));
}

// Tells the caller of the success first, then starts the show. The diamonds are credited and the
// cooldown begins only in the callback handed to the flight, so the balance does not rise before
// they arrive.
void DiamondVaultManager::BuyProductCompleteSuccess(const Node& target, const ICommonProductData& product, int amount,
                                                    Callback paymentSuccessAction) {
    if (paymentSuccessAction) paymentSuccessAction();
    // The level found is zero-based; the record counts from one.
    const ElementItemCountingServerData icon(
        UnitType::Diamonds, CollectableRewards::GetCurrencyLevelByCount(CurrencyType::HardCurrency, amount) + 1, 1);
    // Paid when the flight lands; what was bought is what the popup showed.
    const Callback pay = Bind([this, amount] {
        // The amount is captured by value because this runs after the method has returned.
        _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, amount, kSource, CurrencyChangeReasonType::IAP);
        _services.data.StartCooldown();
    });
    // The flight, the purchase report and the success popup start together; neither of the last
    // two waits for the diamonds to land.
    StartFlow(Parallel({
        _services.rewardFactory.GetAnimationCommand(icon, target, 0, kFlightSeconds, {}, pay, true),
        Action(Bind([this, productId = product.ProductId] {
            // The product's id is copied into the action, since the product itself is only a
            // reference held by the caller.
            if (_onOfferPurchased) _onOfferPurchased(OffersStatisticType::DiamondVault, productId);
        })),
        _services.popups.GetShowCommand<PaymentSuccessPopup>({}, true),
    }));
}

// Plays the flight only and adds nothing to the vault; the filling is done in OnTaskComplete.
void DiamondVaultManager::TryShowDiamondVaultAnimation(Vec2 screenPosition) {
    if (!_isActive.Value()) return;
    IDiamondVaultIconView* icon = _services.hudIcon();
    // The icon's show command brackets the flight, with true before it and false after. When the
    // HUD has no icon, both steps are null and only the flight is left.
    StartFlow(Consecutive({
        icon ? icon->GetShowCommand(true, false) : nullptr,
        _services.rewardFactory.GetDiamondVaultAnimationCommand({UnitType::Diamonds, kFlyingDiamondLevel, 1},
                                                                screenPosition, kVaultFlightDelay, kFlightSeconds),
        icon ? icon->GetShowCommand(false, false) : nullptr,
    }));
}

// Mirrors the constructor's Subscribe calls one for one; a subscription added there needs its
// counterpart here.
void DiamondVaultManager::Dispose() {
    _services.starterPack.OfferCurrentState().UnsubscribeAll(*this);
    _services.data.Data().IsCooldownActive().UnsubscribeAll(*this);
    _services.todoList.OnTaskCompleteStartAction().UnsubscribeAll(*this);
    _services.dailyTasks.OnTaskComplete().UnsubscribeAll(*this);
    _services.plainEventTaskCompleted.UnsubscribeAll(*this);
}

}  // namespace Tidewater
