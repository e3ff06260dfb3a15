// The diamond vault, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "monetization/diamond_vault/diamond_vault_data.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class ISoundManager;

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

// The vault's icon: on the garden's HUD panel, and the HUD's own, which slides in while diamonds fly to it.
class IDiamondVaultIconView {
public:
    virtual ~IDiamondVaultIconView() = default;
    virtual void Init(ISoundManager& soundManager, IDiamondVaultManager& manager) = 0;
    // Slides the icon in, or out; forced, at once.
    virtual CommandPtr GetShowCommand(bool state, bool isForce) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tidewater
