/*
 * Looks up the node where a frame seats its unit, once as the frame awakes, and puts units back at
 * the position of their frame.
 */
#include "ui/touch/frames.h"

namespace Tidewater {
namespace {

Node* FindAnchor(Node& frame) {
    Node* anchor = frame.Find("AnchorPos");
    return anchor ? anchor : &frame;
}

void PutOnFrame(Node& unit, const HittableFrame* frame) {
    // A unit without a frame stays where it is.
    if (frame) unit.SetPosition(Vec2(frame->GetNode().Position()));
}

}  // namespace

REGISTER_COMPONENT(DroppableFrame);

void DroppableFrame::Awake() {
    AnchorPos = FindAnchor(GetNode());
}

void HittableFrame::Awake() {
    AnchorPos = FindAnchor(GetNode());
}

void DraggableFrameHittableUnit::ResetPos() {
    PutOnFrame(GetNode(), GetFrame());
}

void HittableFrameHittableUnit::ResetPos() {
    PutOnFrame(GetNode(), GetFrame());
}

}  // namespace Tidewater
