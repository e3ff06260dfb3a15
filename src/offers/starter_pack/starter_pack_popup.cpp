/*
 * Builds the popup's two views and the button on the HUD. StartUp picks a view from the offer's
 * state, initialises that view's panels and starts its opening animation. A finished purchase
 * arrives in PurchaseCallback, which passes the pack, a node to fly the rewards from and a closing
 * callback to GetRewards; nothing is paid here. The button works apart from the popup: it
 * subscribes to the manager's state and countdown, and its handlers read the current values from
 * the manager again.
 */
#include "offers/starter_pack/starter_pack_popup.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/time/timer_text.h"
#include "offers/special/special_offer_panel_item.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "platform/animation/figure.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "ui/buttons/click.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

constexpr const char* kMainPanelTemplate = "Offers/SpecialOfferPanel";

}  // namespace

REGISTER_COMPONENT(StarterPackDiscountAnimationItem);
REGISTER_COMPONENT(StarterPackIconItem);

void StarterPackDiscountAnimationItem::Awake() {
    _belt = &Require("Belt");
    _figure = &Require<Figure>("Zezez/Figure");
    _particles = &Require("Particles");
    _discountMark = &Require("DiscountMark");
}

// Needs Init first, because the buy button is taken from _panel. The nodes are shrunk when the
// sequence is built, not when it runs, so nothing stands at full size during the opening delay of
// 0.3. The figure comes last: it begins to grow at 0.3 + 0.6 = 0.9 and stops at a scale of 0.4,
// its full size here.
CommandPtr StarterPackDiscountAnimationItem::SetDiscountStateAnimations() {
    Node& buyButton = _panel->BuyButtonTransform();
    Node& figure = Require("Zezez");
    // The view's own node is shrunk along with its parts, so a part inside it becomes visible only
    // as both scales grow.
    for (Node* node : {&GetNode(), _belt, _discountMark, &buyButton, &figure}) node->SetLocalScale(0);
    _particles->SetActive(false);
    const auto tween = [](const TweenHandle& handle) { return Tween(handle, 0, "SetDiscountStateAnimations"); };
    return Consecutive(
        {
            Delay(0.3f),
            Parallel({
                tween(Tweens::Scale(GetNode(), 1, 0.5f).SetEase(Ease::OutBack)),
                tween(Tweens::Scale(buyButton, 1, 0.5f)),
                tween(Tweens::Scale(*_discountMark, 1, 0.5f)),
                Delayed(tween(Tweens::Scale(*_belt, 1, 0.4f).SetEase(Ease::OutBack)), 0.3f),
                Consecutive({
                    Delay(0.6f),
                    Action(Bind([this] {
                        // The wait of 0.6 outlasts the button's scale tween of 0.5, so this
                        // animation starts on a button that has reached its full size.
                        _panel->PlayBuyButtonAnimation();
                        _particles->SetActive(true);
                        _figure->Play("Happy_01");
                        _figure->Queue("Idle_01", true);
                    })),
                    tween(Tweens::Scale(figure, 0.4f, 0.4f)),
                }),
            }),
        },
        1);
}

void StarterPackPopup::Awake() {
    Popup::Awake();
    _mainView = &Require("MainView");
    _mainTitle = &Require("MainView/Title");
    _mainPanelsParent = &Require("MainView/Panels");
    _discountView = &Require("DiscountView");
    _discountPanel = &Require<OfferPanelBaseItem>("DiscountView/DiscountPanel");
    _discountAnimationItem = &Require<StarterPackDiscountAnimationItem>("DiscountView");
}

void StarterPackPopup::StartUp() {
    BindButton("CloseButton", Bind([this] { Close(); }));
    // Read once for each opening. PurchaseCallback and Dispose use this flag to find the panels
    // that were initialised, so it must not follow the offer's state while the popup is open.
    _isDiscountView = Data().OfferState.Value() == StarterPackOfferState::Discount;
    _discountView->SetActive(_isDiscountView);
    _mainView->SetActive(!_isDiscountView);
    if (_isDiscountView) {
        // The animation reaches the buy button through this panel, so it has to be handed over
        // before SetDiscountState builds the sequence.
        _discountAnimationItem->Init(*_discountPanel);
        SetDiscountState();
    } else {
        SetMainState();
    }
}

