/*
 * Keeps one list of completed ids for each playable kind of dialog. Numeric ids from older saves
 * are merged into the text lists on load, so the rest of the code compares strings only. Queries
 * and updates pick their list through the same mapping.
 */
#include "story/dialog/dialog_data_manager.h"

#include <algorithm>

#include "core/logger.h"

namespace Tidewater {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Appends the numbers that are not yet present as text: {"3"} with legacy {3, 7} gives {"3", "7"}.
std::vector<std::string> WithLegacyIds(std::vector<std::string> ids, const std::vector<int>& legacyIds) {
    for (const int number : legacyIds) {
        if (std::string id = std::to_string(number); !Holds(ids, id)) ids.push_back(std::move(id));
    }
    return ids;
}

// Gives a pointer to member, so that one mapping serves both reading and writing. None and Chat
// have no list and throw.
auto CompletedIdsOf(DialogType type) {
    switch (type) {
        case DialogType::Standard: return &DialogDataItem::StandardCompletedIdsString;
        case DialogType::Animated: return &DialogDataItem::CompletedAnimatedDialogIdsString;
        case DialogType::Balloon: return &DialogDataItem::CompletedBalloonDialogIdsString;
        default: throw std::out_of_range("dialogType");
    }
}

}  // namespace

DialogDataItem::DialogDataItem(const DialogDataSaveFormat& saved)
    : StandardCompletedIdsString(WithLegacyIds(saved.StandardCompletedIdsString, saved.CompletedIds)),
      CompletedAnimatedDialogIdsString(
          WithLegacyIds(saved.CompletedAnimatedDialogIdsString, saved.CompletedAnimatedDialogIds)),
      CompletedBalloonDialogIdsString(saved.CompletedBalloonDialogIdsString) {}

DialogDataSaveFormat DialogDataItem::ToSaveFormat() const {
    // The numeric lists stay empty because their ids are already in the text lists.
    return {StandardCompletedIdsString, CompletedAnimatedDialogIdsString, CompletedBalloonDialogIdsString, {}, {}};
}

DialogDataManager::DialogDataManager(IDataManager& store)
    : BaseDataManager(store, {"DialogDataManager", "DialogData"}) {
    LoadData();
}

bool DialogDataManager::IsCompleted(DialogType type, const std::string& id) const {
    return Holds(Data().*CompletedIdsOf(type), id);
}

void DialogDataManager::SetDialogAsCompleted(DialogType type, const std::string& id) {
    // A repeated id neither saves again nor raises the event.
    if (IsCompleted(type, id))
        return ConsoleOutDebugLogUtil("DialogDataManager").LogWarning("Data already has this ID");
    (LocalData().*CompletedIdsOf(type)).push_back(id);
    SaveData();
    _onAnyDialogCompleted.Invoke();
}

}  // namespace Tidewater
