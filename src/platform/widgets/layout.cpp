/*
 * Sizes and places nodes in passes over a list of controllers. Enabled controllers register with
 * LayoutService, which runs them in the layout phase when the scene's layout revision has moved;
 * RebuildLayout runs those under one node at once. Fit goes from the deepest controller up, so
 * that a parent measures children already fitted, and Arrange then goes from the top down, so that
 * a controller divides a length its parent has settled.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/render/graphic.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

// The list must hold parents before their children, as it is walked backwards for Fit and forwards
// for Arrange. Grids also need widths done first: their row count follows from the columns that
// fit.
void RunLayouts(const std::vector<LayoutController*>& parentsFirst) {
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t i = parentsFirst.size(); i-- > 0;) parentsFirst[i]->Fit(axis);
        for (LayoutController* controller : parentsFirst) controller->Arrange(axis);
    }
}

class LayoutService final : public Object {
public:
    LayoutService() { Runtime::OnPhase(Phase::Layout, Bind(&LayoutService::Run)); }

    std::vector<LayoutController*> controllers;

private:
    void Run() {
        if (_seenRevision == Scene::LayoutRevision()) return;
        // Controllers register in the order they are enabled, which says nothing of their place in
        // the tree.
        std::ranges::stable_sort(controllers, {}, [](const LayoutController* c) { return Depth(c->GetNode()); });
        RunLayouts(controllers);
        // Read again after the run, so that a revision raised by the layouts' own resizing doesn't
        // cause another run.
        _seenRevision = Scene::LayoutRevision();
    }

    uint64_t _seenRevision = 0;
};

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    if (std::abs(std::exchange(size[axis], length) - length) > 0.001f) node.SetSize(size);
}

float FlexibleOf(const Node& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element ? element->Flexible() : 0;
}

float MaxLengthOf(const Node& child, int axis) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element ? element->MaxSize()[axis] : std::numeric_limits<float>::infinity();
}

Vec2 ReadAlignment(const std::string& name) {
    const auto has = [&name](std::string_view word) { return name.find(word) != name.npos; };
    // An axis that no word names is centred: "top" alone gives (0.5, 0). A name with none of the
    // words also comes out as (0.5, 0.5), so there anything but "center" is refused.
    const Vec2 align(has("left") ? 0 : has("right") ? 1 : 0.5f, has("top") ? 0 : has("bottom") ? 1 : 0.5f);
    if (align == Vec2(0.5f) && name != "center") throw JsonError("Unknown alignment " + name);
    return align;
}

}  // namespace

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(SizeFitter);

void RebuildLayout(Node& root) {
    auto controllers = root.GetComponentsInChildren<LayoutController>();
    // Nothing is sorted here: RunLayouts relies on the search listing parents before children. A
    // run already due in the service still takes place.
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    RunLayouts(controllers);
}

void LayoutElement::Load(const Json& properties) {
    ReadProperty(properties, "width", _preferred.x);
    ReadProperty(properties, "height", _preferred.y);
    ReadProperty(properties, "flexible", _flexible);
    ReadProperty(properties, "maxWidth", _max.x);
    ReadProperty(properties, "maxHeight", _max.y);
    ReadProperty(properties, "ignore", _ignored);
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    _preferred = size;
    Scene::InvalidateLayout();
}

void LayoutElement::SetIgnored(bool ignored) {
    _ignored = ignored;
    Scene::InvalidateLayout();
}

void LayoutController::OnEnable() {
    Runtime::Get<LayoutService>().controllers.push_back(this);
    Scene::InvalidateLayout();
}

void LayoutController::OnDisable() {
    std::erase(Runtime::Get<LayoutService>().controllers, this);
}

void LayoutGroup::Load(const Json& properties) {
    ReadProperty(properties, "spacing", _spacing);
    ReadProperty(properties, "fit", _fits);
    if (std::string align; ReadProperty(properties, "align", align)) _align = ReadAlignment(align);
    const Json* padding = properties.Find("padding");
    if (padding && padding->IsArray() && padding->Items().size() == 4) {
        const auto sides = FromJson<Vec4>(*padding);  // Left, bottom, right, top.
        // Before means left and top, after means right and bottom: [10, 20, 30, 40] gives (10, 40)
        // before and (30, 20) after. A pair pads both sides of an axis alike.
        _paddingBefore = {sides.x, sides.w};
        _paddingAfter = {sides.z, sides.y};
    } else if (padding) {
        _paddingBefore = _paddingAfter = FromJson<Vec2>(*padding);
    }
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Scene::InvalidateLayout();
}

void LayoutGroup::Fit(int axis) {
    // Forgets children that are gone, moved elsewhere or switched off, so that Place treats them
    // as new if they come back.
    std::erase_if(_placed, [this](const Placed& placed) {
        return !placed.child || placed.child->Parent() != &GetNode() || !placed.child->IsActiveSelf();
    });
    if (_fits && axis == GrowingAxis()) SetLength(GetNode(), axis, PreferredLength(axis));
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (!element || !element->IsIgnored()) items.push_back(child);
    }
    return items;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // A size of 300 with padding of 10 on each side, a length of 100 and alignment 0.5 give 10 +
    // 180 * 0.5 = 100. When the length exceeds the room, centred content sticks out equally at
    // both ends.
    return _paddingBefore[axis] + (GetNode().Size()[axis] - Padding(axis) - length) * _align[axis];
}

void LayoutGroup::Place(Node& child, int axis, float start, float length) {
    auto placed = std::ranges::find_if(_placed, [&child](const Placed& other) { return other.child == &child; });
    if (placed == _placed.end()) {
        // A child new to this layout is anchored to the parent's top left corner and keeps its
        // size. The infinite position makes the first comparison on each axis differ, so that it
        // does get placed.
        placed = _placed.insert(placed, {child, Vec2(std::numeric_limits<float>::infinity())});
        const Vec2 size = child.Size();
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSize(size);
    }
    SetLength(child, axis, length);
    Vec2 position = child.AnchoredPosition();
    // Starts count down from the top while y grows upwards, so a start of 20 and a height of 50
    // with the pivot at 0.5 give -45. The comparison below is with the position last given, not
    // the child's present one, which an animation may have changed.
    position[axis] = axis == 0 ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    if (std::exchange(placed->position[axis], position[axis]) != position[axis]) child.SetAnchoredPosition(position);
}

void LineLayout::Load(const Json& properties) {
    LayoutGroup::Load(properties);
    ReadProperty(properties, "stretch", _stretches);
    ReadProperty(properties, "reverse", _reversed);
}

float LineLayout::LengthOf(const Node& child, int axis) const {
    const auto* element = child.GetComponent<LayoutElement>();
    if (element && element->PreferredSize()[axis] >= 0) return element->PreferredSize()[axis];
    // A flexible child without a preferred length counts as 0 along the line: its box still holds
    // the share from the last run, which would otherwise pass for a need and keep the line from
    // shrinking.
    return element && axis == _axis && element->Flexible() > 0 ? 0 : child.Size()[axis];
}

float LineLayout::PreferredLength(int axis) const {
    const auto items = Items();
    float length = axis == _axis && !items.empty() ? _spacing[axis] * (items.size() - 1) : 0;
    for (const Node* item : items) {
        length = axis == _axis ? length + LengthOf(*item, axis) : std::max(length, LengthOf(*item, axis));
    }
    return length + Padding(axis);
}

void LineLayout::Arrange(int axis) {
    auto items = Items();
    const float room = GetNode().Size()[axis] - Padding(axis);
    if (axis != _axis) {
        for (Node* item : items) {
            const float length = _stretches ? room : LengthOf(*item, axis);
            Place(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }
    if (_reversed) std::ranges::reverse(items);
    const float needed = PreferredLength(axis) - Padding(axis);
    // The spare length is shared by the flexible children; one that reaches its most keeps to it, and the others
    // share what it leaves.
    std::vector<float> lengths;
    std::vector<bool> isFull(items.size(), false);
    for (const Node* item : items) lengths.push_back(LengthOf(*item, axis));
    const std::vector<float> least = lengths;
    // Each repeat marks at least one more child as full, so the loop ends. Take a room of 300, no
    // spacing and two children of flexible 1 that need 0, the first with a maximum of 100: both
    // get 150, the first is cut to 100, and the next round gives the second 300 - 100 = 200.
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        float shares = 0, spare = std::max(0.f, room - needed);
        for (size_t i = 0; i < items.size(); ++i) {
            if (isFull[i])
                spare -= lengths[i] - least[i];
            else
                shares += FlexibleOf(*items[i]);
        }
        if (shares <= 0 || spare <= 0) break;
        for (size_t i = 0; i < items.size(); ++i) {
            if (isFull[i]) continue;
            lengths[i] = least[i] + spare * FlexibleOf(*items[i]) / shares;
            if (const float most = std::max(least[i], MaxLengthOf(*items[i], axis)); lengths[i] > most) {
                lengths[i] = most;
                isFull[i] = true;
                isSettled = false;
            }
        }
    }
    float total = items.empty() ? 0 : _spacing[axis] * (items.size() - 1);
    for (const float length : lengths) total += length;
    float start = AlignedStart(axis, total);
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], axis, start, lengths[i]);
        start += lengths[i] + _spacing[axis];
    }
}

void GridLayout::Load(const Json& properties) {
    _align = {0.5f, 0};
    LayoutGroup::Load(properties);
    ReadProperty(properties, "cell", _cell);
    ReadProperty(properties, "columns", _columns);
    ReadProperty(properties, "alignLastRow", _alignsLastRow);
    ReadProperty(properties, "stretch", _stretches);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cell = size;
    Scene::InvalidateLayout();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    Scene::InvalidateLayout();
}

int GridLayout::ColumnsFor(int items) const {
    // One spacing is added because n cells have n - 1 gaps: a room of 320 with cells of 100 and
    // gaps of 10 gives 330.01 / 110, so 3 columns. The 0.01 keeps rounding from losing a column
    // that just fits.
    const float room = GetNode().Size().x - Padding(0) + _spacing.x + 0.01f;
    const int columns = _columns > 0 ? _columns : static_cast<int>(room / std::max(1.f, _cell.x + _spacing.x));
    // At least 1, even with no items, since callers divide by it.
    return std::max(1, _alignsLastRow ? std::min(columns, items) : columns);
}

Vec2 GridLayout::Cell() const {
    if (!_stretches || _columns <= 0) return _cell;
    const float room = GetNode().Size().x - Padding(0) - (_columns - 1) * _spacing.x;
    return {std::max(_cell.x, room / _columns), _cell.y};
}

float GridLayout::Span(int axis, int cells) const {
    return std::max(0.f, cells * (Cell()[axis] + _spacing[axis]) - _spacing[axis]);
}

float GridLayout::PreferredLength(int axis) const {
    const int count = Items().size();
    const int columns = ColumnsFor(count);
    return Padding(axis) + Span(axis, axis == 0 ? columns : (count + columns - 1) / columns);
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = items.size();
    const int columns = ColumnsFor(count);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 7 items in 3 columns the third row holds 7 - 6 = 1, and is aligned by that one
        // cell's length; without alignLastRow it starts in line with the full rows.
        const int inRow = _alignsLastRow ? std::min(columns, count - row * columns) : columns;
        const float start = AlignedStart(axis, Span(axis, axis == 0 ? inRow : rows));
        const float cell = Cell()[axis];
        Place(*items[i], axis, start + (axis == 0 ? i % columns : row) * (cell + _spacing[axis]), cell);
    }
}

void SizeFitter::Load(const Json& properties) {
    ReadProperty(properties, "width", _fitsAxis[0]);
    ReadProperty(properties, "height", _fitsAxis[1]);
    ReadProperty(properties, "min", _min);
    ReadProperty(properties, "max", _max);
}

void SizeFitter::Fit(int axis) {
    if (!_fitsAxis[axis]) return;
    Node& node = GetNode();
    float length = 0;
    if (const auto* group = node.GetComponent<LayoutGroup>()) {
        length = group->PreferredLength(axis);
    } else if (const auto* graphic = node.GetComponent<Graphic>()) {
        // The node's width was settled in the pass before, so the height can be measured against
        // it.
        length = std::ceil(axis == 0 ? graphic->PreferredSize().x : graphic->PreferredHeight(node.Size().x));
    }
    // A maximum of 0 sets no limit; the minimum is applied last and wins over a smaller maximum.
    if (_max[axis] > 0) length = std::min(length, _max[axis]);
    SetLength(node, axis, std::max(length, _min[axis]));
}

}  // namespace Platform
