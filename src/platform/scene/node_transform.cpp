// A node's transform and layout box. World values are cached, and worked out again only when asked for.
#include "platform/runtime/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/stage.h"

namespace Platform {

// Resolve freshens a node's ancestors before the node, which is why the walk can stop at a stale
// one. Moves with no read in between raise the revision once.
void Node::Invalidate() {
    // A stale node has no fresh descendant.
    if (std::exchange(_stale, true)) return;
    // Nobody asks about the others: most moves are of views and their parts.
    if (_transformWatchers > 0) ++Stage::Get().transformRevision;
    for (Node* child : _children) child->Invalidate();
}

void Node::Resolve() const {
    if (!_stale) return;
    if (_parent) _parent->Resolve();
    // A parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10 give 100 + 10 = 110.
    _size = _parent ? _sizeDelta + _parent->_size * (_anchorMax - _anchorMin) : _sizeDelta;
    const Affine local = Affine::From(AnchorPoint() + Vec2(_position), _rotation, _scale);
    _localToWorld = _parent ? _parent->_localToWorld * local : local;
    _worldZ = _position.z + (_parent ? _parent->_worldZ : 0);
    _stale = false;
}

// In the parent's units, from the parent's pivot. With a parent 200 wide and pivoted at 0.5, both
// anchors at 1 give 200 * (1 - 0.5) = 100, its right edge.
Vec2 Node::AnchorPoint() const {
    if (!_hasBox || !_parent) return Vec2(0);
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec3 Node::LocalPosition() const {
    return _position + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    // _position is kept relative to the anchors: with the anchor point at 100, a local x of 130 is
    // stored as 30.
    position -= Vec3(AnchorPoint(), 0);
    if (std::exchange(_position, position) != position) Invalidate();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Node::HoldPictureScale(Vec2 scale) {
    _pictureScale = glm::abs(scale);
    _pictureScaleFrame = Time::Frame();
}

float Node::HeldPictureEnlargement() const {
    // A node shrunk to nothing shows nothing, whatever its pictures.
    constexpr float kMostEnlargement = 10000;
    // A scale held on frame 10 counts in frames 10 and 11.
    if (Time::Frame() - _pictureScaleFrame > 1) return 1;
    // With 1 held, a node scale of 0.25 gives 4, and 0 gives the bound of 10000. The tiny floor
    // below avoids 0 / 0 when the held scale is 0 too.
    const Vec2 shown = glm::max(glm::abs(_scale), _pictureScale / kMostEnlargement);
    const Vec2 enlargement = _pictureScale / glm::max(shown, Vec2(1e-30f));
    return std::max({1.f, enlargement.x, enlargement.y});
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) Invalidate();
}

Vec3 Node::Position() const {
    Resolve();
    return {_localToWorld.origin, _worldZ};
}

void Node::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    // z is not part of the matrix and is only subtracted: world 5 under a parent at 3 becomes
    // local 2.
    SetLocalPosition(Vec3(_parent->InverseTransformPoint(position), position.z - _parent->Position().z));
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

float Node::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

const Affine& Node::LocalToWorld() const {
    Resolve();
    return _localToWorld;
}

Vec2 Node::Size() const {
    Resolve();
    return _size;
}

void Node::SetBoxField(Vec2& field, Vec2 value) {
    // An equal value still counts on a node without a box, since gaining one brings the anchors
    // into play.
    if (_hasBox && field == value) return;
    _hasBox = true;
    field = value;
    ++Stage::Get().layoutRevision;
    Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetBoxField(_anchorMin, min);
    SetBoxField(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    SetBoxField(_pivot, pivot);
}

void Node::SetSizeDelta(Vec2 delta) {
    SetBoxField(_sizeDelta, delta);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (_hasBox && AnchoredPosition() == position) return;
    _hasBox = true;
    _position = Vec3(position, _position.z);
    Invalidate();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta: offsets 10 and 110 with pivot 0.5 give a delta of 100 and a
    // position of 60, from which OffsetMin gets 10 back.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace Platform
