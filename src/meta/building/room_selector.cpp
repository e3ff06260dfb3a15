/*
 * Fills the room selector's cards and handles their presses. StartUp sets up a card for each room
 * and a coming-soon card after them; a card's type, set in its Init, picks its panel, its colours
 * and what a press leads to. An open room is written to the popup's data and the popup closes,
 * while the other types go to the callback in that data. The locked popup shows one room from the
 * same kind of data.
 */
#include "meta/building/room_selector.h"

#include "meta/building/screenshot_camera_controller.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

// Sample data for the popups: only Room1 is open, so the reception, which the locked popup's
// sample uses, comes out locked.
RoomSelectorItemData SampleRoom(MetaSceneZoneName zone) {
    return {zone, MetaSceneZoneNameUtil::GetUnlockDay(zone), zone == MetaSceneZoneName::Room1,
            Unowned([](MetaSceneZoneName room) { return ScreenshotCameraController::GetZoneScreenShot(room); })};
}

}  // namespace

REGISTER_COMPONENT(RoomSelectorItemDefaultPanel);
REGISTER_COMPONENT(RoomSelectorItemComingSoonPanel);
REGISTER_COMPONENT(RoomSelectorItemLockedPanel);
REGISTER_COMPONENT(RoomSelectorItem);
REGISTER_POPUP(RoomSelectorPopup, [](PopupSample&) {
    return RoomSelectorPopupData{.GetRoomSelectorItemData =
                                     Unowned([](MetaSceneZoneName zone) { return SampleRoom(zone); })};
});
REGISTER_POPUP(RoomSelectorLockedPopup, [](PopupSample&) {
    return RoomSelectorLockedPopupData{.RoomSelectorItemData = SampleRoom(MetaSceneZoneName::Reception)};
});
REGISTER_POPUP(RoomSelectorComingSoonPopup);

std::string RoomSelectorItemData::ToString() const {
    // Fetched once, since each call asks the source again, and that may mean reading and decoding
    // a file.
    const Sprite picture = ScreenShot();
    return Format("ZoneName: {0}\nUnlockDay: {1}\nIsUnlocked: {2}\nScreenShot: {3}", ZoneName, UnlockDay, IsUnlocked,
                  picture ? picture.Name() : "ScreenShot is null");
}

void RoomSelectorItem::Load(const Json& properties) {
    ReadProperty(properties, "defaultColor", _defaultColor);
    ReadProperty(properties, "lockedColor", _lockedColor);
}

void RoomSelectorItem::Init(std::optional<RoomSelectorItemData> data, RoomPressAction onPressed) {
    auto& name = Require<Label>("ZoneName");
    auto& picture = Require<Image>("Picture");
    if (data) {
        _data = std::move(*data);
        GetNode().SetName(EnumName(_data.ZoneName) + "Card");
        name.SetText(MetaSceneZoneNameUtil::GetZoneNameLocalization(_data.ZoneName));
        picture.SetSprite(_data.ScreenShot());
        // Sets _currentType, which the colour and the grey below depend on, so it has to come
        // before them.
        ChangeType(_data.IsUnlocked ? RoomSelectorItemPanelType::Default : RoomSelectorItemPanelType::Locked, _data);
    } else {
        GetNode().SetName("ComingSoonCard");
        name.SetKey("RoomSelectorPopup_ComingSoonZoneName");
        ChangeType(RoomSelectorItemPanelType::ComingSoon, _data);
    }

    // Every card has the same size, so that the grid stays even: a shut one is told by its grey picture and tag, and
    // the room the player is in by its frame.
    const bool isOpen = _currentType == RoomSelectorItemPanelType::Default;
    SetCurrent(false);
    name.SetColor(isOpen ? _defaultColor : _lockedColor);
    picture.SetGrey(!isOpen);
    // The press reads the type and data at that moment, so it goes by the latest Init or
    // ChangeType.
    Require<Button>().SetOnClick(Bind([this, onPressed] { onPressed(_currentType, _data); }));
}

void RoomSelectorItem::SetCurrent(bool isCurrent) {
    Require("Current").SetActive(isCurrent);
}

void RoomSelectorItem::ChangeType(RoomSelectorItemPanelType type, const RoomSelectorItemData& data) {
    _currentType = type;
    for (RoomSelectorItemPanel* panel : GetNode().GetComponentsInChildren<RoomSelectorItemPanel>()) {
        const bool isOfType = panel->PanelType() == type;
        // The panel is filled before it is shown, so it does not appear with the text of an
        // earlier room.
        if (isOfType) panel->Init(data);
        panel->SetActive(isOfType);
    }
}

void RoomSelectorItemLockedPanel::Init(const RoomSelectorItemData& data) {
    Require<Label>("Tag/Label").SetText(Format(Translate("RoomSelectorPopup_UnlockAtLevel"), data.UnlockDay));
}

void RoomSelectorPopup::Awake() {
    Popup::Awake();
    _roomSelectorItems = {"MetaScene/Ui/RoomCard", Require("Cards")};
}

void RoomSelectorPopup::StartUp() {
    size_t index = 0;
    for (const MetaSceneZoneName room : MetaSceneZoneNameUtil::RoomZoneNames()) {
        RoomSelectorItem& card = _roomSelectorItems.At(index++);
        card.Init(Data().GetRoomSelectorItemData(room), Bind(&RoomSelectorPopup::OnRoomPressed));
        if (room != Data().CurrentMetaSceneZoneName) continue;

        // Has to follow Init, which takes the frame off.
        card.SetCurrent(true);
        Require<Image>("MainRoomButton/Picture").SetSprite(card.Data().ScreenShot());
        SetText("CurrentZoneName", MetaSceneZoneNameUtil::GetZoneNameLocalization(room));
        // The main button acts as the current room's card, but does nothing while that card is not
        // open.
        Require<Button>("MainRoomButton").SetOnClick(Bind([this, card = &card] {
            if (card->CurrentType() == RoomSelectorItemPanelType::Default)
                OnRoomPressed(card->CurrentType(), card->Data());
        }));
    }
    // The index now equals the number of rooms: with four rooms, cards 0 to 3 are taken and this
    // is card 4.
    _roomSelectorItems.At(index).Init(std::nullopt, Data().OnRoomSelectorPressed);
}

void RoomSelectorPopup::OnRoomPressed(RoomSelectorItemPanelType type, const RoomSelectorItemData& data) {
    if (type != RoomSelectorItemPanelType::Default) return Data().OnRoomSelectorPressed(type, data);
    // Written before Close, so that whoever waits for the popup finds the choice. The popup writes
    // it nowhere else, so it stays as it was when the popup closes without a choice.
    Data().SelectedRoomSelectorItemData = data;
    Close();
}

void RoomSelectorLockedPopup::StartUp() {
    const RoomSelectorItemData& room = Data().RoomSelectorItemData;
    SetText("Title", MetaSceneZoneNameUtil::GetZoneNameLocalization(room.ZoneName));
    SetText("Description", Format(Translate("RoomSelectorLockedPopup_Description"), room.UnlockDay));
    Require<Image>("Picture").SetSprite(room.ScreenShot());
}

}  // namespace Tidewater
