/*
 * Finds which collider outlines touch in the world and reports it to the listeners on their nodes.
 * A change of shape or a switch on or off goes through Reshape, which empties the outline and
 * raises the shared changed flag; a movement shows in the scene's transform revision. Either one
 * makes the layout phase rebuild stale outlines, drop pairs that ended, add new ones and then send
 * exits before enters. The fixed step sends stays from the pairs last found. Point queries refresh
 * the same outlines themselves, so they need not wait for that pass.
 */
#include "platform/input/collider.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr int kCircleCorners = 24;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Counts the edges that a ray to the right crosses; an odd number means inside, convex or not. The
// polygon must not be empty.
bool IsInside(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        // A level edge fails the first test and so never divides by zero. For a square from 0 to 2
        // and the point (1, 1), the side at x = 2 flips and the one at x = 0 does not.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

// Solves for the point where the two edges' lines cross, as a share of each edge; both shares must
// lie in 0 to 1, ends included. From (0, 0) to (2, 0) against (1, -1) to (1, 1), turn is 4 and
// both shares are 0.5.
bool EdgesMeet(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
    Vec2 a = first.back();
    for (const Vec2 b : first) {
        Vec2 c = second.back();
        for (const Vec2 d : second) {
            const float turn = Cross(b - a, d - c);
            if (turn != 0) {
                const float along = Cross(c - a, d - c) / turn;
                const float across = Cross(c - a, b - a) / turn;
                if (along >= 0 && along <= 1 && across >= 0 && across <= 1) return true;
            }
            c = d;
        }
        a = b;
    }
    return false;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// Sibling indices from the root down, which compare like words in a dictionary: {0, 2} comes
// before its child {0, 2, 0}, and that before {0, 3}.
std::vector<int> PlaceInTree(const Node& node) {
    std::vector<int> place = node.Parent() ? PlaceInTree(*node.Parent()) : std::vector<int>();
    place.push_back(node.SiblingIndex());
    return place;
}

}  // namespace

// Keeps the pairs that touch. A frame in which nothing moved costs one comparison; otherwise only the colliders that
// moved are tested again.
class ColliderWorld final : public Object {
public:
    ColliderWorld() {
        Runtime::OnPhase(Phase::FixedStep, Bind(&ColliderWorld::SendStays));
        Runtime::OnPhase(Phase::Layout, Bind(&ColliderWorld::FindContacts));
    }
    static ColliderWorld& Get() { return Runtime::Get<ColliderWorld>(); }

    std::vector<Collider*> colliders;
    bool changed = false;

private:
    // By existence, not by life: a collider that goes back to its pool still has to leave what it touched.
    struct Side {
        explicit Side(Collider& collider) : collider(&collider), existence(collider.Existence()) {}
        // The token goes first: the pointer may be read only while the collider exists.
        bool IsRunning() const { return existence.IsAlive() && collider->IsActiveAndEnabled(); }
        Collider* collider;
        Token existence;
    };
    struct Contact {
        Side a, b;
        bool IsRunning() const { return a.IsRunning() && b.IsRunning(); }
    };
    using Event = void (ITriggerListener::*)(Collider&);

    void FindContacts() {
        if (!std::exchange(changed, false) && _seenRevision == Scene::TransformRevision()) return;
        _seenRevision = Scene::TransformRevision();
        for (Collider* collider : colliders) collider->RefreshOutline();
        // Ended pairs go first, because AddNewContacts clears the flags that this reads. Both
        // lists are complete before a listener runs, so a listener may change the colliders
        // without disturbing the search.
        const auto exits = TakeEndedContacts();
        const auto enters = AddNewContacts();
        for (const Contact& contact : exits) Send(contact, &ITriggerListener::OnTriggerExit);
        for (const Contact& contact : enters) Send(contact, &ITriggerListener::OnTriggerEnter);
    }

    std::vector<Contact> TakeEndedContacts() {
        std::vector<Contact> ended;
        std::erase_if(_contacts, [&ended](const Contact& contact) {
            const Collider *a = contact.a.collider, *b = contact.b.collider;
            // One that was off and on again since the last look leaves and enters anew.
            const bool holds = contact.IsRunning() && !a->_restarted && !b->_restarted &&
                               (!(a->_needsContacts || b->_needsContacts) || a->Overlaps(*b));
            if (!holds) ended.push_back(contact);
            return !holds;
        });
        return ended;
    }

    std::vector<Contact> AddNewContacts() {
        std::vector<Contact> added;
        for (Collider* moved : colliders) {
            moved->_restarted = false;
            if (!std::exchange(moved->_needsContacts, false)) continue;
            for (Collider* other : colliders) {
                if (other == moved || (moved->_listeners.empty() && other->_listeners.empty())) continue;
                // Cheapest test first. When both have moved, the pair comes up twice, and
                // AreInContact rejects it the second time.
                if (!moved->_bounds.Overlaps(other->_bounds) || !moved->Overlaps(*other) || AreInContact(moved, other))
                    continue;
                added.push_back(_contacts.emplace_back(Contact{Side(*moved), Side(*other)}));
            }
        }
        return added;
    }

    bool AreInContact(const Collider* a, const Collider* b) const {
        return std::ranges::any_of(_contacts, [a, b](const Contact& contact) {
            return (contact.a.collider == a && contact.b.collider == b) ||
                   (contact.a.collider == b && contact.b.collider == a);
        });
    }

    void SendStays() {
        for (const Contact& contact : _contacts) {
            if (!contact.IsRunning()) continue;
            if (!contact.a.collider->_staysIgnored) SendStay(contact.a, contact.b);
            if (!contact.b.collider->_staysIgnored) SendStay(contact.b, contact.a);
        }
    }

    static void SendStay(const Side& to, const Side& about) {
        Send(to, about, &ITriggerListener::OnTriggerStay);
        if (!to.existence.IsAlive()) return;
        const auto& listeners = to.collider->_listeners;
        // The default OnTriggerStay sets its listener's flag, so a collider whose listeners do not
        // override it is called once and then skipped. With no listeners, all_of is true at once.
        to.collider->_staysIgnored = std::ranges::all_of(listeners, &ITriggerListener::_ignoresStays);
    }

    static void Send(const Contact& contact, Event event) {
        Send(contact.a, contact.b, event);
        Send(contact.b, contact.a, event);
    }

    static void Send(const Side& to, const Side& about, Event event) {
        const bool isStay = event == &ITriggerListener::OnTriggerStay;
        const auto bothExist = [&] { return to.existence.IsAlive() && about.existence.IsAlive(); };
        // Both sides are checked again before every call, as a listener may destroy either. An
        // index is used because a listener that reads WorldBounds can rebuild this list.
        for (size_t i = 0; bothExist() && i < to.collider->_listeners.size(); ++i) {
            if (isStay && to.collider->_listeners[i]->_ignoresStays) continue;
            Guard([&] { (to.collider->_listeners[i]->*event)(*about.collider); });
        }
    }

    std::vector<Contact> _contacts;
    uint64_t _seenRevision = 0;
};

REGISTER_COMPONENT(Collider);

// The later reads win: points replace a radius, and either replaces the size.
void Collider::Load(const Json& properties) {
    ReadProperty(properties, "size", _size);
    ReadProperty(properties, "offset", _offset);
    if (float radius = 0; ReadProperty(properties, "radius", radius)) SetRadius(radius);
    if (std::vector<Vec2> points; ReadProperty(properties, "points", points)) SetPoints(std::move(points));
}

void Collider::OnEnable() {
    WatchTransform(true);
    ColliderWorld::Get().colliders.push_back(this);
    // Makes FindContacts end and renew pairs that it would otherwise take as unbroken.
    _restarted = true;
    Reshape();
}

void Collider::OnDisable() {
    WatchTransform(false);
    std::erase(ColliderWorld::Get().colliders, this);
    Reshape();
}

void Collider::SetSize(Vec2 size) {
    _size = size;
    _points.clear();
    Reshape();
}

void Collider::SetRadius(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < kCircleCorners; ++i) {
        const float angle = 2 * kPi * i / kCircleCorners;
        points.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    SetPoints(std::move(points));
}

void Collider::SetPoints(std::vector<Vec2> points) {
    _size = points.empty() ? Vec2(0) : BoundsOf(points).Size();
    _points = std::move(points);
    Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

void Collider::Reshape() {
    _outline.clear();
    ColliderWorld::Get().changed = true;
}

void Collider::RefreshOutline() {
    const Affine& now = GetNode().LocalToWorld();
    if (!_outline.empty() && now.origin == _transform.origin && now.x == _transform.x && now.y == _transform.y) return;
    if (_outline.empty()) {
        _listeners.clear();
        _staysIgnored = false;
        for (Component* component : GetNode().Components()) {
            if (auto* listener = dynamic_cast<ITriggerListener*>(component)) _listeners.push_back(listener);
        }
    }
    _transform = now;
    const Vec2 half = _size / 2.f;
    _outline = _points;
    // Corners in order around the box: size (1, 1) with offset (1, 0) runs from x 0.5 to 1.5
    // before the transform.
    if (_points.empty()) _outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    for (Vec2& point : _outline) point = now.Apply(point + _offset);
    _bounds = BoundsOf(_outline);
    _needsContacts = true;
}

// A refresh here takes nothing from the contact search, as _needsContacts stays set until
// AddNewContacts clears it.
Rect Collider::WorldBounds() {
    RefreshOutline();
    return _bounds;
}

bool Collider::Contains(Vec2 worldPoint) {
    // WorldBounds must come first, as it refreshes the outline that IsInside reads.
    return WorldBounds().Contains(worldPoint) && IsInside(_outline, worldPoint) && (!_hitTest || _hitTest(worldPoint));
}

// Without crossing edges, one shape lies wholly in the other or apart from it, so a single corner
// of each settles it. Reads both outlines as they stand; they must be fresh.
bool Collider::Overlaps(const Collider& other) const {
    return _bounds.Overlaps(other._bounds) &&
           (IsInside(_outline, other._outline.front()) || IsInside(other._outline, _outline.front()) ||
            EdgesMeet(_outline, other._outline));
}

std::vector<Collider*> Collider::CastPoint(Vec2 worldPoint) {
    std::vector<Collider*> hits;
    for (Collider* collider : ColliderWorld::Get().colliders) {
        if (collider->Contains(worldPoint)) hits.push_back(collider);
    }
    std::ranges::stable_sort(hits, [](const Collider* a, const Collider* b) {
        const float za = a->GetNode().Position().z, zb = b->GetNode().Position().z;
        // With equal z, {0, 3} sorts before {0, 1}, so the later in the tree is hit first.
        return za != zb ? za < zb : PlaceInTree(a->GetNode()) > PlaceInTree(b->GetNode());
    });
    return hits;
}

}  // namespace Platform
