/*
 * Shows the packs of the current bundle as pages of a carousel and takes them through purchase.
 * SetOfferPanel builds a panel and a page button for each pack, or keeps those already there;
 * _offerPanels and _pageButtons follow the order of the packs in _shownBundle, so an index means
 * the same in all three. A change of CurrentOfferBundle rebuilds everything through
 * ResetOfferPanel, while a purchase runs through PurchaseCallback, which pays, hides the page and
 * moves on to an unbought pack.
 */
#include "offers/limited_time/limited_time_offer_panel.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/scene/template.h"
#include "ui/scrolling/items_scroll_container.h"

namespace Tidewater {
namespace {

constexpr const char* kPanelTemplate = "Offers/LimitedTimeOfferPanelItem";
constexpr const char* kPageButtonTemplate = "Ui/CarouselDot";
constexpr float kItemChangeDuration = 5;

}  // namespace

REGISTER_COMPONENT(LimitedTimeOfferPanelItem);
REGISTER_COMPONENT(LimitedTimeOfferPanel);

// The pack's product id serves as the offer id. The same index goes to the base panel and to the
// scroll item, so the purchase callback and the page button refer to the same page.
void LimitedTimeOfferPanelItem::Init(Setup setup) {
    const std::string productId = setup.pack->ProductId;
    OfferPanelBaseItem::Init({
        .SoundManager = setup.soundManager,
        .PurchaseManager = setup.purchaseManager,
        .ItemViewAssetsManager = setup.itemViewAssetsManager,
        .OpenInfoPopup = std::move(setup.openInfoPopup),
        .BundleNameKey = std::move(setup.bundleNameKey),
        .Index = setup.index,
        .OfferPackItem = setup.pack,
        .RefreshingTimeText = setup.refreshingTimeText,
        .OfferId = productId,
        .Callback = std::move(setup.callback),
        .SetLoaderVisibility = std::move(setup.setLoaderVisibility),
    });
    _scrollItem = &Require<Tidewater::ScrollItem>();
    _scrollItem->Init(setup.index, setup.scrollItemButton);
}

ItemsScrollContainer& LimitedTimeOfferPanel::Carousel() const {
    return Require<ItemsScrollContainer>("Carousel");
}

void LimitedTimeOfferPanel::Init() {
    PanelData().CurrentOfferBundle.Subscribe(Bind(&LimitedTimeOfferPanel::ResetOfferPanel));
    // A shop kept from an earlier opening may still hold the packs of a bundle that has since been replaced.
    if (_shownBundle != PanelData().CurrentOfferBundle.Value()) ClearOfferPanels();
    SetOfferPanel();
    SetPriorityItem();
}

// The panel lists and _shownBundle are left filled; the next Init compares _shownBundle with the
// current bundle to decide whether to clear them.
void LimitedTimeOfferPanel::Dispose() {
    PanelData().CurrentOfferBundle.UnsubscribeAll(*this);
    for (LimitedTimeOfferPanelItem* panel : _offerPanels) panel->Dispose();
    Carousel().Dispose();
}

// Without a bundle no panel is built, the carousel gets an empty list, and CheckOfferPanel hides
// the node, as the bought count cannot be below 0 panels.
void LimitedTimeOfferPanel::SetOfferPanel() {
    LimitedTimeOfferPanelData& data = PanelData();
    if (!_offerPanels.empty()) {
        for (LimitedTimeOfferPanelItem* panel : _offerPanels) panel->CheckTimer();
    } else if (const LimitedTimeOfferBundlePtr& bundle = data.CurrentOfferBundle.Value()) {
        _shownBundle = bundle;
        ItemsScrollContainer& carousel = Carousel();
        for (size_t i = 0; i < bundle->OfferPackItems.size(); ++i) {
            auto& panel = Instantiate<LimitedTimeOfferPanelItem>(kPanelTemplate, &Require("Carousel/Viewport/Content"));
            auto& button = Instantiate<ScrollItemButton>(kPageButtonTemplate, &carousel.ButtonsContainer());
            const int index = static_cast<int>(i);
            button.Init(index, Bind([this](int target) { StartFlow(Carousel().MovePanels(target)); }));
            panel.Init({
                .soundManager = data.SoundManager,
                .purchaseManager = data.PurchaseManager,
                .itemViewAssetsManager = data.ItemViewAssetsManager,
                .pack = bundle->OfferPackItems[i],
                .refreshingTimeText = data.RefreshingTimeText,
                .callback = Bind(&LimitedTimeOfferPanel::PurchaseCallback),
                .setLoaderVisibility = data.SetLoaderVisibility,
                .openInfoPopup = data.OpenInfoPopup,
                .bundleNameKey = "Offers/" + GetOfferTitleKey(*bundle, i),
                .index = index,
                .scrollItemButton = button,
            });
            _offerPanels.push_back(&panel);
            _pageButtons.push_back(&button);
        }
    }
    std::vector<Ref<ScrollItem>> items;
    for (LimitedTimeOfferPanelItem* panel : _offerPanels) items.emplace_back(panel->ScrollItem());
    Carousel().Init(std::move(items), kItemChangeDuration);
    CheckOfferPanel();
}

// Purchases are told apart by type alone, so a bundle is expected to hold at most one pack of each
// type.
bool LimitedTimeOfferPanel::IsBought(OfferPackType type) const {
    return std::ranges::find(PanelData().BoughtOffers, type) != PanelData().BoughtOffers.end();
}

void LimitedTimeOfferPanel::CheckOfferPanel() {
    if (PanelData().BoughtOffers.size() >= _offerPanels.size()) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    for (LimitedTimeOfferPanelItem* panel : _offerPanels)
        panel->ScrollItem().CheckOfferPanel(IsBought(panel->CurrentOfferPack().OfferPackType));
}

// Panels are disposed while their nodes still exist. The carousel is then started again with an
// empty list, so that it does not go on with the items of destroyed panels.
void LimitedTimeOfferPanel::ClearOfferPanels() {
    for (LimitedTimeOfferPanelItem* panel : _offerPanels) {
        panel->Dispose();
        panel->GetNode().Destroy();
    }
    for (ScrollItemButton* button : _pageButtons) button->GetNode().Destroy();
    _offerPanels.clear();
    _pageButtons.clear();
    _shownBundle = nullptr;
    _targetIndex = -1;
    Carousel().Dispose();
    Carousel().Init({}, kItemChangeDuration);
}

// The bought list has to be emptied before SetOfferPanel: with three purchases left over,
// CheckOfferPanel would find 3 against 3 and hide a new bundle of three packs.
void LimitedTimeOfferPanel::ResetOfferPanel() {
    // What was bought belongs to the bundle that has gone.
    PanelData().BoughtOffers.clear();
    ClearOfferPanels();
    SetOfferPanel();
    SetPriorityItem();
}

// The first type that is present and unbought wins: with Medium bought, Large is shown, and Small
// only after both. If none is left, the carousel stays where it is.
void LimitedTimeOfferPanel::SetPriorityItem() {
    for (OfferPackType type : {OfferPackType::Medium, OfferPackType::Large, OfferPackType::Small}) {
        if (TryMoveToItem(type)) return;
    }
}

bool LimitedTimeOfferPanel::TryMoveToItem(OfferPackType offerPackType) {
    if (IsBought(offerPackType)) return false;
    const auto found = std::ranges::find_if(_offerPanels, [offerPackType](const LimitedTimeOfferPanelItem* panel) {
        return panel->CurrentOfferPack().OfferPackType == offerPackType;
    });
    if (found == _offerPanels.end()) return false;
    const int index = static_cast<int>(found - _offerPanels.begin());
    _targetIndex = index;
    // Lazy puts off the call to MovePanels until the frame has passed, so it acts on the carousel
    // as it is then. The true returned below means that the move was started, not that it has
    // finished.
    StartFlow(Consecutive({OneFrame(), Lazy(Bind([this, index] { return Carousel().MovePanels(index); }))}));
    return true;
}

// The type is marked as bought before the flow starts, so that SetPriorityItem at its end passes
// over it. Payment comes first in the sequence and does not wait for the page to hide. The flow
// holds the pack by shared pointer, as the bundle may be replaced meanwhile, and tests the scroll
// item before hiding it, since its panel may be gone by then.
void LimitedTimeOfferPanel::PurchaseCallback(const OfferPackBaseItem&, int index, bool success,
                                             const CommonProductData* productData) {
    if (!success || index < 0 || index >= static_cast<int>(_offerPanels.size()) || !_shownBundle) return;
    const std::shared_ptr<OfferPackItem> pack = _shownBundle->OfferPackItems[index];
    PanelData().BoughtOffers.push_back(pack->OfferPackType);
    const Ref<ScrollItem> bought = _offerPanels[index]->ScrollItem();
    StartFlow(Consecutive({
        Action(Bind([this, pack, productData] { PanelData().OnPaymentSuccess(*pack, productData); })),
        Lazy(Bind([bought] { return bought ? bought->HideItem() : Action(); })),
        Action(Bind([this] {
            const bool anyLeft = std::ranges::any_of(
                Carousel().Items(), [](const Ref<ScrollItem>& item) { return item && item->IsActive(); });
            if (anyLeft) {
                SetPriorityItem();
            } else {
                GetNode().SetActive(false);
            }
        })),
    }));
}

}  // namespace Tidewater
