/*
 * Shows a window of social tabs, each a pairing of a tab in the layout with a data object of the
 * same type. StartUp gives the data a way to work the loader, wires the tab buttons and opens the
 * first tab; ChangeTab then hides the old tab, initialises the new one and shows it. Init runs at
 * each opening, so it has to bear repeating. The referrals tab follows a live count while
 * subscribed, and Dispose ends that.
 */
#include "services/social/combined_social_popup.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "hud/widgets/short_form.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "services/social/referrals_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(SocialTabButton);
REGISTER_COMPONENT(ReferralSlot);
REGISTER_COMPONENT(ReferralsSocialTab);
REGISTER_POPUP(CombinedSocialPopup, [](PopupSample& game) {
    auto referrals = std::make_shared<ReferralsSocialTabData>();
    referrals->SoundManager = &game.Get<ISoundManager>();
    referrals->ReferralsCount = &game.Get<ReferralsBaseManager>().ReferralsCount();
    // Not connected, so that the sample shows the connect button.
    referrals->IsFacebookConnected = game.Bind([] { return false; });
    return CombinedSocialPopupData{.SoundManager = referrals->SoundManager, .SocialTabsData = {referrals}};
});

// The tab button.

void SocialTabButton::Load(const Json& properties) {
    ReadProperty(properties, "tab", _socialTabType);
    ReadProperty(properties, "activeColor", _activeColor);
    ReadProperty(properties, "disabledColor", _disabledColor);
}

void SocialTabButton::Awake() {
    _button = &Require<Button>("Button");
    _background = &Require<Image>("Background");
    _icon = &Require("Icon");
}

// The sound manager and the callback may both be missing. The type passed on is the one read from
// the layout.
void SocialTabButton::Init(ISoundManager* sound, Fn<void(Tidewater::SocialTabType)> onPressed) {
    _sound = sound;
    _onPressed = std::move(onPressed);
    _button->SetOnClick(Bind([this] {
        if (_sound) _sound->PlaySfx(SfxText::ButtonClick);
        if (_onPressed) _onPressed(_socialTabType);
    }));
}

void SocialTabButton::SetState(bool isActive) {
    const float iconScale = _icon->LocalScale().x;
    // The icon's scale serves as the state, so no flag is kept. At or beyond the wanted scale
    // there is nothing to do; part-way through a switch neither bound is met, and the new
    // animation starts from where the old one stopped.
    if (isActive ? iconScale >= kActiveIconScale : iconScale <= kInactiveIconScale) return;
    _animation.Kill();
    // Tint, scale and height run together over the same time.
    _animation = Sequence(*this)
                     .Append(Tweens::Tint(*_background, isActive ? _activeColor : _disabledColor, kSwitchSeconds)
                                 .SetEase(Ease::Linear))
                     .Join(Tweens::Scale(*_icon, isActive ? kActiveIconScale : kInactiveIconScale, kSwitchSeconds))
                     .Join(Tweens::LocalMoveY(*_icon, isActive ? kActiveIconY : kInactiveIconY, kSwitchSeconds));
}

void SocialTabButton::Dispose() {
    _animation.Kill();
}

void SocialTabButton::OnDestroy() {
    // Covers a button that is destroyed without Dispose; the animation must not outlive the nodes
    // it moves.
    _animation.Kill();
}

// The referrals tab.

void ReferralSlot::SetFilled(bool isFilled) {
    Require("Friend").SetActive(isFilled);
}

bool ReferralSlot::IsFilled() const {
    // The node's own switch is the only record of the state, so the answer holds even while a
    // parent is hidden.
    return Require("Friend").IsActiveSelf();
}

void ReferralsSocialTab::Awake() {
    _addReferralButton = &Require<Button>("AddReferralButton");
    _facebookConnectButton = &Require<Button>("FacebookConnectButton");
    _addReferralsText = &Require<Label>("AddReferralsText");
    _eachReferralText = &Require<Label>("EachReferralText");
    _scrollView = &Require<ScrollView>("List");
    // The order found here is the order in which friends fill the slots.
    _referralSlots = _scrollView->GetNode().GetComponentsInChildren<ReferralSlot>();
    for (Label* label : GetNode().GetComponentsInChildren<Label>()) {
        // The same percentage may appear in several labels, which are told apart from the others
        // by their node's name.
        if (label->GetNode().Name() == "PercentText") _percentTexts.push_back(label);
    }
}

