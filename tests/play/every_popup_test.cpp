// Opens and closes every registered popup in the running game, in each of its registered states, in each of the six
// languages at three screen shapes.
// None is excused: each must fit its texts, keep them readable and show every picture it asks for.
// With POPUP_PICTURES naming a folder, it also leaves a picture of each there; POPUPS, a part of a name such as
// "PlainEvent", keeps a run to the popups whose names hold it.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "guidance/tutorial_hint_banner.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_item_base.h"
#include "meta/decor/decor_variation_popups.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "startup/service_registry.h"
#include "tasks/days/day_progress_container.h"
#include "ui/buttons/the_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_visibility_updater.h"
#include "ui/scrolling/items_scroll_container.h"
#include "ui/scrolling/scroll_fade.h"
#include "ui/text/text_typer.h"
#include "ui/widgets/timer_pill.h"

namespace Tidewater {
namespace {

// One language at one of the three shapes of a screen, for the test that opens every popup: each pair is a test of its
// own, short enough to run beside the others.
struct PopupsIn {
    const char* language;
    // As the settings name it.
    const char* name;
    Vec2i screen;
};

void PrintTo(const PopupsIn& part, std::ostream* out) {
    *out << part.language << " at " << part.screen.x << "x" << part.screen.y;
}

class EveryPopup : public GameTest, public testing::WithParamInterface<PopupsIn> {};

// No text is designed smaller than this, and none is drawn smaller: neither one shrunk to fit its box, nor one on a
// view scaled down to fit its row.
constexpr float kLeastShrunkSize = 28;

// The row or card of a scrolled list that the node is drawn on, if any.
const Node* CardOf(const Node& node, const Node& popup) {
    for (const Node* at = &node; at->Parent() && at->Parent() != &popup; at = at->Parent()) {
        const Node* list = at->Parent()->Parent();
        const ScrollView* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
        if (at != &node && scroll && &scroll->Content() == at->Parent()) return at;
    }
    return nullptr;
}

// A ribbon's title and the words on a button are set on one line: two would fill the ribbon or the button to its rims.
bool IsOneLineText(const Node& label, const Node& popup) {
    const Node* parent = label.Parent();
    const Image* art = parent && parent->GetComponent<Button>() ? parent->GetComponent<Image>() : nullptr;
    if (art && art->GetSprite() && art->GetSprite().Name().starts_with("UI/Button")) return true;
    for (const Node* at = label.Parent(); at && at != &popup; at = at->Parent()) {
        if (at->Name() == "Ribbon") return true;
    }
    return false;
}

// The ribbon a label is the title of, if any.
const Node* RibbonOf(const Node& label, const Node& popup) {
    for (const Node* at = label.Parent(); at && at != &popup; at = at->Parent()) {
        if (at->Name() == "Ribbon") return at;
    }
    return nullptr;
}

// Of a starburst's box, what its words reach at most: the pale ring inside its points is drawn 53 of its 160 out, 3
// wide, and the words keep 3.5 inside its inner edge, clear of it.
constexpr float kBurstRingShare = 48.f / 160;

// Of a line's height, what its capitals and figures take.
constexpr float kLetterHeightShare = 0.6f;

// Of a button's height, what its icon may take: the rest is its rims and the shadow under it.
constexpr float kMostIconShare = 0.8f;

// Of an item cut at the edge of a list's view, what shows of it at the least: less reads as the rim of a row rather
// than as one more to scroll to.
constexpr float kLeastCutRowShare = 1.f / 3;
// Of a tall item, such as a shop's panel, what reads as one more, in canvas units.
constexpr float kLeastCutShown = 48;
// Of a wide screen's width, the least that a window whose list scrolls takes.
constexpr float kLeastWideShare = 0.8f;
// A title or a button's words shrunk further than this share of their size read as another style beside their
// neighbours: such a text is given more room or fewer words.
constexpr float kLeastOneLineShare = 0.8f;

// A ribbon's ends fold back behind its band, whose round ends reach in 0.56 of the ribbon's height; a title keeps clear
// of them by a fifth of the ribbon's height more: closer, it reads as pressed against the band's rims.
constexpr float kRibbonEndShare = 0.75f;

// In canvas units: a tag's ends are round, about 24 units across; its words stop short of them with air to spare, or
// they read as running from rim to rim.
constexpr float kLeastTagEnd = 32;

// Of a button's height, what its words keep clear at each side: its ends are round, about a third of its height across,
// and words that run into them read as pressed against the rim.
constexpr float kLeastButtonEndShare = 0.25f;

// Lines of one kind side by side, such as the rows of a list of benefits, are read as one style: shrunk to fit, one of
// them stays within this share of the others' size.
constexpr float kLeastSiblingShare = 0.9f;

// The card that the node is drawn on the face of, if any: the nearest holder drawn as a card.
const Image* CardFaceOf(const Node& node, const Node& popup) {
    for (const Node* at = node.Parent(); at && at != &popup; at = at->Parent()) {
        const Image* image = at->GetComponent<Image>();
        if (image && image->IsActiveAndEnabled() && image->GetSprite() &&
            image->GetSprite().Name().starts_with("UI/Card"))
            return image;
    }
    return nullptr;
}

// Whether the image is a tag, a badge, a padlock or a reward's count: a mark set on the corner of what it marks.
bool IsMark(const Image& image) {
    if (!image.IsActiveAndEnabled() || !image.GetSprite()) return false;
    const std::string& sprite = image.GetSprite().Name();
    return sprite.starts_with("UI/Tag") || sprite.starts_with("UI/Badge") || sprite == "Icons/Lock" ||
           sprite == "Icons/Info" || (image.GetNode().Name() == "Count" && sprite == "UI/PillDark");
}

// What of a rect on the node is seen: a scrolled list shows its rows through its own box only.
Rect SeenOf(const Node& node, Rect rect) {
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (at->GetComponent<ScrollView>()) rect = rect.Intersection(ScreenRect(*at));
    }
    return rect;
}

// The nodes under the root in the order that they are drawn in: the later over the earlier.
void InDrawingOrder(const Node& root, std::map<const Node*, int>& order) {
    order.emplace(&root, static_cast<int>(order.size()));
    for (const Node* child : root.Children()) InDrawingOrder(*child, order);
}

// Where on the screen a particle system sets its particles off, with the room that the largest takes.
Rect EmittingArea(const ParticleSystem& particles) {
    const ParticleSettings& settings = particles.Settings();
    const Vec2 reach = settings.area / 2.f + Vec2(settings.radius + settings.size.y / 2);
    const Node& node = particles.GetNode();
    return WorldToScreenFor(node).Apply(node.LocalToWorld().Apply(Rect{-reach, reach}));
}

// Of a line's height, how much a mark may touch: the gap under and over the letters.
constexpr float kMostCoveredLineShare = 0.2f;

// Of a round button's box, the share at each side that its corners leave empty.
constexpr float kRoundCornerShare = 0.15f;

// Of a reward's picture, how much its count may cover: the corner or the rim under it.
constexpr float kMostCountShare = 0.12f;

// The picture that a reward's count counts: the one that it is set on, or, where the two are laid side by side on a
// card, the largest that it is drawn over.
const Image* PictureOfCount(const Node& count) {
    const auto isPicture = [](const Image* image) {
        return image && image->IsActiveAndEnabled() && image->GetSprite() &&
               !image->GetSprite().Name().starts_with("UI/") && !IsMark(*image);
    };
    const Node* holder = count.Parent();
    const Image* own = holder ? holder->GetComponent<Image>() : nullptr;
    if (isPicture(own)) return own;
    if (!own || !own->IsActiveAndEnabled() || !own->GetSprite() || !own->GetSprite().Name().starts_with("UI/Card"))
        return nullptr;
    const Rect pill = ScreenRect(count);
    const Image* largest = nullptr;
    float largestArea = 0;
    for (const Image* image : holder->GetComponentsInChildren<Image>()) {
        if (!isPicture(image) || image->GetNode().IsInside(count)) continue;
        const Rect covered = ScreenRect(image->GetNode()).Intersection(pill);
        const float area = covered.Width() > 0 && covered.Height() > 0 ? covered.Width() * covered.Height() : 0;
        if (area > largestArea) {
            largest = image;
            largestArea = area;
        }
    }
    return largest;
}

// Of a count's box, how much may lie on what its picture draws: a count on a corner that the picture leaves free, or
// under it, stands on next to none of it; one on the picture's foot, such as a crate's front, stands on a sixth or
// more.
constexpr float kMostCountOnDrawing = 0.08f;

// How much of the rect lies on what the picture draws there: on the pixels of its sprite, fitted into its box as a
// unit's picture is, that are not clear.
float ShareOnDrawing(const Image& picture, const Rect& rect) {
    const Sprite& sprite = picture.GetSprite();
    const Rect box = ScreenRect(picture.GetNode());
    if (!sprite || sprite.HasBorders() || rect.Width() <= 0 || rect.Height() <= 0 || sprite.Size().x <= 0 ||
        sprite.Size().y <= 0)
        return 0;
    const Vec2 scale = box.Size() / sprite.Size();
    const Rect drawn = Rect::Around(box.Center(), sprite.Size() * std::min(scale.x, scale.y));
    constexpr int kSteps = 16;
    int on = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            const Vec2 point = rect.min + rect.Size() * Vec2((i + 0.5f) / kSteps, (j + 0.5f) / kSteps);
            if (sprite.IsOpaqueAt((point - drawn.min) / drawn.Size())) ++on;
        }
    }
    return static_cast<float>(on) / (kSteps * kSteps);
}

