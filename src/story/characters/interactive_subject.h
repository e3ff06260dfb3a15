// Things in the garden that a character can be sent to use.
#pragma once

#include "ui/touch/interactable.h"

namespace Tidewater {

class InteractiveSubject : public Hittable {
public:
    virtual void Init(Fn<void(const InputData&)> onHit);
    virtual void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    void OnHit(const InputData& inputData) override { _onHit(inputData); }
    virtual void Interact() = 0;

private:
    Fn<void(const InputData&)> _onHit;
    bool _isInitialized = false;
};

class Ground final : public InteractiveSubject {
public:
    void Interact() override {}
};

// Turns red, and white again.
class DecorPrototype final : public InteractiveSubject {
public:
    void Interact() override;
};

}  // namespace Tidewater
