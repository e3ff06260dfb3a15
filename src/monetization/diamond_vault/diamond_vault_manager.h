// The diamond vault, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "monetization/diamond_vault/diamond_vault_data.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class IDiamondVaultManager {
public:
    virtual ~IDiamondVaultManager() = default;

    virtual const IDiamondVaultDataManager& DataManager() const = 0;
    virtual const IUpdatingValue<bool>& IsActive() const = 0;
    virtual bool CanBePurchased() const = 0;
    // Shows the vault's popup unless the vault is off or its popup is queued already.
    virtual void TryShowPopup() = 0;
    // May fly diamonds into the vault from that point of the screen.
    virtual void TryShowDiamondVaultAnimation(Vec2 screenPosition) = 0;
};

}  // namespace Tidewater
