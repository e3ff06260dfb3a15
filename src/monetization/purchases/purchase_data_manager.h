// The record of every purchase processed on this device, under the preferences key "PurchaseDataManager".
#pragma once

#include "core/events/updating_value.h"
#include "core/saves/record_manager.h"
#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

struct PurchaseItemData {
    std::string ProductID;
    std::string TransactionID;
    // Local time of recording.
    DateTime Date;
};
using IPurchaseItemData = PurchaseItemData;

struct SubscriptionItemData {
    std::string ProductId;
    // The JSON text of a CustomProductItem.
    std::string InformationData;
    std::string TransactionIdentifier;
};
BOOST_DESCRIBE_STRUCT(SubscriptionItemData, (), (ProductId, InformationData, TransactionIdentifier))
using ISubscriptionItemData = SubscriptionItemData;

// The date is written as its tick count in a text: "638254399980000000".
struct PurchaseItemDataSaveFormat {
    std::string ProductID;
    std::string TransactionID;
    std::string Date;
};
BOOST_DESCRIBE_STRUCT(PurchaseItemDataSaveFormat, (), (ProductID, TransactionID, Date))

// A recorded purchase that no request waited for and that no seller has paid out yet: it is handed to the sellers at
// every start until one does, whether or not the store delivers it again.
struct UnpaidPurchaseItemData {
    std::string ProductID;
    std::string TransactionID;
    std::string LocalizedTitle;
};
BOOST_DESCRIBE_STRUCT(UnpaidPurchaseItemData, (), (ProductID, TransactionID, LocalizedTitle))

struct PurchaseDataSaveFormat {
    std::vector<PurchaseItemDataSaveFormat> PurchaseItems;
    std::vector<SubscriptionItemData> SubscriptionItems;
    // Absent from older saves.
    std::vector<UnpaidPurchaseItemData> UnpaidPurchaseItems;
};
BOOST_DESCRIBE_STRUCT(PurchaseDataSaveFormat, (), (PurchaseItems, SubscriptionItems, UnpaidPurchaseItems))

struct PurchaseData {
    PurchaseData() = default;
    explicit PurchaseData(const PurchaseDataSaveFormat& saved);
    PurchaseDataSaveFormat ToSaveFormat() const;

    const std::vector<PurchaseItemData>& PurchaseItems() const { return PurchaseItemsLocal; }
    const std::vector<SubscriptionItemData>& SubscriptionItems() const { return SubscriptionItemsLocal; }
    const std::vector<UnpaidPurchaseItemData>& UnpaidPurchaseItems() const { return UnpaidPurchaseItemsLocal; }
    const IUpdatingValue<bool>& HasAnyPurchase() const { return HasAnyPurchaseLocal; }
    // The latest date recorded, or now when nothing is.
    DateTime GetLastPurchaseDate() const;

    std::vector<PurchaseItemData> PurchaseItemsLocal;
    std::vector<SubscriptionItemData> SubscriptionItemsLocal;
    std::vector<UnpaidPurchaseItemData> UnpaidPurchaseItemsLocal;
    // Never set back.
    UpdatingValue<bool> HasAnyPurchaseLocal;
};
using IPurchaseData = PurchaseData;

class PurchaseDataManager final : public MainDataManager<PurchaseData, PurchaseDataSaveFormat> {
public:
    PurchaseDataManager();

    // Records the entry's transaction unless that product and transaction are recorded already; whether it was new.
    // One that no request waited for is kept as unpaid too, in the same write.
    bool CheckProduct(const ICommonProductData& entry, bool isUnanswered = false);
    // A seller has paid out that unpaid purchase; written at once.
    void MarkPaid(const ICommonProductData& entry);
    void AddSubscriptionItemData(SubscriptionItemData record);
    // The first record of that product, when there is one.
    void RemoveSubscriptionData(const std::string& productId);
};

}  // namespace Tidewater
