/*
 * Counts the holders of a blocker and shows its node while it is held. Increase and Decrease only
 * build a command; the count, the log and IsBlocked change when that command starts, and the
 * visibility command it then receives runs as its child. A subclass overrides GetVisibilityCommand
 * to show the state in another way.
 */
#include "ui/blockers/blocker_item.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const ConsoleOutDebugLogUtil kLog("BlockerItem");

// Like Lazy, but a skip before the start does not run the factory, which would count the holder twice.
class CountingCommand final : public Command {
public:
    explicit CountingCommand(CommandFactory change) : _change(std::move(change)) {}

    bool TrySkip(int skipLevel, bool isForce) override {
        if (!Command::TrySkip(skipLevel, isForce)) return false;
        // Before the start there is no child, so only this command is skipped; later the skip also
        // reaches the child that shows the change. The local copy keeps that child alive during
        // the call.
        if (const CommandPtr visibility = _visibility) visibility->TrySkip(skipLevel, isForce);
        return true;
    }

private:
    void Started() override {
        _visibility = _change();
        if (!_visibility) return Complete();
        StartChild(CommandPtr(_visibility), Bind([this] { Complete(); }));
    }

    CommandFactory _change;
    CommandPtr _visibility;
};

}  // namespace

REGISTER_COMPONENT(BlockerItem);

CommandPtr BlockerItem::Increase(std::string source) {
    return std::make_shared<CountingCommand>(Bind([this, source] { return AddHolder(source); }));
}

CommandPtr BlockerItem::Decrease(std::string source) {
    return std::make_shared<CountingCommand>(Bind([this, source] { return RemoveHolder(source); }));
}

CommandPtr BlockerItem::GetDelayBlocker(std::string source, float delay) {
    return Consecutive({Increase(source), Delay(delay), Decrease(source)});
}

CommandPtr BlockerItem::AddHolder(const std::string& source) {
    if (_numOfBlockers.Value() == 0) kLog.Log(Format("Without blocker duration: {0}", TakeSecondsSinceChange()));
    _numOfBlockers = _numOfBlockers.Value() + 1;
    LogState("Increase", source);
    // Each further holder gets a Block command again: counts 1, 2, 1, 0 give Block, Block,
    // nothing, Unblock. An override must therefore cope with being asked to block twice.
    return _numOfBlockers.Value() != 0 ? Block(source) : nullptr;
}

CommandPtr BlockerItem::RemoveHolder(const std::string& source) {
    _numOfBlockers = _numOfBlockers.Value() - 1;
    // Logged ahead of the check, so that an unmatched Decrease leaves its negative count in the
    // log.
    LogState("Decrease", source);
    if (_numOfBlockers.Value() < 0)
        throw std::logic_error("Blocker Decreased before it Increased -> source : " + source);
    return _numOfBlockers.Value() == 0 ? Unblock(source) : nullptr;
}

CommandPtr BlockerItem::Block(const std::string& source) {
    _isBlocked = true;
    return GetVisibilityCommand(source);
}

CommandPtr BlockerItem::Unblock(const std::string& source) {
    _isBlocked = false;
    return GetVisibilityCommand(source);
}

CommandPtr BlockerItem::GetVisibilityCommand(const std::string&) {
    // Reads the state when the command runs, not when it is made.
    return Action(Bind([this] { SetActive(_isBlocked.Value()); }));
}

void BlockerItem::LogState(std::string_view action, const std::string& source) {
    kLog.Log(Format("{0} {1} -> {2}\nSource: {3}\nChangeDuration: {4}", GetNode().Name(), action,
                    _numOfBlockers.Value(), source, TakeSecondsSinceChange()));
}

double BlockerItem::TakeSecondsSinceChange() {
    const DateTime now = Clock::Now();
    // Each call restarts the measurement.
    return (now - std::exchange(_lastChangeDateTime, now)).TotalSeconds();
}

}  // namespace Tidewater
