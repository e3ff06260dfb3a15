/*
 * Runs the connection watcher and the location lookup on simulated time and against a local
 * server. The fixture turns reachability off before a test body starts, records what the watcher
 * announces and counts its popups, so that a test can place an event between two moments.
 */
#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "core/network/ip_location.h"
#include "platform/device/device.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class Connection : public RuntimeTest {
protected:
    Connection() {
        manager.OnFirstCheckFailedReach().Subscribe(Bind([this](bool isLost) { events.push_back(isLost); }));
        Device::SetReachable(false);
    }

    // The player closes each popup after a second.
    CommandFactory Popup(const Object& owner) {
        return owner.Bind([this] {
            ++popups;
            return Delay(1);
        });
    }

    InternetConnectionManager manager;
    std::vector<bool> events;
    int popups = 0;
};

TEST_F(Connection, ALossIsAnIconAfter15SecondsAndAPopup45Later) {
    manager.Init(Popup(*this));
    // The repeated Init must not start a second watcher, which would double the counts below.
    manager.Init(Popup(*this));
    RunSeconds(14.9);
    EXPECT_TRUE(events.empty());
    RunSeconds(45);
    EXPECT_EQ(events, std::vector{true});
    EXPECT_EQ(popups, 0);
    // 59.9 seconds have passed so far. One popup opens at 60 and closes at 61, the next opens
    // then, and the check at 61.5 finds two.
    RunSeconds(1.6);
    EXPECT_EQ(popups, 2);
    Device::SetReachable(true);
    RunSeconds(100);
    EXPECT_EQ(events, (std::vector{true, false}));
    EXPECT_EQ(popups, 2);
}

TEST_F(Connection, TheWatcherEndsWithItsOwner) {
    // The temporary Object ends with this statement, so the popup's owner is gone before any time
    // passes.
    manager.Init(Popup(Object()));
    RunSeconds(100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Logged("Cant connect to Internet"), 1);
}

TEST_F(Connection, StartUpWaitsUntilOnline) {
    const CommandPtr wait = StartFlow(manager.GetCheckInternetOnStartCommand(Popup(*this)));
    RunSeconds(2.5);
    EXPECT_FALSE(wait->IsComplete());
    Device::SetReachable(true);
    RunSeconds(1);
    EXPECT_TRUE(wait->IsComplete());
    // Popups open at about 0, 1 and 2 seconds. The connection returns at 2.5, during the third, so
    // no fourth follows and the wait is over by 3.5.
    EXPECT_EQ(popups, 3);
}

using IpLocation = RuntimeTest;

TEST_F(IpLocation, KeepsTheLastGoodAnswer) {
    LoopbackServer server;
    LocationDataManager::Settings() = {server.Url("/ip"), server.Url("/geo/")};
    struct Case {
        const char *address, *record, *country;
        int lookups;
    };
    // The order of the cases matters, because Portugal from the second must outlast the bad
    // answers after it. The line break after the address is trimmed before the address goes into
    // the path, and an address with slashes is not looked up at all.
    const Case cases[] = {
        {"", "{}", "none", 0},
        {"192.0.2.1\n", R"({"country_name":"Portugal","postal":null})", "Portugal", 1},
        {"192.0.2.1", "<html>", "Portugal", 1},
        {"192.0.2.1", "null", "Portugal", 1},
        {"x/../192.0.2.1", R"({"country_name":"Atlantis"})", "Portugal", 0},
    };
    for (const Case& test : cases) {
        server.Serve("/ip", test.address);
        server.Serve("/geo/192.0.2.1/json/", test.record);
        const auto lookup = LocationDataManager::GetLocationData();
        RunFrames(4);
        EXPECT_EQ(lookup.Result() ? lookup.Result()->country_name : "none", test.country) << test.record;
        EXPECT_EQ(server.TakeRequests("/geo/192.0.2.1/json/"), test.lookups) << test.address;
    }
}

}  // namespace
}  // namespace Tidewater
