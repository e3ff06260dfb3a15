// Stands behind the info banner of the selected unit: it keeps the banner up to date, and does what its buttons ask.
#pragma once

#include "board/gameplay/actions/generator_unit_speed_up_manager.h"
#include "board/gameplay/actions/unit_sell_manager.h"

namespace Tidewater {

class BoardElementsData;
class ElementInfoBanner;
class IBubblingManager;
struct BoardServices;

class ElementAffectManager final : public Object {
public:
    struct Services {
        const BoardServices& game;
        const MergeCoreGameSettingsData& settings;
        const BoardElementsData& elements;
        IBubblingManager& bubbling;
        // While the short event's board is open, the info banner is left as it is.
        const IUpdatingValue<bool>& isShortEventGameplayOpen;
        ElementInfoBanner& banner;
        const SelectedUnitValue& selectedUnit;
        // Selling and paid recharges open with the shop.
        Condition isMarketUnlocked;
        Fn<void(Draggable*)> onDraggableChangeAction;
        Fn<void(DropType, KeystoneUnit&)> onUnitSpeedUp;
        Callback updateToDoListState;
        Fn<bool(KeystoneUnit&)> changeUnlockProcess;
        Fn<KeystoneUnit*(MergeableStorableDataPtr)> generateUnit;
        Fn<void(Mergeable&)> returnUnit;
        // Writes the board in this frame, with the coins or crystals that paid for its change.
        Callback writeBoard;
        // For developers: the switch of the banner's developer buttons, and its auto-merge button.
        const IUpdatingValue<bool>* isDevButtonsVisible = nullptr;
        Callback tryStartAutoPlay;
    };

    explicit ElementAffectManager(Services services);
    void Dispose();

    void UpdateElementInfoBanner();
    // Withdraws the offer to undo the last sale.
    void ClearRemovedItemData();
    // The testers' view of the unit, over the board.
    void OpenUnitInfoDevPopup(KeystoneUnit& unit);

private:
    void OnSelectedKeystoneUnitChanged();
    void OnUndoAction();
    bool ChangeUnlockProcess(KeystoneUnit& unit);
    bool TrySpeedUpLock(KeystoneUnit& unit, Currency price);
    void OnRemoveLayerAction(KeystoneUnit& unit, Currency price);
    void OnBubbleBlowAction(KeystoneUnit& bubbleUnit, Currency price);
    void PlaySpeedUpAnimation(KeystoneUnit& unit);
    bool TryPayCrystals(const Currency& price, const std::string& reason);

    Services _services;
    UnitSellManager _unitSellManager;
    GeneratorUnitSpeedUpManager _generatorUnitSpeedUpManager;
    // Owns the listener on the unit that is selected now.
    Object _selection;
};
using IElementAffectManager = ElementAffectManager;

}  // namespace Tidewater
