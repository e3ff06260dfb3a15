/*
 * Builds nodes in the running scene and has the renderer draw them into bitmaps. A contact sheet
 * goes on a canvas of its own, after the screen has been resized to fit it. A template is first
 * judged from its JSON, since interface needs a canvas for a parent before it is instantiated. The
 * world picture adds nothing and only fits a view round what is there. Nodes made here stay in the
 * scene, so a later capture can show them too.
 */
#include "picture/pictures.h"

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"

namespace Tidewater {

using namespace Platform;

namespace {

constexpr int kCaptionHeight = 22;
constexpr float kCellPadding = 5;

// The anchors and the pivot sit at the top left, where y grows upwards, so the offset down is
// negated: topLeft {5, 27} lies 5 right of the parent's corner and 27 below it.
Node& AddBox(Node& parent, Vec2 topLeft, Vec2 size) {
    Node& node = Node::Create("Box", &parent);
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetSize(size);
    node.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return node;
}

// A template with a layout box at its root, and no canvas there, is meant to be put on one.
bool NeedsCanvas(const std::string& name) {
    const Json root = Json::Parse(Resources::Read("templates/" + name + ".json"));
    const Json* components = root.Find("components");
    if (components && components->Find("Canvas")) return false;
    const Json* include = root.Find("include");
    // Without a Canvas at its own root, a template is judged by the one it includes, and the last
    // of the chain by its box.
    return include ? NeedsCanvas(include->AsString()) : root.Find("box") != nullptr;
}

}  // namespace

Bitmap DrawContactSheet(const std::string& prefix, int cell, int columns, Color background) {
    const std::vector<std::string> names = Sprite::Names(prefix);
    const int count = static_cast<int>(names.size());
    if (count == 0) throw std::runtime_error("No art is named " + prefix + "...");
    columns = std::min(columns, count);
    const Vec2i pitch(cell, cell + kCaptionHeight);
    // Rows round up: 7 sprites in 3 columns take (7 + 2) / 3 = 3 rows. This comes before the page,
    // which takes its size from the screen.
    Screen::Resize(pitch * Vec2i(columns, (count + columns - 1) / columns));

    Node& canvas = Node::Create("Sheet");
    canvas.AddComponent<Canvas>();
    Node& page = AddBox(canvas, Vec2(0), Screen::Size());
    // The page is sized in pixels, so the canvas's scale is cancelled: a factor of 2 is met by
    // 0.5.
    page.SetLocalScale(1 / Canvas::ScaleFactor());
    auto& paper = page.AddComponent<Image>();
    paper.SetSprite(Sprite::Solid());
    paper.SetColor(background);

    const TextStyle caption{.size = 14, .minSize = 8, .color = Color::Black(), .wrap = false};
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = pitch * Vec2i(i % columns, i / columns);
        auto& image = AddBox(page, corner + kCellPadding, Vec2(cell - 2 * kCellPadding)).AddComponent<Image>();
        image.SetSprite(names[i]);
        image.SetMode(ImageMode::Fit);
        auto& label = AddBox(page, corner + Vec2(0, cell), Vec2(cell, kCaptionHeight)).AddComponent<Label>();
        label.SetStyle(caption);
        // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole name
        // is kept.
        label.SetText(names[i].substr(prefix.rfind('/') + 1));
    }
    return Renderer::Capture();
}

Node& ShowTemplate(const std::string& name) {
    Node* parent = nullptr;
    // The existence test comes first, so that an unknown name reaches Instantiate without being
    // read here.
    if (TemplateExists(name) && NeedsCanvas(name)) {
        parent = &Node::Create("Canvas");
        parent->AddComponent<Canvas>();
    }
    Node& root = Instantiate(name, parent);
    root.SetActive(true);
    return root;
}

Bitmap DrawWholeWorld(Vec2i pixels, Color background) {
    std::optional<Rect> whole;
    for (const DrawItem& item : BuildDrawList()) {
        const Rect bounds = item.drawable->WorldBounds();
        // Screen items have no place in the world, and an empty rectangle would stretch the union
        // towards wherever it lies.
        if (item.onScreen || bounds.IsEmpty()) continue;
        whole = whole ? Rect{glm::min(whole->min, bounds.min), glm::max(whole->max, bounds.max)} : bounds;
    }
    if (!whole) throw std::runtime_error("There is nothing in the world to frame");
    const Vec2 room = Vec2(pixels) / whole->Size();
    // The tighter side decides: a world of 20 by 10 in 400 by 400 pixels gets min(20, 40) = 20 and
    // keeps 100 pixels free above and below.
    const float scale = std::min(room.x, room.y);
    return Renderer::CaptureWorld(Affine::From(Vec2(pixels) / 2.f - whole->Center() * scale, 0, Vec2(scale)), pixels,
                                  background);
}

}  // namespace Tidewater
