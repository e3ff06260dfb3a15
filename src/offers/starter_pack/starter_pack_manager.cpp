/*
 * Runs the starter pack from launch to its end. Once the configured task is complete it starts the
 * offer, shows the popup and sets a timer on the current state; each time that timer ends, the
 * state moves one step and a new timer is set while the offer lasts. A bought pack is paid either
 * through the popup's callback or through PayOut for a purchase left from an earlier run. Both
 * ways mark the pack as bought in the data manager and stop the timer.
 */
#include "offers/starter_pack/starter_pack_manager.h"

#include "board/engine/units/collectable_rewards.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/energy/energy_manager.h"
#include "economy/purchases/purchase_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "offers/starter_pack/starter_pack_popup.h"
#include "platform/runtime/clock.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr int kMainBundleId = 1;
constexpr int kDiscountBundleId = 2;
constexpr float kRewardFlightSeconds = 0.8f;

// The store's title of the product, as the last purchase of it gave it.
std::string ReasonOf(const CommonProductData* productData) {
    return productData && productData->CustomTransactionData ? productData->CustomTransactionData->LocalizedTitle
                                                             : std::string();
}

}  // namespace

StarterPackManager::StarterPackManager(Services services) : _services(std::move(services)) {
    // Comes before any change of state. PayOut accepts only running states, so a discount that ran
    // out while the game was closed would already be Expired and its paid pack refused.
    _services.purchases.CallOnUnansweredPurchase(Bind(&StarterPackManager::PayOut));
    // An offer never started has nothing to move on from, whatever its timer says. A discount
    // begun 30 hours ago becomes Expired here and gets no timer.
    if (_services.data.State() != StarterPackOfferState::None && _services.data.IsTimerExpired()) {
        TryChangeOfferState();
    } else {
        TryStartTimer();
    }
}

// Only queues the check. The conditions are tested when the game flow is complete, not at the time
// of this call.
void StarterPackManager::TryStartOffer() {
    _services.doWhenGameFlowComplete(Action(Bind(&StarterPackManager::CheckLaunch)));
}

CommandPtr StarterPackManager::GetTaskCompletePostProcess() {
    return Consecutive({Action(Bind(&StarterPackManager::TryStartOffer))});
}

void StarterPackManager::CheckLaunch() {
    // Makes repeated requests harmless: after the first launch the state is no longer None.
    if (_services.data.State() != StarterPackOfferState::None) return;
    const std::string& taskId = _services.remoteConfig.GetData(RemoteConfigDataCustomKey::StarterPackTaskId).Value;
    if (!_services.isTaskCompleted(taskId)) return;
    // The order matters: the timer starts only for an offer that is available, and the popup picks
    // its bundle by the state set here.
    _services.data.OnOfferStart();
    TryStartTimer();
    ShowStarterPackOfferPopup();
}

void StarterPackManager::ShowStarterPackOfferPopup() {
    _services.popups.ShowExclusive<StarterPackPopup>(MakePopupData());
}

// Uses this manager's own countdown text, which the running timer keeps up to date.
StarterPackPopupData StarterPackManager::MakePopupData(const IUpdatingValue<StarterPackOfferState>& state) {
    return MakePopupData(state, _offerTimeSpan);
}

StarterPackPopupData StarterPackManager::MakePopupData(const IUpdatingValue<StarterPackOfferState>& state,
                                                       const IUpdatingValue<std::string>& timeLeft) {
    // The bundle is chosen once, when the data is made. Every state but Main gets the discount
    // bundle.
    const bool isMain = state.Value() == StarterPackOfferState::Main;
    auto bundle = _services.offerItems.GetStarterPackOffer(isMain ? kMainBundleId : kDiscountBundleId);
    if (!bundle) throw std::runtime_error("The starter pack has no bundle to show");
    return StarterPackPopupData{
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .RemoteConfigData = _services.remoteConfig,
        .ElementViewAssetsManager = _services.elementViews,
        .GetRewards = Bind(&StarterPackManager::BuyProductCompleteSuccess),
        .OpenInfoPopup = _services.openInfoPopup,
        .TimeToExpiration = timeLeft,
        .OffersData = std::move(bundle),
        .OfferState = state,
    };
}

