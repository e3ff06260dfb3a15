// The cloud database's file, damaged, and what the game reads of it. The first line of an input is a path, with an
// order key after a tab; the rest is the tree as the file holds it, written there as another device would write it.
// The local database then reads the path, reads it ordered by the key, and writes a value there, and the game's
// readers take the snapshots as they take them: a save's text, the active device's record, the referred players.
//
// A value that was written must read back as it was written.
#include <sqlite3.h>

#include "fuzz/support/fuzz_input.h"
#include "platform/hosted/cloud_database.h"
#include "platform/json/mapper.h"
#include "platform/runtime/runtime.h"
#include "services/accounts/active_device_manager.h"
#include "services/social/referrals_manager.h"

namespace Tidewater {
namespace {

using Platform::CloudOutcome;
using Platform::CloudSnapshot;
using Platform::LocalCloudDatabase;

LocalCloudDatabase& Database() {
    Fuzz::StartRuntime();
    return Platform::Runtime::Get<LocalCloudDatabase>();
}

// The owner of the answers' callbacks.
const Platform::Object& Owner() {
    static const Platform::Object* owner = new Platform::Object();
    return *owner;
}

// Puts the text in the file as it stands, readable or not.
void Plant(std::string_view tree) {
    static sqlite3* file = [] {
        Database().Peek("");
        sqlite3* opened = nullptr;
        if (sqlite3_open(LocalCloudDatabase::FilePath().c_str(), &opened) != SQLITE_OK) std::abort();
        sqlite3_busy_timeout(opened, 2000);
        return opened;
    }();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(file, "INSERT OR REPLACE INTO tree VALUES (1, ?)", -1, &statement, nullptr);
    sqlite3_bind_text64(statement, 1, tree.data(), tree.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
    sqlite3_finalize(statement);
}

// What the game's readers make of a snapshot.
void ReadAsTheGameDoes(const CloudSnapshot& snapshot) {
    (void)snapshot.Text();
    (void)snapshot.Exists();
    try {
        const Json value = Json::Parse(snapshot.RawJson());
        if (value.IsObject()) (void)ActiveDeviceData(FromJson<ActiveDeviceDataSaveFormat>(value)).ToString();
    } catch (const std::exception&) {
    }
    for (const CloudSnapshot& child : snapshot.Children()) {
        ReferralUserData user;
        try {
            if (child.Value().IsObject()) ReadJson(child.Value(), user);
        } catch (const std::exception&) {
        }
        (void)child.Text();
    }
}

// Runs frames until the database has answered.
template <class Answered>
void AwaitAnswer(const Answered& answered, std::string_view what) {
    for (int frame = 0; frame < 10 && !answered(); ++frame) Fuzz::RunFrames(1);
    if (!answered()) Fuzz::Fail("The cloud database never answered", what, "");
}

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, lineEnd), tree = input.substr(std::min(lineEnd + 1, size));
    const size_t tab = std::min(line.find('\t'), line.size());
    const std::string path(line.substr(0, tab)), orderKey(line.substr(std::min(tab + 1, line.size())));
    LocalCloudDatabase& database = Database();
    Plant(tree);

    std::optional<std::optional<CloudSnapshot>> read;
    database.Get(path, Owner().Bind([&read](const CloudOutcome&, const std::optional<CloudSnapshot>& snapshot) {
        read = snapshot;
    }));
    AwaitAnswer([&read] { return read.has_value(); }, path);
    if (*read) ReadAsTheGameDoes(**read);

    std::optional<std::optional<CloudSnapshot>> ordered;
    database.GetOrderedByChild(
        path, orderKey, Owner().Bind([&ordered](const CloudOutcome&, const std::optional<CloudSnapshot>& snapshot) {
            ordered = snapshot;
        }));
    AwaitAnswer([&ordered] { return ordered.has_value(); }, path);
    if (*ordered) ReadAsTheGameDoes(**ordered);
    if (read->has_value() != ordered->has_value()) Fuzz::Fail("Only one of two reads of a path failed", path, tree);

    // A write over the damage, of a value of the kind that a save is.
    const std::string value = R"({"Identifier":"fuzz","DeviceModel":"m","DeviceName":"n"})";
    std::optional<bool> written;
    database.SetJson(path, value,
                     Owner().Bind([&written](const CloudOutcome& outcome) { written = outcome.IsCompleted(); }));
    AwaitAnswer([&written] { return written.has_value(); }, path);
    if (*written) {
        const Json stored = database.Peek(path);
        if (stored != Json::Parse(value)) Fuzz::Fail("A written value reads back otherwise", value, stored.Dump());
    }
    return 0;
}
