#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/device/device.h"
#include "platform/hosted/cloud_app.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class CloudDatabase : public RuntimeTest {
protected:
    // Belongs to the runtime that was running when the fixture was built, so it must not be used
    // after a Restart.
    LocalCloudDatabase& database = Runtime::Get<LocalCloudDatabase>();

    CloudOutcome::State Write(const std::string& path, const std::string& json) {
        std::optional<CloudOutcome> outcome;
        // The callback writes to a local, so the answer has to arrive within the two frames below.
        // If none does, value() throws and the test fails.
        database.SetJson(path, json, Bind([&outcome](const CloudOutcome& answer) { outcome = answer; }));
        RunFrames(2);
        return outcome.value().state;
    }
    // The inner optional tells a read that failed, which has no snapshot, from one that found
    // nothing, which has a snapshot of an empty node.
    std::pair<CloudOutcome, std::optional<CloudSnapshot>> Read(const std::string& path,
                                                               const std::string& orderKey = {}) {
        std::optional<std::pair<CloudOutcome, std::optional<CloudSnapshot>>> answer;
        const auto read = Bind([&answer](const CloudOutcome& outcome, const std::optional<CloudSnapshot>& snapshot) {
            answer.emplace(outcome, snapshot);
        });
        // No order key means a plain read.
        orderKey.empty() ? database.Get(path, read) : database.GetOrderedByChild(path, orderKey, read);
        EXPECT_FALSE(answer) << "answered on the frame of the request";
        RunFrames(2);
        return answer.value();
    }
};

TEST_F(CloudDatabase, KeepsOneTreeOfTextsAndJson) {
    EXPECT_EQ(Write("UsersData/7/ActiveDeviceData", R"({"Identifier":"a","DeviceModel":"m"})"),
              CloudOutcome::State::Completed);
    std::optional<CloudOutcome> text;
    // SetText stores the string as it is, even when it looks like JSON, whereas SetJson parses its
    // argument into a subtree.
    database.SetText("UsersData/7/UserData/Coins", "{\"not\":\"parsed\"}",
                     Bind([&text](const CloudOutcome& outcome) { text = outcome; }));
    RunFrames(2);
    ASSERT_TRUE(text && text->IsCompleted());

    // Leading, doubled and trailing slashes are ignored, so this names the same node as
    // UsersData/7.
    const auto [outcome, snapshot] = Read("/UsersData//7/");
    ASSERT_TRUE(outcome.IsCompleted() && snapshot);
    EXPECT_EQ(snapshot->Key(), "7");
    EXPECT_EQ(snapshot->Value().At("UserData").At("Coins").AsString(), "{\"not\":\"parsed\"}");
    EXPECT_EQ(Read("UsersData/7/UserData/Coins").second->Text(), "{\"not\":\"parsed\"}");
    EXPECT_EQ(Read("UsersData/7/ActiveDeviceData/DeviceModel").second->Text(), "m");

    // Removing the last child removes the parents left empty.
    std::optional<CloudOutcome> removed;
    database.Remove("UsersData/7/UserData/Coins", Bind([&removed](const CloudOutcome& outcome) { removed = outcome; }));
    RunFrames(2);
    ASSERT_TRUE(removed && removed->IsCompleted());
    EXPECT_EQ(database.Peek("UsersData/7").Dump(), R"({"ActiveDeviceData":{"Identifier":"a","DeviceModel":"m"}})");
}

TEST_F(CloudDatabase, TellsANodeThatHoldsNothingFromAReadThatFailed) {
    // A node that is absent still completes the read, with an empty text. The modes below give no
    // snapshot at all.
    const auto [found, missing] = Read("Nobody/here");
    EXPECT_TRUE(found.IsCompleted());
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Exists());
    EXPECT_EQ(missing->Text(), "");

    using enum StandIn::Mode;
    for (auto [mode, state] : {std::pair{Failing, CloudOutcome::State::Faulted},
                               {Offline, CloudOutcome::State::Faulted},
                               {Cancelling, CloudOutcome::State::Canceled}}) {
        database.SetMode(mode);
        const auto [outcome, snapshot] = Read("Nobody/here");
        EXPECT_EQ(outcome.state, state) << static_cast<int>(mode);
        EXPECT_FALSE(snapshot) << static_cast<int>(mode);
        EXPECT_EQ(Write("Nobody/here", "1"), state) << static_cast<int>(mode);
    }
    // The mode holds until it is changed, so it is put back before the look at what the refused
    // writes left behind.
    database.SetMode(Working);
    EXPECT_TRUE(database.Peek("Nobody").IsNull()) << "a refused write stored something";
}

