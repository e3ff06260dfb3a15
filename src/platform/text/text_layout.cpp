#include "platform/text/text_layout.h"

#include <optional>

#include "platform/runtime/runtime.h"
#include "platform/text/font.h"

namespace Platform {
namespace {

// In ems. The baseline is set so that capitals sit in the middle of the line.
constexpr float kAboveBaseline = 0.96f;
constexpr float kBelowBaseline = 0.24f;
// The first and last lines have this much blank between them, which may stick out of the box.
constexpr float kSpareHeight = 0.25f;
constexpr float kSpriteHeight = 1.2f;
// Between an inline picture and the word beside it.
constexpr float kPictureGap = 0.15f;
constexpr float kTolerance = 0.5f;
constexpr float kShrinkStep = 0.95f;
// Of the size a text first fits at, how far it shrinks further to keep a hyphened word on one line: as far as a
// button's words may shrink, so that it still reads in the style of its neighbours.
constexpr float kLeastHoldingShare = 0.8f;
constexpr char32_t kNoBreakHyphen = U'\u2011';
constexpr char32_t kSoftHyphen = U'\u00ad';

bool IsBlankCode(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n' || code == '\r';
}

// Sizes, weights and advances; the pens come later.
std::vector<PlacedCharacter> Measure(const std::vector<TextCharacter>& text, const TextStyle& style, float fontSize) {
    FontLibrary& fonts = Runtime::Get<FontLibrary>();
    std::vector<PlacedCharacter> placed;
    placed.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const TextCharacter& character = text[i];
        const FontWeight weight = character.bold ? FontWeight::Black : style.font;
        float ems = 0;
        if (character.sprite) {
            ems = kSpriteHeight * character.sprite.Size().x / character.sprite.Size().y;
        } else if (character.code == '\t') {
            ems = 1;
        } else if (character.code == kSoftHyphen) {
            ems = 0;  // Unless a line ends at it.
        } else if (character.code >= ' ' && character.code != kSpriteCharacter) {
            Font& font = fonts.Get(weight);
            ems = font.Advance(character.code) +
                  (i + 1 < text.size() ? font.Kerning(character.code, text[i + 1].code) : 0);
        }
        const float size = fontSize * character.scale;
        placed.push_back({Vec2(0), ems * size, size, weight});
    }
    placed.push_back({Vec2(0), 0, fontSize, style.font});
    // An inline picture stands a little apart from the word it is written against, as a coin from its price, and
    // exactly as far from a number with a blank written between: every price reads with the same air between its
    // picture and its number, however its text was put together. A sentence's blank before a picture stays a word's.
    const auto isGlyph = [&](size_t i) {
        const char32_t code = text[i].code;
        return code > ' ' && code != kSpriteCharacter && code != kSoftHyphen;
    };
    const auto isDigit = [&](size_t i) { return text[i].code >= '0' && text[i].code <= '9'; };
    const auto gap = [&](size_t i) { return kPictureGap * placed[i].size; };
    for (size_t i = 0; i < text.size(); ++i) {
        if (!text[i].sprite) continue;
        if (i + 1 < text.size() && isGlyph(i + 1)) {
            placed[i].gap = gap(i + 1);
            placed[i].advance += placed[i].gap;
        } else if (i + 2 < text.size() && text[i + 1].code == ' ' && isDigit(i + 2)) {
            placed[i + 1].advance = gap(i + 2);
        }
        if (i > 0 && isGlyph(i - 1)) {
            placed[i - 1].advance += gap(i - 1);
        } else if (i > 1 && text[i - 1].code == ' ' && isDigit(i - 2)) {
            placed[i - 1].advance = gap(i - 2);
        }
    }
    return placed;
}

// What a soft hyphen takes at the end of a line, where it is drawn.
float HyphenAdvance(const PlacedCharacter& character) {
    return Runtime::Get<FontLibrary>().Get(character.weight).Advance('-') * character.size;
}

// Where the line that starts at `begin` ends. The last line takes the place after the text too. A line breaks after a
// blank, a hyphen inside a word or a soft hyphen (where it shows); a no-break space (French puts one before ! ? : ;)
// holds its neighbours together, and so does the blank after an inline picture, which labels the word after it (a coin
// and its amount). A no-break hyphen holds the halves of a word together too, unless the word is longer than the line:
// then it breaks there, rather than between two letters.
size_t FindLineEnd(const std::vector<TextCharacter>& text, const std::vector<PlacedCharacter>& placed, size_t begin,
                   float width, bool& splitsWord, int& heldBreaks) {
    size_t lastBreak = begin;
    size_t lastHeldHyphen = begin;
    float x = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        if (code == '\n') return i + 1;
        x += placed[i].advance;
        if (width > 0 && x > width + kTolerance && i > begin && !IsBlankCode(code)) {
            if (lastBreak == begin && lastHeldHyphen > begin) {
                ++heldBreaks;
                return lastHeldHyphen;
            }
            splitsWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
        const bool isAfterPicture = i > begin && text[i - 1].code == kSpriteCharacter;
        if ((IsBlankCode(code) && !isAfterPicture) || (code == '-' && i > begin && !IsBlankCode(text[i - 1].code)) ||
            (code == kSoftHyphen && i > begin && (width <= 0 || x + HyphenAdvance(placed[i]) <= width + kTolerance)))
            lastBreak = i + 1;
        if (code == kNoBreakHyphen) lastHeldHyphen = i + 1;
    }
    return text.size() + 1;
}

struct Lines {
    std::vector<size_t> ends;
    bool splitsWord = false;
    int heldBreaks = 0;  // Words broken at a no-break hyphen, being longer than the line.
};

// The lines of the paragraph that starts at `begin`, up to the end of the text or a line break.
Lines BreakParagraph(const std::vector<TextCharacter>& text, const std::vector<PlacedCharacter>& placed, size_t begin,
                     float width) {
    Lines lines;
    for (size_t end = begin;;) {
        end = FindLineEnd(text, placed, end, width, lines.splitsWord, lines.heldBreaks);
        lines.ends.push_back(end);
        if (end > text.size() || text[end - 1].code == '\n') return lines;
    }
}

// A short paragraph that wraps is broken into lines of even length: as narrow as it can be without taking another
// line, so that no word is left alone on its last one. A longer one keeps its full lines.
constexpr size_t kMostBalancedLines = 6;
constexpr float kBalancePrecision = 1;

Lines BalanceParagraph(const std::vector<TextCharacter>& text, const std::vector<PlacedCharacter>& placed, size_t begin,
                       float width) {
    Lines lines = BreakParagraph(text, placed, begin, width);
    if (width <= 0 || lines.splitsWord || lines.ends.size() < 2 || lines.ends.size() > kMostBalancedLines) return lines;
    float narrow = 0, wide = width;
    while (wide - narrow > kBalancePrecision) {
        const float middle = (narrow + wide) / 2;
        Lines tried = BreakParagraph(text, placed, begin, middle);
        if (tried.splitsWord || tried.ends.size() > lines.ends.size() || tried.heldBreaks > lines.heldBreaks) {
            narrow = middle;
        } else {
            wide = middle;
            lines = std::move(tried);
        }
    }
    return lines;
}

Lines BreakLines(const std::vector<TextCharacter>& text, const std::vector<PlacedCharacter>& placed, float width) {
    Lines lines;
    for (size_t begin = 0; begin <= text.size(); begin = lines.ends.back()) {
        const Lines paragraph = BalanceParagraph(text, placed, begin, width);
        lines.ends.insert(lines.ends.end(), paragraph.ends.begin(), paragraph.ends.end());
        lines.splitsWord |= paragraph.splitsWord;
        lines.heldBreaks += paragraph.heldBreaks;
    }
    return lines;
}

}  // namespace

