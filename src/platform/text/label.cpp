/*
 * Turns a text and its style into placed characters and paints them. The string is parsed into
 * characters, those are fitted to the node's box, and the painter walks both lists side by side.
 * Both results sit in one lazily filled cache, shared by measuring, bounds and painting. A setter
 * that changes the text or its measures ends in Invalidate, which drops the cache, so the next
 * question works everything out anew.
 */
#include "platform/text/label.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_json.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "platform/text/translations.h"

namespace Platform {

// Everything is worked out when first asked for, so a text that nobody measures or draws costs only its string.
struct Label::Cache {
    std::vector<TextCharacter> characters;
    std::optional<TextLayout> layout;
    // The box that `layout` was fitted to; another box makes it stale.
    Vec2 layoutBox{0};
    std::optional<Vec2> unbrokenSize;
    std::optional<Vec2> wrappedSize;  // The width asked about, and the height it gave.
};

Label::Label() {
    SetRaycastTarget(false);
    SetStyle(TextStyle::Named("body"));
}

// Defined here because destroying the cache pointer needs the complete Cache type.
Label::~Label() = default;

void Label::Load(const Json& properties) {
    // The named style comes first, so that single properties read after it override parts of it.
    if (const Json* style = properties.Find("style")) SetStyle(TextStyle::Named(style->AsString()));
    _style.Read(properties);
    Graphic::Load(properties);
    ReadProperty(properties, "rich", _rich);
    ReadProperty(properties, "sprites", _sprites);
    ReadProperty(properties, "text", _text);
    // Last, so that the key's translation replaces a text given beside it.
    if (const Json* key = properties.Find("key")) SetKey(key->AsString());
}

void Label::SetText(std::string text) {
    // Without this, the next change of language would put the old key's translation back.
    _key.clear();
    Show(std::move(text));
}

void Label::SetKey(std::string key) {
    if (key.empty()) return SetText({});
    _key = std::move(key);
    // Subscribes once, however many keys are set; after SetText the empty key makes Retranslate do
    // nothing.
    if (!std::exchange(_followsLanguage, true)) Translations::OnChanged().Subscribe(Bind(&Label::Retranslate));
    Retranslate();
}

void Label::Retranslate() {
    if (!_key.empty()) Show(Translate(_key));
}

void Label::Show(std::string text) {
    // An unchanged text keeps its cache and asks for no new layout.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    SetColor(style.color);
    Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_style.size, size) != size) Invalidate();
}

void Label::SetRichText(bool rich) {
    _rich = rich;
    Invalidate();
}

void Label::SetSprites(std::vector<Sprite> sprites) {
    _sprites = std::move(sprites);
    Invalidate();
}

void Label::Invalidate() {
    // Only a layout that has asked for the old size can depend on it.
    if (_cache && (_cache->unbrokenSize || _cache->wrappedSize)) Scene::InvalidateLayout();
    // References from Parsed() and Layout() die here, so none may be held across a setter.
    _cache.reset();
}

Label::Cache& Label::Parsed() const {
    // Tags with absolute sizes become shares of the style's size, so a new font size needs a new
    // parse, not just a new layout.
    if (!_cache) _cache.reset(new Cache{_rich ? ParseRichText(_text, _style.size, _sprites) : ParsePlainText(_text)});
    return *_cache;
}

const TextLayout& Label::Layout() const {
    Cache& cache = Parsed();
    const Vec2 box = GetNode().Size();
    // The parsed characters outlive a change of box; only the fitting is done again.
    if (!cache.layout || cache.layoutBox != box) cache.layout = FitText(cache.characters, _style, box);
    cache.layoutBox = box;
    return *cache.layout;
}

std::string Label::PlainText() const {
    std::string text;
    for (const TextCharacter& character : Parsed().characters) {
        if (character.code != kSpriteCharacter) AppendUtf8(text, character.code);
    }
    return text;
}

Vec2 Label::PreferredSize() const {
    Cache& cache = Parsed();
    // Width 0 sets no limit, so lines end only at line breaks.
    if (!cache.unbrokenSize) cache.unbrokenSize = LayOutText(cache.characters, _style, _style.size, 0).size;
    return *cache.unbrokenSize;
}

float Label::PreferredHeight(float width) const {
    Cache& cache = Parsed();
    // Only the last width is remembered; asking about two in turn lays the text out each time.
    if (!cache.wrappedSize || cache.wrappedSize->x != width) {
        cache.wrappedSize = Vec2(width, LayOutText(cache.characters, _style, _style.size, width).size.y);
    }
    return cache.wrappedSize->y;
}

bool Label::Fits() const {
    if (_text.empty()) return true;
    const TextLayout& layout = Layout();
    // A word broken across two lines reads as two words, however well the lines keep to the box.
    return layout.FitsIn(GetNode().Size()) && !layout.splitsWord;
}

bool Label::SplitsWord() const {
    return !_text.empty() && Layout().splitsWord;
}

float Label::ShownFontSize() const {
    return _text.empty() ? _style.size : Layout().fontSize;
}

int Label::CharacterCount() const {
    return static_cast<int>(Parsed().characters.size());
}

int Label::LineCount() const {
    return Layout().lineCount;
}

Rect Label::LocalBounds() const {
    const Rect box = GetNode().LocalRect();
    const Vec2 size = Layout().size;
    // Shares out the spare room by alignment: a text 60 wide in a box of 100, aligned at 0.5,
    // starts 20 in. One 140 wide starts at -20 and sticks out equally on both sides.
    const Vec2 corner = box.min + (box.Size() - size) * _style.align;
    return {corner, corner + size};
}

Vec2 Label::LayoutOrigin() const {
    const Rect bounds = LocalBounds();
    // Pens count from the top left of the text with y up, so lines lie at negative heights below
    // this point.
    return {bounds.min.x, bounds.max.y};
}

Rect Label::CharacterRect(int index) const {
    // The layout holds one place more than there are characters, so an index equal to the count is
    // valid.
    const Rect cell = Layout().characters[std::clamp(index, 0, CharacterCount())].Cell();
    return {cell.min + LayoutOrigin(), cell.max + LayoutOrigin()};
}

void Label::Paint(Painter& painter) {
    if (_text.empty() || Alpha() <= 0) return;
    const std::vector<PlacedCharacter>& placed = Layout().characters;
    const std::vector<TextCharacter>& characters = Parsed().characters;
    const Vec2 origin = LayoutOrigin();
    // All the outlines go first, so that none covers the letter before it.
    for (const bool outlines : {true, false}) {
        if (outlines && _style.outline <= 0) continue;
        for (size_t i = 0; i < characters.size(); ++i) {
            const TextCharacter& character = characters[i];
            const PlacedCharacter& place = placed[i];
            const Color color = character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor();
            if (character.code == kSpriteCharacter) {
                const Rect rect{place.PictureCell().min + origin, place.PictureCell().max + origin};
                // A sprite keeps its own colours and takes only the opacity; it has no outline.
                if (!outlines) painter.Draw(character.sprite, rect, Color::White().WithAlpha(color.a));
            } else if (character.code > ' ' && (character.code != U'\u00ad' || place.advance > 0)) {
                // The outline shrinks with the letter: 2 at a style size of 40 becomes 1 for a
                // letter drawn at 20.
                painter.DrawGlyph(place.weight, character.code, place.size,
                                  outlines ? _style.outline * place.size / _style.size : 0, origin + place.pen,
                                  outlines ? _style.outlineColor * Color::White().WithAlpha(color.a) : color);
            }
        }
    }
}

REGISTER_COMPONENT(Label);

}  // namespace Platform