// The picture that a count written as words, such as "0/1" under a unit, counts: the largest beside it, in its holder,
// that it is laid over.
const Image* PictureOfWrittenCount(const Label& count) {
    const Node* holder = count.GetNode().Parent();
    if (!holder) return nullptr;
    const Rect words = WorldToScreenFor(count.GetNode()).Apply(count.WorldBounds());
    const Image* largest = nullptr;
    float largestArea = 0;
    for (const Image* image : holder->GetComponentsInChildren<Image>()) {
        if (!image->IsActiveAndEnabled() || !image->GetSprite() || image->GetSprite().Name().starts_with("UI/") ||
            IsMark(*image) || &image->GetNode() == holder)
            continue;
        const Rect covered = ScreenRect(image->GetNode()).Intersection(words);
        const float area = covered.Width() > 0 && covered.Height() > 0 ? covered.Width() * covered.Height() : 0;
        if (area > largestArea) {
            largest = image;
            largestArea = area;
        }
    }
    return largest;
}

// How tall a band across a window may stand bare between two things it shows, in canvas units: about two lines.
constexpr float kMostBareBand = 100;

// What a title keeps between its words and the round close button beside its ribbon, in canvas units: less reads as
// the button standing on the title.
constexpr float kLeastTitleClearance = 24;

// What a card's rim takes at its sides, with the light line inside it, in canvas units: a button set on the card stays
// within it.
constexpr float kLeastRimClearance = 12;

// A card's face stands on its shadow, which takes this much of its box under the face with its outline, in canvas
// units.
constexpr float kCardLip = 12;

// How far, in pixels, a window may stand from where it opened before: a rounding, not a move.
constexpr float kMostPlaceDrift = 1;

// Until what the popup animates as it opens, such as cards that pop in one after another, has come to rest: every text
// is drawn, whole, at a scale that holds from one frame to the next. The longest, a list of five notes, takes 2.5 s.
void WaitUntilStill(Driver& driver, const Popup& popup) {
    std::vector<float> last;
    driver.WaitUntil(
        [&] {
            // A text typed letter by letter is read whole, as a player who taps it on sees it, once it has begun.
            bool isTyping = false;
            for (TextTyper* typer : popup.GetNode().GetComponentsInChildren<TextTyper>()) {
                if (!typer->IsActiveAndEnabled()) continue;
                isTyping = isTyping || typer->IsTyping() || typer->TextComponent().Text().empty();
                if (typer->IsTyping()) typer->Skip();
            }
            std::vector<float> scales;
            for (const Label* label : popup.GetNode().GetComponentsInChildren<Label>()) {
                if (label->IsActiveAndEnabled() && !label->Text().empty())
                    scales.push_back(label->GetNode().WorldScale().y);
            }
            // And a list that scrolls to what it opens on has got there.
            for (const ScrollView* list : popup.GetNode().GetComponentsInChildren<ScrollView>()) {
                if (list->IsActiveAndEnabled()) scales.push_back(list->Content().AnchoredPosition().y);
            }
            const bool still = !isTyping && scales == last && std::ranges::find(scales, 0.0f) == scales.end();
            last = std::move(scales);
            return still;
        },
        4);
}

