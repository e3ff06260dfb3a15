#include <set>

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/screen.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/text/translations.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class Text : public RuntimeTest {
protected:
    Text() { canvas.AddComponent<Canvas>(); }

    Node& canvas = Node::Create("Canvas");
    Label& label = Node::Create("Label", &canvas).AddComponent<Label>();
};

// A worker draws with a twin of the game's font, made from the bytes that the font read: it draws the same glyphs,
// also once the font it came from is gone.
TEST(Font, ATwinDrawsWhatItsFontDrawsAndOutlivesIt) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::Black}) {
        auto font = std::make_unique<Font>(weight);
        const std::unique_ptr<Font> twin = font->Twin();
        std::vector<GlyphPicture> drawn;
        for (const char32_t character : {U'W', U'g', U'Ж', U'€'}) drawn.push_back(font->Rasterise(character, 48, 2));
        const float advance = font->Advance(U'W');
        font.reset();
        size_t i = 0;
        for (const char32_t character : {U'W', U'g', U'Ж', U'€'}) {
            const GlyphPicture picture = twin->Rasterise(character, 48, 2);
            ASSERT_FALSE(picture.bitmap.IsEmpty());
            EXPECT_EQ(picture.left, drawn[i].left);
            EXPECT_EQ(picture.top, drawn[i].top);
            EXPECT_TRUE(picture.bitmap.pixels == drawn[i].bitmap.pixels) << static_cast<uint32_t>(character);
            ++i;
        }
        EXPECT_EQ(twin->Advance(U'W'), advance);
        EXPECT_GT(advance, 0.5f);
    }
}

TEST_F(Text, TagsAreHiddenAndEverythingElseIsShown) {
    for (const auto& [written, shown] : {std::pair{"<b>Hi</b> <color=#ff0000>there", "Hi there"},
                                         {"</b></color></size>Hi", "Hi"},
                                         {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
                                         {"<color=nonsense>a<size=>b<", "<color=nonsense>a<size=>b<"},
                                         {"a<br>b<sprite=7><sprite=-1>", "a\nb"},
                                         {"Привет €\xF0\x9F\x8C\x8A", "Привет €\xF0\x9F\x8C\x8A"},
                                         {"a\xE2\x82z\xFF", "a\uFFFDz\uFFFD"}}) {
        label.SetText(written);
        EXPECT_EQ(label.PlainText(), shown);
    }
    label.SetText("<b>Bob");
    label.SetRichText(false);
    EXPECT_EQ(label.PlainText(), "<b>Bob");
}

TEST_F(Text, TellsATagFromTextInBrackets) {
    for (const auto& [text, isTag] : {std::pair{"<b>", true},
                                      {"</B>", true},
                                      {"<br>", true},
                                      {"<size=+6>", true},
                                      {"<sprite name=\"Coin\">", true},
                                      {"<color=white>", true},
                                      {"<color=nonsense>", false},
                                      {"<size=>", false},
                                      {"<i>", false},
                                      {"<b", false},
                                      {"<b>x", false},
                                      {"<", false}}) {
        EXPECT_EQ(IsRichTextTag(text), isTag) << text;
    }
}

TEST_F(Text, TagsNest) {
    const Sprite coin = Sprite::Named("Icons/Coin"), glow = Sprite::Named("UI/Glow");
    const auto text = ParseRichText(
        R"(<color=#ff0000>a<size=50%><color=white>b</color><b>c</size><size=+40>d<sprite=0><sprite name="Coin">)", 40,
        {glow});
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[1].color, Color::White());
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_EQ(text[2].scale, 0.5f);
    EXPECT_EQ(text[3].scale, 2);
    EXPECT_TRUE(text[3].bold && !text[1].bold);
    EXPECT_TRUE(text[4].sprite == glow && text[5].sprite == coin);
}

TEST_F(Text, WrapsThenShrinksThenReportsOverflow) {
    label.SetText("Sunny harbour");
    const Vec2 natural = label.PreferredSize();
    struct Case {
        Vec2 share;
        int lines;
        bool shrunk, fits;
    };
    for (const auto& [share, lines, shrunk, fits] : {Case{{1, 1}, 1, false, true},
                                                     {{0.8f, 2}, 2, false, true},
                                                     {{0.8f, 1}, 1, true, true},
                                                     {{0.5f, 5}, 2, true, true},
                                                     {{0.5f, 1}, 2, true, false}}) {
        SCOPED_TRACE(testing::Message() << share.x << " by " << share.y);
        label.GetNode().SetSize(natural * share);
        EXPECT_EQ(label.LineCount(), lines);
        EXPECT_EQ(label.CharacterRect(0).Height() < natural.y - 0.1f, shrunk);
        EXPECT_EQ(label.ShownFontSize() < label.FontSize(), shrunk);
        EXPECT_GE(label.ShownFontSize(), label.Style().minSize);
        EXPECT_EQ(label.Fits(), fits);
    }
    EXPECT_FLOAT_EQ(label.PreferredHeight(natural.x * 0.8f), natural.y * 2);
}

