/*
 * Turns the stored record of the event into live objects and back, and makes the changes to it.
 * The save-format constructors build the live tree, and the matching ToSaveFormat methods rebuild
 * the plain structs from it. Changes go through PlainEventDataManager, whose changing methods edit
 * LocalData() in place and then call SaveData; ClaimReward and AddCompletedTaskId skip the save
 * when they find no match. Saved rows count levels from one and the methods from zero, with
 * PlainEventProgressItemData::Level() making the step between them.
 */
#include "events/plain/plain_event_data.h"

#include <algorithm>

#include "events/plain/plain_event_tables.h"
#include "platform/runtime/format.h"

namespace Tidewater {

PlainEventSettingsData::PlainEventSettingsData(const PlainEventSettingsDataSaveFormat& saved) : _saved(saved) {
    _saved.Index = std::max(1, _saved.Index);
}

PlainEventSettingsDataSaveFormat PlainEventSettingsData::ToSaveFormat() const {
    PlainEventSettingsDataSaveFormat saved = _saved;
    saved.Index = std::max(1, saved.Index);
    return saved;
}

bool PlainEventSettingsData::IsActive() const {
    const DateTime now = Clock::Now();
    // The window includes its first moment and excludes its last: with a duration of 3, day 2.9 is
    // active and exactly 3.0 is not. A duration of 0 is active at no time, so default settings
    // count as ended.
    return now >= _saved.StartDate && (now - _saved.StartDate).TotalDays() < static_cast<double>(_saved.DurationInDays);
}

std::string PlainEventSettingsData::ToString() const {
    return Format(
        "ID: {0}\nIndex: {1}\nStartDate: {2}\nFinishDate: {3}\nDurationInDays: {4}\nIsActive: {5}"
        "\nUserProgressMinLevel: {6}",
        _saved.ID, _saved.Index, _saved.StartDate.ToString(), FinishDate().ToString(), _saved.DurationInDays,
        IsActive(), _saved.UserProgressMinLevel);
}

PlainEventProgressData::PlainEventProgressData(const PlainEventProgressDataSaveFormat& saved)
    : CommonProgressLevelItemData(saved) {
    for (const auto& level : saved.LevelsData)
        LevelsData.push_back(std::make_shared<PlainEventProgressItemData>(level));
}

PlainEventProgressDataSaveFormat PlainEventProgressData::ToSaveFormat() const {
    // The base part is saved first with an empty list of rows, which the loop then fills in the
    // order of LevelsData.
    PlainEventProgressDataSaveFormat saved{CommonProgressLevelItemData::ToSaveFormat(), {}};
    for (const auto& level : LevelsData) saved.LevelsData.push_back(level->ToSaveFormat());
    return saved;
}

std::string PlainEventProgressData::ToString() const {
    std::string text = "LevelsDataLocal: ";
    for (const auto& level : LevelsData)
        text += Format("\nLevel: {0}\nIsClaimed: {1}\n--- --- ---", level->OneBasedLevel, level->IsClaimed.Value());
    return text;
}

// With five rows, 0 to 4, and the current level 3, rows 0 to 2 are reached and row 3 is not,
// however full its bar. At level 4 the last row counts once its bar is full, and Max() > 0 rules
// out a bar without a size. An empty list makes last -1, which the current level 0 does not match.
bool PlainEventProgressData::IsLevelReached(int level) const {
    const int current = Level().Value();
    if (level < current) return true;
    const int last = static_cast<int>(LevelsData.size()) - 1;
    return level == current && level == last && Max() > 0 && IsFull();
}

// ProgressData is filled in both constructors because the methods here and in the manager
// dereference it without a null check.
PlainEventData::PlainEventData() : ProgressData(std::make_unique<PlainEventProgressData>()) {}

PlainEventData::PlainEventData(const PlainEventDataSaveFormat& saved)
    : SettingsData(saved.SettingsData),
      ProgressData(std::make_unique<PlainEventProgressData>(saved.ProgressData)),
      PlainEventTasksData(saved.PlainEventTasksData),
      IsCompleteFlowShown(saved.IsCompleteFlowShown) {
    // Runs before the manager can compare any task ID from this record.
    PlainEventTasksData.MigrateLegacyIds();
    for (const auto& event : saved.PlainEvents) {
        auto item = std::make_shared<PlainEventItemData>();
        item->ID = event.ID;
        item->IsActive = event.IsActive;
        item->ProgressData = CommonProgressLevelItemData(event.ProgressData);
        PlainEvents.push_back(std::move(item));
    }
}

PlainEventDataSaveFormat PlainEventData::ToSaveFormat() const {
    // The braces follow the field order of the save struct: an empty event list first, filled by
    // the loop below. The tasks have one type in both forms, so they are copied as they are.
    PlainEventDataSaveFormat saved{
        {}, SettingsData.ToSaveFormat(), ProgressData->ToSaveFormat(), PlainEventTasksData, IsCompleteFlowShown};
    for (const auto& event : PlainEvents) {
        saved.PlainEvents.push_back({event->ID, event->IsActive.Value(), event->ProgressData.ToSaveFormat()});
    }
    return saved;
}

// The pointer is only lent. The list's entries are separate heap objects, so adding events does
// not move them, but TryResetPlainEvent may destroy the one pointed to.
PlainEventItemData* PlainEventData::FindEvent(const std::string& id) const {
    const auto found = std::ranges::find(PlainEvents, id, &PlainEventItemData::ID);
    return found == PlainEvents.end() ? nullptr : found->get();
}

std::string PlainEventData::ToString() const {
    std::string text = "PlainEventsLocal: ";
    for (const auto& event : PlainEvents) text += "\nID: " + event->ID + "\n--- --- ---";
    return text + "\nSettingsDataLocal: " + SettingsData.ToString();
}

PlainEventDataManager::PlainEventDataManager(IDataManager& store, const PlainEventAssetsDataContainer& assets)
    : BaseDataManager(store, {"PlainEventDataManager"}), _assets(assets) {
    LoadData();
}

// Replaces the whole progress object, so earlier levels and claims are dropped and a pointer to
// the old object is no longer valid. Rows start unclaimed. Without assets for the index the list
// stays empty, and then no reward can be reached or claimed.
void PlainEventDataManager::FillProgress(int index) {
    PlainEventData& data = LocalData();
    data.ProgressData = std::make_unique<PlainEventProgressData>();
    if (const auto assets = _assets.GetData(index)) {
        for (const PlainEventServerItemData& row : assets->ProgressServerData->Rewards()) {
            data.ProgressData->LevelsData.push_back(
                std::make_shared<PlainEventProgressItemData>(PlainEventProgressItemDataSaveFormat{row.OneBasedLevel}));
        }
    }
}

// Appends an item without looking for one of the same id, so the caller passes an event that has
// not started yet.
void PlainEventDataManager::StartPlainEvent(const PlainEventSettingsData& settings) {
    PlainEventData& data = LocalData();
    data.SettingsData = settings;
    auto item = std::make_shared<PlainEventItemData>();
    item->ID = settings.ID();
    data.PlainEvents.push_back(std::move(item));
    FillProgress(settings.Index());
    DebugLogUtil.Log("StartPlainEvent\n" + data.ToString());
    // Raised once the settings, the item and the levels are in place, so listeners read the new
    // event. The save comes after it and so takes in what they change in the record.
    _onPlainEventStart.Invoke();
    SaveData(true);
}

void PlainEventDataManager::TryResetPlainEvent(const PlainEventSettingsData& settings) {
    PlainEventData& data = LocalData();
    data.SettingsData = settings;
    // All items of this id go before the new one is added, which leaves exactly one, active again
    // even if the old one was completed.
    std::erase_if(data.PlainEvents, [&settings](const auto& event) { return event->ID == settings.ID(); });
    auto item = std::make_shared<PlainEventItemData>();
    item->ID = settings.ID();
    data.PlainEvents.push_back(std::move(item));
    FillProgress(settings.Index());
    SaveData();
}

void PlainEventDataManager::CompletePlainEvent() {
    PlainEventData& data = LocalData();
    // The item is switched off but kept, so FindEvent still tells that this event ran for the
    // player.
    if (PlainEventItemData* event = data.FindEvent(data.SettingsData.ID())) event->IsActive = false;
    DebugLogUtil.Log("CompletePlainEvent\n" + data.ToString());
    SaveData(true);
}

void PlainEventDataManager::SetCompleteFlowToShown() {
    LocalData().IsCompleteFlowShown = true;
    SaveData();
}

void PlainEventDataManager::SetMaxProgress(double max) {
    LocalData().ProgressData->MaxLocal = max;
    SaveData();
}

// Adds the amount and raises the level by at most one. If the bar then stands at 9 of 10, 1 is
// left and the answer is false; at 10 of 10 nothing is left and LevelUp takes nextMax as the next
// bar's size. At maxLevel the level stays, which lets IsLevelReached find the last bar full.
bool PlainEventDataManager::IncrementProgress(double amount, bool isChangeActive, int maxLevel, double nextMax) {
    PlainEventProgressData& progress = *LocalData().ProgressData;
    progress.IncrementProgress(amount, isChangeActive);
    if (progress.Max() - progress.Current() > 0 || progress.Level().Value() >= maxLevel) {
        SaveData();
        return false;
    }
    progress.LevelUp(nextMax);
    SaveData();
    return true;
}

// Takes the zero-based level: 0 marks the row labelled 1. Whether the level was reached is not
// asked here, so the caller has to know it.
void PlainEventDataManager::ClaimReward(int level) {
    for (const auto& entry : LocalData().ProgressData->LevelsData) {
        if (entry->Level() != level) continue;
        entry->IsClaimed = true;
        SaveData();
        return;
    }
}

int PlainEventDataManager::WaitingRewards() const {
    const PlainEventProgressData& progress = *Data().ProgressData;
    // With rows 0 to 2 reached and one of them claimed, the count is 2.
    return static_cast<int>(std::ranges::count_if(progress.LevelsData, [&progress](const auto& entry) {
        return progress.IsLevelReached(entry->Level()) && !entry->IsClaimed.Value();
    }));
}

void PlainEventDataManager::AddStartedTaskId(const std::string& questId) {
    LocalData().PlainEventTasksData.TasksData.push_back({.ID = questId});
    SaveData();
}

void PlainEventDataManager::AddCompletedTaskId(const std::string& taskId) {
    auto& tasks = LocalData().PlainEventTasksData.TasksData;
    const auto found = std::ranges::find(tasks, taskId, &TaskLocalData::ID);
    // A task that was not recorded as started is ignored.
    if (found == tasks.end()) return;
    found->Complete();
    SaveData();
}

void PlainEventDataManager::ResetRepeatableTasks() {
    PlainEventData& data = LocalData();
    if (const auto assets = _assets.GetData(data.SettingsData.Index())) {
        for (const PlainEventTasksServerData* row : assets->TasksServerData->GetRepeatableTasksData()) {
            // Only finished runs of a repeatable task are dropped; one still under way keeps its
            // entry.
            std::erase_if(data.PlainEventTasksData.TasksData,
                          [row](const TaskLocalData& task) { return task.ID == row->ID && task.IsCompleted; });
        }
    }
    // Counted and saved even when the index has no assets and nothing was removed.
    ++data.PlainEventTasksData.RepeatableTasksResetCount;
    SaveData();
}

void PlainEventDataManager::ChangeActiveTasks(std::vector<std::string> activeIds) {
    // The new list takes the place of the old one; the two are not merged.
    LocalData().PlainEventTasksData.ActiveIds = std::move(activeIds);
    SaveData();
}

}  // namespace Tidewater
