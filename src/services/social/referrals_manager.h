// Referrals: a player invites friends with a personal invite link that the attribution service makes. A friend who
// installs through it finds the inviter's ids in the install's conversion data and enters themselves in the cloud
// under the inviter; every game listens to its own list there and keeps its length as the referral count, which is
// worth 5 % a friend. Ids that came with a link name cloud paths only when they are plain keys.
#pragma once

#include "core/events/updating_value.h"
#include "core/logger.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class AppsFlyerManager;
class IFireBaseAuthDataManager;
class IFireBaseDataBaseManager;
class IFireBaseManager;
class IPopupManager;
class ISocialController;
class ISoundManager;

NAMED_ENUM(ReferralValueNames, AppsFlyerUID ENUM_TEXT("AppsFlyerUID"), FirebaseUserId ENUM_TEXT("FirebaseUserId"),
           CustomSource ENUM_TEXT("CustomSource"), InviteSource ENUM_TEXT("InviteSource"))

struct ReferralUserDataSaveFormat {
    std::string AppsFlyerUID;
    std::string FirebaseUserId;
};
BOOST_DESCRIBE_STRUCT(ReferralUserDataSaveFormat, (), (AppsFlyerUID, FirebaseUserId))
using ReferralUserData = ReferralUserDataSaveFormat;

struct ReferralsDataSaveFormat {
    std::vector<ReferralUserDataSaveFormat> ReferralUsers;
};
BOOST_DESCRIBE_STRUCT(ReferralsDataSaveFormat, (), (ReferralUsers))
using ReferralsData = ReferralsDataSaveFormat;

class ReferralsDataManager final : public BaseDataManager<ReferralsData> {
public:
    explicit ReferralsDataManager(IDataManager& store);

    // A copy.
    std::vector<ReferralUserData> ReferralUsers() const { return Data().ReferralUsers; }
    void SetReferralUsers(std::vector<ReferralUserData> users);
};

class ReferralsBaseManager : public Object {
public:
    static constexpr std::string_view ReferralSystemDataKey = "ReferralSystemData";
    static constexpr std::string_view ReferralsKey = "Referrals";
    static constexpr int PercentPerUser = 5;

    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        ReferralsDataManager& data;
        IFireBaseDataBaseManager& database;
        const IFireBaseAuthDataManager& authData;
    };

    ~ReferralsBaseManager() override = default;

    // 0 until the cloud's first answer in this game.
    const IUpdatingValue<int>& ReferralsCount() const { return _referralsCount; }
    virtual std::string ReferralsPath() const = 0;
    virtual void Dispose();
    // Calls back with false when no link could be made, else with the share's result.
    virtual void ShareUserInviteLink(Fn<void(bool)> shareCallback) = 0;
    virtual bool HasConnection() const;

    void Init();
    void UpdateReferralsCount();
    void PushReferralDataToServer(const std::string& path, const std::string& json);
    // Whether a text may stand as one key of a cloud path: not empty, and free of "/", ".", "#", "$", "[", "]" and
    // control characters.
    static bool IsValidKey(std::string_view id);

protected:
    explicit ReferralsBaseManager(Services services) : Base(services) {}

    // Whether ReferralsPath names this player's own list.
    virtual bool HasReferralsPath() const { return true; }

    Services Base;
    ConsoleOutDebugLogUtil DebugLogUtil{"ReferralsManager"};

private:
    UpdatingValue<int> _referralsCount{0};
    Callback _listener;
    std::string _listenedPath;
};

class ReferralsManager final : public ReferralsBaseManager {
public:
    // Without the attribution service there is no link to make and no install to hear of.
    ReferralsManager(Services services, IFireBaseManager& fireBaseManager, AppsFlyerManager* appsFlyerManager,
                     ISocialController& socialController);

    std::string ReferralsPath() const override;
    void Dispose() override;
    void ShareUserInviteLink(Fn<void(bool)> shareCallback) override;
    bool HasConnection() const override;

    std::string FirebaseUserId() const;
    static std::string AppsFlyerUID();

private:
    bool HasReferralsPath() const override { return !AppsFlyerUID().empty(); }
    void OnConversionDataSuccess(const Json& conversionData);
    void OnInviteLinkGenerated(const std::string& link);

    AppsFlyerManager* _appsFlyerManager;
    ISocialController& _socialController;
    Fn<void(bool)> _shareCallback;
};

}  // namespace Tidewater
