// Shows one of the loading hints, and another every few seconds.
#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "platform/runtime/random.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr int kHintCount = 9;
constexpr float kSecondsPerHint = 8;

class GameStartLoadingScene final : public Component {
    void Awake() override { _loadingHintText = &Require<Label>("Hint"); }

    void OnEnable() override {
        // The timer is built only on the first enable. Later ones resume it, so _hintCount goes on
        // and no second timer starts.
        if (_timerCommand) return _timerCommand->Resume();
        // Only the first tick sees a count of 0 and so passes true, which skips the fade-out
        // because no hint is showing yet.
        _timerCommand =
            std::make_shared<TimerCommand>(Bind([this] { UpdateHintText(_hintCount++ == 0); }), kSecondsPerHint);
        _timerCommand->StartCommand();
    }

    void OnDisable() override {
        _timerCommand->Pause();
        if (_hintCommand) _hintCommand->TrySkip(1);
    }

    void UpdateHintText(bool isForce) {
        // Draws until the index differs from the last one, so no hint follows itself. The initial
        // -1 is no hint's number, so the first draw is accepted; with a single hint the second
        // call would never end.
        const int previous = _lastHintIndex;
        while (_lastHintIndex == previous) _lastHintIndex = Random::Cosmetic().Range(1, kHintCount + 1);
        const Sequence change(*this);
        // The key changes between the fades, while the label is clear. A change takes 0.3 + 0.5 =
        // 0.8 seconds, well within the 8 between hints.
        if (!isForce) change.Append(Tweens::Tint(*_loadingHintText, Color::Clear(), 0.3f).SetEase(Ease::InOutSine));
        change
            .AppendCallback(Bind([this] { _loadingHintText->SetKey(Format("LoadingHints/Hint_{0}", _lastHintIndex)); }))
            .Append(Tweens::Tint(*_loadingHintText, Color::White(), 0.5f).SetEase(Ease::InOutSine));
        _hintCommand = StartFlow(Tween(change, 1, "UpdateHintText"));
    }

    Label* _loadingHintText = nullptr;
    int _lastHintIndex = -1;
    int _hintCount = 0;
    std::shared_ptr<TimerCommand> _timerCommand;
    CommandPtr _hintCommand;
};
REGISTER_COMPONENT(GameStartLoadingScene);

}  // namespace
}  // namespace Tidewater