// Shrinking stops at the least size; a word still wider than the box is then broken, and that is no fit: "Unlock"
// over two lines reads as two words.
TEST_F(Text, AWordBrokenAcrossLinesDoesNotFit) {
    label.SetText("Unlock now");
    const Vec2 natural = label.PreferredSize();
    const float least = label.Style().minSize / label.FontSize();
    for (const auto& [width, fits] : {std::pair{0.6f, true}, {0.3f * least, false}}) {
        SCOPED_TRACE(testing::Message() << width << " of its width");
        label.GetNode().SetSize({natural.x * width, natural.y * 10});
        EXPECT_GT(label.LineCount(), 1);
        EXPECT_EQ(label.Fits(), fits);
    }
}

// The label's text as it is broken into lines, the blanks at the ends of lines left out.
std::vector<std::string> LinesOf(const Label& label) {
    std::vector<std::string> lines;
    const std::string plain = label.PlainText();
    std::string_view text = plain;
    float lineTop = 0;
    for (int i = 0; !text.empty(); ++i) {
        const char32_t code = TakeUtf8(text);
        const float top = label.CharacterRect(i).max.y;
        if (lines.empty() || top < lineTop - 1) lines.emplace_back(), lineTop = top;
        if (code != '\n') AppendUtf8(lines.back(), code);
    }
    for (std::string& line : lines) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    return lines;
}

// The box is as wide as the text's first words, so that a line broken as far as it would go leaves the last word or
// two alone; the lines are evened out instead, in as many lines. A no-break space (French, before ! ? : ;) holds.
TEST_F(Text, AShortTextThatWrapsIsBrokenIntoEvenLines) {
    struct Case {
        const char* text;
        const char* widthOf;
        std::vector<std::string> lines;
    };
    for (const auto& [text, widthOf, lines] : std::vector<Case>{
             {"Your prizes so far", "Your prizes so", {"Your prizes", "so far"}},
             {"Tap again to collect the coins, or merge for more.",
              "Tap again to collect the",
              {"Tap again to", "collect the coins,", "or merge for more."}},
             {"Niveau sup\u00e9rieur\u00a0!", "Niveau sup\u00e9rieur", {"Niveau", "sup\u00e9rieur\u00a0!"}},
             {"First line\nof two, then a second one",
              "First line of two,",
              {"First line", "of two, then", "a second one"}},
         }) {
        SCOPED_TRACE(text);
        label.SetText(widthOf);
        const float width = label.PreferredSize().x + 1;
        label.SetText(text);
        label.GetNode().SetSize({width, 1000});
        EXPECT_EQ(LinesOf(label), lines);
        EXPECT_FLOAT_EQ(label.ShownFontSize(), label.FontSize());
    }
}

// A line may break after a word's hyphen, but not after a no-break hyphen, which is drawn as the hyphen, unless the
// word is longer than the line; and a no-break space keeps a one-letter word on the line of the word after it (Russian
// "С премиум-пропуском").
TEST_F(Text, ANoBreakHyphenHoldsAWordTogether) {
    label.SetText("a-b");
    const float hyphened = label.PreferredSize().x;
    label.SetText("a\u2011b");
    EXPECT_FLOAT_EQ(label.PreferredSize().x, hyphened);
    for (const auto& [text, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"С премиум-пропуском два", {"С премиум-", "пропуском два"}},
             {"С\u00a0премиум\u2011пропуском два", {"С\u00a0премиум\u2011пропуском", "два"}},
             // A word longer than the line breaks at its no-break hyphen rather than between two letters.
             {"Зарядник\u2011вертушка\u2011пропуском", {"Зарядник\u2011вертушка\u2011", "пропуском"}},
         }) {
        SCOPED_TRACE(text);
        label.SetText("С премиум-пропуском");
        const float width = label.PreferredSize().x + 1;
        label.SetText(text);
        label.GetNode().SetSize({width, 1000});
        EXPECT_EQ(LinesOf(label), lines);
        EXPECT_FALSE(label.SplitsWord());
    }
    // One a little longer than its line is shrunk to keep it whole, by no more than a fifth.
    label.SetText("Premium\u2011Preise");
    for (const auto& [share, lines] : {std::pair{0.9f, 1}, {0.7f, 2}}) {
        label.GetNode().SetSize({label.PreferredSize().x * share, 1000});
        EXPECT_EQ(label.LineCount(), lines) << share;
        EXPECT_GE(label.ShownFontSize(), 0.8f * label.FontSize() - 0.01f) << share;
        EXPECT_TRUE(label.Fits()) << share;
    }
}

