// A command is a unit of work that is started, runs for as long as it needs and completes once. Every flow of the
// game is one; flow.h has the words to build them with, and docs/flows.md the rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

class AsyncTask;
class ICommand;

using CommandPtr = std::shared_ptr<ICommand>;
using CommandFactory = Fn<CommandPtr()>;
using Condition = Fn<bool()>;
// The callback may leave the argument out.
using CompleteCallback = Fn<void(ICommand&)>;

// A skip of some level reaches the commands whose own level lies between 0 and it.
inline constexpr int kNeverSkip = -1;
inline constexpr int kSkipAllLevel = 100;

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string ID() const = 0;
    // Does nothing while it runs. A running command keeps itself alive.
    virtual void StartCommand() = 0;
    AsyncTask StartCommandAsTask();
    // Callbacks add up, and are dropped once called.
    virtual void SetCompleteCallback(CompleteCallback callback) = 0;
    // Stops nothing: the command only completes without its callbacks.
    virtual void CancelCommand() = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsCanceled() const = 0;
    virtual bool IsSkipped() const = 0;
    virtual int SkipLevel() const = 0;
    // Raises the skip level.
    virtual void TryActivateSkip(int skipLevel) = 0;
    // Whether the skip was accepted. Kinds that can cut their work short then do.
    virtual bool TrySkip(int skipLevel, bool isForce = false) = 0;
};

// The skip flags of a command, and the test that every skip begins with.
struct SkipState {
    bool TryAccept(int requestedLevel, bool isForce);

    int level = 0;
    int skippedLevel = 0;
    bool isSkipped = false;
};

// Make commands with std::make_shared.
class Command : public Object, public ICommand, public std::enable_shared_from_this<Command> {
public:
    // A positive level enters the command in the registry that the skip-all flow empties.
    explicit Command(int skipLevel = 0);

    virtual std::string ToString() const;
    std::string ID() const override;
    void StartCommand() override;
    void SetCompleteCallback(CompleteCallback callback) override;
    void CancelCommand() override { _isCanceled = true; }
    bool IsRunning() const override { return _isRunning; }
    bool IsComplete() const override { return _isComplete; }
    bool IsCanceled() const override { return _isCanceled; }
    bool IsSkipped() const override { return _skip.isSkipped; }
    int SkipLevel() const override { return _skip.level; }
    int SkippedLevel() const { return _skip.skippedLevel; }
    void TryActivateSkip(int skipLevel) override;
    bool TrySkip(int skipLevel, bool isForce = false) override;

    // If the target dies or goes back to its pool during this run, the command completes.
    void CompleteWhenGone(const Object& target);

    DateTime ConstructDateTime() const { return _constructDateTime; }
    DateTime StartDateTime() const { return _startDateTime; }
    static std::string GetDateTimeText(DateTime dateTime);

    // The flow that skips every registered command and then clears the tweens. Commands built from then on stay out
    // of the registry until TryActivateSkipMode.
    static CommandPtr TrySkipAllSkipActiveCommands();
    static void TryActivateSkipMode();

protected:
    virtual void Started() = 0;
    void Complete();
    // For replies that may come late or twice.
    void CompleteIfRunning();
    // As CompleteWhenGone, for the owner of a callback.
    void CompleteWhenOrphaned(Callback callback);

    // For a command that runs on with nothing left to wake it: only its holders keep it alive, until KeepAlive.
    void LetGo();
    void KeepAlive();

    // Starts a child, handing on the skip level and any skip.
    void StartChild(const CommandPtr& child, CompleteCallback onDone);

private:
    friend class CommandWatch;

    std::vector<CompleteCallback> _completeCallbacks;
    mutable std::string _id;
    SkipState _skip;
    DateTime _constructDateTime;
    DateTime _startDateTime;
    int _runs = 0;
    bool _isRunning = false;
    bool _isComplete = false;
    bool _isCanceled = false;
    bool _isKeptAlive = false;
    bool _isRegistered = false;
};

// Lets a popup or component that implements ICommand be a step of a flow. Once it has died, it counts as complete.
CommandPtr AsCommand(ICommand& sceneCommand);

}  // namespace Tidewater
