/*
 * Runs a dropdown in which entries are built apart from being shown. Init takes the names and the
 * callback and leaves the list closed, SetDropdownItems then fills it, and SetOpen shows or hides
 * what is there. A press on an entry closes the list, rebuilds the entries round the new choice
 * and then tells the owner. The names, their shown words and the entries are matched by index, so
 * the three lists must keep one order.
 */
#include "hud/widgets/custom_dropdown_item.h"

#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace Tidewater {

REGISTER_COMPONENT(DropdownSelectorMainItem);
REGISTER_COMPONENT(DropdownSelectorItem);
REGISTER_COMPONENT(CustomDropdownItem);

void DropdownSelectorMainItem::Load(const Json& properties) {
    ReadProperty(properties, "boxOpenColor", _boxOpenColor);
    ReadProperty(properties, "boxCloseColor", _boxCloseColor);
    ReadProperty(properties, "triangleOpenColor", _triangleOpenColor);
    ReadProperty(properties, "triangleCloseColor", _triangleCloseColor);
}

void DropdownSelectorMainItem::Awake() {
    _boxImage = &Require<Image>();
    _triangleImage = &Require<Image>("Triangle");
}

void DropdownSelectorMainItem::SetView(bool isOpen) {
    _boxImage->SetColor(isOpen ? _boxOpenColor : _boxCloseColor);
    _triangleImage->SetColor(isOpen ? _triangleOpenColor : _triangleCloseColor);
    // The triangle is drawn for the open state, and a height scale of -1 turns it upside down for
    // the closed one.
    _triangleImage->GetNode().SetLocalScale(Vec2(1, isOpen ? 1 : -1));
}

void DropdownSelectorItem::Load(const Json& properties) {
    ReadProperty(properties, "chosenBoxColor", _boxColor1);
    ReadProperty(properties, "boxColor", _boxColor2);
    ReadProperty(properties, "chosenTextColor", _textColor1);
    ReadProperty(properties, "textColor", _textColor2);
}

void DropdownSelectorItem::Awake() {
    _boxImage = &Require<Image>();
    _button = &Require<Button>();
    _itemText = &Require<Label>("Label");
}

void DropdownSelectorItem::SetData(const std::string& itemName, bool hasChose, Fn<void(std::string)> onPressed) {
    _itemText->SetText(itemName);
    // The handler keeps its own copy of the name, so SetShownText can change the label without
    // changing what a press reports.
    _button->OnClick.Subscribe(Bind([itemName, onPressed] { onPressed(itemName); }));
    _boxImage->SetColor(hasChose ? _boxColor1 : _boxColor2);
    _itemText->SetColor(hasChose ? _textColor1 : _textColor2);
}

void DropdownSelectorItem::SetShownText(const std::string& text) {
    _itemText->SetText(text);
}

void CustomDropdownItem::Load(const Json& properties) {
    ReadProperty(properties, "entry", _dropdownSelectorItemTemplate);
    ReadProperty(properties, "listHeight", _listHeight);
}

void CustomDropdownItem::Awake() {
    _currentItemText = &Require<Label>("Box/Label");
    _languageDropdownOpenButton = &Require<Button>("Box");
    _languageDropdownCloseButton = &Require<Button>("Outside");
    _languageDropdownTransform = &Require("List");
    _listViewport = &Require("List/Viewport");
    _languageItemContent = &Require("List/Viewport/Entries");
    _dropdownSelectorMainItem = &Require<DropdownSelectorMainItem>("Box");
}

void CustomDropdownItem::Init(std::vector<std::string> dropdownItemNames, Fn<void(std::string)> onItemSelectedAction) {
    _dropdownItemNames = std::move(dropdownItemNames);
    _onItemSelectedAction = std::move(onItemSelectedAction);
    // Shown names are matched to names by index, so a list left from an earlier Init would put its
    // words on the wrong names.
    _shownNames.clear();
    _languageDropdownOpenButton->SetOnClick(Bind(&CustomDropdownItem::DropdownOpenPressed));
    _languageDropdownCloseButton->SetOnClick(Bind(&CustomDropdownItem::DropdownClosePressed));
    SetOpen(false);
}

