// Plays a tween as a step of a flow. The tween is held back until the command starts.
//
// The command completes when the tween does, when its target is gone, and, with the end values set, when all tweens
// are cleared. It does not complete when the tween's owner kills the tween: kill the command instead.
#pragma once

#include <source_location>

#include "core/commands/command.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class TweenCommand final : public Command {
public:
    // The member name is for the log, and is that of the calling function unless given.
    explicit TweenCommand(TweenHandle tween, int skipLevel = 0, std::string memberName = {},
                          std::source_location origin = std::source_location::current());

    // Use this and not make_shared, which would count as the calling function.
    static std::shared_ptr<TweenCommand> Create(TweenHandle tween, int skipLevel = 0, std::string memberName = {},
                                                std::source_location origin = std::source_location::current());

    // Stops the tween where it stands, and completes.
    void Kill();
    // A running tween jumps to its end; one that has not started is never played.
    bool TrySkip(int skipLevel, bool isForce = false) override;
    std::string ToString() const override;
    const std::string& MemberName() const { return _memberName; }

private:
    void Started() override;
    void OnTweenEnded();
    void Dispose();

    TweenHandle _tween;
    std::string _memberName;
    std::source_location _origin;
};

}  // namespace Tidewater
