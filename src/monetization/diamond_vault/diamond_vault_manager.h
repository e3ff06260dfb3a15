// The diamond vault, as the rest of the game sees it.
#pragma once

#include "core/events/updating_value.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class IDiamondVaultManager {
public:
    virtual ~IDiamondVaultManager() = default;

    virtual const IUpdatingValue<bool>& IsActive() const = 0;
    virtual bool CanBePurchased() const = 0;
    virtual void TryShowPopup() = 0;
    // May fly diamonds into the vault from that point of the screen.
    virtual void TryShowDiamondVaultAnimation(Vec2 screenPosition) = 0;
};

}  // namespace Tidewater
