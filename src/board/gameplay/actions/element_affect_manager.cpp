/*
 * Joins the selected unit's info banner to the actions it offers: selling and its undo, speeding
 * up, unlocking, removing a layer and blowing a bubble. The constructor hands the banner callbacks
 * into this class and the two managers built here. A paid action takes the price first, then
 * changes the unit, and afterwards refreshes the banner and writes the board. Changes of
 * selection, of the selected unit's view and of the language reach the code through subscriptions.
 */
#include "board/gameplay/actions/element_affect_manager.h"

#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/actions/unit_info_dev_popup_data.h"
#include "board/gameplay/bubbles/bubbling_manager.h"
#include "board/gameplay/session/board_services.h"
#include "core/localization/localization.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/screen/hud_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

// The initialisers below read the member and not the parameter, which has been moved from. The
// member must therefore be declared before both managers in the class.
ElementAffectManager::ElementAffectManager(Services services)
    : _services(std::move(services)),
      _unitSellManager({
          .settings = _services.settings,
          .sound = _services.game.sound,
          .popups = _services.game.popups,
          .currencies = _services.game.currencies,
          .blocker = _services.game.hud.Blocker(),
          .currentUnit = _services.selectedUnit,
          .isMarketUnlocked = _services.isMarketUnlocked,
          .returnUnit = _services.returnUnit,
          .writeBoard = _services.writeBoard,
      }),
      _generatorUnitSpeedUpManager({
          .notEnoughFunds = _services.game.notEnoughFunds,
          .progressReport = _services.game.progressReport,
          .isMarketUnlocked = _services.isMarketUnlocked,
          .onUnitSpeedUp = _services.onUnitSpeedUp,
          .uiCheckViewAction = Bind(&ElementAffectManager::UpdateElementInfoBanner),
      }) {
    const BoardServices& game = _services.game;
    // Done in the body, when both managers passed to the banner have been built.
    _services.banner.Init({
        .settings = _services.settings,
        .sound = game.sound,
        .monetization = game.monetization,
        .unitSell = _unitSellManager,
        .unitSpeedUp = _generatorUnitSpeedUpManager,
        .itemViews = game.itemViews,
        .boardElements = _services.elements,
        .remoteConfig = game.remoteConfig,
        .tutorial = game.tutorial,
        .openInfoAction =
            Bind([this](UnitType type, int level) { _services.game.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .removeLayerAction = Bind(&ElementAffectManager::OnRemoveLayerAction),
        .bubbleBlowAction = Bind(&ElementAffectManager::OnBubbleBlowAction),
        .undoAction = Bind(&ElementAffectManager::OnUndoAction),
        .getBubbleCost =
            Bind([this](const MergeableStorableData& data) { return _services.bubbling.GetBubbleFinalCost(data); }),
        .changeUnlockProcess = Bind(&ElementAffectManager::ChangeUnlockProcess),
        .speedUpLockAction = Bind(&ElementAffectManager::TrySpeedUpLock),
        .playSpeedUpAnimation = Bind(&ElementAffectManager::PlaySpeedUpAnimation),
        .isDevButtonsVisible = _services.isDevButtonsVisible,
        .openDevInfoAction = Bind(&ElementAffectManager::OpenUnitInfoDevPopup),
        .tryStartAutoPlay = _services.tryStartAutoPlay,
    });
    _services.selectedUnit.Subscribe(Bind(&ElementAffectManager::OnSelectedKeystoneUnitChanged));
    CommonLocalizationManager::OnLanguageChanged().Subscribe(Bind(&ElementAffectManager::UpdateElementInfoBanner));
}

void ElementAffectManager::Dispose() {
    // The banner goes first, so it has stopped showing the sold unit's data when that is let go.
    _services.banner.Dispose();
    _unitSellManager.ClearRemovedUnitData();
    // The subscription to the selected unit has a life of its own, so it is retired apart from the
    // object's.
    _selection.Retire();
    Retire();
}

void ElementAffectManager::OpenUnitInfoDevPopup(KeystoneUnit& unit) {
    _services.game.popups.ShowPopup("UnitInfoDevPopup", UnitInfoDevPopupData(unit, _generatorUnitSpeedUpManager));
}

void ElementAffectManager::UpdateElementInfoBanner() {
    const BoardServices& game = _services.game;
    // A refresh asked for in this state is dropped, not put off; a later call has to bring the
    // banner up to date.
    if (_services.isShortEventGameplayOpen.Value()) return;
    // Either pointer may be null: with no unit selected, or with no sale left to undo.
    _services.banner.UpdateData(_services.selectedUnit.Value().Get(), _unitSellManager.RemovedUnitData().get(),
                                game.tutorial.IsFtueTutorialsPassed());
}

void ElementAffectManager::ClearRemovedItemData() {
    // Kept until the banner has stopped looking at it.
    const MergeableStorableDataPtr shown = _unitSellManager.RemovedUnitData();
    _unitSellManager.ClearRemovedUnitData();
    UpdateElementInfoBanner();
}

void ElementAffectManager::OnSelectedKeystoneUnitChanged() {
    // Ends the subscription to the former unit, so its view changes no longer refresh the banner.
    // It comes before the test because an empty selection must end it too.
    _selection.BeginNewLife();
    if (const auto& unit = _services.selectedUnit.Value()) {
        unit->OnUnitViewChanged().Subscribe(_selection.BindToLife([this] { UpdateElementInfoBanner(); }));
    }
}

void ElementAffectManager::OnUndoAction() {
    const MergeableStorableDataPtr sold = _unitSellManager.RemovedUnitData();
    if (!sold) return;
    // Undoing costs the sell price for the sold unit's level. If the payment fails, the sold data
    // stays, so the undo can be tried again.
    if (!_services.game.notEnoughFunds.TryBuyCurrency(CurrencyType::SoftCurrency,
                                                      UnitSellManager::GetSellPrice(sold->Level), "UnitSell"))
        return;
    if (KeystoneUnit* unit = _services.generateUnit(sold)) unit->Animations().PlayUndoAnimation();
    // Clearing the data is what keeps one sale from being undone twice: the next call finds
    // nothing sold and returns at the top.
    ClearRemovedItemData();
    _services.updateToDoListState();
    // The coins are taken back in this frame.
    _services.writeBoard();
}

bool ElementAffectManager::ChangeUnlockProcess(KeystoneUnit& unit) {
    const bool isStarted = _services.changeUnlockProcess(unit);
    // Refreshed whether or not the process started; the result only tells the caller which it was.
    UpdateElementInfoBanner();
    return isStarted;
}

bool ElementAffectManager::TrySpeedUpLock(KeystoneUnit& unit, Currency price) {
    // On a refused payment the lock is untouched, and false tells the banner that nothing was sped
    // up.
    if (!TryPayCrystals(price, "TrySpeedUpLock")) return false;
    unit.UnitSubmodulesContainer().LockSubmodule().SpeedUp();
    // Written before the animation begins, so the saved board does not wait for it to end.
    _services.writeBoard();
    PlaySpeedUpAnimation(unit);
    UpdateElementInfoBanner();
    return true;
}

void ElementAffectManager::OnRemoveLayerAction(KeystoneUnit& unit, Currency price) {
    if (!TryPayCrystals(price, "SpiderLayerUnlock")) return;
    unit.TryRemoveLayer(false);
    // Freeing the unit from its layer is what makes its level count as unlocked here, so this
    // follows the removal.
    _services.game.lastUnlockedElements.TryIncreaseLastUnlockedLevel(unit.Data().UnitType, unit.Data().Level);
    UpdateElementInfoBanner();
    _services.updateToDoListState();
    // Comes last, when the layer, the unlocked level and the to-do list have all been brought up
    // to date.
    _services.writeBoard();
}

void ElementAffectManager::OnBubbleBlowAction(KeystoneUnit& bubbleUnit, Currency price) {
    if (!TryPayCrystals(price, "BubbleUnlock")) return;
    // The unit taken out of the bubble goes straight to the drag handling. bubbleUnit is not used
    // after this, as its fate lies with the bubbling manager.
    _services.onDraggableChangeAction(_services.bubbling.GetUnitInsideBubble(bubbleUnit));
    UpdateElementInfoBanner();
    _services.updateToDoListState();
    _services.writeBoard();
}

void ElementAffectManager::PlaySpeedUpAnimation(KeystoneUnit& unit) {
    // The banner also holds this as a callback, so the animation can be played without a payment
    // made here.
    unit.Animations().PlaySpeedUpAnimation();
}

bool ElementAffectManager::TryPayCrystals(const Currency& price, const std::string& reason) {
    // The lock, layer and bubble actions pay through this before they change anything, so false
    // lets them simply return. The undo does not use it, as it is paid in soft currency.
    return _services.game.notEnoughFunds.TryBuyCurrency(CurrencyType::HardCurrency, price, reason);
}

}  // namespace Tidewater