Rect PlacedCharacter::Cell() const {
    return {pen - Vec2(0, kBelowBaseline * size), pen + Vec2(advance, kAboveBaseline * size)};
}

Rect PlacedCharacter::PictureCell() const {
    const Rect cell = Cell();
    return {cell.min, cell.max - Vec2(gap, 0)};
}

bool TextLayout::FitsIn(Vec2 box) const {
    return (box.x <= 0 || size.x <= box.x + kTolerance) && (box.y <= 0 || size.y - kSpareHeight * fontSize <= box.y);
}

TextLayout LayOutText(const std::vector<TextCharacter>& text, const TextStyle& style, float fontSize, float width) {
    TextLayout layout{.characters = Measure(text, style, fontSize), .fontSize = fontSize};
    const Lines lines = BreakLines(text, layout.characters, style.wrap ? width : 0);
    layout.splitsWord = lines.splitsWord;
    layout.heldBreaks = lines.heldBreaks;
    float top = 0;
    size_t begin = 0;
    for (const size_t end : lines.ends) {
        float x = 0, inkWidth = 0, tallest = 0;
        if (end >= 1 && end <= text.size() && text[end - 1].code == kSoftHyphen)
            layout.characters[end - 1].advance = HyphenAdvance(layout.characters[end - 1]);
        for (size_t i = begin; i < end; ++i) {
            PlacedCharacter& character = layout.characters[i];
            character.pen.x = x;
            x += character.advance;
            if (i < text.size() && !IsBlankCode(text[i].code)) inkWidth = x;
            if (i < text.size() || i == begin) tallest = std::max(tallest, character.size);
        }
        const Vec2 shift(-inkWidth * style.align.x, top - kAboveBaseline * tallest);
        for (size_t i = begin; i < end; ++i) layout.characters[i].pen += shift;
        const float height = (kAboveBaseline + kBelowBaseline) * tallest;
        layout.size = {std::max(layout.size.x, inkWidth), height - top};
        top -= height * style.lineSpacing;
        ++layout.lineCount;
        begin = end;
    }
    for (PlacedCharacter& character : layout.characters) character.pen.x += layout.size.x * style.align.x;
    return layout;
}

TextLayout FitText(const std::vector<TextCharacter>& text, const TextStyle& style, Vec2 box) {
    std::optional<TextLayout> held;  // The first that fits, with a hyphened word broken.
    for (float size = style.size;; size = std::max(style.minSize, size * kShrinkStep)) {
        TextLayout layout = LayOutText(text, style, size, box.x);
        const bool fits = layout.FitsIn(box) && !layout.splitsWord;
        if (fits && layout.heldBreaks == 0) return layout;
        if (fits && !held) held = std::move(layout);
        const bool isLeast = size <= std::max(style.minSize, 1.f);
        if (held && (isLeast || size * kShrinkStep < held->fontSize * kLeastHoldingShare)) return std::move(*held);
        if (isLeast) return layout;
    }
}

}  // namespace Platform
