// Plays dialogs, each once: it serves the story action Dialog, records and reports what was played, goes on to the
// dialog that follows, and after the first dialog offers a repeated balloon every 15 seconds.
#pragma once

#include "core/logger.h"
#include "story/actions/remote_command.h"
#include "story/dialog/dialog_data.h"
#include "story/dialog/dialog_data_manager.h"

namespace Tidewater {

class DialogBaseCommand;
class DialogBaseItem;
class IAnalyticsManager;
class IBlocker;
class ILocationChangeBaseManager;
class IPopupBaseManager;
class OneDayLaterItem;
class TimerCommand;

class DialogManager : public Object, public IRemoteCommandSupportable {
public:
    struct Services {
        IDataManager& store;
        IPopupBaseManager& popups;
        IAnalyticsManager& analytics;
        ILocationChangeBaseManager& locations;
        DialogBaseItem& standardDialog;
        DialogBaseItem& animatedDialog;
        DialogBaseItem& balloonDialog;
        OneDayLaterItem& oneDayLater;
        IBlocker& blocker;
    };

    explicit DialogManager(const Services& services);

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::Dialog; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    // Throws for None and Chat.
    CommandPtr GetDialogCommandByType(DialogType dialogType, const std::string& id);
    virtual CommandPtr GetStandardDialogCommand(const std::string& id);
    virtual CommandPtr GetAnimatedDialogCommand(const std::string& id);
    virtual CommandPtr GetBalloonDialogCommand(const std::string& id, bool isRepeated);

    bool HasAnyActiveDialog() const { return !GetActiveDialogTypes().empty(); }
    std::vector<DialogType> GetActiveDialogTypes() const;
    const DialogDataManager& DataManager() const { return _dialogDataManager; }

protected:
    DialogBaseItem& View(DialogType type) const;
    // Null for a completed dialog and, with an error logged, for an unknown one.
    const DialogData* FindUnseen(DialogType type, const std::string& id) const;
    // What comes after a dialog: the one-day-later card, the next dialog, and the timer.
    CommandPtr GetDialogCompleteCommands(const DialogData& dialog);
    void PauseRepetitiveDialogsTimer();
    virtual CommandPtr TryGetRepetitiveBalloonDialog();

private:
    CommandPtr GetDialogCommand(DialogType type, const std::string& id, bool isRepeated);
    CommandPtr StartDialog(DialogType type, const std::string& id, bool isRepeated);
    CommandPtr GetFollowUpCommand(const NextDialogData& ownNext, bool hasOneDayLater);
    void TrySetNextDialogData(const NextDialogData& next);
    bool IsNextPlayedInSameView(DialogType type, const std::string& currentId) const;
    void CheckRepetitiveDialogsTimer();
    void TryStartRepetitiveBalloonDialogs();
    void OnLocationChanged();
    void SendAnalytics(const std::string& id, DialogType type, bool isStarted);

    ConsoleOutDebugLogUtil _debugLogUtil{"DialogManager"};
    Services _services;
    DialogDataManager _dialogDataManager;
    std::optional<NextDialogData> _nextDialogData;
    std::shared_ptr<TimerCommand> _repetitiveDialogsTimerCommand;
    // A balloon may still be up when another kind starts.
    std::vector<std::shared_ptr<DialogBaseCommand>> _runningDialogs;
    DateTime _dialogStartDateTime;
    bool _wasInterrupted = false;
};

}  // namespace Tidewater
