/*
 * Converts the stored record into live objects and back, and makes the changes that the event's
 * course calls for. The settings and the list of entries are joined by ID: the current event's
 * entry is the one with the stored settings' ID, and StartShortEvent keeps the two in step. The
 * manager's changes go to the live data first and are then saved.
 */
#include "events/short/short_event_data.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {

ShortEventSettingsData::ShortEventSettingsData(const ShortEventSettingsDataSaveFormat& saved) : _saved(saved) {
    // A record with Index 0 or -3 is taken as Index 1.
    _saved.Index = std::max(1, _saved.Index);
}

ShortEventSettingsDataSaveFormat ShortEventSettingsData::ToSaveFormat() const {
    ShortEventSettingsDataSaveFormat saved = _saved;
    saved.Index = std::max(1, saved.Index);
    return saved;
}

DateTime ShortEventSettingsData::FinishDate() const {
    // Parts of a day count: 1.5 days from midnight end at noon on the following day.
    return _saved.StartDate.AddDays(_saved.DurationInDays);
}

bool ShortEventSettingsData::IsActive() const {
    const DateTime now = Clock::Now();
    // The finish itself is excluded. On the other side the start may be up to a second away, so a
    // check made 0.4 seconds early already finds the event active. A fresh record, a day old with
    // a duration of 0, is inactive.
    return (now - _saved.StartDate).TotalDays() < static_cast<double>(_saved.DurationInDays) &&
           (_saved.StartDate - now).TotalSeconds() < 1;
}

std::string ShortEventSettingsData::ToString() const {
    std::string text = "ID: " + _saved.ID;
    const auto line = [&text](std::string_view name, const std::string& value) {
        text += "\n" + std::string(name) + ": " + value;
    };
    line("Index", std::to_string(_saved.Index));
    line("StartDate", _saved.StartDate.ToString());
    line("FinishDate", FinishDate().ToString());
    line("DurationInDays", Platform::ToString(_saved.DurationInDays));
    line("IsActive", IsActive() ? "True" : "False");
    line("UserProgressMinLevel", std::to_string(_saved.UserProgressMinLevel));
    line("ElementDropChance", std::to_string(_saved.ElementDropChance));
    return text;
}

ShortEventItemData::ShortEventItemData(const ShortEventItemDataSaveFormat& saved)
    : ID(saved.ID),
      IsActiveLocal(saved.IsActive),
      HasBeenActivated(saved.HasBeenActivated),
      IsCompleteFlowShown(saved.IsCompleteFlowShown) {}

ShortEventItemDataSaveFormat ShortEventItemData::ToSaveFormat() const {
    // The values are matched by position, so their order must follow the fields of the save
    // format.
    return {ID, IsActiveLocal.Value(), HasBeenActivated, IsCompleteFlowShown};
}

ShortEventData::ShortEventData(const ShortEventDataSaveFormat& saved)
    : SettingsDataLocal(std::make_shared<ShortEventSettingsData>(saved.SettingsData)),
      ProgressDataLocal{saved.ProgressData.Level} {
    for (const auto& entry : saved.ShortEvents) {
        ShortEventsLocal.push_back(std::make_shared<ShortEventItemData>(entry));
    }
}

ShortEventDataSaveFormat ShortEventData::ToSaveFormat() const {
    ShortEventDataSaveFormat saved{{}, SettingsDataLocal->ToSaveFormat(), {ProgressDataLocal.Level}};
    for (const auto& entry : ShortEventsLocal) saved.ShortEvents.push_back(entry->ToSaveFormat());
    return saved;
}

// The method is const but the entry it returns can be changed; the manager sets its flags this
// way. Entries are held by shared pointers, so one stays in place when the list grows.
ShortEventItemData* ShortEventData::GetShortEventData(const std::string& id) const {
    const auto found = std::ranges::find(ShortEventsLocal, id, &ShortEventItemData::ID);
    return found == ShortEventsLocal.end() ? nullptr : found->get();
}

std::string ShortEventData::ToString() const {
    std::string text = "ShortEventsLocal: ";
    for (size_t i = 0; i < ShortEventsLocal.size(); ++i) text += "\nShortEventItemData\n--- --- ---";
    text += "\nSettingsDataLocal: " + SettingsDataLocal->ToString();
    text += "\nProgressDataLocal: " + ProgressDataLocal.ToString();
    return text;
}

ShortEventDataManager::ShortEventDataManager(IDataManager& store) : BaseDataManager(store, {"ShortEventDataManager"}) {
    LoadData();
}

// The settings must not be null, and their ID must be new: with a repeated ID the lookup below
// would mark the older entry. TryGetActivationCommand makes sure of both.
void ShortEventDataManager::StartShortEvent(ShortEventSettingsPtr settings) {
    ShortEventData& data = LocalData();
    data.SettingsDataLocal = std::move(settings);
    data.ShortEventsLocal.push_back(std::make_shared<ShortEventItemData>(data.SettingsDataLocal->ID()));
    data.GetShortEventData(data.SettingsDataLocal->ID())->HasBeenActivated = true;
    // A new event fills its own bar from the start, not the one the last event left.
    data.ProgressDataLocal.Level = 0;
    DebugLogUtil.Log("StartShortEvent\n" + data.ToString());
    // Listeners already see the new settings, the new entry and level 0, though the save comes
    // after them.
    _onShortEventStart.Invoke();
    SaveData(true);
}

// Just the entry changes. The settings stay, so the finished event can still be read until another
// one starts.
void ShortEventDataManager::CompleteShortEvent() {
    ShortEventData& data = LocalData();
    if (ShortEventItemData* entry = data.GetShortEventData(data.SettingsDataLocal->ID())) entry->IsActiveLocal = false;
    DebugLogUtil.Log("CompleteShortEvent\n" + data.ToString());
    SaveData(true);
}

bool ShortEventDataManager::TryLevelUp(int level) {
    // The level never goes down: at 3, a request for 3 or 2 writes nothing and gives false, while
    // 5 is taken at once.
    if (Data().ProgressDataLocal.Level >= level) return false;
    LocalData().ProgressDataLocal.Level = level;
    SaveData(true);
    return true;
}

const ShortEventItemData* ShortEventDataManager::GetShortEventItemData() const {
    return Data().GetShortEventData(Data().SettingsDataLocal->ID());
}

void ShortEventDataManager::SetCompleteFlowToShown() {
    ShortEventData& data = LocalData();
    if (ShortEventItemData* entry = data.GetShortEventData(data.SettingsDataLocal->ID())) {
        // The mark is kept on the entry and not on the settings, so it survives the start of the
        // next event.
        entry->IsCompleteFlowShown = true;
    }
    SaveData();
}

}  // namespace Tidewater
