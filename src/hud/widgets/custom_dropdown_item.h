// A dropdown list of names: the template "Hud/Dropdown".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

// The closed box, with the triangle that shows whether the list is open.
class DropdownSelectorMainItem final : public Component {
public:
    void SetView(bool isOpen);

private:
    void Load(const Json& properties) override;
    void Awake() override;

    Color _boxOpenColor, _boxCloseColor, _triangleOpenColor, _triangleCloseColor;
    Image* _boxImage = nullptr;
    Image* _triangleImage = nullptr;
};

// One entry of the open list.
class DropdownSelectorItem final : public Component {
public:
    void SetData(const std::string& itemName, bool hasChose, Fn<void(std::string)> onPressed);
    // Words of its own in place of the name, which is still what a press hands on.
    void SetShownText(const std::string& text);

private:
    void Load(const Json& properties) override;
    void Awake() override;

    Image* _boxImage = nullptr;
    Button* _button = nullptr;
    Label* _itemText = nullptr;
    // The first of each pair is the chosen entry's.
    Color _boxColor1, _boxColor2, _textColor1, _textColor2;
};

class CustomDropdownItem final : public Component {
public:
    void Init(std::vector<std::string> dropdownItemNames, Fn<void(std::string)> onItemSelectedAction);
    // What the box and the list show for each name, in the names' order, where that is not the name itself: such as
    // a name's words in the player's language. Until the next Init.
    void SetShownNames(std::vector<std::string> shownNames);
    // Adds an entry for each name to those that are there: remove the old ones first.
    void SetDropdownItems(const std::string& currentItem);
    void RemoveDropdownItems();
    void Dispose() { RemoveDropdownItems(); }

    void DropdownOpenPressed();
    void DropdownClosePressed() { SetOpen(false); }
    void OnSelectorItemPressed(std::string name);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void SetOpen(bool isOpen);
    const std::string& ShownName(const std::string& name) const;

    std::string _dropdownSelectorItemTemplate = "Hud/DropdownEntry";
    // The open list shows this much of itself at most, and scrolls through the rest.
    float _listHeight = 620;
    Label* _currentItemText = nullptr;
    Button* _languageDropdownOpenButton = nullptr;
    Button* _languageDropdownCloseButton = nullptr;
    Node* _languageDropdownTransform = nullptr;
    Node* _languageItemContent = nullptr;
    Node* _listViewport = nullptr;
    DropdownSelectorMainItem* _dropdownSelectorMainItem = nullptr;
    std::vector<DropdownSelectorItem*> _dropdownItems;
    std::vector<std::string> _dropdownItemNames;
    std::vector<std::string> _shownNames;
    std::string _currentItem;
    Fn<void(std::string)> _onItemSelectedAction;
};

}  // namespace Tidewater
