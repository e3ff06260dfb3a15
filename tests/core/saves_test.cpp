/*
 * Exercises saving from the single record up to the file on disk. A record lives either under a
 * preference key of its own, as Lamp does, or as a text entry in the one JSON object at UserData,
 * as StoredLamp does through a DataManager. Saves change memory first and reach the preferences
 * later, by throttle, queue, pause or destruction, so the tests compare the two at chosen moments.
 * Others feed in damaged or old data and check what is kept, moved or set aside.
 */
#include <thread>

#include "core/common_manager.h"
#include "core/saves/common_preferences.h"
#include "core/saves/data_managers_container.h"
#include "core/saves/data_recovery.h"
#include "core/saves/record_utils.h"
#include "core/settings/device_settings.h"
#include "core/settings/game_settings.h"
#include "core/time/main_thread_dispatcher.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/executor.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

struct LampData {
    UpdatingValue<int> Oil;
    UpdatingList<std::string> Keepers;
};
// These members, in this order, are the JSON that Saved spells out.
BOOST_DESCRIBE_STRUCT(LampData, (), (Oil, Keepers))

std::string Saved(int oil) {
    // Doubled braces stand for literal ones, so Saved(5) gives {"Oil":5,"Keepers":[]}.
    return Format(R"({{"Oil":{0},"Keepers":[]}})", oil);
}

// A record with its own key, which is Lamp, or Lamp_x for the suffix x. It does not load in its
// constructor, so that tests can choose when and from what it loads.
class Lamp final : public MainDataManager<LampData> {
public:
    explicit Lamp(std::string suffix = {}, std::vector<std::string> oldNames = {})
        : MainDataManager({"Lamp", suffix, oldNames}), _itemName(suffix) {}
    const std::string& ItemName() const { return _itemName; }
    int Oil() const { return Data().Oil.Value(); }
    // The value changes in memory at once. Without isImmediately the write is queued, and a later
    // save may overtake it.
    void Fill(int oil, bool isImmediately = false) {
        LocalData().Oil = oil;
        SaveData(false, isImmediately);
    }

private:
    // 7 marks a record generated because nothing was stored. A damaged record reads 0 instead, so
    // tests can tell the two apart.
    void OnDataGenerated() override { LocalData().Oil = 7; }
    std::string _itemName;
};

// The same record kept as an entry of the given store, which must outlive it. It loads at once and
// also accepts an entry under the name Old.
struct StoredLamp final : BaseDataManager<LampData> {
    explicit StoredLamp(IDataManager& store) : BaseDataManager(store, {"Lamp", "", {"Old"}}) { LoadData(); }
};

class Saves : public RuntimeTest {
protected:
    Saves() { PlatformMainThreadDispatcher::CheckInit(); }

    // Reads the text in the preferences and not the store's memory, so a change held back does not
    // show here. A missing entry gives an empty string.
    static std::string Stored(const std::string& entry) {
        return UserData(Preferences::GetString("UserData")).GetValue(entry);
    }
};

TEST_F(Saves, UnforcedWritesAreThrottledOnTheMonotonicClock) {
    DataManager store;
    store.SetDataValue("A", "1", false);
    EXPECT_EQ(Stored("A"), "");
    // The wall clock goes back an hour; a throttle that measured by it would now hold writes back
    // for that long.
    Clock::ShiftLocalTime(-3600);
    RunSeconds(0.2);
    store.SetDataValue("B", "2", false);
    // An empty value removes the entry. Memory shows this at once, but B was written a moment ago,
    // so the text keeps A until the forced write of C.
    store.SetDataValue("A", "", false);
    EXPECT_EQ(Preferences::GetString("UserData"), R"({"A":"1","B":"2"})");
    EXPECT_FALSE(store.Contains("A"));
    store.SetDataValue("C", "3", true);
    EXPECT_EQ(Preferences::GetString("UserData"), R"({"B":"2","C":"3"})");
}