// Panels are kept in _mainPanels and used again if the popup starts up once more. All are hidden
// first, so that with three panels from before and only two packs now the third stays off.
void StarterPackPopup::SetMainState() {
    const StarterPackPopupData& data = Data();
    for (SpecialOfferPanelItem* panel : _mainPanels) panel->SetActive(false);
    const auto& packs = data.OffersData->OfferPackItems;
    for (size_t i = 0; i < packs.size(); ++i) {
        // Earlier rounds have filled every lower slot, so one new panel is enough to keep panel i
        // matched to pack i. PurchaseCallback depends on that match when it looks a panel up by
        // index.
        if (i == _mainPanels.size()) {
            _mainPanels.push_back(&Instantiate<SpecialOfferPanelItem>(kMainPanelTemplate, _mainPanelsParent));
        }
        SpecialOfferPanelItem& panel = *_mainPanels[i];
        // The name's key ends in the zero-based index: the first pack uses
        // Offers/StarterPack_Offer0, and a further pack needs a further key.
        panel.Init(
            {
                .SoundManager = data.SoundManager,
                .PurchaseManager = data.PurchaseManager,
                .ItemViewAssetsManager = data.ElementViewAssetsManager,
                .OpenInfoPopup = data.OpenInfoPopup,
                .BundleName = CommonLocalizationManager::GetTranslation("Offers/StarterPack_Offer" + ToString(i)),
                .Index = static_cast<int>(i),
                .OfferPackItem = packs[i],
                .RefreshingTimeText = data.TimeToExpiration,
                .OfferId = packs[i]->ProductId,
                .Callback = Bind(&StarterPackPopup::PurchaseCallback),
                .SetLoaderVisibility = Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }),
            },
            {.RemoteConfigData = data.RemoteConfigData, .PacksLeftCount = 1, .HasAnyBoughtOffer = true});
        // SetMainStateAnimations passes over inactive panels, so this has to happen before the
        // flow is built below.
        panel.SetActive(true);
        panel.GetNode().SetLocalScale(0);
    }
    StartFlow(SetMainStateAnimations());
}

CommandPtr StarterPackPopup::SetMainStateAnimations() {
    _mainTitle->SetLocalScale(0);
    std::vector<CommandPtr> panels;
    for (SpecialOfferPanelItem* panel : _mainPanels) {
        // A panel left over from a larger bundle would otherwise hold its place in the row and add
        // an empty 0.65.
        if (!panel->IsActiveSelf()) continue;
        panels.push_back(
            Tween(Tweens::Scale(panel->GetNode(), 1, 0.5f).SetEase(Ease::OutBack), 0, "SetMainStateAnimations"));
        panels.push_back(Action(panel->Bind(&OfferPanelBaseItem::PlayBuyButtonAnimation)));
        panels.push_back(Delay(0.15f));
    }
    return Consecutive(
        {
            Delay(0.3f),
            Parallel({
                Tween(Tweens::Scale(*_mainTitle, 1, 0.4f).SetEase(Ease::OutBack), 0, "SetMainStateAnimations"),
                Consecutive(panels),
            }),
        },
        1);
}

// Sells only the first pack of the bundle, which therefore must not be empty; further packs would
// not be shown.
void StarterPackPopup::SetDiscountState() {
    const StarterPackPopupData& data = Data();
    const auto& pack = data.OffersData->OfferPackItems.at(0);
    _discountPanel->Init({
        .SoundManager = data.SoundManager,
        .PurchaseManager = data.PurchaseManager,
        .ItemViewAssetsManager = data.ElementViewAssetsManager,
        .OpenInfoPopup = data.OpenInfoPopup,
        .BundleName = CommonLocalizationManager::GetTranslation("Offers/StarterPack_Discount"),
        .Index = 0,
        .OfferPackItem = pack,
        .RefreshingTimeText = data.TimeToExpiration,
        .OfferId = pack->ProductId,
        .Callback = Bind(&StarterPackPopup::PurchaseCallback),
        .SetLoaderVisibility = Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }),
    });
    StartFlow(_discountAnimationItem->SetDiscountStateAnimations());
}

