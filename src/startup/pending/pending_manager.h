// The row of a manager whose feature is still to come. It holds that manager's place in the composition, so that the
// real one drops in where it belongs, built after all it receives and before all that receive it. It does nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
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

// The step that a feature still to come takes after each completed to-do task: it adds nothing.
class PendingPostTaskStep final : public Object, public IGameFlowManagerSupportable {
public:
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
};

}  // namespace Tidewater