// The store writes anew only the entries that changed, and its text must still be the whole object's.
TEST_F(Saves, TheStoreTextFollowsEveryChange) {
    // An entry that is no text goes at the first write.
    UserData data(R"({"Kept":"{\"a\":1}","Odd":5,"Number":"5"})");
    // Number stays because its value is the text "5", while Odd is a bare number and goes.
    Json expected = Json::Parse(R"({"Kept":"{\"a\":1}","Number":"5"})");
    // The steps cover a new key, characters that need escaping, the same value set twice, a
    // removal and a key that returns after its removal.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"A", R"({"Oil":1})"},
                                                                                     {"B", "line\nbreak"},
                                                                                     {"A", R"({"Oil":2})"},
                                                                                     {"A", R"({"Oil":2})"},
                                                                                     {"Kept", ""},
                                                                                     {"B", "\"quoted\""},
                                                                                     {"Kept", "back"},
                                                                                     {"Number", "6"}}) {
        data.SetValue(key, value);
        expected.Set(key, value);
        // CheckNullData drops entries with an empty value, which the plain Json object must be
        // told to do by hand.
        data.CheckNullData();
        if (value.empty()) expected.Remove(key);
        EXPECT_EQ(data.GetJsonString(), expected.Dump()) << key << " = " << value;
    }
}

TEST_F(Saves, AChangeHeldBackIsWrittenWhenItsTimeHasComeWithNothingElseSaved) {
    DataManager store;
    store.SetDataValue("A", "1", false);
    // 0.05 seconds is too early for the write and 0.15 is late enough, with no further call on the
    // store in between.
    RunSeconds(0.05);
    EXPECT_EQ(Stored("A"), "");
    RunSeconds(0.1);
    EXPECT_EQ(Stored("A"), "1");
    // One write for a burst of changes.
    store.SetDataValue("B", "2", false);
    store.SetDataValue("C", "3", false);
    RunSeconds(0.02);
    EXPECT_EQ(Stored("C"), "");
    RunSeconds(0.1);
    EXPECT_EQ(Preferences::GetString("UserData"), R"({"A":"1","B":"2","C":"3"})");
}

TEST_F(Saves, ChangesThatFollowAWriteInTheSameFrameReachTheDiskWithIt) {
    DataManager store;
    RunSeconds(0.2);
    store.SetDataValue("Task", "done", false);
    // Task was written at once, as the store had been quiet for 0.2 seconds; Step comes too soon
    // after it and waits for the end of the frame.
    store.SetDataValue("Step", "done", false);
    EXPECT_EQ(Stored("Step"), "");
    RunFrames();
    EXPECT_EQ(Preferences::GetString("UserData"), R"({"Task":"done","Step":"done"})");
    // The file is read directly, because Preferences would also show text that has not reached the
    // disk.
    EXPECT_EQ(KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll().at("UserData"),
              R"({"Task":"done","Step":"done"})");
}

// A record of its own key (a board) and one in the store (the coins it was sold for) that change in one frame reach
// the disk in one frame, although the store has written too lately to write again.
TEST_F(Saves, AChangeHeldBackJoinsAFrameThatWritesAnotherKey) {
    DataManager store;
    RunSeconds(0.2);
    store.SetDataValue("Coins", "1", false);
    RunFrames(2);
    // The first amount has just been written, so this one is held back until the write of Board
    // takes it along.
    store.SetDataValue("Coins", "2", false);
    Preferences::SetString("Board", "sold");
    RunFrames();
    const auto onDisk = KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll();
    EXPECT_EQ(onDisk.at("Board"), "sold");
    EXPECT_EQ(onDisk.at("UserData"), R"({"Coins":"2"})");
}

