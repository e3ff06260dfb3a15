/*
 * Keeps the purchases, subscriptions and unpaid purchases of the device in lists that are searched
 * in memory and written back through SaveData. Loading turns the text dates of the save into
 * DateTime values, and saving turns them back. A purchase enters through CheckProduct, which
 * rejects a repeated one; one that nobody was waiting for also stays in the unpaid list until
 * MarkPaid takes it out.
 */
#include "monetization/purchases/purchase_data_manager.h"

#include <charconv>

#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

DateTime ParseTicks(const std::string& text) {
    int64_t ticks = 0;
    // The whole text has to be one number: "12x" stops at the x and throws, as do an empty text
    // and a count too large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) throw JsonError("no tick count: " + text);
    return DateTime(ticks);
}

}  // namespace

PurchaseData::PurchaseData(const PurchaseDataSaveFormat& saved)
    : SubscriptionItemsLocal(saved.SubscriptionItems), UnpaidPurchaseItemsLocal(saved.UnpaidPurchaseItems) {
    for (const auto& item : saved.PurchaseItems) {
        PurchaseItemsLocal.push_back({item.ProductID, item.TransactionID, ParseTicks(item.Date)});
    }
    // The flag is not part of the save, so it is worked out again from the loaded list.
    HasAnyPurchaseLocal.Set(!PurchaseItemsLocal.empty());
}

PurchaseDataSaveFormat PurchaseData::ToSaveFormat() const {
    PurchaseDataSaveFormat saved{.SubscriptionItems = SubscriptionItemsLocal,
                                 .UnpaidPurchaseItems = UnpaidPurchaseItemsLocal};
    for (const auto& item : PurchaseItemsLocal) {
        // The plain decimal tick count is the one form that ParseTicks accepts when the save is
        // loaded again.
        saved.PurchaseItems.push_back({item.ProductID, item.TransactionID, std::to_string(item.Date.Ticks())});
    }
    return saved;
}

DateTime PurchaseData::GetLastPurchaseDate() const {
    // The flag stands in for a check of the list: taking the maximum of an empty list is
    // undefined, so the flag may be true only while the list has an entry.
    if (!HasAnyPurchaseLocal.Value()) return Clock::Now();
    return std::ranges::max(PurchaseItemsLocal, {}, &PurchaseItemData::Date).Date;
}

PurchaseDataManager::PurchaseDataManager() : MainDataManager({"PurchaseDataManager"}) {
    LoadData();
}

namespace {

// CheckProduct and MarkPaid must derive the id in the same way, or an unpaid entry would not be
// found again.
std::string TransactionIdOf(const ICommonProductData& entry) {
    return entry.CustomTransactionData ? entry.CustomTransactionData->TransactionID : "";
}

}  // namespace

bool PurchaseDataManager::CheckProduct(const ICommonProductData& entry, bool isUnanswered) {
    const std::string transactionId = TransactionIdOf(entry);
    auto& items = LocalData().PurchaseItemsLocal;
    const bool isKnown = std::ranges::any_of(items, [&](const PurchaseItemData& item) {
        return item.ProductID == entry.ProductId && item.TransactionID == transactionId;
    });
    if (isKnown) return false;
    items.push_back({entry.ProductId, transactionId, Clock::Now()});
    if (isUnanswered) {
        LocalData().UnpaidPurchaseItemsLocal.push_back(
            {entry.ProductId, transactionId,
             entry.CustomTransactionData ? entry.CustomTransactionData->LocalizedTitle : ""});
    }
    // Raised after the entry is in the list, because GetLastPurchaseDate relies on that order.
    LocalData().HasAnyPurchaseLocal.Set(true);
    // Written in this frame: the store hears that the purchase is safe only after it is on disk.
    SaveData(true, true);
    return true;
}

// Only the unpaid entry goes. The purchase itself stays recorded, so CheckProduct still answers
// false if the same transaction is delivered again.
void PurchaseDataManager::MarkPaid(const ICommonProductData& entry) {
    const std::string transactionId = TransactionIdOf(entry);
    const auto erased = std::erase_if(LocalData().UnpaidPurchaseItemsLocal, [&](const UnpaidPurchaseItemData& item) {
        return item.ProductID == entry.ProductId && item.TransactionID == transactionId;
    });
    if (erased > 0) SaveData(true, true);
}

void PurchaseDataManager::AddSubscriptionItemData(SubscriptionItemData record) {
    // Repeated products are not filtered here, and RemoveSubscriptionData takes away one record
    // per call.
    LocalData().SubscriptionItemsLocal.push_back(std::move(record));
    SaveData();
}

void PurchaseDataManager::RemoveSubscriptionData(const std::string& productId) {
    auto& items = LocalData().SubscriptionItemsLocal;
    const auto found = std::ranges::find(items, productId, &SubscriptionItemData::ProductId);
    if (found == items.end()) return;
    items.erase(found);
    SaveData();
}

}  // namespace Tidewater
