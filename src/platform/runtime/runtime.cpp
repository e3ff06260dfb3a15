#include "platform/runtime/runtime.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"

namespace Platform {

template class ISignal<>;
template class Signal<>;
template class Fn<void()>;

namespace {

Runtime* current = nullptr;

// A frame that lets go of this many objects has closed a popup or a location, or more.
constexpr int kObjectsFreedInABurst = 200;

// The heap hands back to the system only what lies free at its top; a popup or a location let go of leaves free
// pages among blocks that live on, which would stay with the process until it reused them. Finding them takes
// under a millisecond.
void ReturnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("Only one Runtime can exist at a time");
    current = this;
#if defined(__GLIBC__)
    // Each thread would otherwise get a heap of its own, up to eight for each processor, and a heap keeps what its
    // threads freed after they have ended: the pictures drawn on worker threads left some 10 MB so. Two heaps are
    // shared by them all instead.
    mallopt(M_ARENA_MAX, 2);
    // A heap otherwise raises this bound to the size of the largest block freed, up to 32 MB, and carves later blocks
    // below it out of itself: a room's picture, read back, or a large drawing, freed among smaller blocks that live
    // on, left holes that stayed resident, some 8 MB by the story's end. Held at 1 MB, such blocks go back to the
    // system when they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    // Made first, so that they die last: every other service may use them in its destructor.
    Log::OnLine();
    Clock::Monotonic();
}

Runtime::~Runtime() {
    Guard([this] { _onShutdown.Invoke(); });
    RunPhase(Phase::Destruction);
    ReleaseHeld();
    RunPhase(Phase::Commit);
    _steps = {};
    while (!_servicesInOrder.empty()) {
        const Service service = _servicesInOrder.back();
        _servicesInOrder.pop_back();
        service.destroy(_servicesBySlot[service.slot]);
        _servicesBySlot[service.slot] = nullptr;
        ReleaseHeld();
    }
    current = nullptr;
}

bool Runtime::Exists() {
    return current != nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No Runtime exists");
    return *current;
}

std::string Runtime::Version() {
    return TIDEWATER_VERSION;
}

size_t Runtime::NewServiceSlot() {
    static size_t count = 0;
    return count++;
}

void* Runtime::FindService(size_t slot) {
    const auto& services = Current()._servicesBySlot;
    return slot < services.size() ? services[slot] : nullptr;
}

void* Runtime::AddService(size_t slot, void* service, void (*destroy)(void*)) {
    Runtime& runtime = Current();
    if (slot >= runtime._servicesBySlot.size()) runtime._servicesBySlot.resize(slot + 1);
    runtime._servicesInOrder.push_back({slot, destroy});
    return runtime._servicesBySlot[slot] = service;
}

void Runtime::OnPhase(Phase phase, Callback step) {
    Current()._steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Runtime::DeleteLater(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Retire();
    HoldForFrame(std::move(object));
}

void Runtime::HoldForFrame(std::shared_ptr<const void> object) {
    Current()._held.push_back(std::move(object));
}

void Runtime::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    RunPhase(Phase::Input);
    for (_fixedBacklog += Time::Delta(); _fixedBacklog >= Time::kFixedDelta; _fixedBacklog -= Time::kFixedDelta) {
        RunPhase(Phase::FixedStep);
    }
    for (const Phase phase : {Phase::Jobs, Phase::Update, Phase::Routines, Phase::Tweens, Phase::LateUpdate,
                              Phase::Layout, Phase::Draw, Phase::EndOfFrame}) {
        RunPhase(phase);
    }
    const int live = Object::LiveCount();
    RunPhase(Phase::Destruction);
    ReleaseHeld();
    if (live - Object::LiveCount() >= kObjectsFreedInABurst) ReturnFreedPages();
    RunPhase(Phase::Commit);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Guard([this, paused] { _onPause.Invoke(paused); });
    if (paused) RunPhase(Phase::Commit);
}

void Runtime::RunPhase(Phase phase) {
    _phase = phase;
    auto& steps = _steps[static_cast<size_t>(phase)];
    bool anyDead = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        anyDead |= !steps[i];
        Guard(steps[i]);
    }
    if (anyDead) std::erase_if(steps, [](const Callback& step) { return !step; });
}

void Runtime::ReleaseHeld() {
    // A destructor may hand over more.
    while (!_held.empty()) std::exchange(_held, {});
}

}  // namespace Platform