// Credits the pack, marks it bought, reports it, flies the rewards to their place and shows the
// success popup, all as parallel parts of one flow. The credit does not wait for the animations.
void StarterPackManager::BuyProductCompleteSuccess(const OfferPackBaseItem& pack, const CommonProductData* productData,
                                                   int index, const Node& target, Callback paymentSuccessAction) {
    const int hard = pack.GetCurrencyCount(CurrencyType::HardCurrency);
    const int soft = pack.GetCurrencyCount(CurrencyType::SoftCurrency);
    const std::string productId = productData ? productData->ProductId : std::string();
    const auto flight = [&](UnitType type, CurrencyType currency, int amount) {
        const int level = CollectableRewards::GetCurrencyLevelByCount(currency, amount);
        return _services.rewardFactory.GetAnimationCommand({type, level + 1, 1}, target, 0, kRewardFlightSeconds);
    };
    // The actions capture amounts, reason and product id by value, because they may run after this
    // method has returned and the pack and product data are only borrowed.
    StartFlow(Parallel({
        Action(Bind(
            [this, hard, soft, energy = pack.EnergyCount, reason = ReasonOf(productData), index, paymentSuccessAction] {
                _services.currencies.UpdateCurrency(CurrencyType::SoftCurrency, soft, reason,
                                                    CurrencyChangeReasonType::IAP);
                _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, hard, reason,
                                                    CurrencyChangeReasonType::IAP);
                _services.energy.IncreaseEnergy(energy);
                // Called while the state is still the one in which the pack was sold; the change
                // to Bought follows.
                if (paymentSuccessAction) paymentSuccessAction();
                _services.data.OnStarterPackBought(index);
                StopTimer();
            })),
        flight(UnitType::Diamonds, CurrencyType::HardCurrency, hard),
        flight(UnitType::BronzeCoins, CurrencyType::SoftCurrency, soft),
        Action(Bind([this, productId] {
            if (_onOfferPurchased) _onOfferPurchased(Tidewater::OffersStatisticType::StarterPack, productId);
        })),
        _services.popups.GetShowCommand<PaymentSuccessPopup>({}, false),
    }));
}

// Pays out without flights or a popup, since there is no popup to start them from. The pause is
// accepted too, as a main pack may have been paid for before the state moved on. Once Bought is
// set, a further call ends at this first check and cannot pay twice.
bool StarterPackManager::PayOut(const ICommonProductData& product) {
    const StarterPackOfferState state = _services.data.State();
    if (state != StarterPackOfferState::Main && state != StarterPackOfferState::Delayed &&
        state != StarterPackOfferState::Discount)
        return false;
    // The main bundle is searched first, so a product sold in both counts as a main pack.
    for (const int bundleId : {kMainBundleId, kDiscountBundleId}) {
        const auto bundle = _services.offerItems.GetStarterPackOffer(bundleId);
        if (!bundle) continue;
        const auto& packs = bundle->OfferPackItems;
        // Empty slots in the list are skipped, and a pack matches by its normal or its discounted
        // product. The discounted id is compared only if there is one, so that two empty ids do
        // not count as a match.
        const auto found = std::ranges::find_if(packs, [&product](const auto& pack) {
            return pack &&
                   (pack->GetProductId() == product.ProductId ||
                    (!pack->GetProductIdDiscounted().empty() && pack->GetProductIdDiscounted() == product.ProductId));
        });
        if (found == packs.end()) continue;
        const OfferPackBaseItem& pack = **found;
        // Counted over the whole list, empty slots included: in a list of one empty slot and one
        // pack, the pack has index 1. The price level of later special offers is derived from this
        // number.
        const int index = static_cast<int>(found - packs.begin());
        _debugLogUtil.Log("A starter pack paid for in an earlier run pays out now: " + product.ProductId);
        const std::string reason =
            product.CustomTransactionData ? product.CustomTransactionData->LocalizedTitle : std::string();
        _services.currencies.UpdateCurrency(CurrencyType::SoftCurrency,
                                            pack.GetCurrencyCount(CurrencyType::SoftCurrency), reason,
                                            CurrencyChangeReasonType::IAP);
        _services.currencies.UpdateCurrency(CurrencyType::HardCurrency,
                                            pack.GetCurrencyCount(CurrencyType::HardCurrency), reason,
                                            CurrencyChangeReasonType::IAP);
        _services.energy.IncreaseEnergy(pack.EnergyCount);
        // Comes after the credits and before the report, so whoever receives the report finds the
        // pack already bought.
        _services.data.OnStarterPackBought(index);
        StopTimer();
        if (_onOfferPurchased) _onOfferPurchased(Tidewater::OffersStatisticType::StarterPack, product.ProductId);
        return true;
    }
    return false;
}

