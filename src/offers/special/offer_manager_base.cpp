/*
 * Runs the life of a special offer, from the attempt to start it to its expiry or sale.
 * TrySetOffer checks availability and the offer's cell, then either queues the offer or passes it
 * to SetOffer, which lets the derived class choose the bundle, marks the offer active and starts
 * the timer. On expiry the active mark goes before listeners are told. The offer's state is kept
 * by the data manager.
 */
#include "offers/special/offer_manager_base.h"

#include <array>

#include "core/time/timer_text.h"
#include "offers/special/special_offers_manager.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

int OfferManagerBase::GetOfferDurationInHours(SpecialOfferType offerType) {
    // Indexed by the numeric value of the offer type, so the table and the enum have to keep the
    // same order and length.
    static constexpr int kHours[] = {0, 18, 18, 24, 48, 72};
    const int index = static_cast<int>(offerType);
    if (index < 0 || index >= static_cast<int>(std::size(kHours))) throw std::out_of_range("offerType");
    return kHours[index];
}

DateTime OfferManagerBase::TimerTarget() const {
    return Data().StartDateTime.AddHours(GetOfferDurationInHours(OfferType()));
}

bool OfferManagerBase::IsOfferTimerActive() const {
    // Measured from the start date and not from TimerTarget, which a derived class may point at
    // the end of a cooldown. An offer whose bundle has gone does not count as running, even with
    // hours left.
    const TimeSpan left = Data().StartDateTime.AddHours(GetOfferDurationInHours(OfferType())) - Clock::Now();
    return left.TotalSeconds() > 0 && HasCurrentBundle();
}

bool OfferManagerBase::IsOffersFullyBought() const {
    const std::vector<int>& bought = Data().BoughtOffers;
    return std::ranges::none_of(bought, [this](int count) { return count < OfferPackCount(); });
}

bool OfferManagerBase::IsOfferValidForQueue() const {
    return OfferType() == SpecialOfferType::Energy || OfferType() == SpecialOfferType::Conversion;
}

void OfferManagerBase::TrySetOffer() {
    if (!IsOfferAvailable() || IsOfferTimerActive()) return;
    if (OfferType() != SpecialOfferType::Remote) {
        if (SpecialOfferCellSubModule* cell = _services.GetCellSubmodule(OfferType())) {
            const auto kinds = cell->ValidOffers();
            const bool isCellBusy =
                std::ranges::any_of(kinds, [this](SpecialOfferType kind) { return DataManager().IsActive(kind); });
            // A cell holds one active offer among its kinds. A kind that may queue is remembered
            // here, once; the others have to wait for a later call to TrySetOffer.
            if (isCellBusy || !cell->IsCellActive()) {
                if (IsOfferValidForQueue() && !DataManager().IsQueued(OfferType())) {
                    DataManager().AddQueuedOffer(OfferType());
                }
                return;
            }
        }
    }
    if (DataManager().IsQueued(OfferType())) DataManager().RemoveQueuedOffer(OfferType());
    SetOffer();
}

void OfferManagerBase::SetOffer() {
    SetNextOfferData();
    // SetNextOfferData may store nothing, for instance when no bundle fits, so the timer check
    // decides whether an offer has really begun.
    if (IsOfferTimerActive()) {
        if (OfferType() != SpecialOfferType::Remote) DataManager().AddActiveOffer(OfferType());
        StartTimer();
    }
    _onOfferChanged.Invoke();
}

void OfferManagerBase::StartTimer() {
    if (!_timerHandler) return SetupTimerHandler();
    if (IsOfferTimerActive()) _timerHandler->CheckTimer(true);
}

void OfferManagerBase::SetupTimerHandler() {
    BuildTimer();
}

void OfferManagerBase::BuildTimer() {
    // The old handler is paused and kept until the next rebuild, so a rebuild made from inside one
    // of its callbacks does not destroy it while it is still running.
    _retiredTimerHandler = std::move(_timerHandler);
    if (_retiredTimerHandler) _retiredTimerHandler->PauseTimer();
    _timerHandler = std::make_unique<TimerHandlerUtil>(
        Bind([this] { return TimerTarget(); }), Bind(&OfferManagerBase::OnOfferExpired),
        Bind([this](TimeSpan left) { _refreshingTimeText = TimerUtil::GetTimerText(left); }));
}

void OfferManagerBase::TryRemoveOffer() {
    if (DataManager().IsActive(OfferType())) DataManager().RemoveActiveOffer(OfferType());
}

void OfferManagerBase::OnOfferExpired() {
    TryRemoveOffer();
    _timerExpiredAction.Invoke();
    _onOfferChanged.Invoke();
}

void OfferManagerBase::BuyComplete(const OfferPackBaseItem& pack, int packIndex,
                                   const ICommonProductData* productData) {
    _services.GetRewardAction(pack, OfferType(), Data().OfferCurrentIndex, productData);
    SpecialOfferCellSubModule* cell = _services.GetCellSubmodule(OfferType());
    DataManager().OnOfferBought(OfferType(), packIndex, cell ? cell->Index() : 0);
    _onOfferChanged.Invoke();
}

std::optional<OfferManagerBase::SoldPack> OfferManagerBase::FindSoldPack(const std::string& productId,
                                                                         int position) const {
    const std::vector<std::shared_ptr<const OfferPackBaseItem>> packs = ShownPacks();
    // The position counts within the shown packs, not within the bundle. A pack is found only if
    // it is on show, not bought up, and sold under the given product id, at its full or its
    // discounted price.
    if (productId.empty() || position < 0 || position >= static_cast<int>(packs.size()) || !packs[position])
        return std::nullopt;
    const std::vector<int>& bought = Data().BoughtOffers;
    if (position < static_cast<int>(bought.size()) && bought[position] >= OfferPackCount()) return std::nullopt;
    // An id that is not filled in below stays empty; the early return on an empty product id keeps
    // the two from matching.
    std::array<std::string, 2> ids;
    if (const auto* named = dynamic_cast<const OfferPackItem*>(packs[position].get())) {
        ids = {named->ProductId, named->ProductIdDiscounted};
    } else if (position < 3) {
        const SmartOffersDataContainer& smart = DataManager().SmartOffersDataContainer;
        const int level = Data().OffersPricePoint;
        ids[1] = smart.GetActualOfferOption(level, true).PricePoints[position];
        if (level >= 0 && level < smart.OptionsCount())
            ids[0] = smart.GetActualOfferOption(level, false).PricePoints[position];
    }
    if (std::ranges::find(ids, productId) == ids.end()) return std::nullopt;
    return SoldPack{packs[position], position};
}

}  // namespace Tidewater
