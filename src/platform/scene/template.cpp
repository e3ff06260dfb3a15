/*
 * Turns template JSON into live node trees in two stages. TemplateLibrary parses a file once,
 * folds its includes and overrides into one plain tree and keeps that; TemplateBuilder then makes
 * nodes from the tree, loads their components, and wakes them when the whole tree stands. Each
 * node made this way points back into the kept tree, which is what Clone builds from. Component
 * types arrive by name through RegisterComponent, and must be there before a template that names
 * them is built.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/scene/read_ahead.h"

namespace Platform {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr std::string_view kExtension = ".json";
constexpr int kDeepestInclude = 16;
constexpr std::string_view kReadAheadKind = "template";

// Inside a function, so that the map exists whichever static initialiser registers first.
auto& ComponentTypes() {
    static std::map<std::string, Component* (*)(), std::less<>> types;
    return types;
}

std::string FileOf(std::string_view name) {
    return std::string(kFolder).append(name).append(kExtension);
}

// Objects merge member by member, and null removes a member. Anything else replaces.
void MergeValue(Json& base, const Json& patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = patch;
        return;
    }
    for (const auto& [key, value] : patch.Members()) {
        if (value.IsNull()) {
            base.Remove(key);
        } else if (Json* existing = base.Find(key)) {
            // With base {"a": {"x": 1, "y": 2}} and patch {"a": {"x": null, "z": 3}}, the
            // recursion leaves {"a": {"y": 2, "z": 3}}.
            MergeValue(*existing, value);
        } else {
            base.Set(key, value);
        }
    }
}

// The same search as Node::Find.
const Json* FindDescendant(const Json& root, std::string_view path) {
    // Breadth first, and the root itself is never a match. For "A/B" each node named A is tried in
    // turn until one has a descendant B, which need not be its direct child.
    const size_t slash = path.find('/');
    std::vector<const Json*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        const Json& node = *queue[i];
        if (i > 0 && PropertyOr<std::string>(node, "name", "") == path.substr(0, slash)) {
            const Json* match = slash == path.npos ? &node : FindDescendant(node, path.substr(slash + 1));
            if (match) return match;
        }
        if (const Json* children = node.Find("children")) {
            for (const Json& child : children->Items()) queue.push_back(&child);
        }
    }
    return nullptr;
}

// Reads templates, and flattens their includes and overrides once.
class TemplateLibrary {
public:
    const Json& Get(std::string_view name, int depth = 0) {
        if (const auto found = _flattened.find(name); found != _flattened.end()) return found->second;
        // A template is kept only once it is flattened, so one that includes itself is not found
        // above, and comes back here until the depth passes 16.
        if (depth > kDeepestInclude) throw JsonError(std::string(name) + " includes itself");
        Json node = Json::Object();
        // The last part of the name is the default: "Scenes/Game" gives "Game", and a name without
        // a slash stays whole, since npos + 1 is 0.
        node.Set("name", name.substr(name.rfind('/') + 1));
        Apply(node, Json::Parse(Resources::Read(FileOf(name))), depth);
        const Json& flattened = _flattened.emplace(name, std::move(node)).first->second;
        ReadAhead::Note(kReadAheadKind, name);
        return flattened;
    }

    const Json& Add(std::string_view text) {
        Json node = Json::Object();
        Apply(node, Json::Parse(text), 0);
        // The text itself is the key. The same text given again keeps the first tree, to which
        // earlier nodes still point.
        return _flattened.try_emplace(std::string(text), std::move(node)).first->second;
    }

private:
    void Apply(Json& node, const Json& patch, int depth) {
        if (const Json* include = patch.Find("include")) {
            // The included tree goes underneath: what the node already holds wins over it, and the
            // patch's own members are then applied on top of both. So the name that Get has set
            // survives an include.
            Json included = Get(include->AsString(), depth + 1);
            MergeValue(included, node);
            node = std::move(included);
        }
        for (const auto& [key, value] : patch.Members()) {
            if (key == "include" || key == "overrides" || key == "note") continue;
            if (key == "children") {
                AppendChildren(node, value, depth);
            } else if (Json* existing = node.Find(key)) {
                MergeValue(*existing, value);
            } else {
                node.Set(key, value);
            }
        }
        // Overrides come last, so that they can reach included children as well as those just
        // appended.
        if (const Json* overrides = patch.Find("overrides")) {
            for (const auto& [path, change] : overrides->Members()) {
                const Json* target = FindDescendant(node, path);
                if (!target) throw JsonError("No node named " + path + " to override");
                // The target lies inside `node`, which is itself mutable; only the search hands it
                // out as const.
                Apply(const_cast<Json&>(*target), change, depth);
            }
        }
    }

    // Adds after the children already there, such as an include's. Each new child goes through
    // Apply, so it may have an include and overrides of its own.
    void AppendChildren(Json& node, const Json& children, int depth) {
        if (!node.Find("children")) node.Set("children", Json::Array());
        for (const Json& source : children.Items()) {
            Json child = Json::Object();
            Apply(child, source, depth);
            node.Find("children")->Append(std::move(child));
        }
    }

    // Nodes hold pointers into these trees, so no entry may be erased or replaced while they live.
    // A std::map leaves its entries in place as it grows.
    std::map<std::string, Json, std::less<>> _flattened;
};

// Left, bottom, right, top.
Vec4 ReadAnchors(const Json& json) {
    static const std::map<std::string, Vec4, std::less<>> named = {
        {"center", {.5f, .5f, .5f, .5f}}, {"top", {.5f, 1, .5f, 1}},        {"bottom", {.5f, 0, .5f, 0}},
        {"left", {0, .5f, 0, .5f}},       {"right", {1, .5f, 1, .5f}},      {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, .5f, 1, .5f}},  {"stretch-y", {.5f, 0, .5f, 1}},
        {"stretch-top", {0, 1, 1, 1}},    {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}},
    };
    if (json.IsString()) {
        const auto found = named.find(json.AsString());
        if (found == named.end()) throw JsonError("Unknown anchor " + json.AsString());
        return found->second;
    }
    const Vec4 anchors = FromJson<Vec4>(json);
    // Two numbers are one point for both corners: [0.5, 1] gives (0.5, 1, 0.5, 1).
    return json.Items().size() == 2 ? Vec4(anchors.x, anchors.y, anchors.x, anchors.y) : anchors;
}

void ApplyBox(Node& node, const Json& box) {
    const Json* anchor = box.Find("anchor");
    const Vec4 anchors = anchor ? ReadAnchors(*anchor) : Vec4(.5f);
    const Vec4 margin = PropertyOr(box, "margin", Vec4(0));
    const Vec2 pivot = PropertyOr(box, "pivot", Vec2(.5f));
    Vec2 size = PropertyOr(box, "size", Vec2(0));
    Vec2 position = node.AnchoredPosition();
    for (const int axis : {0, 1}) {
        // Where the anchors differ the node stretches, and the margins replace "size". With
        // margins 10 and 30 and pivot 0.5, the size is -40 and the position moves by 10 - 20 =
        // -10, which leaves the node 10 inside one edge and 30 inside the other.
        if (anchors[axis] == anchors[axis + 2]) continue;
        size[axis] = -margin[axis] - margin[axis + 2];
        position[axis] += margin[axis] + size[axis] * pivot[axis];
    }
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

}  // namespace

void PlaceByTemplate(Node& node, const Json& placing) {
    // Set first, and to zero by default, because ApplyBox adds the margins to the position;
    // without this, repeated calls would pile them up.
    node.SetAnchoredPosition(PropertyOr(placing, "position", Vec2(0)));
    if (const Json* scale = placing.Find("scale")) node.SetLocalScale(FromJson<Vec2>(*scale));
    if (const Json* box = placing.Find("box")) ApplyBox(node, *box);
}

class TemplateBuilder {
public:
    static Node& Build(const Json& source, Node* parent) {
        Node& root = Node::Create({}, parent);
        try {
            std::vector<Component*> components;
            Fill(root, source, components);
            for (Component* component : components) {
                component->Awake();
                component->_awake = true;
            }
            // A second pass, so that no component is refreshed before the whole tree has had its
            // Awake.
            for (Component* component : components) component->RefreshRunning();
        } catch (...) {
            // The half-built tree is already attached, so it must go before the error does.
            root.Destroy();
            throw;
        }
        return root;
    }

    static void Place(Node& root, Node* parent) {
        std::vector<Component*> inWakingOrder;
        CollectAwake(root, inWakingOrder);
        // Held back while the tree moves, each starts in its turn, as after Build.
        for (Component* component : inWakingOrder) component->_awake = false;
        root.SetParent(parent);
        for (Component* component : inWakingOrder) {
            component->_awake = true;
            component->RefreshRunning();
        }
    }

private:
    // What is inactive in itself, such as a pool's spare objects, does not start here either way.
    static void CollectAwake(Node& node, std::vector<Component*>& inWakingOrder) {
        if (!node._activeSelf) return;
        // Children come before the node's own components, the order in which Fill lists them.
        for (Node* child : node._children) CollectAwake(*child, inWakingOrder);
        for (Component* component : node._components) {
            if (component->_awake) inWakingOrder.push_back(component);
        }
    }

    static void Fill(Node& node, const Json& source, std::vector<Component*>& inWakingOrder) {
        // The source must outlive the node, since Clone reads it later.
        node._source = &source;
        for (const auto& [key, value] : source.Members()) {
            if (key == "name") {
                node._name = value.AsString();
            } else if (key == "active") {
                node.SetActive(value.AsBool());
            } else if (key == "position") {
                ReadJson(value, node._position);
            } else if (key == "scale") {
                ReadJson(value, node._scale);
            } else if (key == "rotation") {
                ReadJson(value, node._rotation);
            } else if (key != "box" && key != "components" && key != "children") {
                throw JsonError(node.Path() + " has the unknown key " + key);
            }
        }
        // After the loop, because the box adds to the position, whatever the order of the keys in
        // the JSON.
        if (const Json* box = source.Find("box")) ApplyBox(node, *box);
        if (const Json* components = source.Find("components")) {
            for (const auto& [type, properties] : components->Members()) AddComponent(node, type, properties);
        }
        if (const Json* children = source.Find("children")) {
            for (const Json& child : children->Items()) Fill(Node::Create({}, &node), child, inWakingOrder);
        }
        // Listed after the children's, so that a component's Awake finds those below it awake.
        // Load, by contrast, runs before the children exist.
        inWakingOrder.insert(inWakingOrder.end(), node._components.begin(), node._components.end());
    }

    static void AddComponent(Node& node, const std::string& type, const Json& properties) {
        const auto found = ComponentTypes().find(type);
        if (found == ComponentTypes().end()) throw JsonError(node.Path() + " names the unknown component " + type);
        Component* component = found->second();
        // Attached before it loads, so that a failure leaves the component in the tree that Build
        // destroys.
        node.Attach(component);
        try {
            ReadProperty(properties, "enabled", component->_enabled);
            component->Load(properties);
        } catch (const std::exception& error) {
            throw JsonError(node.Path() + ", " + type + ": " + error.what());
        }
    }
};

bool RegisterComponent(const char* name, Component* (*create)()) {
    // False when the name is taken; the first registration stays.
    return ComponentTypes().emplace(name, create).second;
}

Node& Node::Clone(Node* parent) const {
    if (!_source) throw std::logic_error(Path() + " was not made from a template");
    // Built afresh from the template: changes made to this node since then are not copied.
    return TemplateBuilder::Build(*_source, parent);
}

Node& Instantiate(std::string_view name, Node* parent) {
    try {
        return TemplateBuilder::Build(Runtime::Get<TemplateLibrary>().Get(name), parent);
    } catch (const std::exception& error) {
        throw std::runtime_error("Template " + std::string(name) + ": " + error.what());
    }
}

namespace {

// The reader only flattens: Get keeps the tree, so a later Instantiate skips the file and the
// parsing. A broken template just gives false here, and its error appears when it is instantiated.
[[maybe_unused]] const bool kReadsAhead = ReadAhead::Register(kReadAheadKind, [](std::string_view name) {
    if (!TemplateExists(name)) return false;
    try {
        Runtime::Get<TemplateLibrary>().Get(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
});

}  // namespace

void PlaceBuilt(Node& root, Node* parent) {
    TemplateBuilder::Place(root, parent);
}

Node& InstantiateText(std::string_view json, Node* parent) {
    return TemplateBuilder::Build(Runtime::Get<TemplateLibrary>().Add(json), parent);
}

bool TemplateExists(std::string_view name) {
    return Resources::Exists(FileOf(name));
}

std::vector<std::string> TemplateNames(std::string_view prefix) {
    std::vector<std::string> names = Resources::List(std::string(kFolder).append(prefix), kExtension);
    // The listed names carry folder and extension: "templates/Scenes/Game.json" is cut to
    // "Scenes/Game", the form that Instantiate takes.
    for (std::string& name : names)
        name = name.substr(kFolder.size(), name.size() - kFolder.size() - kExtension.size());
    return names;
}

}  // namespace Platform
