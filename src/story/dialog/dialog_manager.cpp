/*
 * Turns a dialog id into a command, plays it in the view of its kind and decides what follows. The
 * dialog is looked up and started only when its step begins. Its complete callback records and
 * reports it, and leaves _wasInterrupted for the follow-up step; a chosen answer waits in
 * _nextDialogData for the same step. The follow-up must therefore run after the dialog, and it
 * clears both fields for the next one.
 */
#include "story/dialog/dialog_manager.h"

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "locations/game_location.h"
#include "platform/runtime/clock.h"
#include "story/actions/payloads.h"
#include "story/dayend/one_day_later_item.h"
#include "story/dialog/dialog_base_command.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr float kRepeatSeconds = 15;
// The kinds that have a view. View throws for the others, so loops over kinds go through this list
// and not through the whole enum.
constexpr DialogType kPlayedTypes[] = {DialogType::Standard, DialogType::Animated, DialogType::Balloon};

}  // namespace

DialogManager::DialogManager(const Services& services)
    : _services(services), _dialogDataManager(services.store), _dialogStartDateTime(Clock::Now()) {
    // Each view gets its records here, before FindUnseen or IsNextPlayedInSameView can search
    // them.
    for (const DialogType type : kPlayedTypes) View(type).SetServerData(DialogDataContainer::Load(type));
    services.locations.OnLocationChangeStarted().Subscribe(Bind(&DialogManager::OnLocationChanged));
}

CommandPtr DialogManager::GetRemoteCommand(const std::string& json) {
    const auto payload = FromJsonText<DialogRemoteCommandData>(json);
    // A payload that names None or Chat throws from here.
    return GetDialogCommandByType(payload.DialogType, payload.DialogId);
}

CommandPtr DialogManager::GetDialogCommandByType(DialogType dialogType, const std::string& id) {
    switch (dialogType) {
        case DialogType::Standard: return GetStandardDialogCommand(id);
        case DialogType::Animated: return GetAnimatedDialogCommand(id);
        // These calls are virtual, so a subclass adds its own steps to dialogs started by kind as
        // well.
        case DialogType::Balloon: return GetBalloonDialogCommand(id, false);
        default: throw std::out_of_range("dialogType");
    }
}

CommandPtr DialogManager::GetStandardDialogCommand(const std::string& id) {
    return GetDialogCommand(DialogType::Standard, id, false);
}

CommandPtr DialogManager::GetAnimatedDialogCommand(const std::string& id) {
    return GetDialogCommand(DialogType::Animated, id, false);
}

CommandPtr DialogManager::GetBalloonDialogCommand(const std::string& id, bool isRepeated) {
    return GetDialogCommand(DialogType::Balloon, id, isRepeated);
}

std::vector<DialogType> DialogManager::GetActiveDialogTypes() const {
    std::vector<DialogType> types;
    for (const DialogType type : kPlayedTypes) {
        if (View(type).HasActiveDialog()) types.push_back(type);
    }
    return types;
}

DialogBaseItem& DialogManager::View(DialogType type) const {
    switch (type) {
        case DialogType::Standard: return _services.standardDialog;
        case DialogType::Animated: return _services.animatedDialog;
        case DialogType::Balloon: return _services.balloonDialog;
        default: throw std::out_of_range("dialogType");
    }
}

const DialogData* DialogManager::FindUnseen(DialogType type, const std::string& id) const {
    // Completion is checked first, so a finished dialog whose record has since been removed logs
    // no error.
    if (_dialogDataManager.IsCompleted(type, id)) return nullptr;
    const DialogData* dialog = View(type).DataContainer().GetData(id);
    if (!dialog) _debugLogUtil.LogError("There is no " + EnumName(type) + " dialog with the id " + id);
    return dialog;
}