TEST_F(Saves, ClosingTheWindowLosesNothingQueuedOrHeldBack) {
    {
        CustomDataManager store;
        DeviceSettingsDataManager settings(store);
        // A pause listener that runs after the flush.
        Runtime::OnPause().Subscribe(settings.Bind([&] { settings.ChangeLanguage("French"); }));
        settings.ChangeMusicVolume(0.25f);
        store.SetDataValue("Held", "1", false);
        runtime->SetPaused(true);
        EXPECT_EQ(Stored("Held"), "1");
    }
    // French was set after the pause had flushed, so finding it after the restart shows that even
    // so late a change gets out.
    Restart();
    EXPECT_EQ(Stored("DeviceSettingsDataManager_DeviceSettingsData"),
              R"({"VibrationState":true,"MusicVolume":0.25,"SfxVolume":1.0,"Language":"French"})");
}

TEST_F(Saves, NothingIsLostWhenTheStoreEndsWithoutAPause) {
    {
        DataManager store;
        // Declared after the store and so destroyed before it: what the lamp still has to write
        // needs a living store, which then writes its own text.
        StoredLamp lamp(store);
        lamp.LocalData().Oil = 5;
        lamp.SaveData();
    }
    EXPECT_EQ(Stored("Lamp"), Saved(5));
}

// Leaves headless mode so that saves overlap for real. Saves may be skipped, but an older one must
// not land after a newer one, and listeners must run on the thread that subscribed them.
TEST_F(Saves, OnRealWorkersTheLastSaveWinsAndListenersRunOnTheMainThread) {
    options.headless = false;
    Restart();
    PlatformMainThreadDispatcher::CheckInit();
    Lamp lamp;
    std::vector<int> written;
    lamp.OnDataChanged().Subscribe(Bind([&, main = std::this_thread::get_id()] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        written.push_back(FromJsonText<LampData>(Preferences::GetString("Lamp")).Oil.Value());
    }));
    lamp.LoadData(Saved(0));
    // An odd oil gets 3000 keepers and an even one none, so the last save, 40, is small and its
    // text is exactly Saved(40).
    for (int oil = 1; oil <= 40; ++oil) {
        // Every other save is large, so that the next one overtakes it.
        lamp.LocalData().Keepers = std::vector<std::string>(oil % 2 * 3000, "keeper");
        lamp.Fill(oil);
        if (oil % 4 == 0) RunFrames();
    }
    Executor::Drain();
    EXPECT_EQ(Preferences::GetString("Lamp"), Saved(40));
    // Several saves may collapse into one call, so the number of calls is left open; only a step
    // back to an older value would fail.
    EXPECT_TRUE(std::ranges::is_sorted(written));

    // The restart follows while this save is still queued, and must not drop it.
    lamp.Fill(41);
    Restart();
    EXPECT_EQ(Preferences::GetString("Lamp"), Saved(41));
}

TEST_F(Saves, DamagedTextStartsAfresh) {
    // The warnings add up over the loop: an empty text and null count as no data and log nothing,
    // [1] logs the first warning and oops the second.
    for (const auto& [text, warnings] : {std::pair{"", 0}, {"null", 0}, {"[1]", 1}, {"oops", 2}}) {
        Preferences::SetString("UserData", text);
        EXPECT_EQ(DataManager().Data().GetJsonString(), "{}");
        EXPECT_EQ(Logged("Data was damaged, creating new clear data"), warnings) << text;
    }
    for (const char* text : {"null", "[1]", "5", R"({"Oil":3,"Keep)"}) {
        Preferences::SetString("Lamp", text);
        // The result is 0 and not 7, because a damaged record takes the field defaults and does
        // not count as newly generated.
        EXPECT_EQ(Lamp().Oil(), 0) << text;
        ExpectError("while loading Lamp");
    }
    // Kept aside before anything overwrote it.
    EXPECT_EQ(ProfileFiles::Read("damaged/Lamp-1.txt"), "null");
    // The number follows the order of the loop, where the cut record came fourth.
    EXPECT_EQ(ProfileFiles::Read("damaged/Lamp-4.txt"), R"({"Oil":3,"Keep)");
}

