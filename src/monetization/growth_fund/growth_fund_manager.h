// The growth fund, as the rest of the game sees it: after each completed to-do task it may start, and the garden's
// HUD shows its button while it runs.
#pragma once

#include "core/commands/command.h"
#include "core/game_flow/game_flow_manager.h"
#include "monetization/growth_fund/growth_fund_data.h"

namespace Tidewater {

class ISoundManager;
class TimerHandlerUtil;

class IGrowthFundManager : public IGameFlowManagerSupportable {
public:
    // Opens the fund's popup, and completes when it closes.
    virtual CommandPtr GetShowPopupCommand() = 0;
    // The time left of the fund, every second.
    virtual TimerHandlerUtil& Timer() const = 0;
    virtual const IGrowthFundDataManager& DataManager() const = 0;
};

// The fund's button on the garden's HUD; the meta panel sets it up and lets go of it.
class IGrowthFundButtonView {
public:
    virtual ~IGrowthFundButtonView() = default;
    virtual void Init(ISoundManager& soundManager, IGrowthFundManager& growthFundManager) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tidewater
