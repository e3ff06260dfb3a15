// Which dialogs have been played to their end.
#pragma once

#include "core/saves/record_manager.h"
#include "story/dialog/dialog_enums.h"

namespace Tidewater {

// ToSaveFormat fills this struct by position. Swapping two of the lists here would still compile,
// yet would store ids under the wrong kind.
struct DialogDataSaveFormat {
    std::vector<std::string> StandardCompletedIdsString;
    std::vector<std::string> CompletedAnimatedDialogIdsString;
    std::vector<std::string> CompletedBalloonDialogIdsString;
    // From older saves: read, and written back empty.
    std::vector<int> CompletedIds;
    std::vector<int> CompletedAnimatedDialogIds;
};
// A field added to the struct must be listed here too, or reflection does not see it.
BOOST_DESCRIBE_STRUCT(DialogDataSaveFormat, (),
                      (StandardCompletedIdsString, CompletedAnimatedDialogIdsString, CompletedBalloonDialogIdsString,
                       CompletedIds, CompletedAnimatedDialogIds))

struct DialogDataItem {
    DialogDataItem() = default;
    // Merges the numeric ids into the text lists.
    explicit DialogDataItem(const DialogDataSaveFormat& saved);
    DialogDataSaveFormat ToSaveFormat() const;

    std::vector<std::string> StandardCompletedIdsString;
    std::vector<std::string> CompletedAnimatedDialogIdsString;
    std::vector<std::string> CompletedBalloonDialogIdsString;
};

class DialogDataManager final : public BaseDataManager<DialogDataItem, DialogDataSaveFormat> {
public:
    explicit DialogDataManager(IDataManager& store);

    // Throws std::out_of_range for None and Chat, as does SetDialogAsCompleted.
    bool IsCompleted(DialogType type, const std::string& id) const;
    void SetDialogAsCompleted(DialogType type, const std::string& id);
    // Raised once for a newly completed dialog, after SaveData; it does not tell which dialog or
    // kind.
    const ISafeAction<>& OnAnyDialogCompleted() const { return _onAnyDialogCompleted; }

private:
    SafeAction<> _onAnyDialogCompleted;
};

}  // namespace Tidewater