CommandPtr DialogManager::GetDialogCommand(DialogType type, const std::string& id, bool isRepeated) {
    // Begun by an action, because a lazy step that is skipped before its turn is built twice.
    return WaitFor(*this, Bind([=, this](Callback done) {
        // StartDialog runs when the step begins, so a dialog completed between building and
        // starting this command is not played again.
        StartFlow(StartDialog(type, id, isRepeated), Bind([done] { done(); }));
    }));
}

// Builds the command, hooks up its end, reports the start and keeps the command so that a location
// change can interrupt it. Null when FindUnseen gives nothing.
CommandPtr DialogManager::StartDialog(DialogType type, const std::string& id, bool isRepeated) {
    const DialogData* dialog = FindUnseen(type, id);
    if (!dialog) return nullptr;
    const auto command =
        std::make_shared<DialogBaseCommand>(View(type), *dialog, Bind(&DialogManager::TrySetNextDialogData),
                                            Bind([=, this] { return IsNextPlayedInSameView(type, id); }));
    // The callback is stored in the command it asks about, so it holds a raw pointer; a shared one
    // would make the command own itself and never be freed.
    command->SetCompleteCallback(Bind([=, this, played = command.get()] {
        // Noted before the early return, because the follow-up step needs it even when the dialog
        // was not read to its end.
        _wasInterrupted = played->IsInterrupted();
        // A dialog left early is neither recorded nor reported as completed, so it can be played
        // again.
        if (!played->WasReadToEnd()) return;
        // A repeated balloon stays unrecorded, or FindUnseen would refuse it the next time.
        if (!isRepeated) _dialogDataManager.SetDialogAsCompleted(type, id);
        SendAnalytics(id, type, false);
    }));
    SendAnalytics(id, type, true);
    // Finished commands are dropped here, which keeps the list from growing with each dialog
    // played.
    std::erase_if(_runningDialogs, [](const auto& earlier) { return earlier->IsComplete(); });
    _runningDialogs.push_back(command);
    return command;
}

void DialogManager::TrySetNextDialogData(const NextDialogData& next) {
    // The first choice wins until GetFollowUpCommand takes it; later calls are ignored.
    if (!_nextDialogData) _nextDialogData = next;
}

// Judges only the stored choice, so it is false until there is one. The next dialog must also be
// of this kind, have pages, differ from the current one and not be completed, since otherwise
// nothing would follow in this view.
bool DialogManager::IsNextPlayedInSameView(DialogType type, const std::string& currentId) const {
    if (!_nextDialogData || _nextDialogData->DialogType != type) return false;
    const std::string& id = _nextDialogData->DialogId;
    const DialogData* next = View(type).DataContainer().GetData(id);
    return next && !next->DialogPagesData.empty() && id != currentId && !_dialogDataManager.IsCompleted(type, id);
}

// GetDialogCommand does not add these steps; whoever builds the whole sequence puts them after it.
// The record's values are copied, and the follow-up is built only when its step begins, because
// the answer and the interruption are not known before the dialog has played.
CommandPtr DialogManager::GetDialogCompleteCommands(const DialogData& dialog) {
    const auto goOn = Bind([this, next = dialog.NextDialogData, hasOneDayLater = dialog.HasOneDayLater](Callback done) {
        StartFlow(GetFollowUpCommand(next, hasOneDayLater), Bind([done] { done(); }));
    });
    return Consecutive({WaitFor(*this, goOn), Action(Bind(&DialogManager::CheckRepetitiveDialogsTimer))});
}

CommandPtr DialogManager::GetFollowUpCommand(const NextDialogData& ownNext, bool hasOneDayLater) {
    // Taken even when the dialog was interrupted, so that an old answer cannot steer a later
    // dialog. A stored answer replaces the dialog's own successor altogether: with an empty id in
    // the answer and "12" as the own successor, nothing follows.
    const NextDialogData next = std::exchange(_nextDialogData, std::nullopt).value_or(ownNext);
    // Reading the flag also resets it. After an interruption neither the card nor the next dialog
    // comes.
    if (std::exchange(_wasInterrupted, false)) return nullptr;
    const ConsecutivePtr steps = Consecutive({hasOneDayLater ? _services.oneDayLater.GetCommand() : nullptr});
    if (next.DialogType != DialogType::None && !next.DialogId.empty()) {
        // Chat passes the check above but has no view and throws. Catching it here keeps the
        // one-day-later card and the rest of the sequence going.
        try {
            steps->AddCommand(GetDialogCommandByType(next.DialogType, next.DialogId));
        } catch (const std::out_of_range&) {
            _debugLogUtil.LogError("The dialog " + next.DialogId + " is of no kind that can be played");
        }
    }
    return steps;
}

