/*
 * Answers which event runs and until when, from the event tables and one saved record. The stored
 * name decides whether there is an event at all. Its end is worked out from the stored start and
 * compared with the clock at each question, so running out of time changes nothing in the save.
 * The manager's methods that change the record each save it before they return.
 */
#include "events/permanent/permanent_event_data.h"

#include <algorithm>

#include "board/engine/elements/merge_core_game_settings.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

constexpr double kFreshStartDays = -500;
// 500 hours is nearly 21 days, so with a three-day run the end lies almost 18 days before the
// closing.
constexpr double kClosedStartHours = -500;

}  // namespace

// The events keep pointers into `settings`, which must therefore outlive the container and keep
// its entries in place.
PermanentEventsDataContainer PermanentEventsDataContainer::Load(const MergeCoreGameSettingsContainer& settings) {
    auto container = LoadSettings<PermanentEventsDataContainer>("PermanentEventsDataContainer");
    for (PermanentEventData& event : container._permanentEventsData)
        event._settings = &settings.GetSettings(event.EventName());
    return container;
}

const PermanentEventData* PermanentEventsDataContainer::GetData(std::string_view eventName) const {
    const auto found = std::ranges::find(_permanentEventsData, eventName, &PermanentEventData::EventName);
    return found == _permanentEventsData.end() ? nullptr : &*found;
}

// The finish copies the start instead of reading the clock again, so an open record lasts exactly
// zero and IsFinished stays false.
PermanentEventRetentionData::PermanentEventRetentionData(std::string eventName)
    : EventNameLocal(std::move(eventName)), StartDateTimeLocal(Clock::Now()), FinishDateTimeLocal(StartDateTimeLocal) {}

PermanentEventRetentionData::PermanentEventRetentionData(const PermanentEventRetentionDataSaveFormat& saved)
    : EventNameLocal(saved.EventName),
      StartDateTimeLocal(DateTime::FromTicks(saved.StartDateTimeTicks)),
      FinishDateTimeLocal(DateTime::FromTicks(saved.FinishDateTimeTicks)) {}

PermanentEventRetentionDataSaveFormat PermanentEventRetentionData::ToSaveFormat() const {
    return {EventNameLocal, StartDateTimeLocal.Ticks(), FinishDateTimeLocal.Ticks()};
}

std::string PermanentEventRetentionData::ToString() const {
    return Format("StartDateTime: {0} FinishDateTime: {1} Duration: {2} min", StartDateTimeLocal.ToString(),
                  FinishDateTimeLocal.ToString(), Duration().TotalMinutes());
}

PermanentEventLocalData::PermanentEventLocalData() : StartDateTimeLocal(Clock::Now().AddDays(kFreshStartDays)) {}

PermanentEventLocalData::PermanentEventLocalData(const PermanentEventLocalDataSaveFormat& saved)
    : EventNameLocal(saved.EventName),
      StartDateTimeLocal(DateTime::FromTicks(saved.StartDateTimeTicks)),
      SessionDurationLocal(saved.SessionDuration),
      RetentionDataLocal(ConvertRecords<PermanentEventRetentionData>(saved.PermanentEventsRetentionData)) {}

PermanentEventLocalDataSaveFormat PermanentEventLocalData::ToSaveFormat() const {
    return {EventNameLocal.Value(), StartDateTimeLocal.Ticks(), SessionDurationLocal,
            ConvertRecords<PermanentEventRetentionDataSaveFormat>(RetentionDataLocal)};
}

// The pointers go stale once StartEvent or CompleteEvent adds a record, since the growing vector
// may move its elements.
std::vector<const IPermanentEventRetentionData*> PermanentEventLocalData::PermanentEventsRetentionData() const {
    std::vector<const IPermanentEventRetentionData*> records;
    for (const auto& record : RetentionDataLocal) records.push_back(&record);
    return records;
}

PermanentEventDataManager::PermanentEventDataManager(IDataManager& store)
    : BaseDataManager(store, {"PermanentEventDataManager"}) {
    LoadData();
}

DateTime PermanentEventDataManager::CompleteDateTime() const {
    return Data().StartDateTimeLocal.AddDays(DurationInDays);
}

bool PermanentEventDataManager::IsValidEvent(std::string_view eventName) const {
    const std::string& current = Data().EventNameLocal.Value();
    return !current.empty() && current == eventName;
}

// An event started on the 1st at noon is in progress until just before noon on the 4th; from noon
// itself IsEventCanComplete holds instead.
bool PermanentEventDataManager::IsEventInProgress(std::string_view eventName) const {
    return IsValidEvent(eventName) && CompleteDateTime() - Clock::Now() > TimeSpan::Zero();
}

bool PermanentEventDataManager::IsEventCanComplete(std::string_view eventName) const {
    return IsValidEvent(eventName) && CompleteDateTime() - Clock::Now() <= TimeSpan::Zero();
}

void PermanentEventDataManager::StartEvent(const std::string& eventName) {
    PermanentEventLocalData& data = LocalData();
    data.StartDateTimeLocal = Clock::Now();
    data.RetentionDataLocal.emplace_back(eventName);
    // The name is an updating value and is set last, so whatever reacts to it finds the new start
    // and record in place.
    data.EventNameLocal = eventName;
    SaveData();
}

void PermanentEventDataManager::CompleteEvent() {
    PermanentEventLocalData& data = LocalData();
    // A copy, because the next step empties the value and the search below still needs the name.
    const std::string name = data.EventNameLocal.Value();
    data.EventNameLocal = std::string();
    data.StartDateTimeLocal = Clock::Now().AddHours(kClosedStartHours);
    auto& records = data.RetentionDataLocal;
    // An event can be started again, so the search runs from the newest record: after starts of A,
    // B and A, it finds the third.
    auto last = std::ranges::find(records.rbegin(), records.rend(), name, &PermanentEventRetentionData::EventNameLocal);
    if (last == records.rend()) {
        // With no record of the name, one is added so that the closing is still noted. The
        // iterator is taken again because the vector may have moved.
        records.emplace_back(name);
        last = records.rbegin();
    }
    last->FinishDateTimeLocal = Clock::Now();
    SaveData();
}

// The old start may stay, as both time checks first require a matching name.
void PermanentEventDataManager::ForgetEvent() {
    LocalData().EventNameLocal = std::string();
    SaveData();
}

void PermanentEventDataManager::AddSessionDuration(double seconds) {
    LocalData().SessionDurationLocal += static_cast<float>(seconds);
    SaveData();
}

}  // namespace Tidewater
