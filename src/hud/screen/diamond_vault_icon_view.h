// The vault's icon: on the garden's HUD panel, and the HUD's own, which slides in while diamonds fly to it. The vault
// implements it; the HUD sets it up.
#pragma once

#include "core/commands/command.h"

namespace Tidewater {

class IDiamondVaultManager;
class ISoundManager;

class IDiamondVaultIconView {
public:
    virtual ~IDiamondVaultIconView() = default;
    virtual void Init(ISoundManager& soundManager, IDiamondVaultManager& manager) = 0;
    // Slides the icon in, or out; forced, at once.
    virtual CommandPtr GetShowCommand(bool state, bool isForce) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tidewater
