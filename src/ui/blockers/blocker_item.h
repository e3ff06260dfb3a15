// A blocker that shows its own node while it is raised.
#pragma once

#include "platform/runtime/clock.h"
#include "platform/scene/component.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {

class BlockerItem : public Component, public virtual IBlocker {
public:
    CommandPtr Increase(std::string source) override;
    CommandPtr Decrease(std::string source) override;
    const IUpdatingValue<bool>& IsBlocked() const override { return _isBlocked; }
    CommandPtr GetDelayBlocker(std::string source, float delay) override;

    // Past the count: each sets IsBlocked now, and returns the command that shows it.
    CommandPtr Block(const std::string& source);
    CommandPtr Unblock(const std::string& source);

protected:
    virtual CommandPtr GetVisibilityCommand(const std::string& source);

    UpdatingValue<int> _numOfBlockers;

private:
    CommandPtr AddHolder(const std::string& source);
    CommandPtr RemoveHolder(const std::string& source);
    void LogState(std::string_view action, const std::string& source);
    double TakeSecondsSinceChange();

    UpdatingValue<bool> _isBlocked;
    DateTime _lastChangeDateTime = Clock::Now();
};

}  // namespace Tidewater
