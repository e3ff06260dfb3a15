/*
 * Reads marked-up or plain UTF-8 into characters that each carry their colour, scale, weight and
 * sprite. The parser takes either a whole tag or one character off the front; opening tags push
 * onto stacks or raise a depth, closing tags undo that, and each added character copies the
 * current tops. IsRichTextTag runs the same ApplyTag, so its answer agrees with what parsing does.
 */
#include "platform/text/rich_text.h"

#include "platform/runtime/format.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestScale = 8;

std::optional<Color> ParseColor(const std::string& text) {
    // Theme names win; anything else is read as hex.
    const Json* named = ThemeJson().At("colors").Find(text);
    return Color::FromHex(named ? named->AsString() : text);
}

class RichTextParser final {
public:
    RichTextParser(float fontSize, const std::vector<Sprite>& sprites) : _fontSize(fontSize), _sprites(sprites) {}

    std::vector<TextCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // A refused tag gives up only its "<", and reading goes on right after it: in
                // "<x<b>" the "<x" is shown and "<b>" still applies.
                Add(TakeUtf8(text));
            }
        }
        // Moves the result out, so a parser serves for one text.
        return std::move(_characters);
    }

    // Returns whether it was a tag.
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        // Only the name is lowercased; the value keeps its case. The name runs up to "=", so
        // `sprite name` includes its space.
        const std::string name = ToLower(tag.substr(0, equals));
        const std::string value = equals == tag.npos ? "" : Trim(tag.substr(equals + 1), " \"'");
        if (name == "b") {
            ++_boldDepth;
        } else if (name == "/b") {
            // Stops at zero, or a stray closing tag would cancel the next opening one.
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (name == "color") {
            const auto color = ParseColor(value);
            if (!color) return false;
            _colors.push_back(color);
        } else if (name == "/color") {
            // The bottom entry stands for no colour of its own and must stay, since Add reads the
            // top.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (name == "size") {
            return PushSize(value);
        } else if (name == "/size") {
            if (_scales.size() > 1) _scales.pop_back();
        } else if (name == "sprite") {
            // An unreadable number becomes -1, the largest size_t, which fails the range check and
            // gives an empty sprite.
            const size_t index = ParseInt(value).value_or(-1);
            Add(kSpriteCharacter, index < _sprites.size() ? _sprites[index] : Sprite());
        } else if (name == "sprite name") {
            Add(kSpriteCharacter, SpriteNamed(value));
        } else if (name == "br") {
            Add('\n');
        } else {
            return false;
        }
        return true;
    }

private:
    void Add(char32_t code, Sprite sprite = {}) {
        _characters.push_back({code, _colors.back(), _scales.back(), _boldDepth > 0, std::move(sprite)});
    }

    bool PushSize(const std::string& value) {
        const auto number = ParseFloat(Trim(value, "+%"));
        if (!number || !std::isfinite(*number)) return false;
        const bool relative = value.starts_with('+') || value.starts_with('-');
        // At a font size of 40, "48" gives 1.2, "80%" 0.8, "+6" 1.15 and "-10" 0.75. All are
        // measured from the style's size, so nested sizes do not multiply.
        const float scale = value.ends_with('%') ? *number / 100 : *number / _fontSize + (relative ? 1 : 0);
        _scales.push_back(std::clamp(scale, 1 / kLargestScale, kLargestScale));
        return true;
    }

    Sprite SpriteNamed(const std::string& name) const {
        for (const Sprite& sprite : _sprites) {
            // The slash makes "Coin" match "Icons/Coin" but not "BigCoin"; the first match wins.
            if (sprite.Name() == name || sprite.Name().ends_with("/" + name)) return sprite;
        }
        const Sprite icon = Sprite::Find("Icons/" + name);
        return icon ? icon : Sprite::Find(name);
    }

    float _fontSize;
    // Not a copy: the list must outlive the parser.
    const std::vector<Sprite>& _sprites;
    std::vector<TextCharacter> _characters;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _scales{1.f};
    int _boldDepth = 0;
};

}  // namespace

std::vector<TextCharacter> ParseRichText(std::string_view text, float fontSize, const std::vector<Sprite>& sprites) {
    return RichTextParser(fontSize, sprites).Parse(text);
}

bool IsRichTextTag(std::string_view text) {
    // The size alters only the scale, never whether a tag is accepted.
    constexpr float kAnySize = 40;
    if (text.size() < 2 || !text.starts_with('<') || text.find('>') != text.size() - 1) return false;
    return RichTextParser(kAnySize, {}).ApplyTag(text.substr(1, text.size() - 2));
}

std::vector<TextCharacter> ParsePlainText(std::string_view text) {
    std::vector<TextCharacter> characters;
    while (!text.empty()) characters.push_back({TakeUtf8(text)});
    return characters;
}

// The text must not be empty. At least one byte is taken each time, so loops over it end.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Continuation bytes, leads that could only encode ASCII at excess length, and leads past
    // U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload: five bits with one byte following, four with two, three with
    // three.
    char32_t code = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // The offending byte stays in the text and is read next as a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned char kLeads[]{0, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two bytes following: the lead is 0xE0 | 2 = 0xE2, then come 0x82 and 0xAC.
    text += static_cast<char>(kLeads[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

}  // namespace Platform
