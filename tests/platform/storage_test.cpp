#include <sqlite3.h>

#include <chrono>

#include "platform/device/device.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class Storage : public RuntimeTest {
protected:
    // What a process killed now would find at its next start.
    KeyValueFile::Values OnDisk() { return KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll(); }
};

TEST_F(Storage, AFrameIsWrittenWholeAtItsEnd) {
    const std::string awkward("a\0'\"\xff", 5);
    Preferences::SetString("Text", awkward);
    Preferences::SetString("Empty", "");
    Preferences::SetFloat("Real", 0.1f);
    Preferences::SetInt("Gone", 1);
    EXPECT_TRUE(OnDisk().empty());
    RunFrames();
    EXPECT_EQ(OnDisk().size(), 4u);

    Preferences::DeleteKey("Gone");
    Restart();
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"Empty", "Real", "Text"}));
    EXPECT_EQ(Preferences::GetString("Text"), awkward);
    EXPECT_EQ(Preferences::GetFloat("Real"), 0.1f);
}

TEST_F(Storage, ADamagedFileIsMovedAside) {
    const std::string rubbish(5000, 'x');
    ProfileFiles::Write(Preferences::kFileName, rubbish);
    Preferences::SetInt("Coins", 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    EXPECT_EQ(ProfileFiles::Read("preferences.db.damaged-1"), rubbish);
    EXPECT_EQ(Logged("is damaged"), 1);
}

TEST_F(Storage, AFailedWriteIsReportedAndRetried) {
    for (const bool isDurable : {false, true}) {
        options.durableSaves = isDurable;
        Restart();
        Preferences::SetInt("Coins", 3);
        sqlite3* intruder = nullptr;
        sqlite3_open(ProfileFiles::PathOf(Preferences::kFileName).c_str(), &intruder);
        sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        EXPECT_FALSE(Preferences::Commit());
        ExpectError("could not be saved");
        // What changes meanwhile waits for the retry, and then goes with what failed.
        Preferences::SetInt("Crystals", 5);
        RunFrames();
        EXPECT_FALSE(OnDisk().contains("Crystals"));
        sqlite3_close(intruder);
        RunSeconds(3);
        EXPECT_TRUE(Preferences::Commit());
        EXPECT_EQ(OnDisk()["Coins"], "3") << isDurable;
        EXPECT_EQ(OnDisk()["Crystals"], "5") << isDurable;
        Preferences::DeleteAll();
    }
}

// A durable store flushes the disk on a thread of its own: frames go on while another connection's lock holds the
// writer up, and a pause returns only once everything is on disk.
TEST_F(Storage, ADurableStoreWritesBesideTheFrames) {
    options.durableSaves = true;
    Restart();
    Preferences::SetInt("Coins", 3);
    ASSERT_TRUE(Preferences::Commit());
    sqlite3* intruder = nullptr;
    sqlite3_open(ProfileFiles::PathOf(Preferences::kFileName).c_str(), &intruder);
    sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const auto started = std::chrono::steady_clock::now();
    for (const int coins : {4, 5, 6}) {
        Preferences::SetInt("Coins", coins);
        Preferences::SetInt("Frame", coins);
        RunFrames();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(OnDisk()["Coins"], "3");
    EXPECT_FALSE(OnDisk().contains("Frame"));
    sqlite3_close(intruder);
    Preferences::SetInt("Coins", 7);
    runtime->SetPaused(true);
    EXPECT_EQ(OnDisk()["Coins"], "7");
    EXPECT_EQ(OnDisk()["Frame"], "6");
}

TEST_F(Storage, NamesCannotLeaveTheProfile) {
    for (const char* name : {"", "/etc/passwd", "../x", "a/../../x"})
        EXPECT_ANY_THROW(ProfileFiles::Write(name, "")) << name;
}

TEST_F(Storage, AProfileTakesOneGameAtATime) {
    std::optional<ProfileLock> first(profile.Path());
    EXPECT_ANY_THROW(ProfileLock{profile.Path()});
    first.reset();
    EXPECT_NO_THROW(ProfileLock{profile.Path()});
    EXPECT_ANY_THROW(ProfileLock{profile.Path() / "lock" / "below"});
}

TEST_F(Storage, TheDeviceIdentifierOutlastsAWipe) {
    const std::string identifier = Device::UniqueIdentifier();
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

}  // namespace
}  // namespace Tidewater