void ExpectFinished(const Popup& popup) {
    // What stands over the words it must not hide: tags, badges and the close button.
    std::vector<std::pair<const Node*, Rect>> marks;
    for (const Image* image : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (IsMark(*image))
            marks.emplace_back(&image->GetNode(), SeenOf(image->GetNode(), ScreenRect(image->GetNode())));
    }
    if (const Node* close = popup.GetNode().Find("Frame/CloseButton"); close && close->IsActiveInHierarchy()) {
        const Rect box = ScreenRect(*close);
        const Vec2 corner = kRoundCornerShare * box.Size();
        marks.emplace_back(close, Rect{box.min + corner, box.max - corner});
    }
    // A title on the window's ribbon ends before the round close button beside it, clear of its rim.
    if (const Node* close = popup.GetNode().Find("Frame/CloseButton"); close && close->IsActiveInHierarchy()) {
        const Rect button = ScreenRect(*close);
        for (const Label* title : close->Parent()->GetComponentsInChildren<Label>()) {
            if (!title->IsActiveAndEnabled() || title->Text().empty() || !RibbonOf(title->GetNode(), popup.GetNode()) ||
                title->GetNode().IsInside(*close))
                continue;
            const Rect words = WorldToScreenFor(title->GetNode()).Apply(title->WorldBounds());
            const Vec2 clearance(kLeastTitleClearance * Canvas::ScaleFactor(), 0);
            EXPECT_FALSE((Rect{words.min - clearance, words.max + clearance}).Overlaps(button))
                << title->GetNode().Path() << " runs to the close button with \"" << title->Text()
                << "\": its words end at " << words.max.x << ", the button begins at " << button.min.x;
        }
    }
    // A mark on a tile's corner, such as its info button, stands on its own tile, off the tiles beside it.
    const auto isTile = [](const Image* image) {
        return image->IsActiveAndEnabled() && image->GetSprite() && image->GetSprite().Name().starts_with("UI/Slot");
    };
    for (const auto& [mark, area] : marks) {
        if (mark->Name() == "CloseButton") continue;
        // What the mark is of: the nearest holder of a tile around it.
        const Node* item = mark->Parent();
        while (item && std::ranges::none_of(item->GetComponentsInChildren<Image>(), isTile)) item = item->Parent();
        if (!item) continue;
        for (const Image* tile : popup.GetNode().GetComponentsInChildren<Image>()) {
            if (!isTile(tile) || tile->GetNode().IsInside(*item)) continue;
            const Rect covered = area.Intersection(SeenOf(tile->GetNode(), ScreenRect(tile->GetNode())));
            EXPECT_FALSE(covered.Width() > 1 && covered.Height() > 1)
                << mark->Path() << " stands " << covered.Width() << " x " << covered.Height() << " on the tile "
                << tile->GetNode().Path();
        }
    }
    // Sparkles play behind the words that they set off: drawn over them, they hide letters.
    std::map<const Node*, int> drawingOrder;
    InDrawingOrder(popup.GetNode(), drawingOrder);
    std::vector<std::pair<const Node*, Rect>> sparkles;
    for (const ParticleSystem* particles : popup.GetNode().GetComponentsInChildren<ParticleSystem>()) {
        if (particles->IsActiveAndEnabled() && particles->IsPlaying())
            sparkles.emplace_back(&particles->GetNode(), SeenOf(particles->GetNode(), EmittingArea(*particles)));
    }
    // The texts of one size made for one box, by the box and the size.
    std::map<std::pair<const Node*, float>, std::vector<const Label*>> kinds;
    for (const Label* label : popup.GetNode().GetComponentsInChildren<Label>()) {
        if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
        kinds[{label->GetNode().Parent(), label->FontSize()}].push_back(label);
        const std::string path = label->GetNode().Path();
        // A tag or a badge stands on the corner of what it marks, and the close button on the window's, off any words.
        const Rect words = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
        const float lineHeight = words.Height() / std::max(1, label->LineCount());
        for (const auto& [mark, area] : marks) {
            if (&label->GetNode() == mark || label->GetNode().IsInside(*mark)) continue;
            const Rect covered = words.Intersection(area);
            EXPECT_FALSE(covered.Width() > 1 && covered.Height() > kMostCoveredLineShare * lineHeight)
                << mark->Path() << " covers " << covered.Width() << " x " << covered.Height() << " of \""
                << label->Text() << "\" at " << path;
        }
        for (const auto& [particles, area] : sparkles) {
            const Rect covered = words.Intersection(area);
            EXPECT_FALSE(drawingOrder.at(particles) > drawingOrder.at(&label->GetNode()) && covered.Width() > 1 &&
                         covered.Height() > 1)
                << particles->Path() << " plays its sparkles over \"" << label->Text() << "\" at " << path;
        }
        // Words set in bold, such as a unit's name in a sentence, read as one thing: where a line has room for them,
        // they keep to one line.
        if (const std::vector<TextCharacter> parsed = ParseRichText(label->Text(), label->FontSize(), {});
            static_cast<int>(parsed.size()) == label->CharacterCount()) {
            for (size_t begin = 0, end = 0; begin < parsed.size(); begin = end) {
                end = begin + 1;
                if (!parsed[begin].bold) continue;
                float width = 0;
                while (end < parsed.size() && parsed[end].bold && parsed[end].code != '\n') ++end;
                for (size_t i = begin; i < end; ++i) width += label->CharacterRect(static_cast<int>(i)).Width();
                const float top = label->CharacterRect(static_cast<int>(begin)).Center().y;
                const float bottom = label->CharacterRect(static_cast<int>(end - 1)).Center().y;
                EXPECT_FALSE(std::abs(top - bottom) > 1 && width < label->GetNode().Size().x - 1)
                    << path << " breaks the bold words of \"" << label->Text() << "\" across two lines";
            }
        }
        EXPECT_TRUE(label->Fits()) << path << " has no room for \"" << label->Text() << '"';
        EXPECT_FALSE(label->SplitsWord()) << path << " breaks a word of \"" << label->Text() << '"';
        EXPECT_TRUE(label->LineCount() == 1 || !IsOneLineText(label->GetNode(), popup.GetNode()))
            << path << " sets \"" << label->Text() << "\" on " << label->LineCount() << " lines";
        if (const Node* ribbon = RibbonOf(label->GetNode(), popup.GetNode()); ribbon && label->LineCount() == 1) {
            const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
            const Rect band = ScreenRect(*ribbon);
            const float margin = kRibbonEndShare * band.Height();
            EXPECT_TRUE(text.min.x >= band.min.x + margin - 0.5f && text.max.x <= band.max.x - margin + 0.5f)
                << path << " runs to the ends of its ribbon with \"" << label->Text() << '"';
        }
        // The words of a tag keep off its round ends.
        if (const Image* tag = label->GetNode().Parent() ? label->GetNode().Parent()->GetComponent<Image>() : nullptr;
            tag && tag->IsActiveAndEnabled() && tag->GetSprite() && tag->GetSprite().Name().starts_with("UI/Tag")) {
            const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
            const Rect band = ScreenRect(tag->GetNode());
            const float end = kLeastTagEnd * Canvas::ScaleFactor();
            EXPECT_TRUE(text.min.x >= band.min.x + end - 0.5f && text.max.x <= band.max.x - end + 0.5f)
                << path << " runs into the round ends of its tag with \"" << label->Text()
                << "\": " << (text.min.x - band.min.x) / Canvas::ScaleFactor() << " and "
                << (band.max.x - text.max.x) / Canvas::ScaleFactor() << " units from them";
        }
        // The words of a starburst, outline and all, keep within the pale ring inside its points: out to the points,
        // they read as cut, and on the ring as filling the badge to its rim.
        if (const Image* burst = label->GetNode().Parent() ? label->GetNode().Parent()->GetComponent<Image>() : nullptr;
            burst && burst->IsActiveAndEnabled() && burst->GetSprite() &&
            burst->GetSprite().Name().starts_with("UI/Burst")) {
            // In the burst's own units, as it may stand turned. The letters stand in the middle of their line's
            // height, and its corners are bare.
            const Vec2 words = label->LocalBounds().Size();
            const float outline = label->Style().outline;
            const Vec2 reach(words.x / 2 + outline, kLetterHeightShare * words.y / 2 + outline);
            const float ring = kBurstRingShare * std::min(burst->GetNode().Size().x, burst->GetNode().Size().y);
            EXPECT_LE(glm::length(reach), ring + 0.5f)
                << path << " reaches " << glm::length(reach) << " units from the middle of " << burst->GetNode().Path()
                << " with \"" << label->Text() << "\", whose ring is " << ring << " units out";
        }
        // The words of a button keep off its round ends, shrunk or not.
        if (const Button* button = label->GetNode().GetComponentInParent<Button>();
            button && IsOneLineText(label->GetNode(), popup.GetNode())) {
            const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
            const Rect face = ScreenRect(button->GetNode());
            const float end = kLeastButtonEndShare * face.Height();
            EXPECT_TRUE(text.min.x >= face.min.x + end - 0.5f && text.max.x <= face.max.x - end + 0.5f)
                << path << " runs into the round ends of its button with \"" << label->Text()
                << "\": " << (text.min.x - face.min.x) / Canvas::ScaleFactor() << " and "
                << (face.max.x - text.max.x) / Canvas::ScaleFactor() << " units from them, of "
                << face.Height() / Canvas::ScaleFactor() << " high";
        }
        // A title on a ribbon reads at the one size of every window's title: where the ribbon, widened up to the close
        // button, is still too short for it, it is given a shorter wording, not shrunk.
        if (RibbonOf(label->GetNode(), popup.GetNode()))
            EXPECT_GE(label->ShownFontSize(), label->FontSize() - 0.01f)
                << path << " is shrunk from " << label->FontSize() << " to " << label->ShownFontSize()
                << " to fit its ribbon with \"" << label->Text() << '"';
        // A text of a card keeps within the card, off its neighbours.
        if (const Node* card = CardOf(label->GetNode(), popup.GetNode())) {
            const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
            const Rect edges = ScreenRect(*card);
            EXPECT_TRUE(text.min.x > edges.min.x - 1 && text.max.x < edges.max.x + 1 && text.min.y > edges.min.y - 1 &&
                        text.max.y < edges.max.y + 1)
                << path << " runs over the edge of " << card->Name() << " with \"" << label->Text() << '"';
        }
        // And words on a card's face, such as a sold thing's name, keep within its rim at the sides.
        if (const Image* face = CardFaceOf(label->GetNode(), popup.GetNode())) {
            const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
            const Rect edges = ScreenRect(face->GetNode());
            const float rim = kLeastRimClearance * Canvas::ScaleFactor();
            EXPECT_TRUE(text.min.x >= edges.min.x + rim - 0.5f && text.max.x <= edges.max.x - rim + 0.5f)
                << path << " runs onto the rim of " << face->GetNode().Name() << " with \"" << label->Text()
                << "\": " << (text.min.x - edges.min.x) / Canvas::ScaleFactor() << " and "
                << (edges.max.x - text.max.x) / Canvas::ScaleFactor() << " units from its sides";
            // Nor do its letters reach down onto the rim at its foot, over the shadow that the face stands on. Words
            // on a pill or a button go with it, which keeps off the rim or hangs from the card by rules of its own.
            const Button* button = label->GetNode().GetComponentInParent<Button>();
            const Node* holder = label->GetNode().Parent();
            const Image* carrier = holder && holder != &face->GetNode() ? holder->GetComponent<Image>() : nullptr;
            const bool isOnButton = (button && &button->GetNode() != &face->GetNode()) ||
                                    (carrier && carrier->IsActiveAndEnabled() && carrier->GetSprite());
            const float foot = (kLeastRimClearance + kCardLip) * Canvas::ScaleFactor();
            const float letters = text.min.y + (1 - kLetterHeightShare) / 2 * text.Height() / label->LineCount();
            EXPECT_TRUE(isOnButton || letters >= edges.min.y + foot - 0.5f)
                << path << " runs onto the foot of " << face->GetNode().Name() << " with \"" << label->Text()
                << "\": its letters end " << (letters - edges.min.y) / Canvas::ScaleFactor() << " units above it";
        }
        EXPECT_GE(label->FontSize(), kLeastShrunkSize) << path << " is designed at " << label->FontSize();
        const float shown = label->ShownFontSize() * label->GetNode().WorldScale().y / Canvas::ScaleFactor();
        EXPECT_GE(shown, kLeastShrunkSize - 0.01f) << path << " is drawn at " << shown << " units (set at "
                                                   << label->FontSize() << ") with \"" << label->Text() << '"';
        EXPECT_TRUE(!IsOneLineText(label->GetNode(), popup.GetNode()) ||
                    label->ShownFontSize() >= kLeastOneLineShare * label->FontSize() - 0.01f)
            << path << " is shrunk from " << label->FontSize() << " to " << label->ShownFontSize() << " to fit \""
            << label->Text() << '"';
    }
    // So are the words of buttons side by side, on one row or column of buttons.
    std::map<std::pair<const Node*, float>, std::vector<const Label*>> buttonRows;
    for (const Label* label : popup.GetNode().GetComponentsInChildren<Label>()) {
        const Button* button = label->GetNode().GetComponentInParent<Button>();
        if (!label->IsActiveAndEnabled() || label->Text().empty() || !button ||
            !IsOneLineText(label->GetNode(), popup.GetNode()))
            continue;
        // A button of several looks stands for the holder of its looks.
        const Node* holder = &button->GetNode();
        if (holder->Parent() && holder->Parent()->GetComponent<TheButton>()) holder = holder->Parent();
        buttonRows[{holder->Parent(), label->FontSize()}].push_back(label);
    }
    for (const auto* groups : {&kinds, &buttonRows}) {
        for (const auto& [kind, labels] : *groups) {
            const auto [smallest, largest] =
                std::ranges::minmax(labels, {}, [](const Label* label) { return label->ShownFontSize(); });
            EXPECT_GE(smallest->ShownFontSize(), kLeastSiblingShare * largest->ShownFontSize() - 0.01f)
                << smallest->GetNode().Path() << " is set at " << smallest->ShownFontSize() << " to fit \""
                << smallest->Text() << "\" beside " << largest->GetNode().Path() << " at " << largest->ShownFontSize();
        }
    }
    // A list opens with its first row in view whole, not cut by the edge under the header above it, unless a band
    // fades the cut row out there, saying that the list goes on up; and a list of rows of one height, such as a ladder
    // of levels, ends its view on a whole row too, or on a good part of the next, which shows that more follow: not on
    // a sliver of it, which reads as the rim of a row.
    for (const ScrollView* list : popup.GetNode().GetComponentsInChildren<ScrollView>()) {
        if (!list->IsActiveAndEnabled() || !list->IsVertical()) continue;
        const Rect view = ScreenRect(*list->Content().Parent());
        std::vector<std::pair<const Node*, Rect>> shown;
        bool isOneHeight = true;
        std::optional<float> height;
        for (const Node* row : list->Content().Children()) {
            if (!row->IsActiveInHierarchy() || !row->HasBox()) continue;
            const Rect rect = ScreenRect(*row);
            isOneHeight = isOneHeight && (!height || std::abs(*height - rect.Height()) < 1);
            height = rect.Height();
            if (rect.min.y < view.max.y - 1 && rect.max.y > view.min.y + 1) shown.emplace_back(row, rect);
        }
        if (shown.empty()) continue;
        const auto [top, bottom] = std::ranges::minmax(shown, {}, [](const auto& row) { return -row.second.max.y; });
        const ScrollFade* fade = list->GetNode().GetComponent<ScrollFade>();
        const bool fadesTop = fade && fade->StartBand().IsActiveAndEnabled() && fade->StartBand().Alpha() > 0.5f;
        EXPECT_TRUE(top.second.max.y < view.max.y + 1 || fadesTop)
            << list->GetNode().Path() << " opens on " << top.first->Name() << " cut at the top: " << top.second.min.y
            << " to " << top.second.max.y << " in a view from " << view.min.y << " to " << view.max.y;
        const float bottomShown = bottom.second.max.y - std::max(bottom.second.min.y, view.min.y);
        EXPECT_TRUE(!isOneHeight || bottom.second.min.y > view.min.y - 1 ||
                    bottomShown >= kLeastCutRowShare * bottom.second.Height())
            << list->GetNode().Path() << " ends its view on a sliver of " << bottom.first->Name()
            << ", cut at the bottom: " << bottom.second.min.y << " to " << bottom.second.max.y << " in a view from "
            << view.min.y << " to " << view.max.y;
    }
    // A list that hides items beyond an edge of its view shows that it goes on there: by a good part of an item cut
    // at that edge, or by a band that fades out what stands there. One that stops on whole items with more beyond
    // them reads as ending where it does, and so does a ladder of rows of one height, each across the list, whose band
    // lies over a whole row: it shows a part of the next. A carousel of pages counts them in its dots, and a list of
    // panels of their own heights, such as the shop's, opened at one of them stands it at its top, its title clear.
    for (const ScrollView* list : popup.GetNode().GetComponentsInChildren<ScrollView>()) {
        const Node* holder = list->GetNode().Parent();
        if (!list->IsActiveAndEnabled() || (holder && holder->GetComponent<ItemsScrollContainer>())) continue;
        const int axis = list->IsVertical() ? 1 : 0;
        const Rect view = ScreenRect(*list->Content().Parent());
        const ScrollFade* fade = list->GetNode().GetComponent<ScrollFade>();
        for (const bool isStart : {true, false}) {
            // Towards the start, a list's top or a row's left: further up, or further left.
            const bool isUpOrRight = (axis == 1) == isStart;
            const float edge = isUpOrRight ? view.max[axis] : view.min[axis];
            bool hides = false, showsCut = false, isOneLength = true, isFlush = false, isEachAcross = true;
            std::optional<float> itemLength;
            for (const Node* item : list->Content().Children()) {
                if (!item->IsActiveInHierarchy() || !item->HasBox()) continue;
                const Rect rect = ScreenRect(*item);
                const float shown = isUpOrRight ? edge - rect.min[axis] : rect.max[axis] - edge;
                const float length = rect.max[axis] - rect.min[axis];
                isOneLength = isOneLength && (!itemLength || std::abs(*itemLength - length) < 1);
                itemLength = length;
                isFlush = isFlush || std::abs(shown - length) < 1;
                isEachAcross = isEachAcross && rect.Width() >= 0.9f * view.Width();
                if (shown < 1) hides = true;
                const float least = std::min(kLeastCutRowShare * length, kLeastCutShown * Canvas::ScaleFactor());
                if (shown < length - 1 && shown >= least) showsCut = true;
            }
            const Image* band = fade ? &(isStart ? fade->StartBand() : fade->EndBand()) : nullptr;
            const bool fades = band && band->IsActiveAndEnabled() && band->Alpha() > 0.5f;
            const bool isOpenedAtPanel = isStart && axis == 1 && !isOneLength && isFlush;
            // Rows of one height, each across the list, as a ladder's levels.
            const bool isLadder = axis == 1 && isOneLength && isEachAcross;
            EXPECT_TRUE(!hides || showsCut || (fades && !isLadder) || isOpenedAtPanel)
                << list->GetNode().Path() << " hides items beyond its " << (isStart ? "start" : "end")
                << " and stops on whole ones there, with nothing that says it goes on";
        }
    }
    // A list that runs on past an edge of its view, cutting an item there, says so: a band fades the cut item out at
    // that edge, so that the cut reads as more to come rather than as the rim of the window. One that ends its view on
    // a whole row, or whose end is in view, needs none.
    for (const ScrollView* list : popup.GetNode().GetComponentsInChildren<ScrollView>()) {
        if (!list->IsActiveAndEnabled()) continue;
        const int axis = list->IsVertical() ? 1 : 0;
        const Rect view = ScreenRect(*list->Content().Parent());
        const ScrollFade* fade = list->GetNode().GetComponent<ScrollFade>();
        for (const Node* item : list->Content().Children()) {
            if (!item->IsActiveInHierarchy() || !item->HasBox()) continue;
            const Rect rect = ScreenRect(*item);
            // The start of a list is its top, that of a row its left.
            for (const bool isStart : {true, false}) {
                const float edge =
                    axis == 1 ? (isStart ? view.max.y : view.min.y) : (isStart ? view.min.x : view.max.x);
                if (rect.min[axis] > edge - 1 || rect.max[axis] < edge + 1) continue;
                const Image* band = fade ? &(isStart ? fade->StartBand() : fade->EndBand()) : nullptr;
                EXPECT_TRUE(band && band->IsActiveAndEnabled() && band->Alpha() > 0.5f)
                    << list->GetNode().Path() << " cuts " << item->Name() << " at its " << (isStart ? "start" : "end")
                    << " with nothing that says it goes on";
            }
        }
    }
    // A pill, such as a countdown's, is there for what it says: drawn with nothing written in it, it looks broken.
    for (const Image* pill : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (!pill->IsActiveAndEnabled() || !pill->GetSprite() || !pill->GetSprite().Name().starts_with("UI/Pill"))
            continue;
        bool hasText = false, saysSomething = false;
        for (const Node* child : pill->GetNode().Children()) {
            const Label* text = child->GetComponent<Label>();
            if (!text) continue;
            hasText = true;
            saysSomething = saysSomething || (text->IsActiveAndEnabled() && !text->Text().empty());
        }
        EXPECT_TRUE(!hasText || saysSomething) << pill->GetNode().Path() << " is drawn with nothing in it";
    }
    // A button set on a card, such as a pack's price, stands within the card's rim as it is drawn, scaled by a pulse
    // that calls for it or not: one over the rim reads as laid on the window rather than on the card.
    for (const Button* button : popup.GetNode().GetComponentsInChildren<Button>()) {
        const Image* art = button->GetNode().GetComponent<Image>();
        if (!button->IsActiveAndEnabled() || !art || !art->GetSprite() ||
            !art->GetSprite().Name().starts_with("UI/Button"))
            continue;
        const Node* card = button->GetNode().Parent();
        for (; card && card != &popup.GetNode(); card = card->Parent()) {
            const Image* image = card->GetComponent<Image>();
            if (image && image->IsActiveAndEnabled() && image->GetSprite() &&
                image->GetSprite().Name().starts_with("UI/Card"))
                break;
        }
        const Rect rect = ScreenRect(button->GetNode());
        if (!card || card == &popup.GetNode() || !ScreenRect(*card).Contains(rect.Center())) continue;
        const Rect edges = ScreenRect(*card);
        const Vec2 rim(kLeastRimClearance * Canvas::ScaleFactor());
        const Rect inside{edges.min + rim, edges.max - rim};
        EXPECT_TRUE(rect.min.x >= inside.min.x - 0.5f && rect.max.x <= inside.max.x + 0.5f &&
                    rect.min.y >= inside.min.y - 0.5f && rect.max.y <= inside.max.y + 0.5f)
            << button->GetNode().Path() << " spans " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", "
            << rect.max.y << " on a card whose rim runs " << kLeastRimClearance << " units in from " << edges.min.x
            << ", " << edges.min.y << " to " << edges.max.x << ", " << edges.max.y;
    }
    // So does a reward's count on a band or a card that holds the reward: over the rim, it reads as fallen off.
    for (const Image* pill : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (pill->GetNode().Name() != "Count" || !pill->IsActiveAndEnabled() || !pill->GetSprite() ||
            !pill->GetSprite().Name().starts_with("UI/Pill"))
            continue;
        const Node* holder = pill->GetNode().Parent();
        for (; holder && holder != &popup.GetNode(); holder = holder->Parent()) {
            const Image* image = holder->GetComponent<Image>();
            if (image && image->IsActiveAndEnabled() && image->GetSprite() &&
                (image->GetSprite().Name().starts_with("UI/Card") || image->GetSprite().Name() == "UI/Inset"))
                break;
        }
        if (!holder || holder == &popup.GetNode()) continue;
        const Rect edges = SeenOf(*holder, ScreenRect(*holder));
        const Rect rect = SeenOf(pill->GetNode(), ScreenRect(pill->GetNode()));
        if (rect.IsEmpty() || edges.IsEmpty() || edges != ScreenRect(*holder)) continue;
        const Vec2 rim(kLeastRimClearance * Canvas::ScaleFactor());
        EXPECT_TRUE(rect.min.x >= edges.min.x + rim.x - 0.5f && rect.max.x <= edges.max.x - rim.x + 0.5f &&
                    rect.min.y >= edges.min.y + rim.y - 0.5f && rect.max.y <= edges.max.y - rim.y + 0.5f)
            << pill->GetNode().Path() << " spans " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", "
            << rect.max.y << " over the rim of " << holder->Path() << " from " << edges.min.x << ", " << edges.min.y
            << " to " << edges.max.x << ", " << edges.max.y;
    }
    // And so does a countdown's pill on a card's face, with the clock at its end: on the rim, or on the shadow that
    // the card's face stands on, it reads as slipping off the card.
    for (const TimerPill* timer : popup.GetNode().GetComponentsInChildren<TimerPill>()) {
        const Node& pill = timer->GetNode();
        const Image* face = pill.IsActiveInHierarchy() ? CardFaceOf(pill, popup.GetNode()) : nullptr;
        if (!face) continue;
        Rect rect = ScreenRect(pill);
        for (const Image* part : pill.GetComponentsInChildren<Image>()) {
            if (!part->IsActiveAndEnabled() || !part->GetSprite()) continue;
            const Rect drawn = ScreenRect(part->GetNode());
            rect = {glm::min(rect.min, drawn.min), glm::max(rect.max, drawn.max)};
        }
        const Rect edges = ScreenRect(face->GetNode());
        if (SeenOf(face->GetNode(), edges) != edges) continue;
        const float rim = kLeastRimClearance * Canvas::ScaleFactor();
        const float foot = (kLeastRimClearance + kCardLip) * Canvas::ScaleFactor();
        EXPECT_TRUE(rect.min.x >= edges.min.x + rim - 0.5f && rect.max.x <= edges.max.x - rim + 0.5f &&
                    rect.min.y >= edges.min.y + foot - 0.5f && rect.max.y <= edges.max.y - rim + 0.5f)
            << pill.Path() << " stands " << (rect.min.x - edges.min.x) / Canvas::ScaleFactor() << " units off "
            << face->GetNode().Path() << "'s left side, " << (edges.max.x - rect.max.x) / Canvas::ScaleFactor()
            << " off its right and " << (rect.min.y - edges.min.y) / Canvas::ScaleFactor() << " above its foot";
    }
    // A button hung beside a round mark, such as the price of a skip under a level's ball, stands off the ball: on its
    // foot, it hides the ball's rim and reads as laid over it.
    for (const Image* ball : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (!ball->IsActiveAndEnabled() || !ball->GetSprite() || !ball->GetSprite().Name().starts_with("UI/Round") ||
            ball->GetNode().GetComponent<Button>())
            continue;
        const Rect round = ScreenRect(ball->GetNode());
        if (std::abs(round.Width() - round.Height()) > 1) continue;
        const float radius = std::min(round.Width(), round.Height()) / 2;
        const Node* holder = ball->GetNode().Parent();
        for (const Button* button : holder ? holder->GetComponentsInChildren<Button>() : std::vector<Button*>{}) {
            const Image* art = button->GetNode().GetComponent<Image>();
            if (!button->IsActiveAndEnabled() || !art || !art->GetSprite() ||
                !art->GetSprite().Name().starts_with("UI/Button") || button->GetNode().IsInside(ball->GetNode()))
                continue;
            const Rect rect = ScreenRect(button->GetNode());
            const Vec2 nearest = glm::clamp(round.Center(), rect.min, rect.max);
            EXPECT_GE(glm::length(nearest - round.Center()), radius - 0.5f)
                << button->GetNode().Path() << " lies "
                << (radius - glm::length(nearest - round.Center())) / Canvas::ScaleFactor() << " units over the round "
                << ball->GetNode().Path();
        }
    }
    // A tag on a card's corner, such as a pack's discount, keeps within the card's sides, over its top edge or not:
    // past a side it reads as slipped off the card, and beside a window's rim it runs out over it.
    for (const Image* tag : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (!tag->IsActiveAndEnabled() || !tag->GetSprite() || !tag->GetSprite().Name().starts_with("UI/Tag")) continue;
        const Node* card = tag->GetNode().Parent();
        for (; card && card != &popup.GetNode(); card = card->Parent()) {
            const Image* image = card->GetComponent<Image>();
            if (image && image->IsActiveAndEnabled() && image->GetSprite() &&
                image->GetSprite().Name().starts_with("UI/Card"))
                break;
        }
        if (!card || card == &popup.GetNode()) continue;
        const Rect rect = ScreenRect(tag->GetNode());
        const Rect edges = ScreenRect(*card);
        EXPECT_TRUE(rect.min.x >= edges.min.x - 0.5f && rect.max.x <= edges.max.x + 0.5f)
            << tag->GetNode().Path() << " spans " << rect.min.x << " to " << rect.max.x << " on a card from "
            << edges.min.x << " to " << edges.max.x;
        // Nor does it reach over the card beside it, such as the rim of the one above in a column of packs.
        for (const Image* other : popup.GetNode().GetComponentsInChildren<Image>()) {
            const Node& next = other->GetNode();
            if (&next == card || next.IsInside(*card) || card->IsInside(next) || !other->IsActiveAndEnabled() ||
                !other->GetSprite() || !other->GetSprite().Name().starts_with("UI/Card"))
                continue;
            const Rect beside = SeenOf(next, ScreenRect(next));
            EXPECT_FALSE(!beside.IsEmpty() && rect.Overlaps(beside))
                << tag->GetNode().Path() << " lies over " << next.Path() << " from " << beside.min.y << " to "
                << beside.max.y << ", reaching " << rect.min.y << " to " << rect.max.y;
        }
    }
    // A shade laid over a whole card, such as a locked event's, takes the card's round corners: a plain box shows its
    // square ones past them.
    for (const Image* shade : popup.GetNode().GetComponentsInChildren<Image>()) {
        if (!shade->IsActiveAndEnabled() || !shade->GetSprite() || shade->GetSprite().Name() != "UI/White" ||
            shade->Alpha() <= 0)
            continue;
        const Node* card = shade->GetNode().Parent();
        const Image* face = card ? card->GetComponent<Image>() : nullptr;
        if (!face || !face->IsActiveAndEnabled() || !face->GetSprite() ||
            !face->GetSprite().Name().starts_with("UI/Card"))
            continue;
        const Rect rect = ScreenRect(shade->GetNode());
        const Rect edges = ScreenRect(*card);
        EXPECT_FALSE(rect.Contains(edges.min) || rect.Contains(edges.max) ||
                     rect.Contains({edges.min.x, edges.max.y}) || rect.Contains({edges.max.x, edges.min.y}))
            << shade->GetNode().Path() << " is a box over the round corners of " << card->Path();
    }
    // What a button carries, an icon or a price's coin, sits within its rims: one that fills the button from top to
    // bottom or juts past it reads as drawn over the button rather than on it.
    for (const Button* button : popup.GetNode().GetComponentsInChildren<Button>()) {
        const Image* art = button->GetNode().GetComponent<Image>();
        if (!button->IsActiveAndEnabled() || !art || !art->GetSprite() ||
            !art->GetSprite().Name().starts_with("UI/Button"))
            continue;
        const Rect edges = ScreenRect(button->GetNode());
        for (const Image* icon : button->GetNode().GetComponentsInChildren<Image>()) {
            if (icon == art || !icon->IsActiveAndEnabled() || !icon->GetSprite()) continue;
            const Rect rect = ScreenRect(icon->GetNode());
            EXPECT_TRUE(rect.min.x > edges.min.x - 1 && rect.max.x < edges.max.x + 1 && rect.min.y > edges.min.y - 1 &&
                        rect.max.y < edges.max.y + 1 && rect.Height() <= kMostIconShare * edges.Height() + 0.5f)
                << icon->GetNode().Path() << " is " << rect.Height() << " high on a button " << edges.Height()
                << " high, or out of its rims";
        }
    }
    // A panel of the window's content, a card or a band, stands within the window's sides: one that juts out past them
    // reads as laid out for a wider window.
    if (const Node* content = popup.PopupContent().Find("Content")) {
        const Rect window = ScreenRect(popup.PopupContent());
        for (const Node* part : content->Children()) {
            const Image* panel = part->GetComponent<Image>();
            if (!part->IsActiveInHierarchy() || !panel || !panel->GetSprite() || !panel->IsActiveAndEnabled()) continue;
            const Rect rect = ScreenRect(*part);
            EXPECT_TRUE(rect.min.x > window.min.x - 1 && rect.max.x < window.max.x + 1)
                << part->Path() << " spans " << rect.min.x << " to " << rect.max.x << " in a window from "
                << window.min.x << " to " << window.max.x;
        }
    }
    // Between what a window holds no band of it is bare from side to side: one taller than a line or two reads as a
    // place left for something that is not there. A window that has grown on a tall screen gives its list the room;
    // one that grows with the screen but stands at its template's height is held to the rule as any other.
    // A stage that fills the screen, such as the diary's table, is not a window; a hint that grows in over the
    // window's content is not yet where it will stand.
    const Rect window = ScreenRect(popup.PopupContent());
    const auto isGrowingIn = [](const BasicTutorialHintBanner* hint) {
        return hint->GetNode().IsActiveInHierarchy() && hint->GetNode().LocalScale() != Vec2(1);
    };
    const auto* grows = popup.PopupContent().GetComponent<GrowsWithScreen>();
    const bool hasGrownTaller = grows && popup.PopupContent().Size().y > grows->MadeHeight() + 1;
    const bool isStill =
        std::ranges::none_of(popup.GetNode().GetComponentsInChildren<BasicTutorialHintBanner>(), isGrowingIn);
    // What the window draws, from the top down.
    const auto drawnParts = [&] {
        std::vector<std::pair<Rect, const Node*>> drawn;
        for (const Image* image : popup.PopupContent().GetComponentsInChildren<Image>()) {
            if (image->IsActiveAndEnabled() && image->GetSprite() && &image->GetNode() != &popup.PopupContent())
                drawn.emplace_back(SeenOf(image->GetNode(), ScreenRect(image->GetNode())), &image->GetNode());
        }
        for (const Label* label : popup.PopupContent().GetComponentsInChildren<Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty())
                drawn.emplace_back(
                    SeenOf(label->GetNode(), WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds())),
                    &label->GetNode());
        }
        // A figure, such as an adviser beside a button, is drawn where it stands.
        for (const Figure* figure : popup.PopupContent().GetComponentsInChildren<Figure>()) {
            if (figure->IsActiveAndEnabled())
                drawn.emplace_back(
                    SeenOf(figure->GetNode(), WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds())),
                    &figure->GetNode());
        }
        // A countdown's pill shows once the countdown has written its first time, a moment after the opening.
        for (const TimerPill* timer : popup.PopupContent().GetComponentsInChildren<TimerPill>()) {
            if (timer->GetNode().IsActiveInHierarchy())
                drawn.emplace_back(SeenOf(timer->GetNode(), ScreenRect(timer->GetNode())), &timer->GetNode());
        }
        std::erase_if(drawn, [&](const auto& part) {
            const Rect& rect = part.first;
            return rect.Width() <= 0 || rect.Height() <= 0 || !rect.Overlaps(window) ||
                   rect.Height() >= 0.9f * window.Height();
        });
        std::ranges::sort(drawn, [](const auto& a, const auto& b) { return a.first.max.y > b.first.max.y; });
        return drawn;
    };
    if (!hasGrownTaller && window.Height() < 0.9f * Screen::Size().y && isStill) {
        const auto drawn = drawnParts();
        std::optional<float> reached;
        const Node* above = nullptr;
        for (const auto& [rect, node] : drawn) {
            if (reached && rect.max.y < *reached) {
                const float bare = (*reached - rect.max.y) / Canvas::ScaleFactor();
                EXPECT_LE(bare, kMostBareBand) << "the window is bare for " << bare << " units between "
                                               << above->Path() << " and " << node->Path();
            }
            if (!reached || rect.min.y < *reached) {
                reached = rect.min.y;
                above = node;
            }
        }
    }
    // A window laid out for a wide screen stands what heads its list in a column beside the list, which takes the
    // window's height: each column is a page of its own, filled from the window's top to its foot, with no band of it
    // bare, above its first part and under its last too.
    const Node* inside = popup.PopupContent().Find("Content");
    if (grows && grows->StandsAColumnBesideItsList() && inside && isStill) {
        const auto* list = [&]() -> const ScrollView* {
            for (const ScrollView* view : popup.PopupContent().GetComponentsInChildren<ScrollView>())
                if (view->IsActiveAndEnabled() && view->IsVertical()) return view;
            return nullptr;
        }();
        ASSERT_NE(list, nullptr) << popup.PopupContent().Path() << " stands wide with no list beside its header";
        const Rect page = ScreenRect(*inside);
        const float split = ScreenRect(list->GetNode()).min.x;
        const auto drawn = drawnParts();
        for (const auto& [from, to, side] : {std::tuple{page.min.x, split, "left"}, {split, page.max.x, "right"}}) {
            float reached = page.max.y;
            std::string above = "the window's top";
            const auto expectFilledTo = [&](float top, const std::string& next) {
                const float bare = (reached - top) / Canvas::ScaleFactor();
                EXPECT_LE(bare, kMostBareBand) << "the " << side << " column is bare for " << bare << " units between "
                                               << above << " and " << next;
            };
            for (const auto& [rect, node] : drawn) {
                const float across = std::min(rect.max.x, to) - std::max(rect.min.x, from);
                if (across < 0.5f * std::min(rect.Width(), to - from) || rect.min.y >= reached) continue;
                if (rect.max.y < reached) expectFilledTo(rect.max.y, node->Path());
                reached = rect.min.y;
                above = node->Path();
            }
            if (reached > page.min.y) expectFilledTo(page.min.y, "the window's foot");
        }
    }
    // A window that grows on a tall screen grows for its list to show more rows: under the last row it is not bare.
    if (hasGrownTaller) {
        for (const ScrollView* list : popup.PopupContent().GetComponentsInChildren<ScrollView>()) {
            if (!list->IsActiveAndEnabled() || !list->IsVertical()) continue;
            const float bare = list->GetNode().Size().y - list->Content().Size().y;
            EXPECT_LE(bare, 1) << list->GetNode().Path() << " leaves " << bare
                               << " units bare under its rows in a window "
                               << popup.PopupContent().Size().y - grows->MadeHeight() << " units taller than made";
            break;
        }
    }
    // On a screen wider than a phone's, a window that grows with the screen for a list that scrolls takes the width
    // too: kept a phone's column, it stands between two bare bands with its rows hidden below.
    if (grows && Screen::Size().x * Canvas::kHeight > 1.2f * Screen::Size().y * Canvas::kWidth) {
        for (const ScrollView* list : popup.PopupContent().GetComponentsInChildren<ScrollView>()) {
            if (!list->IsActiveAndEnabled() || !list->IsVertical() ||
                list->Content().Size().y <= list->GetNode().Size().y + 1)
                continue;
            EXPECT_GE(window.Width(), kLeastWideShare * Screen::Size().x)
                << list->GetNode().Path() << " scrolls in a window " << window.Width() / Canvas::ScaleFactor()
                << " units wide on a screen " << Screen::Size().x / Canvas::ScaleFactor() << " wide";
            break;
        }
    }
    // A reward's count stands on its picture's corner or under it: over more of the picture, it hides what it counts.
    for (const Image* pill : popup.GetNode().GetComponentsInChildren<Image>()) {
        const Node& count = pill->GetNode();
        if (count.Name() != "Count" || !pill->IsActiveAndEnabled()) continue;
        const Image* picture = PictureOfCount(count);
        if (!picture) continue;
        const Rect drawn = ScreenRect(picture->GetNode());
        const Rect covered = drawn.Intersection(ScreenRect(count));
        const float share = covered.Width() > 0 && covered.Height() > 0
                                ? covered.Width() * covered.Height() / (drawn.Width() * drawn.Height())
                                : 0;
        EXPECT_LE(share, kMostCountShare)
            << count.Path() << " covers " << std::lround(share * 100) << " % of the picture that it counts";
        // One that hangs under its picture, not on its corner, stands clear of it: on the picture's lower edge, it
        // hides what it counts.
        const Rect hung = ScreenRect(count);
        const bool isUnder =
            hung.Center().y < drawn.min.y && std::abs(hung.Center().x - drawn.Center().x) < drawn.Width() / 4;
        EXPECT_TRUE(!isUnder || hung.max.y <= drawn.min.y + 0.5f)
            << count.Path() << " hangs under its picture but runs "
            << (hung.max.y - drawn.min.y) / Canvas::ScaleFactor() << " units up over its lower edge";
        // Within the share it may cover, it stands where the picture draws nothing: on a corner that the picture
        // leaves free, not on its foot. One that a list's edge cuts is measured on its whole box, where it stands on
        // its row: what shows of it, its top, lies further over the picture than the count does.
        const Rect seen = SeenOf(count, hung);
        const bool isCutByList = std::abs(seen.Height() - hung.Height()) > 0.5f && seen.Height() > 0;
        const float onDrawing = ShareOnDrawing(*picture, isCutByList ? hung : seen);
        EXPECT_LE(onDrawing, kMostCountOnDrawing)
            << count.Path() << " lies on " << std::lround(onDrawing * 100) << " % of its box over what "
            << picture->GetSprite().Name() << " draws";
    }
    // So does a count written as words, such as the "0/1" of a thing a task asks for.
    for (const Label* label : popup.GetNode().GetComponentsInChildren<Label>()) {
        const Node& count = label->GetNode();
        if (count.Name() != "Count" || !label->IsActiveAndEnabled() || label->Text().empty()) continue;
        const Image* picture = PictureOfWrittenCount(*label);
        if (!picture) continue;
        const Rect words = SeenOf(count, WorldToScreenFor(count).Apply(label->WorldBounds()));
        const float onDrawing = ShareOnDrawing(*picture, words);
        EXPECT_LE(onDrawing, kMostCountOnDrawing)
            << count.Path() << " writes \"" << label->Text() << "\" with " << std::lround(onDrawing * 100)
            << " % of its words over what " << picture->GetSprite().Name() << " draws";
    }
    // A count written in words under its picture, as a task's "0/1", stands below the picture's foot: over it, the
    // words hide what they count. One on the picture's corner sits on a chip of its own.
    for (const Label* words : popup.GetNode().GetComponentsInChildren<Label>()) {
        const Node& count = words->GetNode();
        const Node* icon = count.Parent() ? count.Parent()->Find("Icon") : nullptr;
        const Image* picture = icon ? icon->GetComponent<Image>() : nullptr;
        if (count.Name() != "Count" || !words->IsActiveAndEnabled() || words->Text().empty() || !picture ||
            !picture->IsActiveAndEnabled() || !picture->GetSprite())
            continue;
        const Rect drawn = ScreenRect(*icon);
        const Rect text = WorldToScreenFor(count).Apply(words->WorldBounds());
        if (std::abs(text.Center().x - drawn.Center().x) >= drawn.Width() / 4) continue;  // On its corner.
        const float lineHeight = text.Height() / std::max(1, words->LineCount());
        const Rect covered = text.Intersection(drawn);
        EXPECT_FALSE(covered.Width() > 1 && covered.Height() > kMostCoveredLineShare * lineHeight)
            << count.Path() << " writes \"" << words->Text() << "\" " << covered.Height() / Canvas::ScaleFactor()
            << " units up over the foot of its picture";
    }
    // An image that neither draws nor catches touches has no use but the picture that a view should have given it.
    // One scaled to nothing is not shown yet.
    for (const Image* image : popup.GetNode().GetComponentsInChildren<Image>()) {
        const Vec2 scale = image->GetNode().WorldScale();
        EXPECT_TRUE(!image->IsActiveAndEnabled() || image->GetSprite() || image->IsRaycastTarget() || scale.x == 0 ||
                    scale.y == 0)
            << image->GetNode().Path() << " shows no picture";
    }
}