// A long word may break at a soft hyphen, which shows as a hyphen only at the end of the line it breaks.
TEST_F(Text, ASoftHyphenShowsOnlyWhereTheWordBreaks) {
    label.SetText("Schraubendreher");
    const float whole = label.PreferredSize().x;
    label.SetText("Schrauben\u00addreher");
    EXPECT_FLOAT_EQ(label.PreferredSize().x, whole);
    label.GetNode().SetSize({whole + 1, 1000});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FLOAT_EQ(label.CharacterRect(9).Width(), 0);
    label.GetNode().SetSize({whole * 0.7f, 1000});
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_GT(label.CharacterRect(9).Width(), 0) << "the hyphen is drawn where the line breaks";
    EXPECT_FALSE(label.SplitsWord());
    EXPECT_TRUE(label.Fits());
    EXPECT_FLOAT_EQ(label.ShownFontSize(), label.FontSize());
}

// An inline picture labels the amount after it: where the line is full after the picture, both go on to the next one.
TEST_F(Text, APictureKeepsToTheWordAfterIt) {
    for (const char* line :
         {"Tap again to collect <sprite name=\"Coin\">", "Tap again to collect <sprite name=\"Coin\"> "}) {
        SCOPED_TRACE(line);
        label.SetText(line);
        const float width = label.PreferredSize().x + 1;
        label.SetText("Tap again to collect <sprite name=\"Coin\"> <b>8</b>, or merge for more.");
        label.GetNode().SetSize({width, 1000});
        const std::string plain = label.PlainText();
        // The picture stands before the blank in front of the amount; the characters count it, the plain text not.
        const int picture = static_cast<int>(plain.find(" 8,"));
        const int amount = picture + 2;
        ASSERT_GT(picture, 0);
        EXPECT_NEAR(label.CharacterRect(picture).Center().y, label.CharacterRect(amount).Center().y, 1)
            << "the picture and its amount are on different lines";
        EXPECT_LT(label.CharacterRect(picture).Center().y, label.CharacterRect(0).Center().y - 1)
            << "the picture stays on the full first line";
    }
}

// A price's picture stands as far from its number whether it was written against it or with a blank between, at
// either end and at a size of its own, and is drawn at its own size either way.
TEST_F(Text, APictureStandsABlanksWidthFromTheNumberItPrices) {
    const std::vector<Sprite> coin = {Sprite::Named("Icons/Coin")};
    const TextStyle style{.font = FontWeight::Black, .size = 48};
    const auto layOut = [&](const char* text) { return LayOutText(ParseRichText(text, 48, coin), style, 48, 0); };
    struct Case {
        const char* against;
        const char* apart;
        size_t picture;  // In the first; in the second, after the blank where it comes first.
        const char* number;
    };
    for (const Case& price :
         {Case{"<sprite=0>24", "<sprite=0> 24", 0, "24"}, Case{"24<sprite=0>", "24 <sprite=0>", 2, "24"},
          Case{"<size=35><sprite=0></size>24", "<size=35><sprite=0></size> 24", 0, "24"},
          Case{"-5<sprite name=\"Coin\">", "-5 <sprite name=\"Coin\">", 2, "-5"}}) {
        SCOPED_TRACE(price.against);
        const TextLayout against = layOut(price.against), apart = layOut(price.apart);
        const PlacedCharacter& picture = against.characters[price.picture];
        const PlacedCharacter& pictureApart = apart.characters[price.picture + (price.picture > 0 ? 1 : 0)];
        EXPECT_NEAR(against.size.x, apart.size.x, 0.01f);
        EXPECT_NEAR(picture.pen.x, pictureApart.pen.x, 0.01f);
        EXPECT_NEAR(picture.PictureCell().Width(), pictureApart.PictureCell().Width(), 0.01f);
        EXPECT_GT(picture.PictureCell().Width(), 30);
        EXPECT_GT(against.size.x - picture.PictureCell().Width() - layOut(price.number).size.x, 0.1f * 48)
            << "the picture touches its number";
    }
    // A sentence's blank before the picture stays a word's.
    const TextLayout sentence = layOut("collect <sprite=0> 24"), words = layOut("collect 24");
    EXPECT_NEAR(sentence.characters[8].pen.x, words.characters[8].pen.x, 0.01f);
}

