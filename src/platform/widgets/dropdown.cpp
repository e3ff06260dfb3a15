/*
 * Shows the chosen option on a button and, when clicked, opens a list with one row for each
 * option. Choosing a row closes the list and goes through SetValue, which clamps the index and
 * notifies listeners of a real change.
 */
#include "platform/widgets/dropdown.h"

#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace Platform {
namespace {

constexpr float kMaxListHeight = 760;
constexpr float kMargin = 12;

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Load(const Json& properties) {
    Button::Load(properties);
    ReadProperty(properties, "options", _options);
    ReadProperty(properties, "value", _value);
}

void Dropdown::Awake() {
    Button::Awake();
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    CloseList();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open rows carry indices into the old options, so they must go first.
    CloseList();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, SetValue(9) stays at 2
    // and notifies nobody.
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options, size() - 1 wraps but becomes -1 as an int, and the outer max makes it 0.
    _value = std::max(0, std::min<int>(index, _options.size() - 1));
    Require<Label>("Text").SetText(SelectedText());
}

void Dropdown::Click() {
    if (!CanInteract()) return;
    if (!_options.empty() && !_overlay) OpenList();
    Button::Click();
}

void Dropdown::OpenList() {
    _overlay = Instantiate("Widgets/DropdownList");
    _overlay->Require<Button>("Outside").SetOnClick(Bind(&Dropdown::CloseList));
    auto& scroll = _overlay->Require<ScrollView>("Options");
    Node& sample = _overlay->Require("Option");
    std::vector<Node*> rows;
    for (int i = 0; i < std::ssize(_options); ++i) {
        Node& row = *rows.emplace_back(&sample.Clone(&scroll.Content()));
        row.SetName(_options[i]);
        row.Require<Label>("Text").SetText(_options[i]);
        row.Require("Chosen").SetActive(i == _value);
        row.Require<Button>().SetOnClick(Bind([this, i] {
            // Closed first, so listeners to the change find no open list.
            CloseList();
            SetValue(i);
        }));
    }
    sample.Destroy();
    // The content's height is read next, so the layout must be up to date.
    RebuildLayout(*_overlay);
    PlaceList(_overlay->Require("List"), scroll.Content().Size().y);
    // Needs the list's final size. The index is valid because Click opens no empty list and _value
    // is kept in range.
    scroll.ScrollTo(*rows[_value]);
}

// Under the button, or over it when there is more room there.
void Dropdown::PlaceList(Node& list, float contentHeight) const {
    const Rect button = ScreenRect(GetNode());
    const float scale = Canvas::ScaleFactor();
    // Screen pixels divided by the canvas scale, with y growing upwards.
    const float below = button.min.y / scale, above = (Screen::Height() - button.max.y) / scale;
    const float wanted = std::min(contentHeight + 2 * kMargin, kMaxListHeight);
    // Opens down if the list fits there or there is no more room above. For a wanted height of
    // 424, 300 below and 900 above opens up; 300 below and 200 above opens down, cut to 288.
    const bool opensDown = below >= std::min(wanted + kMargin, above);
    // The pivot is the edge that touches the button: the list's top when it opens down, its bottom
    // when it opens up.
    list.SetPivot({0.5f, opensDown ? 1 : 0});
    list.SetSize({button.Width() / scale, std::min(wanted, (opensDown ? below : above) - kMargin)});
    SetScreenPosition(list, {button.Center().x, opensDown ? button.min.y : button.max.y});
}

void Dropdown::CloseList() {
    if (_overlay) _overlay->Destroy();
}

}  // namespace Platform
