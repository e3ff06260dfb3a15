// Holds the shipped texts of every language to the English: each English key has a text in every other language, with
// the same parameters, tags and sprite marks, and every character of every text is one the game's typefaces draw.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/scene/template.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/layout.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Texts = RuntimeTest;
using Table = std::map<std::string, std::string>;

const std::vector<std::string> kTranslations = {"pt", "fr", "es", "ru", "de"};

Table TableOf(const std::string& language) {
    Table table;
    for (const std::string& file : Resources::List("texts/" + language + "/", ".json")) {
        const Json texts = Json::Parse(Resources::Read(file));
        for (const auto& [key, text] : texts.Members()) table[key] = text.AsString();
    }
    return table;
}

// What a translation must carry over as the English writes it: "{0}" and "{[PLAYER_NAME]}", and every tag, sprite
// marks among them. Their order may change with the sentence.
std::vector<std::string> MarksOf(const std::string& text) {
    static const std::regex kMark(R"(\{[^{}]*\}|<[^<>]*>)");
    std::vector<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark); it != std::sregex_iterator(); ++it) {
        const std::string mark = it->str();
        if (mark.front() == '{' || IsRichTextTag(mark)) marks.push_back(mark);
    }
    std::ranges::sort(marks);
    return marks;
}

TEST_F(Texts, EveryEnglishTextIsTranslatedWithTheSameMarks) {
    const Table english = TableOf("en");
    ASSERT_GT(english.size(), 1000u) << "the made tables are missing";
    for (const std::string& language : kTranslations) {
        const Table translated = TableOf(language);
        for (const auto& [key, text] : english) {
            const auto found = translated.find(key);
            if (found == translated.end()) {
                ADD_FAILURE() << language << " lacks " << key << ": \"" << text << '"';
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language << ' ' << key << " is empty";
            EXPECT_EQ(MarksOf(found->second), MarksOf(text))
                << language << ' ' << key << ": \"" << found->second << "\" against \"" << text << '"';
        }
        for (const auto& [key, text] : translated)
            EXPECT_TRUE(english.contains(key)) << language << " has a stray " << key;
    }
}

// A diary page is written into a page of fixed size, so the longest in each language must still fit it.
TEST_F(Texts, EveryDiaryPageFitsItsPageInEveryLanguage) {
    static const std::regex kPage(R"(Diary/Day\d+_\d+_\d+)");
    for (const std::string& language : Split("en pt fr es ru de", ' ')) {
        Node& canvas = Node::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.SetActive(false);
        Node& book = Instantiate("Story/Diary/Book", &canvas);
        RebuildLayout(book);
        Label& page = book.Find("Pages/FirstPage")->Require<Label>();
        for (const auto& [key, text] : TableOf(language)) {
            if (!std::regex_match(key, kPage)) continue;
            page.SetText(text);
            EXPECT_TRUE(page.Fits()) << language << ' ' << key << " overflows its page: \"" << text << '"';
        }
        canvas.Destroy();
        RunFrames();
    }
}

TEST_F(Texts, EveryCharacterIsOneTheTypefacesDraw) {
    std::array<Font, 3> fonts{Font(FontWeight::Regular), Font(FontWeight::Bold), Font(FontWeight::Black)};
    for (const std::string& language : Split("en pt fr es ru de", ' ')) {
        std::set<char32_t> missing;
        for (const auto& [key, text] : TableOf(language)) {
            for (const TextCharacter& character : ParseRichText(text, 40, {})) {
                if (character.code == kSpriteCharacter || character.code == '\n') continue;
                for (const Font& font : fonts) {
                    if (!font.Has(character.code) && missing.insert(character.code).second) {
                        std::string shown;
                        AppendUtf8(shown, character.code);
                        ADD_FAILURE() << language << ' ' << key << " holds " << shown << " (U+" << std::hex
                                      << std::uppercase << static_cast<uint32_t>(character.code)
                                      << "), which the typefaces lack";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tidewater