void StarterPackManager::TryStartTimer() {
    if (!_services.data.IsOfferAvailable()) return;
    // TryChangeOfferState is the old timer's own callback and leads here, so destroying that timer
    // now would pull it away while it is still running. It is kept, paused, until the next
    // replacement.
    _retiredTimerHandler = std::move(_timerHandler);
    if (_retiredTimerHandler) _retiredTimerHandler->PauseTimer();
    // The three callbacks give the end of the current state, move to the next state when it comes,
    // and write the time left as text for the popup.
    _timerHandler = std::make_unique<TimerHandlerUtil>(
        Bind([this] { return _services.data.GetOfferExpireTime(); }), Bind(&StarterPackManager::TryChangeOfferState),
        Bind([this](TimeSpan left) { _offerTimeSpan = TimerUtil::GetTimerText(left); }));
}

// Each step sets up the next timer: 72 hours of main offer, 5 of pause, 24 of discount. The chain
// ends by itself at Expired, where TryStartTimer finds nothing available.
void StarterPackManager::TryChangeOfferState() {
    _services.data.OnOfferStateChanged();
    TryStartTimer();
}

void StarterPackManager::StopTimer() {
    // There is no timer if the offer was not available at any start so far.
    if (_timerHandler) _timerHandler->PauseTimer();
}

std::string StarterPackManager::GetDiscountTextLocalizationKey() const {
    const AbTestScenario scenario =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::StarterPackDiscountTextAbScenario).GetAbScenario();
    // Each scenario in use needs its own localized text; scenario B, for example, reads the key
    // ending in B.
    return "StarterPackPopup_Discount_" + EnumName(scenario);
}

// Reminds the player one hour before a selling state ends: 71 hours after the main offer began, or
// 23 after the discount did. The pause and the final states give no notification.
std::vector<NotificationData> StarterPackManager::GetNotificationsData() {
    const StarterPackOfferState state = _services.data.OfferCurrentState().Value();
    if (state != StarterPackOfferState::Main && state != StarterPackOfferState::Discount) return {};
    return {{.Key = NotificationsKey::StarterPack,
             .TimeType = NotificationsTimeType::Urgency,
             .FireDateTime = _services.data.GetOfferExpireTime().AddHours(-1),
             .IsDayCountLimitIgnored = true}};
}

// Also true during the pause between main offer and discount, when nothing is on sale. The value
// is refreshed by this call.
const IUpdatingValue<bool>& StarterPackManager::IsActive() const {
    _isActive = _services.data.IsOfferAvailable();
    return _isActive;
}

void StarterPackManager::Dispose() {
    if (_services.data.IsOfferAvailable()) StopTimer();
}

}  // namespace Tidewater
