/*
 * Checks that preferences and profile files survive restarts, damage, locks held by others, full
 * disks and planted links. Preferences collects changes in memory and writes them at the end of a
 * frame, on Commit, on a pause or on a restart; OnDisk then looks at the file through a store of
 * its own, so it sees only what was really committed. Several tests open a second SQLite
 * connection and hold its write lock to make saving fail or wait.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>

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
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // Quotes and a byte that is not valid UTF-8 must come back unchanged too.
    const std::string awkward("a\0'\"\xff", 5);
    Preferences::SetString("Text", awkward);
    Preferences::SetString("Empty", "");
    Preferences::SetFloat("Real", 0.1f);
    Preferences::SetInt("Gone", 1);
    // Nothing reaches the file before the frame ends, so a process killed here would lose the
    // whole frame rather than keep part of it.
    EXPECT_TRUE(OnDisk().empty());
    RunFrames();
    EXPECT_EQ(OnDisk().size(), 4u);

    // No frame runs between the deletion and the restart, so shutting down has to write what is
    // still pending.
    Preferences::DeleteKey("Gone");
    Restart();
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"Empty", "Real", "Text"}));
    EXPECT_EQ(Preferences::GetString("Text"), awkward);
    // Compared exactly: the stored form must give back the same float, not a rounded one.
    EXPECT_EQ(Preferences::GetFloat("Real"), 0.1f);
}

TEST_F(Storage, ADamagedFileIsMovedAside) {
    const std::string rubbish(5000, 'x');
    ProfileFiles::Write(Preferences::kFileName, rubbish);
    Preferences::SetInt("Coins", 3);
    Restart();
    // The value was set after the file had been overwritten, and still it outlives the restart,
    // while the rubbish is kept byte for byte under another name.
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    EXPECT_EQ(ProfileFiles::Read("preferences.db.damaged-1"), rubbish);
    EXPECT_EQ(Logged("is damaged"), 1);
}

TEST_F(Storage, AFailedWriteIsReportedAndRetried) {
    for (const bool isDurable : {false, true}) {
        options.durableSaves = isDurable;
        Restart();
        Preferences::SetInt("Coins", 3);
        int failures = 0;
        Preferences::OnSavingFailed().Subscribe(Bind([&failures](const std::string&) { ++failures; }));
        sqlite3* intruder = nullptr;
        sqlite3_open(ProfileFiles::PathOf(Preferences::kFileName).c_str(), &intruder);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Other
        // connections can still read, which OnDisk needs, but cannot write.
        sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        EXPECT_FALSE(Preferences::Commit());
        ExpectError("could not be saved");
        // What changes meanwhile waits for the retry, and then goes with what failed.
        Preferences::SetInt("Crystals", 5);
        RunFrames();
        EXPECT_FALSE(OnDisk().contains("Crystals"));
        // The player hears of it once, however often it fails meanwhile.
        EXPECT_EQ(failures, 1) << isDurable;
        RunSeconds(5);
        EXPECT_EQ(failures, 1) << isDurable;
        // Closing the connection rolls its open transaction back and so frees the lock; the
        // seconds that follow leave time for the retry.
        sqlite3_close(intruder);
        RunSeconds(3);
        EXPECT_TRUE(Preferences::Commit());
        EXPECT_EQ(OnDisk()["Coins"], "3") << isDurable;
        EXPECT_EQ(OnDisk()["Crystals"], "5") << isDurable;
        // A new run of failures is told again.
        sqlite3_open(ProfileFiles::PathOf(Preferences::kFileName).c_str(), &intruder);
        sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        Preferences::SetInt("Coins", 4);
        EXPECT_FALSE(Preferences::Commit());
        ExpectError("could not be saved");
        sqlite3_close(intruder);
        // The successful save in between ended the first run of failures, so this one counts as
        // new.
        EXPECT_EQ(failures, 2) << isDurable;
        // Leaves nothing for the second pass, where a Crystals entry already on disk would break
        // the check that it is missing.
        Preferences::DeleteAll();
    }
}

// A durable store flushes the disk on a thread of its own: frames go on while another connection's lock holds the
// writer up, and a pause returns only once everything is on disk.
TEST_F(Storage, ADurableStoreWritesBesideTheFrames) {
    options.durableSaves = true;
    Restart();
    Preferences::SetInt("Coins", 3);
    // Puts a known value on disk before the lock is taken, so that the old 3 can be told from
    // anything written later.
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
    // Three frames in under 300 ms show that none of them waited for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(OnDisk()["Coins"], "3");
    EXPECT_FALSE(OnDisk().contains("Frame"));
    sqlite3_close(intruder);
    // Set after the last frame, so the pause has to save this change as well as those the writer
    // still holds from the frames. Frame was last set to 6 in the loop.
    Preferences::SetInt("Coins", 7);
    runtime->SetPaused(true);
    EXPECT_EQ(OnDisk()["Coins"], "7");
    EXPECT_EQ(OnDisk()["Frame"], "6");
}

// The journal beside the file stays small, so that a save of a few hundred kilobytes still fits on a nearly full disk.
TEST_F(Storage, TheJournalStaysSmallWhateverIsWritten) {
    // SQLite names its write-ahead log after the database, with "-wal" added.
    const auto journal = profile.Path() / (std::string(Preferences::kFileName) + "-wal");
    uintmax_t largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The letter changes every frame, so each save really writes about 160,000 bytes. Sixty of
        // them come to 9.6 million, far over the limit below unless the log is reused.
        Preferences::SetString("Board", std::string(110'000, char('a' + frame % 26)));
        Preferences::SetString("UserData", std::string(50'000, char('a' + frame % 7)));
        RunFrames();
        largest = std::max(largest, std::filesystem::file_size(journal));
    }
    EXPECT_LT(largest, 1'000'000u);
}

TEST_F(Storage, NamesCannotLeaveTheProfile) {
    // The last name goes down one folder before it climbs two, so looking at its start alone would
    // not catch it.
    for (const char* name : {"", "/etc/passwd", "../x", "a/../../x"})
        EXPECT_ANY_THROW(ProfileFiles::Write(name, "")) << name;
}

TEST_F(Storage, AProfileTakesOneGameAtATime) {
    // Held in an optional so that it can be released in the middle of the test. The lock also
    // shuts out a second holder within the same process.
    std::optional<ProfileLock> first(profile.Path());
    EXPECT_ANY_THROW(ProfileLock{profile.Path()});
    // Deleting what lies in the folder frees nothing.
    for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) std::filesystem::remove_all(entry);
    EXPECT_ANY_THROW(ProfileLock{profile.Path()});
    first.reset();
    EXPECT_NO_THROW(ProfileLock{profile.Path()});
}

TEST_F(Storage, AProfileIsAFolderOfItsOwn) {
    ProfileFiles::Write("file", "");
    std::filesystem::create_directory_symlink(profile.Path(), profile.Path() / "link");
    // Refused are the root, the home folder, a plain file, a path below that file, a link even
    // though it leads to a real folder, and a name of 480 bytes, where common file systems allow
    // 255.
    for (const std::filesystem::path& folder :
         {std::filesystem::path("/"), std::filesystem::path(std::getenv("HOME")), profile.Path() / "file",
          profile.Path() / "file" / "below", profile.Path() / "link", profile.Path() / std::string(480, 'p')}) {
        EXPECT_ANY_THROW(ProfileLock{folder}) << folder;
    }
}

// Whatever is planted in the profile, the game writes only inside it.
TEST_F(Storage, LinksInTheProfileAreNeverWrittenThrough) {
    TemporaryFolder outside;
    const auto target = outside.Path() / "target";
    // Puts a fresh file holding "kept" outside the profile and a link to it inside. Creating the
    // link throws if the name is already taken.
    const auto plant = [&](const std::string& name) {
        std::filesystem::remove_all(target);
        {
            std::ofstream(target) << "kept";
        }
        std::filesystem::create_symlink(target, profile.Path() / name);
    };
    const auto kept = [&] { return ReadWholeFile(target) == "kept"; };

    // A link waiting at the name with ".partial" added must neither divert the write nor stop it.
    plant("Room1.png.partial");
    ProfileFiles::Write("Room1.png", "picture");
    EXPECT_TRUE(kept());
    EXPECT_EQ(ProfileFiles::Read("Room1.png"), "picture");

    plant("journal.jsonl");
    // Unlike the write above, appending to a link is refused outright, and so is reading through
    // one.
    EXPECT_ANY_THROW(ProfileFiles::Append("journal.jsonl", "line"));
    EXPECT_TRUE(kept());
    EXPECT_ANY_THROW(ProfileFiles::Read("journal.jsonl"));

    // Here the link is a folder on the way to the file, not the file itself.
    std::filesystem::create_directory_symlink(outside.Path(), profile.Path() / "hosted");
    EXPECT_ANY_THROW(ProfileFiles::Write("hosted/store.json", "{}"));
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "store.json"));

    plant("game.log");
    Restart();
    Log::Warning("a line");
    EXPECT_TRUE(kept());
    // The log starts in spite of the planted link, as a real file in its place.
    EXPECT_FALSE(std::filesystem::is_symlink(profile.Path() / "game.log"));
}

// A file that may grow by only part of what is added, as on a disk that fills, is told why and keeps its whole lines.
TEST_F(Storage, AnAdditionThatFitsOnlyInPartIsToldWhyAndTakenBack) {
    ProfileFiles::Append("journal.jsonl", "first\n");
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    rlimit small = kept;
    // Only the soft limit is lowered, so the process may raise it again afterwards. "first" and
    // its line end take 6 of the 10 bytes, which leaves room for 4 of the 25 to be added.
    small.rlim_cur = 10;
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG instead.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        ProfileFiles::Append("journal.jsonl", "a line that does not fit\n");
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    // Restored before anything is checked, because the limit holds for every file the process
    // writes.
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, ignored);
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    // A write cut short reports no error of its own; the reason comes only with the next attempt.
    // A message made too early would read "Success".
    EXPECT_EQ(message.find("Success"), std::string::npos) << message;
    // The 4 bytes that did fit are gone again, so the next addition starts on a line of its own.
    EXPECT_EQ(ProfileFiles::Read("journal.jsonl"), "first\n");
    ProfileFiles::Append("journal.jsonl", "second\n");
    EXPECT_EQ(ProfileFiles::Read("journal.jsonl"), "first\nsecond\n");
}

TEST_F(Storage, AnUnusablePreferencesFileIsSetAsideLikeADamagedOne) {
    const auto path = profile.Path() / "unusable.db";
    TemporaryFolder outside;
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a link", [&] { std::filesystem::create_symlink(outside.Path() / "elsewhere.db", path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"another shape",
         [&] {
             sqlite3* database = nullptr;
             sqlite3_open(path.c_str(), &database);
             sqlite3_exec(database, "CREATE TABLE entries (id INTEGER, data BLOB, extra TEXT)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(database);
         }},
    };
    for (const auto& [what, make] : cases) {
        // Also clears the file set aside by the previous case, so that each case ends up with the
        // name "damaged-1".
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path()))
            if (entry.path().filename().string().starts_with("unusable")) std::filesystem::remove_all(entry);
        make();
        KeyValueFile file(path, false);
        EXPECT_TRUE(file.ReadAll().empty()) << what;
        EXPECT_NO_THROW(file.Write(KeyValueFile::Changes{{"key", "value"}})) << what;
        EXPECT_EQ(KeyValueFile(path, false).ReadAll().at("key"), "value") << what;
        // Looks at the entry itself: a plain exists would follow the moved link to its missing
        // target and answer no.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(profile.Path() / "unusable.db.damaged-1")))
            << what;
    }
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "elsewhere.db"));
}

TEST_F(Storage, TheDeviceIdentifierOutlastsAWipe) {
    // Taken before the wipe, so the identifier must be kept somewhere that DeleteAll does not
    // clear, and be read back after the restart rather than made anew.
    const std::string identifier = Device::UniqueIdentifier();
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

}  // namespace
}  // namespace Tidewater
