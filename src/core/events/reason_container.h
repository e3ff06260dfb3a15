// A switch that is on while no reason to be off is registered.
#pragma once

#include <set>

#include "core/prelude.h"

namespace Tidewater {

template <class T>
class ReasonContainer {
public:
    ReasonContainer(Callback enable, Callback disable) : _enable(std::move(enable)), _disable(std::move(disable)) {}

    void AddReason(const T& reason) {
        _reasonsContainer.insert(reason);
        Check();
    }
    void RemoveReason(const T& reason) {
        if (_reasonsContainer.erase(reason) > 0) Check();
    }

private:
    void Check() const { (_reasonsContainer.empty() ? _enable : _disable)(); }

    Callback _enable;
    Callback _disable;
    std::set<T> _reasonsContainer;
};

}  // namespace Tidewater
