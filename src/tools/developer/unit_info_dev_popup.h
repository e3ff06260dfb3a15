// A tester's view of one board unit: who it is, its lock and bubble, what it feeds on, and for a generator its drop
// table, its saved drop state and its recharges, which a button finishes for free. One panel at a time, chosen by
// the row of tabs.
#pragma once

#include "board/gameplay/actions/unit_info_dev_popup_data.h"
#include "core/time/countdown.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

// Joins a tab to its panel: a tab carries one value and a panel class answers with its own from
// PanelType(), so a new panel needs a new value here.
NAMED_ENUM(DevInfoPanelType, Main = 0, DoubleClick = 1, EmptyCell = 2, Prey = 3)

// A tab. Its template names the panel it shows ("panel") and holds the button ("Button").
class DevInfoPanelButton final : public Component {
public:
    DevInfoPanelType PanelButtonType() const { return _panelButtonType; }
    void Init(Fn<void(DevInfoPanelType)> onButtonPressed, bool isActive);

private:
    void Load(const Json& properties) override;
    void Awake() override;

    DevInfoPanelType _panelButtonType = DevInfoPanelType::Main;
    Button* _innerButton = nullptr;
};

// What the popup relies on in a panel: Init stores the data, SetData fills the view from it, and
// Dispose lets go of what the panel follows.
class DevInfoPanelBase : public Component {
public:
    virtual DevInfoPanelType PanelType() const = 0;
    virtual void SetData() = 0;
    virtual void Dispose() = 0;

    // The copy comes first because SetData takes no arguments and reads the unit through _data.
    // Init does not call Dispose, so timers followed for an earlier unit are still held when
    // SetData runs again, unless the caller has disposed of them.
    void Init(const UnitInfoDevPopupData& data) {
        _data = data;
        SetData();
    }
    KeystoneUnit* CurrentUnit() const { return _data.Unit.Get(); }

protected:
    UnitInfoDevPopupData _data;
};

class UnitDevMainInfoPanel final : public DevInfoPanelBase {
public:
    DevInfoPanelType PanelType() const override { return DevInfoPanelType::Main; }
    void SetData() override;
    void Dispose() override;

private:
    void Awake() override;
    void OnUnlockTick(TimeSpan remaining);
    void OnBubbleTick(TimeSpan remaining);

    Label *_unitTypeText = nullptr, *_levelText = nullptr, *_frameIdText = nullptr, *_hasLayerText = nullptr,
          *_uniqueIdText = nullptr, *_isUnlocked = nullptr, *_isUnlockedInProcess = nullptr, *_unlockTimer = nullptr,
          *_isBubbled = nullptr, *_bubbleTimer = nullptr;
    Image *_unlockTimerImage = nullptr, *_bubbleTimerImage = nullptr;
    // The timers followed, and the listeners given to them.
    Ref<TimerHandlerUtil> _followedLockTimer, _followedBubbleTimer;
    // Kept as members beside their timers, so the listener that was added is still at hand when it
    // has to be removed.
    TimerHandlerUtil::TickListener _onUnlockTick, _onBubbleTick;
};

class UnitDevPreyInfoPanel final : public DevInfoPanelBase {
public:
    DevInfoPanelType PanelType() const override { return DevInfoPanelType::Prey; }
    void SetData() override;
    // Nothing to release: this panel holds a label and follows no timer.
    void Dispose() override {}

private:
    void Awake() override;

    Label* _preyDescription = nullptr;
};

// Shared by the double-click and empty-cell panels. A subclass supplies PanelType and GetDropType,
// and the drop type picks which of the unit's drop tables and drop states is shown.
class UnitGeneratorInfoDevPanel : public DevInfoPanelBase {
public:
    virtual DropType GetDropType() const = 0;
    void SetData() override;
    void Dispose() override;

    // The element's definition for this drop type, such as how many minutes a recharge takes.
    // DropLocalData is the unit's own state, such as when its recharge began.
    const DropsData* DropServerData() const;
    const MergeableDropData* DropLocalData() const;

private:
    void Awake() override;
    void SetRechargeTimers(TimeSpan remaining);
    void SetRechargeReserveTimers(TimeSpan remaining);
    void UpdateView();

    Label *_descriptionText = nullptr, *_rechargeTimerText = nullptr, *_reserveRechargeTimerText = nullptr,
          *_dropsText = nullptr;
    Image *_rechargeTimerImage = nullptr, *_reserveRechargeTimerImage = nullptr;
    Button *_rechargeSpeedUpButton = nullptr, *_reserveRechargeSpeedUpButton = nullptr;
    // The default drops and the reserve recharge apart, so each has its own timer, listener, text,
    // image and button.
    Ref<TimerHandlerUtil> _defaultDropTimerHandlerUtil, _reserveDropTimerHandlerUtil;
    TimerHandlerUtil::TickListener _onDefaultTick, _onReserveTick;
};

class UnitDoubleClickInfoDevPanel final : public UnitGeneratorInfoDevPanel {
public:
    DevInfoPanelType PanelType() const override { return DevInfoPanelType::DoubleClick; }
    DropType GetDropType() const override { return DropType::DoubleClick; }
};

class UnitEmptyCellInfoDevPanel final : public UnitGeneratorInfoDevPanel {
public:
    DevInfoPanelType PanelType() const override { return DevInfoPanelType::EmptyCell; }
    DropType GetDropType() const override { return DropType::EmptyCell; }
};

class UnitInfoDevPopup final : public PopupWith<UnitInfoDevPopupData> {
public:
    void EnablePanel(DevInfoPanelType panelType);

private:
    void Awake() override;
    void StartUp() override;
    void Shutdown() override;

    // Held by the base class, so the popup can work through PanelType, Init and Dispose without
    // knowing the concrete panels.
    std::vector<DevInfoPanelBase*> _infoPanels;
    std::vector<DevInfoPanelButton*> _infoPanelButtons;
};

}  // namespace Tidewater
