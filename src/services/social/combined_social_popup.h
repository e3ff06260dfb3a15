// The social popup: a tab button and a view for each social tab that its data brings, of which the game has one, the
// referrals: how many friends joined through the player's invite link, what that is worth (5 % a friend, up to the
// tab's friend slots), a button that shares the link and one that connects a Facebook account.
//
// Nodes: CloseButton; under Content a SocialTabButton per tab (its nodes Button, Background, Icon) and a SocialTab
// view per tab. ReferralsSocialTab binds AddReferralButton, FacebookConnectButton, AddReferralsText, EachReferralText,
// List (a scroll view), every ReferralSlot component under it in order, and every node named PercentText.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/events/updating_value.h"
#include "platform/hosted/cloud_auth.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/math.h"
#include "platform/tween/tween.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace Platform

namespace Tidewater {

NAMED_ENUM(SocialTabType, Referrals = 0, Profile = 1, Progress = 2)

struct SocialTabData {
    virtual ~SocialTabData() = default;
    virtual SocialTabType TabType() const = 0;

    ISoundManager* SoundManager = nullptr;
    // The popup's loader; the popup sets it at every opening.
    Fn<void(bool)> SetLoaderVisibility;
};

struct ReferralsSocialTabData final : SocialTabData {
    SocialTabType TabType() const override { return SocialTabType::Referrals; }

    const IUpdatingValue<int>* ReferralsCount = nullptr;
    // Calls back once the share has answered, with whether it went out.
    Fn<void(Fn<void(bool)>)> OnAddReferralPressed;
    // Calls back with the user signed in, or none.
    Fn<void(Fn<void(const std::optional<CloudUser>&)>)> OnFacebookConnectPressed;
    Fn<bool()> IsFacebookConnected;
};

struct CombinedSocialPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    std::vector<std::shared_ptr<SocialTabData>> SocialTabsData;
    SocialTabType CurrentSocialTabType = SocialTabType::Referrals;
};

class SocialTabButton final : public Component {
public:
    static constexpr float kSwitchSeconds = 0.3f;
    static constexpr float kActiveIconScale = 1.0f;
    static constexpr float kInactiveIconScale = 0.6f;
    static constexpr float kActiveIconY = 86;
    static constexpr float kInactiveIconY = 66;

    Tidewater::SocialTabType SocialTabType() const { return _socialTabType; }
    void Init(ISoundManager* sound, Fn<void(Tidewater::SocialTabType)> onPressed);
    // Animates towards the state, unless the icon is there already.
    void SetState(bool isActive);
    void Dispose();

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnDestroy() override;

    Tidewater::SocialTabType _socialTabType = SocialTabType::Referrals;
    Platform::Button* _button = nullptr;
    Platform::Image* _background = nullptr;
    Node* _icon = nullptr;
    Color _activeColor;
    Color _disabledColor;
    ISoundManager* _sound = nullptr;
    Fn<void(Tidewater::SocialTabType)> _onPressed;
    TweenHandle _animation;
};

class SocialTab : public Component {
public:
    virtual Tidewater::SocialTabType TabType() const = 0;
    virtual void Init(const std::shared_ptr<SocialTabData>& data) = 0;
    virtual void Dispose() {}

protected:
    Node& Background() const { return GetNode(); }
    std::shared_ptr<SocialTabData> _data;
};

// A friend's place in the referrals tab: its Friend node shows once a friend has taken it.
class ReferralSlot final : public Component {
public:
    void SetFilled(bool isFilled);
    bool IsFilled() const;
};

class ReferralsSocialTab final : public SocialTab {
public:
    Tidewater::SocialTabType TabType() const override { return SocialTabType::Referrals; }
    void Init(const std::shared_ptr<SocialTabData>& data) override;
    void Dispose() override;

    // Slot i is filled when i is below the count; every percent text shows 5 % a filled slot.
    void UpdateFriendsCount();

private:
    void Awake() override;
    ReferralsSocialTabData& Data() const;
    void OnAddReferralPressed();
    void OnFacebookConnectPressed();

    Platform::Button* _addReferralButton = nullptr;
    Platform::Button* _facebookConnectButton = nullptr;
    Platform::Label* _addReferralsText = nullptr;
    Platform::Label* _eachReferralText = nullptr;
    std::vector<ReferralSlot*> _referralSlots;
    std::vector<Platform::Label*> _percentTexts;
    Platform::ScrollView* _scrollView = nullptr;
    Object _countListener;
};

class CombinedSocialPopup final : public PopupWith<CombinedSocialPopupData> {
public:
    void ChangeTab(SocialTabType type);
    std::optional<SocialTabType> CurrentTabType() const { return _currentTabType; }

private:
    void Awake() override;
    void StartUp() override;
    void Dispose() override;

    SocialTab* FirstTab(SocialTabType type) const;
    std::shared_ptr<SocialTabData> FirstTabData(SocialTabType type) const;

    std::vector<SocialTab*> _socialTabs;
    std::vector<SocialTabButton*> _socialTabButtons;
    std::optional<SocialTabType> _currentTabType;
};

}  // namespace Tidewater
