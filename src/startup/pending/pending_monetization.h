// Until the passes and the vault are built: no season, no fund and no vault.
#pragma once

#include "core/commands/flow.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"

namespace Tidewater {

class PendingDiamondVaultManager : public Object, public IDiamondVaultManager {
public:
    const IUpdatingValue<bool>& IsActive() const override { return _isActive; }
    bool CanBePurchased() const override { return false; }
    void TryShowPopup() override {}
    void TryShowDiamondVaultAnimation(Vec2) override {}

private:
    UpdatingValue<bool> _isActive;
};

}  // namespace Tidewater
