/*
 * Ties a tween's life to a command's: Started observes and plays the tween, and OnTweenEnded
 * decides from the way it ended whether the command completes. A counter and log shared by all
 * tween commands go up in Started and down in Dispose, so the two must stay paired.
 */
#include "core/commands/tween_command.h"

#include "core/logger.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {
namespace {

struct TweenReport {
    int count = 0;
    ConsoleOutDebugLogUtil log{"TweenCommand"};
};

// "Open" of "CommandPtr Tidewater::Fader::Open(float)".
std::string ShortName(std::string_view signature) {
    // The parenthesis in this marker would otherwise be taken for the start of the parameter list.
    const std::string name = Replace(signature, "(anonymous namespace)", "");
    const std::string_view qualified = std::string_view(name).substr(0, name.find('('));
    // With no colon or space found, npos + 1 wraps to 0 and the whole name is kept.
    return std::string(qualified.substr(qualified.find_last_of(": ") + 1));
}

}  // namespace

TweenCommand::TweenCommand(TweenHandle tween, int skipLevel, std::string memberName, std::source_location origin)
    : Command(skipLevel),
      _tween(tween.Pause()),
      _memberName(memberName.empty() ? ShortName(origin.function_name()) : std::move(memberName)),
      _origin(origin) {}

std::shared_ptr<TweenCommand> TweenCommand::Create(TweenHandle tween, int skipLevel, std::string memberName,
                                                   std::source_location origin) {
    return std::make_shared<TweenCommand>(std::move(tween), skipLevel, std::move(memberName), origin);
}

void TweenCommand::Kill() {
    if (IsComplete()) return;
    if (IsRunning()) _tween.Kill();
    // OnTweenEnded only lets go after a kill, so the completion has to come from here.
    if (!IsComplete()) Complete();
}

bool TweenCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    if (IsRunning()) {
        _tween.Complete();
    } else {
        Complete();
    }
    return true;
}

std::string TweenCommand::ToString() const {
    return Command::ToString() + "\nMemberName: " + _memberName;
}

void TweenCommand::Started() {
    _tween.SetObserver(Bind(&TweenCommand::OnTweenEnded));
    _tween.Play();
    auto& report = Runtime::Get<TweenReport>();
    ++report.count;
    const std::string_view file = _origin.file_name();
    report.log.Log(Format("Started \nID: {0} => {1}\nTarget: {2}\n {3}:{4}", _memberName, report.count,
                          _tween.TargetName(), file.substr(file.rfind('/') + 1), _origin.line()));
    // Catches a tween that is already over after Play; the count was raised above, so Dispose can
    // lower it.
    if (_tween.End()) OnTweenEnded();
}

void TweenCommand::OnTweenEnded() {
    Dispose();
    const bool cleared = _tween.End() == TweenEnd::Cleared;
    // An endless tween has no end values to apply, so clearing it is treated like a kill and does
    // not complete the command.
    if (_tween.End() == TweenEnd::Killed || (cleared && _tween.IsEndless())) return LetGo();
    if (cleared) _tween.ApplyEndValues();
    CompleteIfRunning();
}

void TweenCommand::Dispose() {
    auto& report = Runtime::Get<TweenReport>();
    --report.count;
    _tween.SetObserver({});
    report.log.Log(Format("Completed \nID: {0} => {1}\nTarget: {2}", _memberName, report.count, _tween.TargetName()));
}

}  // namespace Tidewater
