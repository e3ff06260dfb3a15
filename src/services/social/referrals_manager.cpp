/*
 * Counts the friends who joined through a player's invite link, and enters this player under
 * whoever invited them. Once the cloud is ready, Init listens to the player's own list, and a
 * change there reads the whole list again into the count and the saved records. Sharing runs the
 * other way: the attribution service makes a link that carries this player's ids, and the social
 * controller shares it. In the friend's game those ids come back as conversion data, which leads
 * to an upload of the friend's own ids under the inviter.
 */
#include "services/social/referrals_manager.h"

#include "core/network/internet_connection_manager.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"
#include "services/accounts/fire_base_auth_data.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "services/social/social_controller.h"

namespace Tidewater {
namespace {

// A missing key and a value that is not a string both give empty text, so callers that must tell
// them apart look the key up themselves.
std::string TextOf(const Json& data, std::string_view key) {
    const Json* value = data.Find(key);
    return value && value->IsString() ? value->AsString() : "";
}

}  // namespace

ReferralsDataManager::ReferralsDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "ReferralsDataManager"}) {
    LoadData();
}

void ReferralsDataManager::SetReferralUsers(std::vector<ReferralUserData> users) {
    LocalData().ReferralUsers = std::move(users);
    SaveData();
}

bool ReferralsBaseManager::IsValidKey(std::string_view id) {
    return !id.empty() && std::ranges::none_of(id, [](char c) {
        // The cast matters where char is signed: the bytes of non-ASCII text would be negative
        // there and count as control characters. A slash is refused because "a/b" would add a
        // level to the path.
        return std::string_view("/.#$[]").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20 ||
               c == 0x7f;
    });
}

bool ReferralsBaseManager::HasConnection() const {
    return InternetAccess::HasInternetAccess() && Base.database.HasConnection();
}

void ReferralsBaseManager::Init() {
    // Without an id of its own the path would name every player's referrals.
    if (!HasReferralsPath()) return;
    // The path is kept beside the listener because ReferralsPath is built anew from the current id
    // at each call, and Dispose must remove the listener from the very path it was added to.
    _listener = Bind(&ReferralsBaseManager::UpdateReferralsCount);
    _listenedPath = ReferralsPath();
    Base.database.AddValueChangeAction(_listenedPath, _listener);
    UpdateReferralsCount();
}

void ReferralsBaseManager::UpdateReferralsCount() {
    // HasConnection is virtual, so in ReferralsManager a missing attribution service also ends the
    // read here and the count stays 0.
    if (!HasReferralsPath() || !HasConnection()) return;
    Base.database.GetValueAsync(ReferralsPath(), Bind([this](const Snapshot& snapshot) {
                                    if (!snapshot) return;
                                    const std::vector<CloudSnapshot> children = snapshot->Children();
                                    // A failed read or an empty list leaves the count and the
                                    // saved records as they were.
                                    if (children.empty()) return;
                                    std::vector<ReferralUserData> users;
                                    for (const CloudSnapshot& child : children) {
                                        ReferralUserData user;
                                        // A child that is not an object still adds a record, with
                                        // both ids empty, so the saved list is as long as the
                                        // count.
                                        if (child.Value().IsObject()) ReadJson(child.Value(), user);
                                        users.push_back(std::move(user));
                                    }
                                    _referralsCount = static_cast<int>(children.size());
                                    Base.data.SetReferralUsers(std::move(users));
                                }));
}

void ReferralsBaseManager::PushReferralDataToServer(const std::string& path, const std::string& json) {
    Base.database.SetRawJsonValueAsync(
        path, json, Bind([this](bool success) {
            DebugLogUtil.Log(std::string("Upload ReferralDataToServer was: ") + (success ? "True" : "False"));
        }));
}

void ReferralsBaseManager::Dispose() {
    // The listener is set only when Init found a path, so disposing before that removes nothing.
    if (_listener.IsSet()) Base.database.RemoveValueChangeAction(_listenedPath, _listener);
}

ReferralsManager::ReferralsManager(Services services, IFireBaseManager& fireBaseManager,
                                   AppsFlyerManager* appsFlyerManager, ISocialController& socialController)
    : ReferralsBaseManager(services), _appsFlyerManager(appsFlyerManager), _socialController(socialController) {
    if (_appsFlyerManager) {
        _appsFlyerManager->AppsFlyerObject().OnConversionDataSuccess().Subscribe(
            Bind(&ReferralsManager::OnConversionDataSuccess));
        // The service may have answered while the game was loading, before anyone here listened.
        const Json& received = _appsFlyerManager->ConversionData().Value();
        if (received.IsObject()) OnConversionDataSuccess(received);
    }
    // Init waits for the cloud and then one frame more, so it does not run inside this constructor
    // even if the cloud is ready already.
    fireBaseManager.CallOnInit(Bind([this] { Schedule::NextFrame(Bind(&ReferralsManager::Init)); }));
}