// One field of the wrong type takes its default, and the rest of the record stands.
TEST_F(Saves, AFieldOfTheWrongTypeKeepsItsDefaultAlone) {
    // Keepers is a number, then an object, then a list with elements that do not fit. The last
    // case empties the whole list, with no part of it kept.
    for (const char* text :
         {R"({"Oil":3,"Keepers":5})", R"({"Oil":3,"Keepers":{"a":1}})", R"({"Oil":3,"Keepers":[1,[]]})"}) {
        Preferences::SetString("Lamp", text);
        // The log count runs on over the cases, so each is measured against the count before it.
        const int before = Logged("which keeps its default there");
        const Lamp lamp;
        EXPECT_EQ(lamp.Oil(), 3) << text;
        EXPECT_TRUE(lamp.Data().Keepers.Value().empty()) << text;
        EXPECT_EQ(Logged("which keeps its default there"), before + 1) << text;
    }
    Preferences::SetString("Lamp", R"({"Oil":"plenty","Keepers":["Ada"]})");
    EXPECT_EQ(Lamp().Data().Keepers.Value(), std::vector<std::string>{"Ada"});
}

// The common store loses only its entries that cannot be read, whether nested too deeply, of the wrong kind or cut
// short, and keeps the text as it was aside.
TEST_F(Saves, OneDamagedEntryOfTheStoreIsReplacedAlone) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // An entry's value is itself JSON stored as text, hence the escaped quotes.
    const std::string good = R"("Good":"{\"Oil\":1}")";
    using Keys = std::vector<std::string>;
    // Later shows that reading goes on behind bad entries. The last two texts end inside a value
    // and just before one, and what came earlier still counts.
    for (const auto& [text, kept] : std::vector<std::pair<std::string, Keys>>{
             {"{" + good + R"(,"Deep":)" + deep + "}", Keys{"Good"}},
             {"{" + good + R"(,"Null":null,"Number":5,"Array":[1],"Later":"{}"})", Keys{"Good", "Later"}},
             {"{" + good + R"(,"Cut":"{\"Oil)", Keys{"Good"}},
             {"{" + good + R"(,"Cut":)", Keys{"Good"}},
         }) {
        Preferences::SetString("UserData", text);
        const int before = Logged("and this entry starts anew");
        const DataManager store;
        std::vector<std::string> keys;
        const Json written = Json::Parse(store.Data().GetJsonString());
        for (const auto& member : written.Members()) keys.push_back(member.first);
        EXPECT_EQ(keys, kept) << text;
        EXPECT_EQ(store.GetDataValue("Good"), R"({"Oil":1})") << text;
        // This message would mean that the whole store was thrown away.
        EXPECT_EQ(Logged("Data was damaged, creating new clear data"), 0) << text;
        EXPECT_GT(Logged("and this entry starts anew"), before) << text;
    }
    EXPECT_EQ(ProfileFiles::Read("damaged/UserData-1.txt"), "{" + good + R"(,"Deep":)" + deep + "}");
}

TEST_F(Saves, ARecordLoadsEvenWhenItsManagerForgetsTo) {
    // Nothing calls LoadData here. Within three frames the record loads by itself, finds nothing
    // stored and saves the generated 7.
    const Lamp lamp("x");
    RunFrames(3);
    EXPECT_EQ(Preferences::GetString("Lamp_x"), Saved(7));
}

TEST_F(Saves, TheTwoFamiliesSearchOldNamesInOppositeOrders) {
    DataManager store;
    // Each name gets its own oil, in the preferences and in the store alike, so the value loaded
    // tells which name won.
    for (const auto& [key, oil] : {std::pair{"Old", 1}, {"Lamp", 2}, {"Lamp_x", 3}}) {
        Preferences::SetString(key, Saved(oil));
        store.SetDataValue(key, Saved(oil), true);
    }
    // With its own key, the record under Lamp wins over both Old and the present Lamp_x. It is
    // rewritten as Lamp_x, and the two older keys go.
    EXPECT_EQ(Lamp("x", {"Old"}).Oil(), 2);
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"Lamp_x", "UserData"}));
    EXPECT_EQ(Preferences::GetString("Lamp_x"), Saved(2));

    // In the store the old name wins: Old with 1 replaces the 2 under Lamp, and its entry is
    // removed.
    EXPECT_EQ(StoredLamp(store).Data().Oil.Value(), 1);
    EXPECT_EQ(Stored("Old"), "");
    EXPECT_EQ(Stored("Lamp"), Saved(1));
}

