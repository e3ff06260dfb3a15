// A frame is a cell of a board: a drop target that holds at most one unit. A FrameUnit is whatever stands in one; it
// knows its cell only by asking the board. Units are pooled, so hold one through a Ref, which tells its lives apart.
#pragma once

#include "ui/touch/frames.h"

namespace Tidewater {

class Frame;

class FrameUnit : public Draggable {
public:
    Fn<Frame*(const FrameUnit&)> FrameGetter;

    Frame* GetFrame() const { return FrameGetter(*this); }
    // Back onto its cell, keeping its own z.
    virtual void ResetPos(bool isForce);
    virtual void OnReturnUnit() { DropTargets.clear(); }
};
using IUnit = FrameUnit;

class GoldenRowFrameProperty final : public FrameProperty {
public:
    explicit GoldenRowFrameProperty(bool isLocked) : IsLocked(isLocked) {}

    const bool IsLocked;
};

class Frame : public Droppable {
public:
    // Where the unit stands: the child "AnchorPos", or else the frame's own node.
    Node* AnchorPos = nullptr;
    Ref<FrameUnit> Unit;
    UpdatingList<std::shared_ptr<FrameProperty>> RuntimeProperties;

    void Init(int index);
    // Its place in the container's list, by which saved units name their cell.
    int UniqueId() const { return _uniqueId; }
    // x is the row from the top, and y the column from the left.
    Vec2i Coordinates() const { return _coordinates; }
    virtual void SetCoordinates(Vec2i coordinates) { _coordinates = coordinates; }

    bool IsAvailable() const { return !Unit; }
    // Null when the cell is free or holds something else.
    template <class T>
    T* UnitAs() const {
        return dynamic_cast<T*>(Unit.Get());
    }
    std::string ToString() const;

protected:
    void Awake() override;

private:
    int _uniqueId = 0;
    Vec2i _coordinates{0};
};

// Lays a board's cells out around its node, row by row from the top left, which is the order of their ids.
//
//     "FrameContainer": {"template": "Board/Frame", "columns": 7, "rows": 9, "pitch": 1.5}
class FrameContainer final : public Component {
public:
    const std::vector<Frame*>& Frames() const { return _frames; }

private:
    void Load(const Json& properties) override;
    void Awake() override;

    std::string _template = "Board/Frame";
    int _columns = 7;
    int _rows = 9;
    float _pitch = 1.5f;
    std::vector<Frame*> _frames;
};

}  // namespace Tidewater
