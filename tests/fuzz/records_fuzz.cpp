// A saved record, damaged: the JSON reader and writer, and the mapper reading the record of the manager that the
// first byte picks, as its manager loads it. The last choices are the common store that holds the small records, and
// a remote value as the game reads it.
//
// A record that loads must save as it loaded: saved and loaded again, it saves the same text.
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/gameplay/bubbles/bubbling_data_manager.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/remote_config_data.h"
#include "config/remote/remote_config_data_manager.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "core/saves/data_manager.h"
#include "core/settings/device_settings.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/market/currency_market_data_manager.h"
#include "fuzz/support/fuzz_input.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_data_manager.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_state_data_manager.h"
#include "story/chat/chat_data.h"
#include "story/dialog/dialog_data_manager.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {
namespace {

// The runtime record and the save format of a manager, as TypedRecordManager reads and writes them.
template <class TLocal, class TSave>
struct RecordTypes {
    // Takes JSON through the types its manager uses and gives back what would be saved. An
    // exception from the reading passes to CheckRecord, which judges it by the pass it came from.
    static Json Reload(const Json& json) {
        if constexpr (std::is_same_v<TLocal, TSave>) {
            auto record = std::make_unique<TLocal>();
            ReadJson(json, *record);
            return ToJson(*record);
        } else {
            // Where the save format is a type of its own, the JSON becomes a TSave, the TLocal is
            // built from it, and ConvertRecord leads back. Both conversions are thus under test as
            // well as the reader.
            const auto record = std::make_unique<TLocal>(FromJson<TSave>(json));
            return ToJson(ConvertRecord<TSave>(*record));
        }
    }
};

// Declared and never defined, as it is named only inside decltype. A pointer to a manager converts
// to its TypedRecordManager base, and from that base the compiler deduces both record types.
template <class TLocal, class TSave>
RecordTypes<TLocal, TSave>* TypesOf(TypedRecordManager<TLocal, TSave>*);

template <class Manager>
Json Reload(const Json& json) {
    // Nothing here builds a manager: the null pointer serves overload resolution alone. TypesOf
    // gives a pointer, which has to be stripped before the static Reload can be named.
    return std::remove_pointer_t<decltype(TypesOf(static_cast<Manager*>(nullptr)))>::Reload(json);
}

using Reader = Json (*)(const Json&);

// The position in this table is the choice, so a new or moved entry changes which reader an input
// already kept will reach.
constexpr Reader kReaders[] = {
    &Reload<BoardDataManager>,
    &Reload<KeystoneLastUnlockedElementsDataManager>,
    &Reload<UnitsQueueDataManager>,
    &Reload<BubblingDataManager>,
    &Reload<FTUEDropDataManager>,
    &Reload<FTUEDropStackDataManager>,
    &Reload<RemoteConfigDataManager>,
    &Reload<SpreadsheetDataManager>,
    &Reload<UserLocalBioDataManager>,
    &Reload<RetentionDataManager>,
    &Reload<GameplayProgressReportDataManager>,
    &Reload<DailyTaskDataManager>,
    &Reload<TodoListDataManager>,
    &Reload<DialogDataManager>,
    &Reload<StorylineDataManager>,
    &Reload<ChatDataManager>,
    &Reload<CombinedMarketDataManager>,
    &Reload<ProgressDataManager>,
    &Reload<EnergyDataManager>,
    &Reload<DayProgressDataManager>,
    &Reload<InventoryDataManager>,
    &Reload<CurrenciesManager>,
    &Reload<CurrencyMarketDataManager>,
    &Reload<TutorialDataManager>,
    &Reload<MetaSceneDataManager>,
    &Reload<DeviceSettingsDataManager>,
    &Reload<CharacterStateDataManager>,
    &Reload<ElementCollectionDataManager>,
};
// The choices after the readers follow from the table's size. With 28 readers the store is 28 and
// the remote value 29, so Split divides by 30, and a first byte of 58 reaches the store.
constexpr size_t kStore = std::size(kReaders);
constexpr size_t kRemoteValue = kStore + 1;

// Loads and saves twice. A failure in the first pass only means that the damaged text was refused;
// a failure in the second is a fault, since that text came from our own writer.
void CheckRecord(Reader reload, const std::string& text) {
    Json saved;
    try {
        const Json stored = Json::Parse(text);
        // The manager makes a new record in place of null, or of one that does not read.
        if (stored.IsNull()) return;
        saved = reload(stored);
    } catch (const std::exception&) {
        return;
    }
    const std::string first = saved.Dump();
    std::string second;
    try {
        // The first save is parsed from its text again, not passed on as Json, so that the writer
        // and the parser take part in the second pass.
        second = reload(Json::Parse(first)).Dump();
    } catch (const std::exception& error) {
        Fuzz::Fail("A saved record does not load", first, error.what());
    }
    // The two saves are compared with each other and not with the input, whose spacing may differ
    // from what Dump writes. Fail does not return, so second is set whenever this line is reached.
    if (second != first) Fuzz::Fail("A saved record loads otherwise", first, second);
}

void CheckJson(const std::string& text) {
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const JsonError&) {
        // Only JsonError counts as a refusal. Another exception from the parser leaves the target
        // and ends the run.
        return;
    }
    for (const int indent : {0, 4}) {
        const std::string written = json.Dump(indent);
        // This parse stands outside any try, so written text that does not parse ends the run too.
        // The values are compared, not the texts, as the indent changes the text.
        if (Json::Parse(written) != json) Fuzz::Fail("JSON reads back otherwise", text, written);
    }
}

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    // The comma turns a void call into a value for the static, so that the runtime starts once,
    // before the first input is read.
    static const bool started = (Fuzz::StartRuntime(), true);
    (void)started;
    // An empty input gives choice 0 and an empty text. Every text goes through CheckJson first,
    // whatever the choice.
    const auto [choice, view] = Fuzz::Split(data, size, kRemoteValue + 1);
    const std::string text(view);
    CheckJson(text);
    if (choice < kStore) {
        CheckRecord(kReaders[choice], text);
    } else if (choice == kStore) {
        try {
            UserData store(text);
            store.CheckNullData();
            const std::string written = store.GetJsonString();
            if (UserData(written).GetJsonString() != written)
                Fuzz::Fail("The store reads back otherwise", text, written);
        } catch (const JsonError&) {
        }
    } else {
        // The results are dropped, because the demand is only that each getter copes with the
        // text. No try surrounds them, so an exception ends the run.
        RemoteConfigDataItem item(RemoteConfigDataKey{}, DataType::StringDataType, text);
        (void)item.GetInt();
        (void)item.GetBool();
        (void)item.GetAbScenario();
        (void)item.ToString();
    }
    return 0;
}
