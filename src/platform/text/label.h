// Text in a layout box: UTF-8, wrapped, aligned, and shrunk when it would
// overflow. A box with no width or no height sets no limit that way.
// rich_text.h lists the tags.
#pragma once

#include <memory>

#include "platform/render/graphic.h"
#include "platform/render/sprite.h"
#include "platform/text/text_style.h"

namespace Platform {

struct TextLayout;

class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // Shows the key's translation, and follows changes of language and parameters
    // until the next SetText.
    void SetKey(std::string key);
    const std::string& Key() const { return _key; }
    // Without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    // Takes the style's colour too.
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetOutlineColor(Color color) { _style.outlineColor = color; }
    // Off, tags are shown as they are written: for what the player types.
    void SetRichText(bool rich);
    // What <sprite=N> and <sprite name=..> choose from.
    void SetSprites(std::vector<Sprite> sprites);

    // At the full font size: on unbroken lines, and wrapped to a width.
    Vec2 PreferredSize() const override;
    float PreferredHeight(float width) const override;
    // Whether it stays inside the box once shrunk, with no word broken across lines.
    bool Fits() const;
    // Whether, even at its least size, a word of it is broken across two lines.
    bool SplitsWord() const;
    // The size it is drawn at, in the node's units: the style's, or less once shrunk to fit the box.
    float ShownFontSize() const;

    // Tags are not characters; an inline sprite is one.
    int CharacterCount() const;
    int LineCount() const;
    // In the node's units. Past the last character it is the empty place where
    // the next one would go.
    Rect CharacterRect(int index) const;
    Vec2 CharacterWorldPosition(int index) const { return GetNode().TransformPoint(CharacterRect(index).Center()); }

    void Paint(Painter& painter) override;
    // Of the text itself, which may be smaller or larger than the box.
    Rect LocalBounds() const override;

private:
    struct Cache;

    void Load(const Json& properties) override;
    void Show(std::string text);
    void Retranslate();
    void Invalidate();
    Cache& Parsed() const;
    const TextLayout& Layout() const;
    Vec2 LayoutOrigin() const;

    std::string _text;
    std::string _key;
    TextStyle _style;
    std::vector<Sprite> _sprites;
    bool _rich = true;
    bool _followsLanguage = false;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace Platform
