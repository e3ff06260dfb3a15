// The vault's icon button, on the garden's HUD panel and as the HUD's own that slides in while diamonds fly to it,
// and the vault's popup with its content, its progress or reset countdown, the buy button and its two hints.
#pragma once

#include <optional>

#include "hud/screen/diamond_vault_icon_view.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "platform/scene/component.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class CharacterStateDataManager;

struct DiamondVaultPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IPurchaseManager& PurchaseManager;
    IDiamondVaultDataManager& DataManager;
    const CharacterStateDataManager* CharactersStateData = nullptr;
    std::string ProductID;
    // The pack button, the product bought, the amount shown when the purchase began, and the popup's close.
    Fn<void(const Node&, const ICommonProductData&, int, Callback)> GetRewards;
};

class DiamondVaultIconButton final : public Component, public IDiamondVaultIconView {
public:
    void Init(ISoundManager& soundManager, IDiamondVaultManager& manager) override;
    CommandPtr GetShowCommand(bool state, bool isForce) override;
    void Dispose() override;

private:
    void OnEnable() override;
    void Refresh();
    void OnResetTick(TimeSpan remaining);

    IDiamondVaultManager* _manager = nullptr;
    float _defaultX = 0;
    std::optional<Object> _showing;
};

class DiamondVaultPopup final : public PopupWith<DiamondVaultPopupData> {
private:
    void StartUp() override;
    void OnOpeningComplete() override;
    void Dispose() override;
    void PurchaseCallback(bool success, const ICommonProductData* product);
    void OnHintPressed();

    // What the popup offered when the purchase began.
    int _shownAmount = 0;
    std::optional<Object> _showing;
};

}  // namespace Tidewater
