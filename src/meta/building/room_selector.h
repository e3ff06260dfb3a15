// The popup that leads from room to room, and the two that explain a door that stays shut.
#pragma once

#include "meta/building/room_selector_data.h"
#include "platform/runtime/math.h"
#include "ui/popups/popup.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

using RoomPressAction = Fn<void(RoomSelectorItemPanelType, const RoomSelectorItemData&)>;

// An overlay of a card, shown while the card is of its type.
class RoomSelectorItemPanel : public Component {
public:
    virtual RoomSelectorItemPanelType PanelType() const = 0;
    virtual void Init(const RoomSelectorItemData&) {}
};

class RoomSelectorItemDefaultPanel final : public RoomSelectorItemPanel {
public:
    RoomSelectorItemPanelType PanelType() const override { return RoomSelectorItemPanelType::Default; }
};

class RoomSelectorItemComingSoonPanel final : public RoomSelectorItemPanel {
public:
    RoomSelectorItemPanelType PanelType() const override { return RoomSelectorItemPanelType::ComingSoon; }
};

// Says on which day the room opens, on its child "Tag".
class RoomSelectorItemLockedPanel final : public RoomSelectorItemPanel {
public:
    RoomSelectorItemPanelType PanelType() const override { return RoomSelectorItemPanelType::Locked; }
    void Init(const RoomSelectorItemData& data) override;
};

// One card, with a panel of each type among its children.
class RoomSelectorItem final : public Component {
public:
    // Without data it is the coming-soon card.
    void Init(std::optional<RoomSelectorItemData> data, RoomPressAction onPressed);
    void ChangeType(RoomSelectorItemPanelType type, const RoomSelectorItemData& data);
    // Framed: the room the player is in.
    void SetCurrent(bool isCurrent);
    const RoomSelectorItemData& Data() const { return _data; }
    RoomSelectorItemPanelType CurrentType() const { return _currentType; }

private:
    void Load(const Json& properties) override;

    Color _defaultColor;
    Color _lockedColor;
    RoomSelectorItemData _data;
    RoomSelectorItemPanelType _currentType = RoomSelectorItemPanelType::Default;
};

struct RoomSelectorPopupData : BasePopupData {
    Fn<RoomSelectorItemData(MetaSceneZoneName)> GetRoomSelectorItemData;
    // For the cards that cannot be entered.
    RoomPressAction OnRoomSelectorPressed;
    MetaSceneZoneName CurrentMetaSceneZoneName = MetaSceneZoneName::Room1;
    // Written by the popup, for whoever waits for it to close.
    std::optional<RoomSelectorItemData> SelectedRoomSelectorItemData;
};

class RoomSelectorPopup final : public PopupWith<RoomSelectorPopupData> {
    void Awake() override;
    void StartUp() override;
    void OnRoomPressed(RoomSelectorItemPanelType type, const RoomSelectorItemData& data);

    ViewList<RoomSelectorItem> _roomSelectorItems;
};

struct RoomSelectorLockedPopupData : BasePopupData {
    Tidewater::RoomSelectorItemData RoomSelectorItemData;
};

class RoomSelectorLockedPopup final : public PopupWith<RoomSelectorLockedPopupData> {
    void StartUp() override;
};

class RoomSelectorComingSoonPopup final : public Popup {};

}  // namespace Tidewater