TEST_F(Saves, AQueuedWriteNeverOverwritesANewerOne) {
    Lamp lamp;
    int changes = 0;
    lamp.OnDataChanged().Subscribe(Bind([&] { ++changes; }));
    lamp.Fill(1);
    // The immediate write makes the queued 1 out of date. It must be dropped when its turn comes,
    // and it must not be announced, so one change is counted.
    lamp.Fill(2, true);
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString("Lamp"), Saved(2));
    EXPECT_EQ(changes, 1);

    lamp.Fill(3);
    lamp.LocalData().Oil = 4;
    // Dispose writes the data as it stands, with the 4 that was not saved, instead of the queued
    // 3. Listeners are not told, so the count stays at 1.
    lamp.Dispose();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString("Lamp"), Saved(4));
    EXPECT_EQ(changes, 1);
}

TEST_F(Saves, AStoreEntryMigratesToItsOwnKeyOnce) {
    DataManager store;
    store.SetDataValue("Lamp", Saved(5), true);
    Lamp lamp;
    lamp.LoadData();
    // No Lamp key exists, so the load generated 7. The migration replaces that with the store's 5
    // and removes the entry, so it cannot be taken over again later.
    lamp.CheckDataMigration(store);
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString("Lamp"), Saved(5));
    EXPECT_EQ(Stored("Lamp"), "");
}

TEST_F(Saves, OnlyFullRecordsAreAnnouncedAndTheCloudCopyStaysApart) {
    struct Light final : MainLightDataManager<LampData> {
        Light() : MainLightDataManager({"Light"}) { LoadData(); }
    };
    std::vector<std::string> announced;
    CommonPreferences::OnDataChanged().Subscribe(Bind([&](const std::string& key) { announced.push_back(key); }));
    // Light saves its generated record under its key, as the list of keys shows, but is missing
    // from the announcements.
    const Light light;
    Lamp().Fill(1, true);
    // Passing true selects the key UserDataServer, so the ordinary UserData is neither written nor
    // created.
    DataManager(true).SetDataValue("A", "1", true);
    EXPECT_EQ(announced, (std::vector<std::string>{"Lamp", "UserDataServer"}));
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"Lamp", "Light", "UserDataServer"}));
}

TEST_F(Saves, TheDeveloperCopyHoldsTheMainBoardAndClearWipesAll) {
    Preferences::SetString("BoardDataManager_DefaultGame", "board");
    CustomDataManager store;
    store.SetDataValue("A", "then", true);
    store.SaveDevUserData();
    store.SetDataValue("A", "now", true);

    // The flag is a stored text that the next CustomDataManager acts on in its constructor. It
    // brings back the copy made before "now" was set and removes the flag, so the load happens
    // once.
    Preferences::SetString("UserDataLoadFromDev", "TRUE");
    EXPECT_EQ(CustomDataManager().GetDataValue("A"), "then");
    EXPECT_EQ(Preferences::GetString("BoardDataManager"), "board");
    EXPECT_FALSE(Preferences::HasKey("UserDataLoadFromDev"));

    // The clear takes the developer copy and this flag with it, so no key at all is left.
    Preferences::SetString("UserDataClear", "TRUE");
    EXPECT_FALSE(CustomDataManager().Contains("A"));
    EXPECT_TRUE(Preferences::Keys().empty());
}

TEST_F(Saves, AContainerMakesEachManagerOnce) {
    struct Lamps final : DataManagersContainer<Lamp> {
        Lamps() : DataManagersContainer("DefaultGame") {}
        std::unique_ptr<Lamp> GetNewDataManager(const std::string& name) override {
            return std::make_unique<Lamp>(name);
        }
    } lamps;
    // Without a name the container uses the one from its constructor, and must return the same
    // object rather than an equal one.
    EXPECT_EQ(&lamps.GetDataManager(), &lamps.GetDataManager("DefaultGame"));
    EXPECT_EQ(lamps.GetDataManager("Event1").DataPrefName(), "Lamp_Event1");
    EXPECT_EQ(lamps.All().size(), 2u);
}