TEST_F(CloudDatabase, RefusesKeysItCannotHoldAndJsonThatDoesNotParse) {
    // Each path has a character that a key may not contain: a dot, a hash, a dollar sign, square
    // brackets or a control character.
    for (const char* path : {"a.b", "a/#", "$x", "a/[0]", "tab\there"})
        EXPECT_EQ(Write(path, "1"), CloudOutcome::State::Faulted) << path;
    EXPECT_EQ(Write("a", "{not json"), CloudOutcome::State::Faulted);
    // The empty path is the root. It holds nothing, so a refused write leaves no parents behind
    // either.
    EXPECT_EQ(database.Peek("").Dump(), "{}");
}

TEST_F(CloudDatabase, TheWritesOfOneFrameLandTogether) {
    std::vector<std::string> answers;
    // The name is copied into the inner callback, because note has returned long before the answer
    // comes.
    const auto note = [this, &answers](std::string name) {
        return Bind([&answers, name](const CloudOutcome& outcome) {
            answers.push_back(name + (outcome.IsCompleted() ? " stored" : " refused"));
        });
    };
    database.SetText("UsersData/1/UserData/UserData", "new save", note("save"));
    database.SetText("UsersData/1/UserData/Board", "new board", note("board"));
    database.SetText("UsersData/1/Bad.Key", "x", note("bad key"));
    // Nothing is stored at the time of the call; the writes wait for the frames below.
    EXPECT_TRUE(database.Peek("UsersData").IsNull());
    RunFrames(2);
    // The bad key is refused alone and does not take the two good writes of its frame with it. The
    // order of the answers is left open.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("save stored", "board stored", "bad key refused"));
    EXPECT_EQ(database.Peek("UsersData/1/UserData").Dump(), R"({"UserData":"new save","Board":"new board"})");

    database.SetMode(StandIn::Mode::Failing);
    database.SetText("UsersData/1/UserData/UserData", "newer save", note("save"));
    database.SetText("UsersData/1/UserData/Board", "newer board", note("board"));
    RunFrames(2);
    // Both values are still the old ones: a failed frame stores neither write, so the save and the
    // board cannot drift apart.
    EXPECT_EQ(database.Peek("UsersData/1/UserData").Dump(), R"({"UserData":"new save","Board":"new board"})");
}

TEST_F(CloudDatabase, OrdersChildrenByAChildOfTheirs) {
    // One child for each kind of value under At, with k3 and k6 sharing the number 1 to show how
    // ties are settled.
    Write("Referrals", R"({"k1":{"At":3},"k2":{"At":"b"},"k3":{"At":1},"k4":{},"k5":{"At":true},"k6":{"At":1}})");
    std::vector<std::string> order;
    for (const CloudSnapshot& child : Read("Referrals", "At").second->Children()) order.push_back(child.Key());
    // A missing value comes first, then the boolean, then numbers by size, then text. The tie at 1
    // goes by key, so k3 stands before k6.
    EXPECT_THAT(order, ElementsAre("k4", "k5", "k3", "k6", "k1", "k2"));
}

TEST_F(CloudDatabase, ListenersHearOnAttachOnOwnWritesAndOnAnotherDevicesWrites) {
    Write("UsersData/7/ActiveDeviceData", R"({"Identifier":"a"})");
    std::vector<std::string> heard;
    const auto id =
        database.Listen("UsersData/7/ActiveDeviceData/Identifier",
                        Bind([&heard](const CloudSnapshot& snapshot) { heard.push_back(snapshot.Text()); }));
    RunFrames(2);
    // Attaching alone delivers the present value, before anything has changed.
    EXPECT_THAT(heard, ElementsAre("a"));

    Write("UsersData/7/ActiveDeviceData/Identifier", "\"b\"");
    Write("UsersData/7/Other", "1");  // Elsewhere: not heard.
    // The poke replaces the parent of the node listened to, and the listener hears it because its
    // own value went from b to c.
    database.Poke("UsersData/7/ActiveDeviceData", Json::Parse(R"({"Identifier":"c"})"));
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));

    // Offline it hears nothing, and once back what changed meanwhile.
    database.SetMode(StandIn::Mode::Offline);
    database.Poke("UsersData/7/ActiveDeviceData/Identifier", Json("d"));
    RunFrames(3);
    EXPECT_EQ(heard.size(), 3u);
    database.SetMode(StandIn::Mode::Working);
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "d"));

    database.StopListening(id);
    database.Poke("UsersData/7/ActiveDeviceData/Identifier", Json("e"));
    // Two frames were enough for every change above, so silence here means that the listener is
    // gone.
    RunFrames(2);
    EXPECT_EQ(heard.size(), 4u);
}

