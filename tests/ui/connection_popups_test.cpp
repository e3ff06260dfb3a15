/*
 * Plays the popups shown when the game is offline or out of date, with the device's network,
 * platform and address opening under the test's control. A popup is built closed, opened by its
 * own command and then clicked, with time run after each click so that it can close or come back
 * before its state is read.
 */
#include "ui/network/connection_popups.h"

#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "platform/device/device.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class ConnectionPopups : public RuntimeTest {
protected:
    // The popup's type gives the name of its template, which must carry a `T`. The node is
    // switched off so that the popup starts out closed.
    template <class T>
    T& Create() {
        Node& node = Instantiate("Popups/" + PopupTypeOf<T>());
        node.SetActive(false);
        return *node.GetComponent<T>();
    }

    // Clicks the button directly instead of touching the screen; `button` must name a node of the
    // popup that has a Button.
    void Press(Popup& popup, std::string_view button) {
        popup.GetNode().Find(button)->GetComponent<Button>()->Click();
        RunSeconds(1.5);
    }
};

TEST_F(ConnectionPopups, TheStartUpPopupReturnsUntilOnline) {
    Device::SetReachable(false);
    auto& popup = Create<NoInternetPopup>();
    InternetConnectionManager connection;
    const CommandPtr wait = StartFlow(connection.GetCheckInternetOnStartCommand(popup.ShowOnStart()));
    RunSeconds(1);
    Press(popup, "RetryButton");
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_FALSE(wait->IsComplete());

    Device::SetReachable(true);
    Press(popup, "RetryButton");
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(wait->IsComplete());
}

TEST_F(ConnectionPopups, TheUpdatePopupOnlyOpensTheStorePage) {
    for (const auto& [platform, ending] :
         {std::pair{DevicePlatform::Android, "?id=com.brightfold.tidewater"}, {DevicePlatform::IOS, "id123"}}) {
        options.platform = platform;
        // Comes after the platform is set and before the listener and the popup are made, so that
        // both belong to the restarted run.
        Restart();
        std::string opened;
        Device::OnUrlOpened().Subscribe(Bind([&](const std::string& url) { opened = url; }));
        auto& popup = Create<GameUpdatePopup>();
        popup.Init(nullptr);
        popup.SetDependencies(GameUpdatePopupData{.AppleId = "123"});
        popup.StartCommand();
        RunSeconds(1);
        Press(popup, "Blocker");
        Press(popup, "UpdateGameButton");
        EXPECT_THAT(opened, testing::EndsWith(ending));
        // Neither the press on Blocker nor the trip to the store may close the popup.
        EXPECT_TRUE(popup.IsOpen());
    }
}

}  // namespace
}  // namespace Tidewater
