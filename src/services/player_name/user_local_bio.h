// The player's name, which texts use as the parameter PLAYER_NAME, and the popup that asks for it.
#pragma once

#include "core/saves/record_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IPopupManager;

struct UserProfileData {
    std::string UserName = "Player";
};
BOOST_DESCRIBE_STRUCT(UserProfileData, (), (UserName))

struct UserLocalBioData {
    Tidewater::UserProfileData UserProfileData;
};
BOOST_DESCRIBE_STRUCT(UserLocalBioData, (), (UserProfileData))

class UserLocalBioDataManager final : public BaseDataManager<UserLocalBioData> {
public:
    explicit UserLocalBioDataManager(IDataManager& store);

    // An empty name is ignored.
    void SetUserName(std::string userName);
};

class UserLocalBioManager final : public Object {
public:
    static constexpr const char* DefaultPlayerName = "Player";

    UserLocalBioManager(IPopupManager& popups, UserLocalBioDataManager& dataManager,
                        Fn<void(const std::string&)> showName);

    // Whether the player chose it.
    static bool IsNameUnique(std::string_view name);
    // Does nothing once there is a chosen name.
    CommandPtr GetShowGetUserNamePopupCommand();

private:
    void SetPlayerNameLocalization();

    IPopupManager& _popups;
    UserLocalBioDataManager& _dataManager;
    Fn<void(const std::string&)> _showName;
};

struct EnterNamePopupData : BasePopupData {
    Fn<void(const std::string&)> OnConfirmPressed;
};

class EnterNamePopup final : public PopupWith<EnterNamePopupData> {
    void StartUp() override;
};

}  // namespace Tidewater
