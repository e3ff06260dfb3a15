// The to-do tasks that the player has completed, as the features that they unlock see them.
#pragma once

#include <string_view>

#include "core/events/safe_action.h"

namespace Tidewater {

class ICompletedTasks {
public:
    virtual ~ICompletedTasks() = default;

    virtual bool IsTaskCompleted(std::string_view id) const = 0;
    virtual const ISafeAction<>& OnAnyTaskCompleted() const = 0;
};

}  // namespace Tidewater