void DialogManager::CheckRepetitiveDialogsTimer() {
    // One timer serves the manager for its whole life: the first finished dialog creates it, later
    // ones resume it after a pause.
    if (_repetitiveDialogsTimerCommand) return _repetitiveDialogsTimerCommand->Resume();
    _repetitiveDialogsTimerCommand =
        std::make_shared<TimerCommand>(Bind(&DialogManager::TryStartRepetitiveBalloonDialogs), kRepeatSeconds);
    _repetitiveDialogsTimerCommand->StartCommand();
}

void DialogManager::PauseRepetitiveDialogsTimer() {
    // There is no timer until a first dialog has gone through its complete commands.
    if (_repetitiveDialogsTimerCommand) _repetitiveDialogsTimerCommand->Pause();
}

void DialogManager::TryStartRepetitiveBalloonDialogs() {
    // A tick that meets an open dialog, a blocked screen or a popup is dropped, not queued.
    if (HasAnyActiveDialog() || _services.blocker.IsBlocked().Value() || _services.popups.IsAnyPopupShown()) return;
    StartFlow(TryGetRepetitiveBalloonDialog());
}

CommandPtr DialogManager::TryGetRepetitiveBalloonDialog() {
    // Offers nothing by itself; a subclass supplies the balloon.
    return Action();
}

void DialogManager::OnLocationChanged() {
    // The list is emptied before the loop, so a callback that starts another dialog during
    // Interrupt adds to the new list and does not disturb the iteration.
    for (const auto& dialog : std::exchange(_runningDialogs, {})) dialog->Interrupt();
}

void DialogManager::SendAnalytics(const std::string& id, DialogType type, bool isStarted) {
    using Event = DialogAnalyticsUtil::EventAnalyticsText;
    using Key = DialogAnalyticsUtil::ParameterAnalyticsText;
    using State = DefaultAnalyticsUtil::ParameterAnalyticsText;
    // Balloons are not reported. Returning before the clock is touched also keeps a balloon from
    // falsifying the duration of another dialog.
    if (type == DialogType::Balloon) return;

    // One timestamp is shared by all reported dialogs and is renewed at both start and end. A
    // start at 10:00:00 and an end at 10:00:42 give a duration of 42 seconds.
    const DateTime previous = std::exchange(_dialogStartDateTime, Clock::Now());
    const double duration = isStarted ? 0 : (_dialogStartDateTime - previous).TotalSeconds();
    _services.analytics.LogAppEvent(Event::Dialog, {{Key::DialogId, id},
                                                    {Key::DialogState, isStarted ? State::Started : State::Completed},
                                                    {Key::DialogType, type},
                                                    {Key::DialogDuration, duration},
                                                    {Key::DialogSkipRate, 0.f},
                                                    {Key::DialogSkipRateLifeTime, 0.f}});
    AnalyticsParameters summary{{Key::ID, id}, {Key::ReadRate, 0.f}, {Key::ReadRateLifetime, 0.f}};
    // Only the completed event carries a duration here, whereas the event above sends 0 for a
    // start.
    if (!isStarted) summary.Set(Key::Duration, duration);
    _services.analytics.LogAppEvent(isStarted ? Event::Started : Event::Completed, summary,
                                    {.addStandardParams = true, .source = AnalyticsSource::Amplitude});
}

}  // namespace Tidewater
