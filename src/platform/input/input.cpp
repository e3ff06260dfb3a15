/*
 * Collects finger, wheel and keyboard events as they arrive and hands them out per frame and per
 * fixed step. Finger events that pass the fingersDown filter go into two streams: one advances in
 * the input phase and feeds the UI dispatcher, the other at the first read in a fixed step, or in
 * PassFixedStep when nothing read it. Wheel, text and keys wait in one queue, which the next frame
 * handles before its touches.
 */
#include "platform/input/input.h"

#include <variant>

#include "platform/input/pointer_dispatcher.h"
#include "platform/input/touch_stream.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

struct WheelTurn {
    Vec2 position;
    float notches;
};

class InputService final : public Object {
public:
    InputService() {
        Runtime::OnPhase(Phase::Input, Bind(&InputService::BeginFrame));
        Runtime::OnPhase(Phase::FixedStep, Bind(&InputService::PassFixedStep));
    }
    static InputService& Get() { return Runtime::Get<InputService>(); }

    // Later reads in the same fixed step find _fixedStepRead set and get the same records; outside
    // a fixed step the frame's records are returned.
    const TouchStream& Stream() {
        if (Runtime::CurrentPhase() != Phase::FixedStep) return _frames;
        if (!std::exchange(_fixedStepRead, true)) _fixedSteps.Advance();
        return _fixedSteps;
    }

    void Push(int finger, TouchPhase phase, Vec2 position) {
        _frames.Push(finger, phase, position);
        _fixedSteps.Push(finger, phase, position);
    }

    std::map<int, Vec2> fingersDown;
    std::vector<std::variant<WheelTurn, std::string, Key>> otherEvents;
    PointerDispatcher dispatcher;
    bool isMultiTouch = true;

private:
    void BeginFrame() {
        // Taken out whole first, so that events queued by a handler wait for the next frame.
        for (const auto& event : std::exchange(otherEvents, {})) {
            std::visit([this](const auto& value) { Handle(value); }, event);
        }
        _frames.Advance();
        dispatcher.Dispatch(_frames.Touches());
    }

    // The first reader of a step advances the stream, wherever in the step it runs; this covers a step with none.
    void PassFixedStep() {
        if (!std::exchange(_fixedStepRead, false)) _fixedSteps.Advance();
    }

    void Handle(const WheelTurn& turn) {
        // A turn that the UI takes reaches neither stream.
        if (dispatcher.DispatchWheel(turn.position, turn.notches)) return;
        _frames.PushWheel(turn.notches);
        _fixedSteps.PushWheel(turn.notches);
    }
    void Handle(const std::string& text) {
        if (auto* keyboard = dispatcher.Keyboard()) keyboard->OnText(text);
    }
    void Handle(Key key) {
        if (auto* keyboard = dispatcher.Keyboard()) keyboard->OnKey(key);
    }

    TouchStream _frames;
    TouchStream _fixedSteps;
    bool _fixedStepRead = false;
};

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() {
    return InputService::Get().Stream().Touches();
}

float WheelNotches() {
    return InputService::Get().Stream().Wheel();
}

bool IsPointerOverUi(int finger) {
    return InputService::Get().dispatcher.IsOverUi(finger);
}

void FingerDown(int finger, Vec2 position) {
    auto& service = InputService::Get();
    // The refused finger gets no entry in fingersDown, so its later moves and its lift are dropped
    // too.
    if (!service.isMultiTouch && !service.fingersDown.empty()) return;
    // The emplace fails for a finger that is already down, so a second Began is not pushed.
    if (service.fingersDown.emplace(finger, position).second) service.Push(finger, TouchPhase::Began, position);
}

void FingerMove(int finger, Vec2 position) {
    auto& service = InputService::Get();
    const auto down = service.fingersDown.find(finger);
    // Remembers the new position, and drops a move that goes nowhere.
    if (down == service.fingersDown.end() || std::exchange(down->second, position) == position) return;
    service.Push(finger, TouchPhase::Moved, position);
}

void FingerUp(int finger, Vec2 position) {
    // What is being dragged must get there before it is dropped.
    FingerMove(finger, position);
    auto& service = InputService::Get();
    if (service.fingersDown.erase(finger)) service.Push(finger, TouchPhase::Ended, position);
}

void CancelFingers() {
    auto& service = InputService::Get();
    // Emptied before the pushes; a later FingerUp for one of these finds nothing and adds no
    // Ended.
    for (const auto& [finger, position] : std::exchange(service.fingersDown, {})) {
        service.Push(finger, TouchPhase::Canceled, position);
    }
}

void SetMultiTouch(bool enabled) {
    InputService::Get().isMultiTouch = enabled;
}

void TurnWheel(Vec2 position, float notches) {
    InputService::Get().otherEvents.emplace_back(WheelTurn{position, notches});
}

void TypeText(std::string_view utf8) {
    InputService::Get().otherEvents.emplace_back(std::string(utf8));
}

void PressKey(Key key) {
    InputService::Get().otherEvents.emplace_back(key);
}

bool WantsText() {
    return InputService::Get().dispatcher.Keyboard() != nullptr;
}

Node* Selected() {
    return InputService::Get().dispatcher.Selected();
}

void Select(Node* node) {
    InputService::Get().dispatcher.Select(node);
}

}  // namespace Input
}  // namespace Platform