TEST_F(EveryPopup, WithATemplateIsRegistered) {
    for (const std::string& name : TemplateNames("Popups/")) {
        Node& shelf = Node::Create("Shelf");
        shelf.SetActive(false);
        if (!Instantiate(name, &shelf).GetComponent<Popup>()) continue;
        EXPECT_TRUE(RegisteredPopups().contains(Split(name, '/').back())) << name;
    }
}

// What a sample of a popup may take from the running game.
void LendTheGame(Managers& game, PopupSample& sample) {
    sample.Lend(*game.registry.AnalyticsManager);
    for (Object* manager : game.Objects()) sample.Lend(*manager);
    for (Component* view : game.scene.GetComponentsInChildren<Component>()) sample.Lend(*view);
}

// The choices of a look are one kind of window, whichever decor they are about and whoever advises on it: a panel of
// one height that runs down past the screen's foot, with nothing of the scene under it, its looks and its buttons in
// one place: the button that keeps the look and, where there is one, the close button beside it stand as one row in
// the panel's middle. Opened, it marks the look that the decor beneath wears; where it marks none, the
// decor wears none of those it offers.
TEST_F(EveryPopup, ChoicesOfALookAreOneSheet) {
    Managers& game = StartGame();
    PopupSample sample;
    LendTheGame(game, sample);
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
        Screen::Resize(screen);
        struct Sheet {
            std::string type;
            Rect panel, looks, buttons;
        };
        std::optional<Sheet> first;
        for (const auto& [type, decor] : {std::pair<std::string, std::string>{"ChangeDecorVariationPopup", "Bench"},
                                          {"DecorVariationSelectionPopup", "NameBoard"},
                                          {"ChangeAlternativeDecorVariationPopup", "BP5"}}) {
            const std::string at = Format("{0} at {1}x{2}", type, screen.x, screen.y);
            Ref<Popup> popup = game.popups->ShowPopup(type, RegisteredPopups().at(type)(sample), true);
            ASSERT_TRUE(driver.WaitUntil([&] { return popup->IsOpen(); }, 5)) << at;
            {
                const DecorPackPtr pack = game.metaSceneData->GetDecorInformationPack(decor);
                const AlternativeDecorZoneItemData* season = pack->AsAlternative();
                const int worn = season ? season->AlternativeItemVariation.Value()
                                        : static_cast<int>(pack->MetaSceneZoneItemData->ItemVariation.Value());
                std::vector<int> offered, marked;
                for (const DecorVariationItem* look : popup->GetNode().GetComponentsInChildren<DecorVariationItem>()) {
                    offered.push_back(look->Look());
                    if (look->Require("Chosen").IsActiveSelf()) marked.push_back(look->Look());
                }
                const std::vector<int> expected =
                    std::ranges::count(offered, worn) > 0 ? std::vector<int>{worn} : std::vector<int>{};
                EXPECT_EQ(marked, expected) << at << ": it marks other looks than the " << decor << "'s, look " << worn;
            }
            WaitUntilStill(driver, *popup);
            const Node& frame = popup->PopupContent();
            std::optional<Rect> panel;
            for (const VisibleItem& drawn : ListVisible(&frame.Require("Panel")))
                if (&drawn.drawable->GetNode() == &frame.Require("Panel")) panel = drawn.rect;
            ASSERT_TRUE(panel) << at;
            Rect buttons = ScreenRect(frame.Require("ConfirmButton"));
            if (const Node* close = frame.Find("CloseButton"); close && close->IsActiveInHierarchy())
                buttons = {glm::min(buttons.min, ScreenRect(*close).min),
                           glm::max(buttons.max, ScreenRect(*close).max)};
            const Sheet sheet{type, *panel, ScreenRect(frame.Require("Variation1")), buttons};
            EXPECT_NEAR(buttons.Center().x, sheet.panel.Center().x, 1)
                << at << ": its buttons stand from " << buttons.min.x << " to " << buttons.max.x
                << " px on a panel from " << sheet.panel.min.x << " to " << sheet.panel.max.x;
            EXPECT_LE(sheet.panel.min.y, 0.5f)
                << at << ": the scene shows for " << sheet.panel.min.y << " px under the panel";
            if (first) {
                const auto near = [](float a, float b) { return std::abs(a - b) <= 1; };
                EXPECT_TRUE(near(sheet.panel.max.y, first->panel.max.y) &&
                            near(sheet.panel.Width(), first->panel.Width()))
                    << at << ": the panel reaches " << sheet.panel.max.y << " px up and is " << sheet.panel.Width()
                    << " wide; that of " << first->type << " " << first->panel.max.y << " and " << first->panel.Width();
                EXPECT_TRUE(near(sheet.looks.max.y, first->looks.max.y) && near(sheet.looks.min.y, first->looks.min.y))
                    << at << ": the first look stands from " << sheet.looks.min.y << " to " << sheet.looks.max.y
                    << " px; in " << first->type << " from " << first->looks.min.y << " to " << first->looks.max.y;
                EXPECT_TRUE(near(sheet.buttons.min.y, first->buttons.min.y))
                    << at << ": its buttons stand at " << sheet.buttons.min.y << " px; in " << first->type << " at "
                    << first->buttons.min.y;
            } else {
                first = sheet;
            }
            popup->Close();
            EXPECT_TRUE(driver.WaitUntil([&] { return !popup->IsRunning(); }, 5)) << at;
            sample.Closed();
        }
    }
}