ReferralsSocialTabData& ReferralsSocialTab::Data() const {
    // An unchecked cast: it relies on Init having refused data of another type, and _data must be
    // set before this is called.
    return static_cast<ReferralsSocialTabData&>(*_data);
}

void ReferralsSocialTab::Init(const std::shared_ptr<SocialTabData>& data) {
    // Refused before anything is stored, so a wrong call leaves the tab with the data it had.
    if (!data || data->TabType() != SocialTabType::Referrals)
        throw std::invalid_argument("ReferralsSocialTab: the data is not of the referrals tab");
    _data = data;
    Background().SetActive(true);
    _addReferralButton->SetOnClick(Bind(&ReferralsSocialTab::OnAddReferralPressed));
    _addReferralsText->SetText(Format(CommonLocalizationManager::GetTranslation("ReferralsPopup_AddButton"),
                                      ReferralsBaseManager::PercentPerUser));
    if (Data().ReferralsCount) {
        // Drops the subscription of an earlier Init; without this, reopening the tab would update
        // the slots several times for one change.
        Data().ReferralsCount->UnsubscribeAll(_countListener);
        Data().ReferralsCount->Subscribe(_countListener.Bind([this] { UpdateFriendsCount(); }));
    }
    // Called directly too, because with no count to subscribe to, the slots and labels must still
    // be set to zero.
    UpdateFriendsCount();
    _eachReferralText->SetText(Format(CommonLocalizationManager::GetTranslation("ReferralsPopup_Description2"),
                                      ReferralsBaseManager::PercentPerUser));
    _scrollView->SetHorizontalNormalizedPosition(0);
    _facebookConnectButton->SetOnClick(Bind(&ReferralsSocialTab::OnFacebookConnectPressed));
    // With no way to ask, the player counts as not connected and the button shows.
    _facebookConnectButton->GetNode().SetActive(!(Data().IsFacebookConnected && Data().IsFacebookConnected()));
}

// The percentage follows the slots filled, not the count itself. With five slots, seven friends
// and a PercentPerUser of 10, all five are filled and the labels read "+50%"; with no data they
// read "+0%".
void ReferralsSocialTab::UpdateFriendsCount() {
    const int count = _data && Data().ReferralsCount ? Data().ReferralsCount->Value() : 0;
    int shown = 0;
    for (size_t i = 0; i < _referralSlots.size(); ++i) {
        // Compared as signed numbers: a negative count fills no slot, whereas as an unsigned one
        // it would fill them all.
        const bool isFilled = static_cast<int>(i) < count;
        _referralSlots[i]->SetFilled(isFilled);
        shown += isFilled;
    }
    for (Label* text : _percentTexts) text->SetText(Format("+{0}%", shown * ReferralsBaseManager::PercentPerUser));
}

void ReferralsSocialTab::OnAddReferralPressed() {
    if (Data().SoundManager) Data().SoundManager->PlaySfx(SfxText::ButtonClick);
    if (Data().SetLoaderVisibility) Data().SetLoaderVisibility(true);
    if (!Data().OnAddReferralPressed) {
        // Nobody will answer, so the loader raised above is taken down here.
        if (Data().SetLoaderVisibility) Data().SetLoaderVisibility(false);
        return;
    }
    // The result is ignored: a new friend reaches the slots through the subscribed count, and this
    // answer only lowers the loader.
    Data().OnAddReferralPressed(Bind([this](bool) {
        if (_data && Data().SetLoaderVisibility) Data().SetLoaderVisibility(false);
    }));
}

