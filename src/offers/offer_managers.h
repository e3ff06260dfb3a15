// The starter pack and the special offers, as the rest of the game sees them.
#pragma once

#include "core/game_flow/game_flow_manager.h"
#include "core/prelude.h"

namespace Tidewater {

// It takes its turn after each completed to-do task.
class IStarterPackManager : public IGameFlowManagerSupportable {
public:
    virtual bool IsOfferActive() const = 0;
    virtual void TryStartOffer() = 0;
    virtual void ShowStarterPackOfferPopup() = 0;
};

class ISpecialOffersManager {
public:
    virtual ~ISpecialOffersManager() = default;

    virtual bool HasAnyActiveOffer() const = 0;
    virtual void TryShowLastOfferPopup() = 0;
};

}  // namespace Tidewater