TEST_P(EveryPopup, OpensFinishedAndCloses) {
    Managers& game = StartGame();
    const Vec2i screen = GetParam().screen;
    PopupSample sample;
    LendTheGame(game, sample);

    // Each popup as it opens, then in each state that shows other texts.
    std::vector<PopupSampleState> samples;
    for (const auto& [type, makeSample] : RegisteredPopups()) samples.push_back({type, "", makeSample});
    for (const PopupSampleState& state : RegisteredPopupStates()) {
        EXPECT_TRUE(RegisteredPopups().contains(state.type)) << state.type << " has a state but no popup";
        samples.push_back(state);
    }
    if (const char* only = std::getenv("POPUPS"))
        std::erase_if(samples,
                      [only](const PopupSampleState& sample) { return sample.type.find(only) == std::string::npos; });

    // Where each sample's window stood at its first opening: a window opens at one place, in every language and at
    // every opening, whatever it showed the last time. A window fitted to texts that run longer in one language keeps
    // its middle, or its top when it stands under the HUD's counters.
    std::map<std::string, Rect> places;
    const auto expectAtItsPlace = [&](const Popup& popup, const std::string& sample, const std::string& name) {
        const Rect rect = ScreenRect(popup.PopupContent());
        const auto [first, isFirst] = places.try_emplace(sample, rect);
        if (isFirst) return;
        const Rect& was = first->second;
        const auto near = [](float a, float b) { return std::abs(a - b) <= kMostPlaceDrift; };
        const bool sameHeight = near(rect.Height(), was.Height());
        const bool samePlace = near(rect.Center().x, was.Center().x) &&
                               (sameHeight ? near(rect.min.y, was.min.y)
                                           : near(rect.Center().y, was.Center().y) || near(rect.min.y, was.min.y) ||
                                                 near(rect.max.y, was.max.y));
        EXPECT_TRUE(samePlace) << name << " opens at " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x
                               << ", " << rect.max.y << " where it first stood at " << was.min.x << ", " << was.min.y
                               << " to " << was.max.x << ", " << was.max.y;
    };

    // What each decor of the garden shows behind the popups: a sample that restores one or dresses it in a look puts
    // it back, on screen as in its record, once its popup has closed, so that every later sample shows the garden as
    // the game has it.
    const auto decorLooks = [&game] {
        std::vector<std::pair<std::string, int>> looks;
        for (const MetaSceneDecorItemBase* decor : game.scene.GetComponentsInChildren<MetaSceneDecorItemBase>())
            looks.emplace_back(decor->GetNode().Name(), decor->ShownLook());
        return looks;
    };
    const auto gardenAsItWas = decorLooks();

    // Every sample opens at one moment, so that what counts down or tells the time reads the same in every language
    // and at every shape, whichever ran before it.
    const DateTime sampleTime = Clock::Now();

    // Each opens first in German, which runs longest, where its window's place is taken, and then in the language
    // looked at, which must open it at that place: so a window placed by what it showed the last time is seen to move
    // even where its texts give it another size in every language. Chosen as the settings choose them, so that what a
    // popup says of the language, as the settings popup does, is the language of its texts.
    Screen::Resize(screen);
    struct Pass {
        const char* language;
        const char* name;
        bool isLookedAt;
    };
    for (const auto& [language, name, isLookedAt] :
         {Pass{"de", "German", false}, Pass{GetParam().language, GetParam().name, true}}) {
        game.language->SetLanguage(name);
        ASSERT_EQ(Translations::Language(), language);
        for (const auto& [type, state, makeSample] : samples) {
            const std::string kind = Format("{0}{1}", type, state);
            const std::string name = Format("{0}{1}-{2}-{3}x{4}", type, state, language, screen.x, screen.y);
            SCOPED_TRACE(name);
            const int missingPictures = Logged("Missing sprite");
            // As a modal, so that it shows whatever else the game has opened.
            const auto open = [&] {
                EXPECT_EQ(decorLooks(), gardenAsItWas) << "the garden is not as the game has it";
                Clock::ShiftLocalTime((sampleTime - Clock::Now()).TotalSeconds());
                Ref<Popup> opened = game.popups->ShowPopup(type, makeSample(sample), true);
                EXPECT_TRUE(driver.WaitUntil([&] { return opened->IsOpen(); }, 5));
                driver.RunFrames(2);
                WaitUntilStill(driver, *opened);
                return opened;
            };
            const auto close = [&](const Ref<Popup>& opened) {
                opened->Close();
                EXPECT_TRUE(driver.WaitUntil([&] { return !opened->IsRunning(); }, 5));
                sample.Closed();
            };
            const Ref<Popup> popup = open();
            expectAtItsPlace(*popup, kind, isLookedAt ? name : name + " (first)");
            if (!isLookedAt) {
                close(popup);
                continue;
            }
            ExpectFinished(*popup);
            // A popup that brings its own day bar above the dimmer is seen with the HUD's out of sight, not with
            // two of them one over the other.
            if (popup->GetNode().GetComponentInChildren<DayProgressContainer>()) {
                for (const DayProgressContainer* bar : game.scene.GetComponentsInChildren<DayProgressContainer>()) {
                    if (bar->GetNode().IsInside(popup->GetNode()) || !bar->IsActiveAndEnabled()) continue;
                    const Rect rect = ScreenRect(bar->GetNode());
                    EXPECT_FALSE(rect.Overlaps({{0, 0}, Vec2(screen)})) << bar->GetNode().Path() << " shows too";
                }
            }
            // Nothing of its window, nor its close button, is cut off at the sides of a narrow screen.
            for (const Node* part : {&popup->PopupContent(), popup->GetNode().Find("Frame/CloseButton")}) {
                if (!part || !part->IsActiveInHierarchy()) continue;
                const Rect rect = ScreenRect(*part);
                EXPECT_TRUE(rect.min.x > -1 && rect.max.x < screen.x + 1)
                    << part->Path() << " spans " << rect.min.x << " to " << rect.max.x << " of " << screen.x;
            }
            // Once what it animates as it opens has settled: the longest, a list of five notes popping in one
            // after another, takes 2.5 s.
            if (const char* folder = std::getenv("POPUP_PICTURES")) {
                driver.Wait(3);
                driver.Shot(Format("{0}/{1}.png", folder, name));
            }
            close(popup);
            EXPECT_EQ(Logged("Missing sprite"), missingPictures) << "it asks for a picture that the game lacks";
        }
    }
}

// German and Russian run longest, so they come first.
std::vector<PopupsIn> EveryLanguageAtEveryShape() {
    std::vector<PopupsIn> parts;
    for (const auto& [language, name] : {std::pair{"de", "German"},
                                         {"ru", "Russian"},
                                         {"en", "English"},
                                         {"pt", "Portuguese"},
                                         {"fr", "French"},
                                         {"es", "Spanish"}}) {
        for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)})
            parts.push_back({language, name, screen});
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, EveryPopup, testing::ValuesIn(EveryLanguageAtEveryShape()),
                         [](const testing::TestParamInfo<PopupsIn>& part) {
                             return Format("{0}x{1}_{2}", part.param.screen.x, part.param.screen.y,
                                           part.param.language);
                         });

}  // namespace
}  // namespace Tidewater