TEST_F(Saves, TheCloudMirrorsTheCommonStore) {
    EXPECT_THAT(CommonGameSettingsData::Load().UserDataSynchronizationKeys, testing::Contains("UserData"));
}

TEST_F(Saves, AServiceRunsWhatWasQueuedOnceItIsReady) {
    struct Service final : CommonManager {
        Service() : CommonManager("Service") {}
        AsyncResult<bool> Initialize() override {
            if (IsInitialize()) return FinishedWith(false);
            BeginInitialize();
            CompleteInitialize();
            return FinishedWith(true);
        }
    } service;
    // Calls made before Initialize wait and then run in their order. Later ones run at once, and
    // after Dispose a new call is dropped.
    std::string calls;
    for (const char call : {'a', 'b'}) service.CallOnInit(Bind([&, call] { calls += call; }));
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(service.Initialize().Result());
    EXPECT_FALSE(service.Initialize().Result());
    EXPECT_FALSE(service.IsOnInitializeProcess());
    service.CallOnInit(Bind([&] { calls += 'c'; }));
    EXPECT_EQ(calls, "abc");
    service.Dispose();
    service.CallOnInit(Bind([&] { calls += 'd'; }));
    EXPECT_EQ(calls, "abc");
}

TEST_F(Saves, RecoveryRunsOnlyWhenEveryConditionHolds) {
    struct Part final : IDataChangeCondition, IDataRecoverable {
        bool IsConditionValid() const override { return isDamaged; }
        void RecoverData() override { ++repairs; }
        bool isDamaged = true;
        int repairs = 0;
    } first, second;
    int messages = 0;
    // The same two parts serve as the conditions and as the things to repair, so clearing the flag
    // of one is enough to stop the recovery of both.
    DamagedDataRecoverManager manager(Bind([&] { ++messages; }), {&first, &second}, {&first, &second});
    manager.TryShowRecoverPopup();
    manager.TryShowRecoverPopup();
    second.isDamaged = false;
    manager.TryRecoverDamagedData();
    manager.TryShowRecoverPopup();
    EXPECT_EQ(first.repairs + second.repairs, 2);
    EXPECT_EQ(messages, 2);
}

TEST(RecordUtils, ConvertAndCleanRecords) {
    const std::string ids = R"({"ElementItems":["a","b"]})";
    EXPECT_EQ(ToJsonText(FromJsonText<ElementItemCountingStringDataArray>(ids)), ids);
    EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(std::vector{1, 2}, true)), (std::vector{1, 2}));

    std::map<std::string, int> values{{"Oil", 1}};
    // AddRange refuses a key that exists. The override then turns 1 into 3, and the new-only
    // variant leaves that 3 alone.
    EXPECT_ANY_THROW(CustomDictionaryExtension::AddRange(values, {{"Oil", 2}}));
    CustomDictionaryExtension::AddRangeOverride(values, {{"Oil", 3}});
    CustomDictionaryExtension::AddRangeNewOnly(values, {{"Oil", 4}});
    EXPECT_EQ(DictionaryToObjectParser::ParseDictionaryToObject<LampData>(values).Oil.Value(), 3);

    // A cell that starts with a quote loses its first and last characters, whatever the last one
    // is, so a quote followed by ab gives a. Doubled quotes then become single ones, also in a
    // cell without outer quotes.
    for (const auto& [cell, clean] :
         {std::pair{"", ""}, {"\"", ""}, {"\"a\"\"b\"", "a\"b"}, {"\"ab", "a"}, {"a\"\"", "a\""}}) {
        EXPECT_EQ(ConditionsExpressionDataUtil::GetCorrectCondition(cell), clean) << cell;
    }
}

}  // namespace
}  // namespace Tidewater