// A failed purchase leaves the popup open for another try. After a success the popup also stays
// until the closing callback given to GetRewards is run, so the target node is still there when
// the call is made.
void StarterPackPopup::PurchaseCallback(const OfferPackBaseItem& pack, int index, bool success,
                                        const CommonProductData* productData) {
    if (!success) return;
    // In the discount view the main panels may never have been created, so the index is used only
    // in the main view.
    const Node& target = _isDiscountView ? _discountPanel->GetNode() : _mainPanels.at(index)->GetNode();
    Data().GetRewards(pack, productData, index, target, Bind([this] { Close(); }));
}

// Only the view chosen in StartUp had its panels initialised, so only that one is disposed. The
// main branch goes through the whole list, including panels that this opening left hidden.
void StarterPackPopup::Dispose() {
    Popup::Dispose();
    if (_isDiscountView) {
        _discountPanel->Dispose();
    } else {
        for (SpecialOfferPanelItem* panel : _mainPanels) panel->Dispose();
    }
}

// As a player meets it: the three packs of the main offer, then the one pack of the discount, each counting down the
// hours of its run.
namespace {
StarterPackPopupData StarterPackSample(PopupSample& game, StarterPackOfferState state, TimeSpan left) {
    return game.Get<StarterPackManager>().MakePopupData(game.Keep(UpdatingValue(state)),
                                                        game.Keep(UpdatingValue(TimerUtil::GetTimerText(left))));
}
}  // namespace
REGISTER_POPUP(StarterPackPopup, [](PopupSample& game) {
    return StarterPackSample(game, StarterPackOfferState::Main, TimeSpan::FromHours(71.5));
});
REGISTER_POPUP_STATE(StarterPackPopup, Discount, [](PopupSample& game) {
    return StarterPackSample(game, StarterPackOfferState::Discount, TimeSpan::FromHours(23.5));
});

void StarterPackIconItem::Awake() {
    _discountMark = &Require("DiscountMark");
    _button = &Require<Button>("Button");
    _timerText = &Require<Label>("Timer/Label");
    _discountText = &Require<Label>("DiscountText");
}

// Can be called again: the Dispose at the start drops the earlier subscriptions, which would
// otherwise run the handlers twice. The manager is stored before subscribing because both handlers
// read it.
void StarterPackIconItem::Init(ISoundManager& soundManager, IStarterPackManager& starterPackManager) {
    Dispose();
    _starterPackManager = &starterPackManager;
    starterPackManager.OfferCurrentState().Subscribe(Bind(&StarterPackIconItem::SetView));
    starterPackManager.OfferTimeSpan().Subscribe(Bind(&StarterPackIconItem::UpdateTimer));
    BindClick(*_button, soundManager, Bind([this] { _starterPackManager->ShowStarterPackOfferPopup(); }));
    // Draws the present state and time, so the button does not have to wait for the next change of
    // either value.
    SetView();
    UpdateTimer();
}

// Runs at each change of state. An inactive offer hides the button and leaves the texts as they
// were. In the main state the discount text is still set, but its node is off.
void StarterPackIconItem::SetView() {
    const bool isShown = _starterPackManager->IsOfferActive();
    SetActive(isShown);
    if (!isShown) return;
    const bool isDiscount = _starterPackManager->OfferCurrentState().Value() == StarterPackOfferState::Discount;
    _discountMark->SetActive(isDiscount);
    _discountText->GetNode().SetActive(isDiscount);
    _discountText->SetText(
        CommonLocalizationManager::GetTranslation(_starterPackManager->GetDiscountTextLocalizationKey()));
    UpdateTimer();
}

void StarterPackIconItem::UpdateTimer() {
    _timerText->SetText(_starterPackManager->OfferTimeSpan().Value());
}

// The null manager marks a button that is not initialised, so a call before Init or a second call
// does nothing.
void StarterPackIconItem::Dispose() {
    if (!_starterPackManager) return;
    _starterPackManager->OfferCurrentState().UnsubscribeAll(*this);
    _starterPackManager->OfferTimeSpan().UnsubscribeAll(*this);
    _starterPackManager = nullptr;
}

}  // namespace Tidewater