std::string ReferralsManager::ReferralsPath() const {
    // For the id "a1" this gives "ReferralSystemData/Referrals/a1"; a friend "b2" uploads to
    // "ReferralSystemData/Referrals/a1/b2", which makes each friend one child of the list.
    return Format("{0}/{1}/{2}", ReferralSystemDataKey, ReferralsKey, AppsFlyerUID());
}

std::string ReferralsManager::FirebaseUserId() const {
    return Base.authData.Data().UserId();
}

std::string ReferralsManager::AppsFlyerUID() {
    return AppsFlyerManager::AppsFlyerUID();
}

bool ReferralsManager::HasConnection() const {
    return ReferralsBaseManager::HasConnection() && _appsFlyerManager;
}

void ReferralsManager::ShareUserInviteLink(Fn<void(bool)> shareCallback) {
    // This check also covers the attribution service, which is used below without another test.
    if (!HasConnection()) {
        if (shareCallback.IsSet()) shareCallback(false);
        return;
    }
    _shareCallback = std::move(shareCallback);
    const AppsFlyerTexts parameters{
        {EnumText(ReferralValueNames::CustomSource), EnumText(ReferralValueNames::InviteSource)},
        {EnumText(ReferralValueNames::AppsFlyerUID), AppsFlyerUID()},
        {EnumText(ReferralValueNames::FirebaseUserId), FirebaseUserId()},
    };
    AppsFlyerObject& object = _appsFlyerManager->AppsFlyerObject();
    // The handler is set before the request, because the answer arrives through this object.
    object.OnInviteLinkGenerated = Bind(&ReferralsManager::OnInviteLinkGenerated);
    _appsFlyerManager->Service().GenerateUserInviteLink(parameters, object.Receiver());
}

void ReferralsManager::OnInviteLinkGenerated(const std::string& link) {
    // The callback is taken out of the member before it is used, so one link answers it at most
    // once. With a link, the social controller takes it over and answers after the share.
    const Fn<void(bool)> callback = std::exchange(_shareCallback, {});
    if (!link.empty()) return _socialController.Share(link, callback, "OnInviteLinkGenerated");
    if (callback.IsSet()) callback(false);
}

void ReferralsManager::OnConversionDataSuccess(const Json& conversionData) {
    // Only installs from an invite link go on: ShareUserInviteLink puts this same pair of key and
    // value into each link.
    if (TextOf(conversionData, EnumText(ReferralValueNames::CustomSource)) !=
        EnumText(ReferralValueNames::InviteSource))
        return;
    const ReferralUserData own{.AppsFlyerUID = AppsFlyerUID(), .FirebaseUserId = FirebaseUserId()};
    const std::string json = ToJsonText(own);
    Log::Info("ReferralsManager -> " + json);
    // The inviter's ids came with a link that anyone can make, so they name a path only as plain keys; and without an
    // id of its own an upload would replace the inviter's whole list.
    const std::string inviterAppsFlyerId = TextOf(conversionData, EnumText(ReferralValueNames::AppsFlyerUID));
    // Looking for the key, not for text, means that an id that is present but empty or not a
    // string reaches the warning, while an absent one is passed over silently.
    if (conversionData.Find(EnumText(ReferralValueNames::AppsFlyerUID))) {
        if (IsValidKey(inviterAppsFlyerId) && !own.AppsFlyerUID.empty()) {
            // The last key is this player's own id, so a repeated upload replaces the same entry
            // and does not raise the inviter's count.
            PushReferralDataToServer(
                Format("{0}/{1}/{2}/{3}", ReferralSystemDataKey, ReferralsKey, inviterAppsFlyerId, own.AppsFlyerUID),
                json);
        } else {
            DebugLogUtil.LogWarning("The referral is not uploaded under the inviter's attribution id: " +
                                    ToJsonText(inviterAppsFlyerId));
        }
    }
    const std::string inviterUserId = TextOf(conversionData, EnumText(ReferralValueNames::FirebaseUserId));
    if (inviterUserId.empty()) return;
    if (IsValidKey(inviterUserId) && !own.FirebaseUserId.empty()) {
        // {0} is used twice: for the inviter "u1" and the player "u2" the path is
        // "Referrals/u1/Referrals/u2", apart from the list that ReferralsPath names.
        PushReferralDataToServer(Format("{0}/{1}/{0}/{2}", ReferralsKey, inviterUserId, own.FirebaseUserId), json);
    } else if (!own.FirebaseUserId.empty()) {
        DebugLogUtil.LogWarning("The referral is not uploaded under the inviter's cloud id: " +
                                ToJsonText(inviterUserId));
    }
}

void ReferralsManager::Dispose() {
    ReferralsBaseManager::Dispose();
    if (_appsFlyerManager) _appsFlyerManager->AppsFlyerObject().OnConversionDataSuccess().UnsubscribeAll(*this);
}

}  // namespace Tidewater
