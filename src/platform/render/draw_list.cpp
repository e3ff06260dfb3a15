/*
 * Walks the scene from its roots and turns it into one flat list, back to front. Visit hands each
 * child a copy of the context, so what a node does to alpha, clip or layer reaches its subtree and
 * not its siblings. Drawables are gathered as items, while sorting groups and canvases open layers
 * that hold entries for them; Flatten then sorts each layer and puts the contents of a nested one
 * where its entry stands.
 */
#include "platform/render/draw_list.h"

#include "platform/render/canvas.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

class DrawListBuilder final {
public:
    DrawListBuilder(bool touchablesOnly, const Node* within) : _within(within), _touchablesOnly(touchablesOnly) {}

    std::vector<DrawItem> Build() {
        for (const Node* root : Scene::Roots()) {
            if (!IsPassedOver(*root)) Visit(*root, {.inside = !_within});
        }
        std::vector<DrawItem> list;
        list.reserve(_items.size());
        // The world goes first, so that every screen canvas covers it.
        Flatten(kWorld, list);
        Flatten(kScreen, list);
        return list;
    }

private:
    static constexpr size_t kWorld = 0;
    static constexpr size_t kScreen = 1;

    // A layer is sorted by itself. Its entries are items and further layers.
    struct Entry {
        int order;
        float z;
        bool isLayer;
        // Into _layers or _items. An index stays good when those vectors grow; a pointer would
        // not.
        size_t index;
    };

    struct Context {
        DrawItem inherited;
        size_t layer = kWorld;
        // Where a canvas with an order of its own goes.
        size_t sortingLayer = kWorld;
        // In the subtree asked for, rather than on the way down to it.
        bool inside = true;
    };

    size_t AddLayer(size_t parent, int order, float z) {
        _layers[parent].push_back({order, z, true, _layers.size()});
        _layers.emplace_back();
        return _layers.size() - 1;
    }

    void Enter(const Canvas& canvas, Context& context) {
        DrawItem& inherited = context.inherited;
        // An inner canvas that keeps its parent's sorting changes nothing at all.
        if (inherited.onCanvas && !canvas.OverridesSorting()) return;
        // Only the outermost canvas gets here, so an overriding canvas inside a world canvas stays
        // in the world.
        if (!inherited.onCanvas && !canvas.IsWorld()) {
            inherited.onScreen = true;
            context.sortingLayer = kScreen;
        }
        inherited.onCanvas = true;
        inherited.clip.reset();
        const float z = inherited.onScreen ? 0 : canvas.GetNode().Position().z;
        // The new layer does not become the sorting layer, so an overriding canvas further down is
        // sorted beside this one, not within it.
        context.layer = AddLayer(context.sortingLayer, canvas.Order(), z);
    }

    void Apply(const RenderComponent& component, Context& context) {
        DrawItem& inherited = context.inherited;
        switch (component.GetRole()) {
            case RenderComponent::Role::Canvas: Enter(static_cast<const Canvas&>(component), context); break;
            case RenderComponent::Role::SortingGroup:
                if (inherited.onCanvas) break;
                context.layer = AddLayer(context.layer, static_cast<const SortingGroup&>(component).Order(),
                                         component.GetNode().Position().z);
                // World canvases under the group are sorted within it too.
                context.sortingLayer = context.layer;
                break;
            case RenderComponent::Role::CanvasGroup: {
                const auto& group = static_cast<const CanvasGroup&>(component);
                // Alphas multiply, so 0.5 under 0.5 gives 0.25. Grey, once set, cannot be undone
                // further down, and neither can letting touches through.
                inherited.alpha *= group.Alpha();
                inherited.grey |= group.IsGrey();
                inherited.blocksRaycasts &= group.BlocksRaycasts();
                break;
            }
            case RenderComponent::Role::RectMask:
            case RenderComponent::Role::Drawable: break;
        }
    }

    void Add(Drawable& drawable, const Context& context) {
        // Leaving items out of a stable sort leaves the others in the same order.
        if (_touchablesOnly && !drawable.IsTouchable()) return;
        DrawItem& item = _items.emplace_back(context.inherited);
        item.drawable = &drawable;
        item.grey |= drawable.IsGrey();
        // On a canvas all entries compare equal, and the stable sort leaves them in tree order.
        const int order = item.onCanvas ? 0 : drawable.Order();
        const float z = item.onCanvas ? 0 : drawable.GetNode().Position().z;
        _layers[context.layer].push_back({order, z, false, _items.size() - 1});
    }

    // Asked before the call, which copies the context. The node's own fields come before its liveness, which is kept
    // apart from it.
    bool IsPassedOver(const Node& node) const {
        // What a subtree without touchables would add are layers with nothing in them.
        return !node.IsActiveSelf() || (_touchablesOnly && node.TouchablesInTree() == 0) || !node.IsAlive();
    }

    void Visit(const Node& node, Context context) {
        if (!context.inside) {
            // Only the nodes above the wanted one are walked on the way to it; they add no
            // drawables, but their alpha, clip and layers still count.
            if (&node != _within && !_within->IsInside(node)) return;
            context.inside = &node == _within;
        }
        // Whatever their order on the node, its groups and canvas reach its own drawables; its mask does not.
        _own.clear();
        for (Component* component : node.Components()) {
            if (!component->IsEnabled()) continue;
            if (auto* part = component->AsRenderComponent()) _own.push_back(part);
        }
        for (const RenderComponent* part : _own) Apply(*part, context);
        context.inherited.pictureEnlargement *= node.PictureEnlargement();
        bool masks = false;
        for (RenderComponent* part : _own) {
            if (part->GetRole() == RenderComponent::Role::Drawable && context.inside)
                Add(static_cast<Drawable&>(*part), context);
            masks |= part->GetRole() == RenderComponent::Role::RectMask;
        }
        if (masks) {
            // Comes after the node's own drawables were added with the old clip, so only the
            // children get the narrower one.
            auto& clip = context.inherited.clip;
            clip = clip ? clip->Intersection(node.WorldRect()) : node.WorldRect();
            // An empty clip stays a clip: without a value, the children would be drawn unclipped.
            if (clip->IsEmpty()) clip = Rect{};
        }
        for (const Node* child : node.Children()) {
            if (!IsPassedOver(*child)) Visit(*child, context);
        }
    }

    void Flatten(size_t layer, std::vector<DrawItem>& list) {
        const auto isBehind = [](const Entry& a, const Entry& b) {
            // A larger z is farther away. Order 0 at z 5 comes first, then order 0 at z 1, then
            // order 1 at z 9.
            return a.order != b.order ? a.order < b.order : a.z > b.z;
        };
        std::vector<Entry>& entries = _layers[layer];
        // Entries often arrive in order already, and the check is cheaper than a stable sort.
        if (!std::is_sorted(entries.begin(), entries.end(), isBehind)) {
            std::stable_sort(entries.begin(), entries.end(), isBehind);
        }
        for (const Entry& entry : entries) {
            if (entry.isLayer) {
                Flatten(entry.index, list);
            } else {
                list.push_back(_items[entry.index]);
            }
        }
    }

    std::vector<DrawItem> _items;
    std::vector<std::vector<Entry>> _layers{2};
    std::vector<RenderComponent*> _own;
    const Node* _within;
    bool _touchablesOnly;
};

}  // namespace

std::vector<DrawItem> BuildDrawList(const Node* within) {
    return DrawListBuilder(false, within).Build();
}

std::vector<DrawItem> BuildTouchList() {
    return DrawListBuilder(true, nullptr).Build();
}

}  // namespace Platform