TEST_F(Text, CharactersAreDrawnWhereTheLabelSaysTheyAre) {
    Screen::Resize({270, 480});
    label.SetStyle(
        {.font = FontWeight::Black, .size = 300, .outline = 16, .outlineColor = {1, 0, 0, 1}, .align = {1, 1}});
    label.GetNode().SetSize({800, 1200});
    label.SetText("<color=#00000000>II</color>\nI");
    EXPECT_NEAR(label.CharacterRect(1).max.x, 400, 0.01);
    EXPECT_NEAR(label.CharacterRect(1).max.y, 600, 0.01);
    EXPECT_NEAR(label.CharacterRect(99).min.x, 400, 0.01);

    const Bitmap screen = Renderer::Capture();
    const auto seen = [&](int index, int right) {
        const Vec2i point = label.CharacterWorldPosition(index);
        return screen.At(point.x + right, screen.height - point.y);
    };
    EXPECT_EQ(seen(3, 0), (Pixel{255, 255, 255, 255}));
    for (const int side : {-1, 1}) {
        EXPECT_EQ(seen(3, 8 * side), (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(seen(0, 8 * side), screen.At(0, 0));
    }
}

TEST_F(Text, LabelsFollowTheirKeyUntilGivenAText) {
    const auto [key, english] = Json::Parse(Resources::Read(Resources::List("texts/en/").back())).Members().front();
    Translations::SetLanguage("xx");
    label.SetKey(key);
    EXPECT_EQ(label.Text(), english.AsString());

    // A missing key stands for itself, which gives this test a text of its own.
    label.SetKey("Hello, {[GUEST]}");
    Translations::SetParameter("GUEST", "Ann");
    EXPECT_EQ(label.Text(), "Hello, Ann");
    EXPECT_EQ(Logged("Missing text"), 1);
    label.SetText("Bye");
    Translations::SetParameter("GUEST", "Bob");
    EXPECT_EQ(label.Text(), "Bye");
}

// A count of one task reads "1 task", and Russian has a third form for 2 to 4 (but not 12 to 14); a text that gives no
// forms reads as it stands at every count.
TEST_F(Text, ACountTakesItsLanguagesForm) {
    struct Case {
        const char* language;
        int64_t count;
        std::string_view form;
    };
    for (const Case& c : {Case{"en", 1, "one"},
                          {"en", 0, ""},
                          {"en", 2, ""},
                          {"de", 1, "one"},
                          {"es", -1, "one"},
                          {"pt", 0, ""},
                          {"fr", 0, "one"},
                          {"fr", 1, "one"},
                          {"fr", 2, ""},
                          {"ru", 1, "one"},
                          {"ru", 21, "one"},
                          {"ru", 11, ""},
                          {"ru", 3, "few"},
                          {"ru", 24, "few"},
                          {"ru", 13, ""},
                          {"ru", 5, ""},
                          {"ru", 111, ""},
                          {"ru", 102, "few"}})
        EXPECT_EQ(Translations::CountForm(c.language, c.count), c.form) << c.language << ' ' << c.count;
    constexpr std::string_view kKey = "DiamondVaultPopup_DescriptionTitle";
    Translations::SetLanguage("en");
    EXPECT_EQ(Format(TranslateCount(kKey, 1), 1), "Next step in 1 task");
    EXPECT_EQ(Format(TranslateCount(kKey, 2), 2), "Next step in 2 tasks");
    Translations::SetLanguage("ru");
    std::set<std::string> russian;
    for (const int count : {1, 3, 5, 21, 22, 12}) russian.insert(TranslateCount(kKey, count));
    EXPECT_EQ(russian.size(), 3u) << "Russian writes three forms of a count of tasks";
    EXPECT_EQ(TranslateCount(kKey, 21), TranslateCount(kKey, 1));
    EXPECT_EQ(TranslateCount(kKey, 12), Translate(kKey));
    EXPECT_EQ(TranslateCount("DayProgressPopup_Day", 1), Translate("DayProgressPopup_Day"));
}

}  // namespace
}  // namespace Tidewater
