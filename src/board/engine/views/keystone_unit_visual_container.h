// The root of all that a board unit shows: its picture, level, animations and marks. It decides nothing; the unit hands
// it the state, as often as it likes.
#pragma once

#include "board/engine/elements/unit_view_changer_data.h"
#include "board/engine/views/keystone_unit_animations_item.h"
#include "board/engine/views/keystone_unit_hud.h"
#include "board/engine/views/unit_view_item.h"

namespace Tidewater {

struct UnitContext;

class KeystoneUnitVisualContainer final : public Component {
public:
    KeystoneUnitAnimationsItem& UnitAnimationsItem() const { return *_unitAnimationsItem; }
    KeystoneUnitViewItem& UnitViewItem() const { return *_unitViewItem; }
    KeystoneUnitHud& UnitHud() const { return *_unitHud; }

    // The drag state must outlive the view, or its next Dispose.
    void Init(MergeableStorableDataPtr data, const UnitContext& context, UnitViewChangerData viewChangerData,
              const IUpdatingValue<bool>& isOnDragState, Fn<bool(UnitType)> isUnitNotTakeEnergy);
    void Dispose();
    void UpdateView(const BoardElementData& element, TaskMarks marks, bool isChargeBoostActive);

    // The time still to run, and the whole countdown in minutes.
    void OnRechargeTimerTick(TimeSpan span, float duration);
    void OnBoosterTimerTick(TimeSpan span, float duration);
    // At once, without easing.
    void UpdateRechargeTimerView(TimeSpan span, float duration);

    // Flies the unit from that point of the world into its cell. The caller starts it.
    CommandPtr DropUnit(Vec3 sourcePosition) { return _unitAnimationsItem->PlayDroppingAnimation(sourcePosition); }

private:
    void Awake() override;
    void OnTimerTick(KeystoneUnitTimerItem& timer, TimeSpan span, float duration);

    KeystoneUnitViewItem* _unitViewItem = nullptr;
    Label* _levelText = nullptr;
    KeystoneUnitAnimationsItem* _unitAnimationsItem = nullptr;
    KeystoneUnitHud* _unitHud = nullptr;
    MergeableStorableDataPtr _data;
    const IItemViewAssetsManager* _itemViewAssetsManager = nullptr;
    UnitViewChangerData _unitViewChangerData;
    const IUpdatingValue<bool>* _isGeneratingAvailable = nullptr;
    TweenHandle _timerSequence;
};

}  // namespace Tidewater
