// The social profile of a player as the social popup would show one: the ids by which the cloud, the attribution
// service and Facebook know them, a name and a picture. It is not the player-name record; no flow builds one yet.
#pragma once

#include <optional>
#include <string>

#include "platform/json/mapper.h"

namespace Tidewater::Social {

struct UserProfileDataSaveFormat {
    std::string FirebaseUserId;
    std::string AppsflyerUserId;
    std::string FacebookUserId;
    std::string DisplayName;
    std::string PhotoUrl;
};
BOOST_DESCRIBE_STRUCT(UserProfileDataSaveFormat, (),
                      (FirebaseUserId, AppsflyerUserId, FacebookUserId, DisplayName, PhotoUrl))

class IUserProfileData {
public:
    virtual ~IUserProfileData() = default;
    virtual const std::string& FirebaseUserId() const = 0;
    virtual const std::string& AppsflyerUserId() const = 0;
    virtual const std::string& FacebookUserId() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual const std::string& PhotoUrl() const = 0;
    // The cloud's id when there is one, else the attribution service's, else none.
    std::optional<std::string> UserId() const {
        if (!FirebaseUserId().empty()) return FirebaseUserId();
        if (!AppsflyerUserId().empty()) return AppsflyerUserId();
        return std::nullopt;
    }
};

class UserProfileData final : public IUserProfileData {
public:
    explicit UserProfileData(UserProfileDataSaveFormat saved = {}) : _saved(std::move(saved)) {}
    UserProfileDataSaveFormat ToSaveFormat() const { return _saved; }

    const std::string& FirebaseUserId() const override { return _saved.FirebaseUserId; }
    const std::string& AppsflyerUserId() const override { return _saved.AppsflyerUserId; }
    const std::string& FacebookUserId() const override { return _saved.FacebookUserId; }
    const std::string& DisplayName() const override { return _saved.DisplayName; }
    const std::string& PhotoUrl() const override { return _saved.PhotoUrl; }

private:
    UserProfileDataSaveFormat _saved;
};

}  // namespace Tidewater::Social
