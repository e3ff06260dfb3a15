#include "platform/hosted/store_service.h"

#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"

namespace Platform {
namespace {

constexpr std::string_view kCurrency = "USD";

std::string Receipt(const std::string& transactionId) {
    Json receipt = Json::Object();
    receipt.Set("Store", "Local");
    receipt.Set("TransactionID", transactionId);
    receipt.Set("Payload", "{}");
    return receipt.Dump();
}

Json Describe(const std::vector<StoreProductDefinition>& products) {
    Json list = Json::Array();
    for (const auto& product : products) {
        Json item = Json::Object();
        item.Set("id", product.id);
        item.Set("type", EnumName(product.type));
        list.Append(std::move(item));
    }
    return list;
}

Json TransactionJson(const std::string& productId, const std::string& transactionId) {
    Json item = Json::Object();
    item.Set("product", productId);
    item.Set("transaction", transactionId);
    return item;
}

// The payload of a receipt, read as JSON; null when it is none.
Json ReadPayload(const std::string& receipt) {
    try {
        const Json outer = Json::Parse(receipt);
        const Json* payload = outer.Find("Payload");
        if (!payload || !payload->IsString()) return {};
        Json inner = Json::Parse(payload->AsString());
        // A store that wraps its purchase data once more, as one of them does.
        if (const Json* json = inner.Find("json"); json && json->IsString()) return Json::Parse(json->AsString());
        return inner;
    } catch (const JsonError&) {
        return {};
    }
}

SubscriptionResult FromBool(bool value) {
    return value ? SubscriptionResult::True : SubscriptionResult::False;
}

}  // namespace

Json StoreProduct::ToJson() const {
    Json json = Json::Object();
    json.Set("id", definition.id);
    json.Set("storeSpecificId", definition.storeSpecificId);
    json.Set("type", EnumName(definition.type));
    json.Set("availableToPurchase", availableToPurchase);
    json.Set("localizedPrice", metadata.localizedPrice.ToInvariantText());
    json.Set("isoCurrencyCode", metadata.isoCurrencyCode);
    json.Set("localizedTitle", metadata.localizedTitle);
    json.Set("localizedPriceString", metadata.localizedPriceString);
    json.Set("hasReceipt", HasReceipt());
    json.Set("transactionID", transactionID);
    return json;
}

SubscriptionInfo::SubscriptionInfo(const StoreProduct& product, const std::optional<std::string>& introductory)
    : SubscriptionInfo(product.receipt, product.definition.storeSpecificId, introductory) {}

SubscriptionInfo::SubscriptionInfo(const std::string& receipt, const std::string& storeSpecificId,
                                   const std::optional<std::string>&)
    : _productId(storeSpecificId) {
    const Json purchase = ReadPayload(receipt);
    if (const Json* id = purchase.Find("productId"); id && id->IsString()) _productId = id->AsString();
    if (const Json* expiry = purchase.Find("expiryTimeMillis")) {
        const int64_t nowMillis = (Clock::UtcNow() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerMillisecond;
        const bool expired = expiry->AsInt64() <= nowMillis;
        _expired = FromBool(expired);
        _subscribed = FromBool(!expired);
    }
    if (const Json* renewing = purchase.Find("autoRenewing")) _cancelled = FromBool(!renewing->AsBool());
}

Json SubscriptionInfo::ToJson() const {
    Json json = Json::Object();
    json.Set("productId", _productId);
    json.Set("subscribed", EnumName(_subscribed));
    json.Set("expired", EnumName(_expired));
    json.Set("cancelled", EnumName(_cancelled));
    return json;
}

LocalStore::LocalStore() : StandIn("Store") {}

LocalStore::~LocalStore() {
    CloseDialog();
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> products, StoreListener listener) {
    Journal("initialize", Describe(products));
    _catalogue = std::move(products);
    _listener = std::move(listener);
    Answer(Bind(&LocalStore::Ready), Bind([this](const std::string& reason) {
               _listener.onInitializeFailed(InitializationFailureReason::PurchasingUnavailable, reason);
           }));
}

void LocalStore::Ready() {
    const Json prices = Json::Parse(Resources::Read("settings/LocalStorePrices.json"));
    _products.clear();
    for (const StoreProductDefinition& definition : _catalogue) {
        StoreProduct product{.definition = definition};
        if (product.definition.storeSpecificId.empty()) product.definition.storeSpecificId = definition.id;
        if (const Json* entry = prices.Find("products") ? prices.At("products").Find(definition.id) : nullptr) {
            product.availableToPurchase = true;
            product.metadata.localizedPrice = Decimal{entry->At("price").AsInt64(), 2};
            product.metadata.isoCurrencyCode = std::string(kCurrency);
            // A store names its products in the language of the device; the price list holds the English.
            const std::string key = "StoreProducts/" + definition.id;
            const std::string title = Translations::Has(key) ? Translations::Raw(key) : entry->At("title").AsString();
            product.metadata.localizedTitle = title + " (simulated)";
            product.metadata.localizedPriceString = FormatCurrency(product.metadata.localizedPrice, kCurrency);
        }
        _products.push_back(std::move(product));
    }
    _isReady = true;
    _listener.onInitialized(*this, *this);
    // What was paid for and never acknowledged, in the order paid.
    const Json state = State();
    for (const Json& item : state.At("unfinished").Items()) {
        Deliver({item.At("product").AsString(), item.At("transaction").AsString()});
    }
}

const StoreProduct* LocalStore::WithId(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_products, [id](const auto& product) { return product.definition.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

StoreProduct* LocalStore::Find(std::string_view id) {
    return const_cast<StoreProduct*>(WithId(id));
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    Journal("purchase", productId);
    const StoreProduct* product = WithId(productId);
    if (!product || !product->availableToPurchase) return Decline(productId, PurchaseFailureReason::ProductUnavailable);
    if (_dialog) return Decline(productId, PurchaseFailureReason::ExistingPurchasePending);
    Answer(Bind([this, productId] {
               if (Cancels()) return Decline(productId, PurchaseFailureReason::UserCancelled);
               OpenDialog(productId);
           }),
           Bind([this, productId](const std::string&) {
               Decline(productId, IsOffline() ? PurchaseFailureReason::PurchasingUnavailable
                                              : PurchaseFailureReason::PaymentDeclined);
           }));
}

void LocalStore::Decline(const std::string& productId, PurchaseFailureReason reason) {
    Journal("declined", EnumName(reason));
    Schedule::NextFrame(Bind([this, productId, reason] {
        const StoreProduct* found = WithId(productId);
        const StoreProduct unknown{.definition = {.id = productId, .storeSpecificId = productId}};
        _listener.onPurchaseFailed(found ? *found : unknown, reason);
    }));
}

void LocalStore::OpenDialog(const std::string& productId) {
    const StoreProduct& product = *WithId(productId);
    Node& dialog = Instantiate("Hosted/TestPurchase");
    dialog.KeepAcrossScenes();
    dialog.Require<Label>("ProductTitle").SetText(product.metadata.localizedTitle);
    dialog.Require<Label>("ProductPrice").SetText(product.metadata.localizedPriceString);
    dialog.Require<Button>("Buy").SetOnClick(Bind([this] { AnswerDialog(true); }));
    dialog.Require<Button>("Cancel").SetOnClick(Bind([this] { AnswerDialog(false); }));
    _dialog = dialog;
    _dialogProduct = productId;
}

void LocalStore::CloseDialog() {
    if (_dialog) _dialog->Destroy();
    _dialog = nullptr;
}

Node* LocalStore::Dialog() const {
    return _dialog.Get();
}

bool LocalStore::AnswerDialog(bool buy) {
    if (!_dialog) return false;
    CloseDialog();
    const std::string productId = std::exchange(_dialogProduct, {});
    if (!buy) {
        Decline(productId, PurchaseFailureReason::UserCancelled);
    } else {
        Pay(productId);
    }
    return true;
}

void LocalStore::Pay(const std::string& productId) {
    Json state = State();
    const int64_t number = state.At("next").AsInt64();
    const std::string transactionId = Format("LOCAL.{0}.{1}", Clock::UtcNow().Ticks(), number);
    state.Set("next", number + 1);
    Json unfinished = state.At("unfinished");
    unfinished.Append(TransactionJson(productId, transactionId));
    state.Set("unfinished", std::move(unfinished));
    // On disk before anything else happens: from here the player has paid.
    SaveState(state);
    const StoreProduct& product = *WithId(productId);
    Json paid = TransactionJson(productId, transactionId);
    paid.Set("price", product.metadata.localizedPrice.ToInvariantText());
    paid.Set("currency", product.metadata.isoCurrencyCode);
    Journal("paid", std::move(paid));
    Schedule::NextFrame(Bind([this, productId, transactionId] { Deliver({productId, transactionId}); }));
}

void LocalStore::Deliver(const Transaction& transaction) {
    StoreProduct* product = Find(transaction.productId);
    if (!product) {
        // The game no longer lists it. It stays unfinished, as a real store keeps it.
        return Journal("undeliverable", TransactionJson(transaction.productId, transaction.transactionId));
    }
    product->receipt = Receipt(transaction.transactionId);
    product->transactionID = transaction.transactionId;
    Journal("delivered", TransactionJson(transaction.productId, transaction.transactionId));
    if (!_listener.processPurchase) return;
    const StoreProduct copy = *product;
    if (_listener.processPurchase(copy) != PurchaseProcessingResult::Complete) return;
    // Acknowledged a frame later, once the game's save of this frame is on disk.
    Schedule::AfterFrames(2, Bind([this, id = transaction.transactionId] { Finish(id); }));
}

void LocalStore::Finish(const std::string& transactionId) {
    Json state = State();
    Json unfinished = Json::Array();
    Json finished = state.At("finished");
    bool moved = false;
    for (const Json& item : state.At("unfinished").Items()) {
        if (item.At("transaction").AsString() == transactionId && !moved) {
            finished.Append(item);
            moved = true;
        } else {
            unfinished.Append(item);
        }
    }
    if (!moved) return;
    state.Set("unfinished", std::move(unfinished));
    state.Set("finished", std::move(finished));
    SaveState(state);
    Journal("finished", transactionId);
}

bool LocalStore::Redeliver(const std::string& productId) {
    const Json state = State();
    const auto& done = state.At("finished").Items();
    for (auto item = done.rbegin(); item != done.rend(); ++item) {
        if (!productId.empty() && item->At("product").AsString() != productId) continue;
        Journal("redeliver", *item);
        Deliver({item->At("product").AsString(), item->At("transaction").AsString()});
        return true;
    }
    return false;
}

void LocalStore::RestoreTransactions(Fn<void(bool, const std::string&)> callback) {
    Journal("restore");
    Answer(Bind([this, callback] {
               const Json state = State();
               for (const Json& item : state.At("finished").Items()) {
                   const StoreProduct* product = WithId(item.At("product").AsString());
                   if (product && product->definition.type != StoreProductType::Consumable) {
                       Deliver({item.At("product").AsString(), item.At("transaction").AsString()});
                   }
               }
               callback(true, "restored (simulated)");
           }),
           Bind([callback](const std::string& reason) { callback(false, reason); }));
}

int LocalStore::UnfinishedCount() const {
    return static_cast<int>(State().At("unfinished").Items().size());
}

Json LocalStore::State() const {
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    if (!state.Find("next")) state.Set("next", 1);
    if (!state.Find("unfinished")) state.Set("unfinished", Json::Array());
    if (!state.Find("finished")) state.Set("finished", Json::Array());
    return state;
}

}  // namespace Platform