void ReferralsSocialTab::OnFacebookConnectPressed() {
    if (Data().SetLoaderVisibility) Data().SetLoaderVisibility(true);
    const Fn<void(const std::optional<CloudUser>&)> answer = Bind([this](const std::optional<CloudUser>& user) {
        if (!_data) return;
        if (Data().SetLoaderVisibility) Data().SetLoaderVisibility(false);
        // Only a returned user hides the button; an answer without one leaves it for another try.
        if (user) _facebookConnectButton->GetNode().SetActive(false);
    });
    if (Data().OnFacebookConnectPressed) {
        Data().OnFacebookConnectPressed(answer);
    } else {
        // With no handler the same answer is given at once without a user, which lowers the loader
        // again.
        answer(std::nullopt);
    }
}

void ReferralsSocialTab::Dispose() {
    Background().SetActive(false);
    // The popup disposes of its tabs whether or not they were opened, so there may be no data
    // here.
    if (_data && Data().ReferralsCount) Data().ReferralsCount->UnsubscribeAll(_countListener);
}

// The popup.

void CombinedSocialPopup::Awake() {
    _socialTabs = GetNode().GetComponentsInChildren<SocialTab>();
    _socialTabButtons = GetNode().GetComponentsInChildren<SocialTabButton>();
}

void CombinedSocialPopup::StartUp() {
    BindButton("CloseButton", Bind([this] { Close(); }));
    // Written into the shared data objects before ChangeTab, because the tabs reach the loader
    // only through them.
    for (const std::shared_ptr<SocialTabData>& data : Data().SocialTabsData)
        data->SetLoaderVisibility = Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); });
    for (SocialTab* tab : _socialTabs) tab->GetNode().SetActive(false);
    for (SocialTabButton* button : _socialTabButtons)
        button->Init(Data().SoundManager, Bind([this](SocialTabType type) { ChangeTab(type); }));
    // A strip of one tab offers nothing to choose: the window then shows its one tab alone, up to the ribbon.
    const bool isTabbed = Data().SocialTabsData.size() > 1;
    Require("Tabs").SetActive(isTabbed);
    Require<ShortForm>("Frame").SetShort(!isTabbed);
    // The tabs were all hidden above, so no current tab is left for ChangeTab to hide.
    _currentTabType.reset();
    ChangeTab(Data().CurrentSocialTabType);
}

// Null when the layout has no tab of that type; with several, the first wins.
SocialTab* CombinedSocialPopup::FirstTab(SocialTabType type) const {
    const auto tab = std::ranges::find(_socialTabs, type, &SocialTab::TabType);
    return tab == _socialTabs.end() ? nullptr : *tab;
}

std::shared_ptr<SocialTabData> CombinedSocialPopup::FirstTabData(SocialTabType type) const {
    const auto& tabs = Data().SocialTabsData;
    const auto data = std::ranges::find(tabs, type, &SocialTabData::TabType);
    return data == tabs.end() ? nullptr : *data;
}

// Pressing the button of the open tab goes the same way: the tab is hidden, initialised afresh and
// shown again.
void CombinedSocialPopup::ChangeTab(SocialTabType type) {
    for (SocialTabButton* button : _socialTabButtons) button->SetState(button->SocialTabType() == type);
    if (_currentTabType) {
        if (SocialTab* current = FirstTab(*_currentTabType)) current->GetNode().SetActive(false);
    }
    SocialTab* tab = FirstTab(type);
    const std::shared_ptr<SocialTabData> data = FirstTabData(type);
    // A type needs both a tab in the layout and an entry in SocialTabsData; either one missing
    // throws.
    if (!tab || !data) throw std::invalid_argument("CombinedSocialPopup: no tab " + std::string(EnumName(type)));
    // Done before the tab is switched on, so that it appears already filled.
    tab->Init(data);
    tab->GetNode().SetActive(true);
    _currentTabType = type;
}

void CombinedSocialPopup::Dispose() {
    Popup::Dispose();
    for (SocialTabButton* button : _socialTabButtons) button->Dispose();
    // Includes tabs that were never opened; ending the referrals subscription here keeps later
    // count changes from reaching a closed popup.
    for (SocialTab* tab : _socialTabs) tab->Dispose();
}

}  // namespace Tidewater
