/*
 * Creates a board's cells in a centred grid and puts units back on their cells. A cell finds its
 * anchor in Awake and gets its id later through Init.
 */
#include "board/engine/cells/frame.h"

#include "platform/scene/properties.h"
#include "platform/scene/template.h"

namespace Tidewater {

REGISTER_COMPONENT(FrameContainer);

void FrameUnit::ResetPos(bool) {
    // A unit that stands in no cell stays where it is.
    if (const Frame* frame = GetFrame()) GetNode().SetPosition(Vec2(frame->AnchorPos->Position()));
}

void Frame::Awake() {
    Node* anchor = GetNode().Find("AnchorPos");
    AnchorPos = anchor ? anchor : &GetNode();
}

void Frame::Init(int index) {
    _uniqueId = index;
    GetNode().SetName(Format("{0} {1}", "Frame", index));
}

std::string Frame::ToString() const {
    return Format("{0} -> ({1}, {2})", _uniqueId, _coordinates.x, _coordinates.y);
}

void FrameContainer::Load(const Json& properties) {
    ReadProperty(properties, "template", _template);
    ReadProperty(properties, "columns", _columns);
    ReadProperty(properties, "rows", _rows);
    ReadProperty(properties, "pitch", _pitch);
}

void FrameContainer::Awake() {
    // With 7 columns, 9 rows and a pitch of 1.5, the first cell is at (-4.5, 6) and the last at
    // (4.5, -6), so the grid is centred on the node.
    const Vec2 topLeft = Vec2(1 - _columns, _rows - 1) * _pitch / 2.f;
    for (int index = 0; index < _rows * _columns; ++index) {
        Frame& frame = Instantiate<Frame>(_template, &GetNode());
        frame.GetNode().SetLocalPosition(topLeft + Vec2(index % _columns, -(index / _columns)) * _pitch);
        _frames.push_back(&frame);
    }
}

}  // namespace Tidewater