void CustomDropdownItem::SetShownNames(std::vector<std::string> shownNames) {
    _shownNames = std::move(shownNames);
}

// Finds the words by the name's index, and falls back to the name where the shown list is too
// short. With names "a", "b" and shown names "First", "a" gives "First", while "b" has index 1,
// not below 1, and gives "b". The result may refer to the argument itself, so it must not outlive
// it.
const std::string& CustomDropdownItem::ShownName(const std::string& name) const {
    const auto found = std::ranges::find(_dropdownItemNames, name);
    const auto index = static_cast<size_t>(found - _dropdownItemNames.begin());
    return index < _shownNames.size() ? _shownNames[index] : name;
}

// Shown names are looked up here, so SetShownNames has to come first; calling it later leaves the
// built labels as they are. A current item that is not among the names still appears in the box,
// but then no entry gets the chosen colours.
void CustomDropdownItem::SetDropdownItems(const std::string& currentItem) {
    _currentItem = currentItem;
    _currentItemText->SetText(ShownName(currentItem));
    for (const std::string& name : _dropdownItemNames) {
        auto& item = Instantiate<DropdownSelectorItem>(_dropdownSelectorItemTemplate, _languageItemContent);
        item.SetData(name, name == currentItem, Bind(&CustomDropdownItem::OnSelectorItemPressed));
        if (const std::string& shown = ShownName(name); shown != name) item.SetShownText(shown);
        // Pushed in the names' order, which lets SetOpen find the chosen entry by the index of its
        // name.
        _dropdownItems.push_back(&item);
    }
}

void CustomDropdownItem::RemoveDropdownItems() {
    // The member is emptied before the nodes are destroyed, so no pointer to a destroyed entry
    // stays in it and a second call does nothing.
    for (DropdownSelectorItem* item : std::exchange(_dropdownItems, {})) item->GetNode().Destroy();
}

void CustomDropdownItem::DropdownOpenPressed() {
    // The box works as a toggle: pressing it while the list is open closes the list.
    SetOpen(!_languageDropdownTransform->IsActiveSelf());
}

// The name is taken by value because the entry whose handler supplied it is destroyed on the way.
// The callback runs last, when the box and the entries already show the new choice, and it runs
// even if the pressed entry was the current one.
void CustomDropdownItem::OnSelectorItemPressed(std::string name) {
    SetOpen(false);
    RemoveDropdownItems();
    SetDropdownItems(name);
    _onItemSelectedAction(name);
}

void CustomDropdownItem::SetOpen(bool isOpen) {
    _languageDropdownTransform->SetActive(isOpen);
    _dropdownSelectorMainItem->SetView(isOpen);
    if (!isOpen) return;
    // A short list shows whole; a long one keeps inside the screen and scrolls, with the chosen entry in sight.
    RebuildLayout(*_languageItemContent);
    // The width stays and the height is the smaller of content and limit: with a limit of 620,
    // entries 400 high give a viewport of 400, and entries 900 high give 620.
    _listViewport->SetSizeDelta({_listViewport->SizeDelta().x, std::min(_languageItemContent->Size().y, _listHeight)});
    const auto chosen = std::ranges::find(_dropdownItemNames, _currentItem);
    if (chosen != _dropdownItemNames.end() && _languageItemContent->Size().y > _listHeight) {
        const size_t index = static_cast<size_t>(chosen - _dropdownItemNames.begin());
        // Names can be set while no entries exist, as between Init and SetDropdownItems, so an
        // index found among the names is checked against the entries too.
        if (index < _dropdownItems.size())
            _listViewport->GetComponent<ScrollView>()->ScrollTo(_dropdownItems[index]->GetNode());
    }
}

}  // namespace Tidewater
