// The row of a manager whose feature is still to come. It holds that manager's place in the composition, so that the
// real one drops in where it belongs, built after all it receives and before all that receive it. It does nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/object.h"

namespace Tidewater {

class PendingManager final : public Object {
public:
    // The class that will stand here.
    explicit PendingManager(std::string_view name) : _name(name) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace Tidewater