// Another program's writes, through a connection of its own, one after another within a few milliseconds: the file
// is read again only when it has changed, and each of them is heard within two frames all the same.
TEST_F(CloudDatabase, ListenersHearAnotherProgramsWritesInQuickSuccession) {
    Write("UsersData/7/Coins", "\"0\"");
    std::vector<std::string> heard;
    database.Listen("UsersData/7/Coins",
                    Bind([&heard](const CloudSnapshot& snapshot) { heard.push_back(snapshot.Text()); }));
    RunFrames(2);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(LocalCloudDatabase::FilePath().c_str(), &other), SQLITE_OK);
    std::vector<std::string> written{"0"};
    for (int coins = 1; coins <= 5; ++coins) {
        // Format turns doubled braces into single ones. The whole tree sits in one row, so for 3
        // coins the text written is {"UsersData":{"7":{"Coins":"3"}}}.
        const std::string update =
            Format(R"(UPDATE tree SET json = '{{"UsersData":{{"7":{{"Coins":"{0}"}}}}}}' WHERE id = 1)", coins);
        ASSERT_EQ(sqlite3_exec(other, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        RunFrames(2);
        written.push_back(std::to_string(coins));
        // Compared after each write, so that a value skipped or heard twice shows up at the write
        // it belongs to.
        EXPECT_EQ(heard, written) << "after the write of " << coins;
    }
    sqlite3_close(other);
}

// Each save rewrites the whole tree; the file's journal beside it is folded back and cut short as it goes, so that a
// long game of saves takes a bounded room on the disk.
TEST_F(CloudDatabase, ItsJournalStaysBoundedOverManySaves) {
    // A hundred saves of this size come to about 10 MB of text, ten times what the journal may
    // hold at the end.
    const std::string large(100'000, 'x');
    for (int save = 0; save < 100; ++save)
        ASSERT_EQ(Write("UsersData/1/UserData/Save", Json(large + std::to_string(save)).Dump()),
                  CloudOutcome::State::Completed);
    std::error_code missing;
    // The overload with an error code does not throw when there is no journal; that case counts as
    // 0 bytes.
    const auto journal = std::filesystem::file_size(LocalCloudDatabase::FilePath().string() + "-wal", missing);
    EXPECT_LE(missing ? 0 : journal, 1'000'000u);
    EXPECT_EQ(Read("UsersData/1/UserData/Save").second->Text(), large + "99");
}

TEST_F(CloudDatabase, TwoProfilesThatNameOneFileShareTheTree) {
    const TemporaryFolder shared;
    const std::filesystem::path file = shared.Path() / "cloud.sqlite";
    // A database file named in the options wins over the profile's own, so the change of profile
    // below still finds the 40 coins.
    options.cloudDatabase = file;
    Restart();
    Runtime::Get<LocalCloudDatabase>().Poke("UsersData/1/UserData/Coins", Json("40"));

    const TemporaryFolder otherProfile;
    options.profile = otherProfile.Path();
    Restart();
    LocalCloudDatabase& other = Runtime::Get<LocalCloudDatabase>();
    EXPECT_EQ(other.Peek("UsersData/1/UserData/Coins").AsString(), "40");
    EXPECT_EQ(LocalCloudDatabase::FilePath(), file);

    // With no file named, the first profile goes back to its own database, which never saw the
    // poke.
    options.cloudDatabase.clear();
    options.profile = profile.Path();
    Restart();
    EXPECT_TRUE(Runtime::Get<LocalCloudDatabase>().Peek("UsersData").IsNull()) << "the profile's own file is apart";
}

class CloudStorage : public RuntimeTest {
protected:
    LocalCloudStorage& storage = Runtime::Get<LocalCloudStorage>();

    std::pair<CloudOutcome, std::string> Upload(const std::string& path, const std::string& text) {
        std::optional<std::pair<CloudOutcome, std::string>> answer;
        storage.Upload(
            path, Bytes(text.begin(), text.end()),
            Bind([&answer](const CloudOutcome& outcome, const std::string& md5) { answer.emplace(outcome, md5); }));
        RunFrames(2);
        return answer.value();
    }
    // Nothing comes back both for a missing file and for a refused one. The flag is what tells
    // such an answer from no answer at all.
    std::optional<std::string> Download(const std::string& path, int64_t limit = 1000) {
        std::optional<std::string> text;
        bool answered = false;
        storage.Download(path, limit, Bind([&](const CloudOutcome&, const std::optional<Bytes>& bytes) {
                             answered = true;
                             if (bytes) text.emplace(bytes->begin(), bytes->end());
                         }));
        RunFrames(2);
        EXPECT_TRUE(answered);
        return text;
    }
};

TEST_F(CloudStorage, StoresFilesUnderItsFolderAndSaysTheirDigest) {
    const auto [outcome, md5] = Upload("Gifs/1.0/clip.gif", "abc");
    EXPECT_TRUE(outcome.IsCompleted());
    // The MD5 of the three bytes abc, in lower-case hexadecimal.
    EXPECT_EQ(md5, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Download("Gifs/1.0/clip.gif"), "abc");
    EXPECT_EQ(Download("Gifs/1.0/clip.gif", 2), std::nullopt) << "larger than the limit";
    EXPECT_TRUE(std::filesystem::exists(LocalCloudStorage::Root() / "Gifs/1.0/clip.gif"));

    std::string url;
    storage.GetDownloadUrl("Gifs/1.0/clip.gif",
                           Bind([&url](const CloudOutcome&, const std::string& address) { url = address; }));
    RunFrames(2);
    // The address names the resolved folder, so the expected path has its symbolic links resolved
    // too; a temporary folder may lie behind one.
    EXPECT_EQ(
        url, "file://" + (std::filesystem::weakly_canonical(LocalCloudStorage::Root()) / "Gifs/1.0/clip.gif").string());

    bool deleted = false;
    storage.Delete("Gifs/1.0/clip.gif",
                   Bind([&deleted](const CloudOutcome& outcome) { deleted = outcome.IsCompleted(); }));
    RunFrames(2);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(Download("Gifs/1.0/clip.gif"), std::nullopt);
}

TEST_F(CloudStorage, RefusesPathsThatLeaveItsFolder) {
    // The root has to exist before a link can be made in it.
    std::filesystem::create_directories(LocalCloudStorage::Root());
    std::filesystem::create_symlink(profile.Path(), LocalCloudStorage::Root() / "out");
    // The path through the link has neither dots nor a leading slash, so only following the link
    // shows that it leaves the folder. A single dot, a backslash and an empty path are refused as
    // well.
    for (const char* path : {"../x", "a/../../x", "/etc/passwd", "a/./b", "", "out/preferences", "a\\b"}) {
        EXPECT_EQ(LocalCloudStorage::Resolve(path), std::nullopt) << path;
        EXPECT_EQ(Upload(path, "x").first.state, CloudOutcome::State::Faulted) << path;
    }
    // An ordinary nested path resolves even though no file has been stored there.
    EXPECT_TRUE(LocalCloudStorage::Resolve("a/b.gif"));
}

TEST_F(CloudStorage, HoldsNoMoreThanItsCapacity) {
    storage.SetCapacity(10);
    EXPECT_TRUE(Upload("a", "123456").first.IsCompleted());
    // The 6 old bytes are given back first: counting both would make 13 and break the limit of 10.
    EXPECT_TRUE(Upload("a", "1234567").first.IsCompleted()) << "a file replaced counts once";
    // The file a now takes 7 bytes, and 7 + 4 = 11 is over the limit.
    EXPECT_EQ(Upload("b", "1234").first.state, CloudOutcome::State::Faulted);
    EXPECT_EQ(Download("b"), std::nullopt);
}

TEST_F(CloudStorage, AnswersAsItsModeSays) {
    using enum StandIn::Mode;
    for (auto [mode, state] : {std::pair{Failing, CloudOutcome::State::Faulted},
                               {Cancelling, CloudOutcome::State::Canceled},
                               {Offline, CloudOutcome::State::Faulted}}) {
        // The same path is tried in each mode, so a single download at the end shows whether any
        // of the uploads got through.
        storage.SetMode(mode);
        EXPECT_EQ(Upload("a", "x").first.state, state) << static_cast<int>(mode);
    }
    storage.SetMode(Working);
    EXPECT_EQ(Download("a"), std::nullopt) << "a refused upload stored something";
}

class CloudApp : public RuntimeTest {};

TEST_F(CloudApp, ItsGameServicesKeepOneAnonymousPlayer) {
    LocalGameServices& services = Runtime::Get<LocalGameServices>();
    std::vector<GameServicesSignIn> answers;
    const auto keep = Bind([&answers](const GameServicesSignIn& answer) { answers.push_back(answer); });
    services.SignInAnonymously(keep);
    RunFrames(2);
    services.SignInAnonymously(keep);
    RunFrames(2);
    services.SetMode(StandIn::Mode::Offline);
    services.SignInAnonymously(keep);
    RunFrames(2);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].playerId.empty());
    // Signing in again returns the same player instead of making a new one.
    EXPECT_EQ(answers[1].playerId, answers[0].playerId);
    EXPECT_TRUE(answers[2].playerId.empty());
    // Offline, the answer still arrives, but with no player and marked as a failed request.
    EXPECT_TRUE(answers[2].isRequestFailure);
}

}  // namespace
}  // namespace Tidewater
