// Stays where it is, and acts once it has been held long enough.
#pragma once

#include "ui/touch/draggable.h"

namespace Tidewater {

class Holdable : public Draggable {
public:
    // 1 when the hold fires; back at 0 on release.
    UpdatingValue<float> HoldProgress{0};

    // The hold makes no progress while `hasExternalBlocker` answers true.
    void Init(Callback holdAction, Fn<bool()> hasExternalBlocker);
    virtual void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    virtual float HoldActivationDelay() const { return 0.5f; }
    void HoldActivation() { _holdAction(); }

    void OnDrag(const InputData* inputData) override;
    void OnDrop(const InputData* inputData) override;
    void FollowTarget(Vec3 targetPosition) override {}

protected:
    void Update() override;

private:
    double _hitTime = 0;
    Callback _holdAction;
    bool _isHoldActive = false;
    Fn<bool()> _hasExternalBlocker;
    bool _isInitialized = false;
};

}  // namespace Tidewater
