// Rows, columns, grids, and boxes that take the size of what they hold. Layouts run after any change of the tree and
// before drawing: widths first and then heights, since the height of a text depends on its width.
//
// A layout places its active children, and leaves their sizes alone unless told otherwise. It moves a child only when
// that child's place changes, so a child can be animated from its place.
#pragma once

#include <limits>

#include "platform/scene/component.h"

namespace Platform {

// Lays out everything under the node now, active or not, for code that needs the sizes at once.
void RebuildLayout(Node& root);

// What a child asks of the layout that it is in.
class LayoutElement final : public Component {
public:
    // A negative length stands for the box's own.
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size);
    // Its share of the length that a row or column has left over.
    float Flexible() const { return _flexible; }
    // The most that its share lets it grow to; what it leaves goes to the other flexible children.
    Vec2 MaxSize() const { return _max; }
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);

private:
    void Load(const Json& properties) override;

    Vec2 _preferred{-1};
    float _flexible = 0;
    Vec2 _max{std::numeric_limits<float>::infinity()};
    bool _ignored = false;
};

class LayoutController : public Component {
public:
    // Sizes its own node; children have done so before.
    virtual void Fit(int axis) {}
    // Sizes and places its children; parents have done so before.
    virtual void Arrange(int axis) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LayoutGroup : public LayoutController {
public:
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    // Of the children and the padding together.
    virtual float PreferredLength(int axis) const = 0;
    void Fit(int axis) override;

protected:
    void Load(const Json& properties) override;
    virtual int GrowingAxis() const = 0;

    std::vector<Node*> Items() const;
    float Padding(int axis) const { return _paddingBefore[axis] + _paddingAfter[axis]; }
    // From the left or the top, where something of that length starts once it is aligned.
    float AlignedStart(int axis, float length) const;
    void Place(Node& child, int axis, float start, float length);

    Vec2 _spacing{0};
    // 0 is the left or the top.
    Vec2 _align{0.5f};

private:
    struct Placed {
        Ref<Node> child;
        Vec2 position;
    };

    Vec2 _paddingBefore{0};
    Vec2 _paddingAfter{0};
    bool _fits = false;
    std::vector<Placed> _placed;
};

class LineLayout : public LayoutGroup {
public:
    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Load(const Json& properties) override;
    int GrowingAxis() const override { return _axis; }
    float LengthOf(const Node& child, int axis) const;

    int _axis;
    bool _stretches = false;
    bool _reversed = false;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size);
    // With 0, as many as fit.
    void SetColumns(int columns);
    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    void Load(const Json& properties) override;
    int GrowingAxis() const override { return 1; }
    int ColumnsFor(int items) const;
    // The cell's size, widened to share out a row wider than its columns need when the grid stretches.
    Vec2 Cell() const;
    float Span(int axis, int cells) const;

    Vec2 _cell{100};
    int _columns = 0;
    bool _alignsLastRow = false;
    bool _stretches = false;
};

// Gives the node the preferred size of its layout, or else of its text or image.
class SizeFitter final : public LayoutController {
public:
    void Fit(int axis) override;

private:
    void Load(const Json& properties) override;

    bool _fitsAxis[2] = {};
    Vec2 _min{0};
    Vec2 _max{0};
};

}  // namespace Platform
