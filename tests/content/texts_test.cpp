// Holds the shipped texts of every language to the English: each English key has a text in every other language, with
// the same parameters, tags and sprite marks, and every character of every text is one the game's typefaces draw.
#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/scene/template.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "platform/text/translations.h"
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
        for (const auto& [key, text] : translated) {
            // A form of a count that English has no use for, such as the Russian for 2 to 4, is that of an English key.
            const std::string base = key.substr(0, key.find('#'));
            EXPECT_TRUE(english.contains(key) || (base != key && english.contains(base)))
                << language << " has a stray " << key;
        }
    }
}

// A text written beside a count has, in every language, each form that the language writes for some counts (English:
// "KEY#one"), with the marks of the text itself; and no form that the language does not write.
TEST_F(Texts, EveryCountedTextHasEachFormOfItsLanguage) {
    const Table english = TableOf("en");
    std::set<std::string> counted;
    for (const auto& [key, text] : english) {
        if (key.ends_with("#one")) counted.insert(key.substr(0, key.size() - 4));
    }
    ASSERT_TRUE(counted.contains("DiamondVaultPopup_DescriptionTitle"));
    for (const std::string& language : Split("en pt fr es ru de", ' ')) {
        const Table table = TableOf(language);
        std::set<std::string_view> forms;
        for (int count = 0; count < 200; ++count) {
            if (const std::string_view form = Translations::CountForm(language, count); !form.empty())
                forms.insert(form);
        }
        for (const std::string& key : counted) {
            ASSERT_TRUE(table.contains(key)) << language << " lacks " << key;
            for (const std::string_view form : forms) {
                const auto found = table.find(key + "#" + std::string(form));
                if (found == table.end()) {
                    ADD_FAILURE() << language << " lacks the form \"" << form << "\" of " << key;
                    continue;
                }
                EXPECT_EQ(MarksOf(found->second), MarksOf(table.at(key))) << language << ' ' << found->first;
            }
        }
        for (const auto& [key, text] : table) {
            if (const size_t mark = key.find('#'); mark != std::string::npos) {
                EXPECT_TRUE(forms.contains(std::string_view(key).substr(mark + 1)) &&
                            counted.contains(key.substr(0, mark)))
                    << language << " writes " << key << ", a form it has no count for or of a text English counts not";
            }
        }
    }
}

// The game writes its own percents with the sign against the number, in every language: an offer's "-50%", a friend's
// "+5%" and the day's "75.00%". A text beside them writes its percents the same way, or one screen shows one number
// two ways.
TEST_F(Texts, EveryPercentIsWrittenAsTheGameWritesItsOwn) {
    static const std::regex kSpacedPercent(R"((\s|\xC2\xA0|\xE2\x80\xAF)%)");
    for (const std::string& language : Split("en pt fr es ru de", ' ')) {
        for (const auto& [key, text] : TableOf(language)) {
            EXPECT_FALSE(std::regex_search(text, kSpacedPercent))
                << language << ' ' << key << " writes a space before its percent sign: \"" << text << '"';
        }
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

// What the adviser says of a look stands in a bubble beside her over the chooser: two lines at most, or the bubble
// climbs over the garden the look is chosen for.
TEST_F(Texts, EveryLooksRemarkTakesAtMostTwoLinesInEveryLanguage) {
    static const std::regex kRemark(R"(Decors/.+_Text|DecorPopup/ChooseText)");
    constexpr int kMostLines = 2;
    for (const std::string& language : Split("en pt fr es ru de", ' ')) {
        Node& canvas = Node::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.SetActive(false);
        for (const char* chooser : {"Popups/ChangeDecorVariationPopup", "Popups/DecorVariationSelectionPopup"}) {
            Node& popup = Instantiate(chooser, &canvas);
            RebuildLayout(popup);
            const auto labels = popup.GetComponentsInChildren<Label>();
            const auto remark =
                std::ranges::find(labels, "SuggestionText", [](const Label* label) { return label->GetNode().Name(); });
            ASSERT_NE(remark, labels.end()) << chooser;
            Label& label = **remark;
            int remarks = 0;
            for (const auto& [key, text] : TableOf(language)) {
                if (!std::regex_match(key, kRemark)) continue;
                ++remarks;
                // Laid out again, as on screen: the bubble grows to what it says, where the box it had would shrink
                // the words to fit.
                label.SetText(text);
                RebuildLayout(popup);
                EXPECT_FLOAT_EQ(label.ShownFontSize(), label.Style().size) << language << ' ' << key;
                EXPECT_LE(label.LineCount(), kMostLines) << language << ' ' << key << " takes " << label.LineCount()
                                                         << " lines in " << chooser << ": \"" << text << '"';
            }
            EXPECT_GT(remarks, 50) << language;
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

// The game speaks to the player in one form in each language: the familiar one that the language's glossary names.
// Each language lists what gives the other form away: its pronouns and, where it has them, its imperative endings.
// What people say in the story (chats, dialogs, the diary, thoughts) is theirs, and so is whatever a text quotes.
struct OtherForm {
    std::string language;
    std::set<std::u32string> words;
    std::vector<std::u32string> endings;
    std::set<std::u32string> notEndings;  // Words that end so and are not the other form.
    bool capitalised = false;             // German: the capitalised pronoun, where no sentence starts.
};

char32_t Lowered(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) return c + 32;
    if (c == 0x401) return 0x451;
    return c;
}

bool IsLetter(char32_t c) {
    return (c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x400 && c <= 0x4FF);
}

// The words of a text that speak in `form`'s other form, with quotations left out.
std::vector<std::string> OtherFormWords(const std::string& text, const OtherForm& form) {
    static const std::map<char32_t, char32_t> kQuotes = {
        {U'«', U'»'}, {U'„', U'“'}, {U'“', U'”'}, {U'"', U'"'}, {U'‚', U'‘'}};
    std::vector<std::string> found;
    std::u32string word;
    char32_t before = 0;  // What stands before the word.
    bool sentenceStart = true;
    auto judge = [&] {
        if (word.empty()) return;
        std::u32string lowered;
        for (char32_t c : word) lowered += form.capitalised ? c : Lowered(c);
        bool other = form.words.contains(lowered) && !(form.capitalised && sentenceStart) && before != '-' &&
                     before != U'\u2011';
        if (!form.notEndings.contains(lowered))
            for (const std::u32string& ending : form.endings)
                other = other || (lowered.size() > ending.size() + 1 && lowered.ends_with(ending));
        if (other) {
            std::string shown;
            for (char32_t c : word) AppendUtf8(shown, c);
            found.push_back(shown);
        }
        word.clear();
        sentenceStart = false;
    };
    const std::vector<TextCharacter> characters = ParseRichText(text, 40, {});
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].code;
        if (IsLetter(c) || (c == '\'' && !word.empty())) {
            if (word.empty() && i > 0) before = characters[i - 1].code;
            word += c;
            continue;
        }
        judge();
        if (const auto quote = kQuotes.find(c); quote != kQuotes.end()) {
            while (++i < characters.size() && characters[i].code != quote->second) {
            }
            continue;
        }
        if (c == '.' || c == '!' || c == '?' || c == ':' || c == '\n') sentenceStart = true;
    }
    judge();
    return found;
}

TEST_F(Texts, TheGameSpeaksToThePlayerInOneFormInEachLanguage) {
    const std::vector<OtherForm> forms = {
        {"fr", {U"vous", U"votre", U"vos"}, {U"ez"}, {U"assez", U"chez", U"nez", U"rez"}},
        {"ru",
         {U"вы", U"вас", U"вам", U"вами", U"ваш", U"ваша", U"ваше", U"ваши", U"вашего", U"вашей", U"вашему", U"вашим",
          U"вашими", U"ваших", U"вашу"},
         {U"ите", U"йте", U"итесь", U"йтесь"},
         {}},
        {"de", {U"Sie", U"Ihnen", U"Ihr", U"Ihre", U"Ihren", U"Ihrem", U"Ihrer", U"Ihres"}, {}, {}, true},
        {"es",
         {U"usted", U"ustedes", U"vosotros", U"vosotras", U"vuestro", U"vuestra", U"vuestros", U"vuestras", U"os"},
         {},
         {}},
        {"pt",
         {U"tu", U"ti", U"teu", U"teus", U"tua", U"tuas", U"contigo", U"estás", U"tens", U"podes", U"queres", U"vais",
          U"sabes", U"precisas", U"senhor", U"senhora"},
         {},
         {}},
    };
    static const std::regex kSpoken(R"((Chat|Dialog|Diary|Thoughts|Characters)/.*)");
    for (const OtherForm& form : forms) {
        for (const auto& [key, text] : TableOf(form.language)) {
            if (std::regex_match(key, kSpoken)) continue;
            for (const std::string& word : OtherFormWords(text, form))
                ADD_FAILURE() << form.language << ' ' << key << " speaks to the player as \"" << word << "\": \""
                              << text << '"';
        }
    }
}

// A dash that opens the second half of a sentence stays on the line of the words before it, held there by a no-break
// space, so that no line of any language starts with a dash.
TEST_F(Texts, NoLineStartsWithADashThatJoinsTwoHalvesOfASentence) {
    std::vector<std::string> languages = kTranslations;
    languages.push_back("en");
    for (const std::string& language : languages) {
        for (const auto& [key, text] : TableOf(language)) {
            if (text.find(" \u2014") != std::string::npos || text.find(" \u2013") != std::string::npos)
                ADD_FAILURE() << language << ' ' << key << " may break before its dash: \"" << text << '"';
        }
    }
}

// A sentence's dash is the one its language's typesetters use: the en dash in English, German and French, the em dash
// in Spanish, Portuguese and Russian; never both in one language.
TEST_F(Texts, EachLanguageSetsTheDashOfItsOwnRule) {
    for (const auto& [language, dash, other] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"en", "\u2013", "\u2014"},
             {"de", "\u2013", "\u2014"},
             {"fr", "\u2013", "\u2014"},
             {"es", "\u2014", "\u2013"},
             {"pt", "\u2014", "\u2013"},
             {"ru", "\u2014", "\u2013"},
         }) {
        for (const auto& [key, text] : TableOf(language)) {
            if (text.find(other) != std::string::npos)
                ADD_FAILURE() << language << ' ' << key << " sets \"" << other << "\" where its language sets \""
                              << dash << "\": \"" << text << '"';
        }
    }
}

// A hyphened word ("vê-lo", "peut-être", "Premium-Pass", "премиум-пропуск", "5-й") keeps its halves on one line, joined
// by a no-break hyphen, in every translation (English breaks at a hyphen, as its typesetters do).
TEST_F(Texts, NoTranslationBreaksAWordAtItsHyphen) {
    for (const std::string& language : kTranslations) {
        for (const auto& [key, text] : TableOf(language)) {
            const std::vector<TextCharacter> characters = ParseRichText(text, 40, {});
            for (size_t i = 1; i + 1 < characters.size(); ++i) {
                const char32_t before = characters[i - 1].code, after = characters[i + 1].code;
                if (characters[i].code == '-' && (IsLetter(before) || before == '}') && IsLetter(after))
                    ADD_FAILURE() << language << ' ' << key << " may break a word at its hyphen: \"" << text << '"';
            }
        }
    }
}

// Russian keeps a one-letter word ("с", "в", "и") on the line of the word after it, held by a no-break space.
TEST_F(Texts, RussianLinesNeverEndOnAOneLetterWord) {
    static const std::u32string kOneLetterWords = U"вксуоиаяВКСУОИАЯ";
    for (const auto& [key, text] : TableOf("ru")) {
        const std::vector<TextCharacter> characters = ParseRichText(text, 40, {});
        for (size_t i = 0; i + 1 < characters.size(); ++i) {
            const char32_t before = i > 0 ? characters[i - 1].code : ' ';
            if (kOneLetterWords.find(characters[i].code) != std::u32string::npos && characters[i + 1].code == ' ' &&
                !IsLetter(before) && before != '-' && before != U'\u2011')
                ADD_FAILURE() << key << " may end a line on a one-letter word: \"" << text << '"';
        }
    }
}

// The marks of the other form are found where they stand, and not in a quotation, a compound or a sentence's start.
TEST_F(Texts, TheOtherFormIsFoundWhereItStands) {
    const OtherForm french{"fr", {U"vous", U"votre", U"vos"}, {U"ez"}, {U"assez"}};
    const OtherForm german{"de", {U"Sie", U"Ihr"}, {}, {}, true};
    const std::vector<std::tuple<std::string, OtherForm, std::vector<std::string>>> cases = {
        {"Touchez une étoile pour <b>votre</b> maison.", french, {"Touchez", "votre"}},
        {"Connectez-vous, assez vite.", french, {"Connectez"}},
        {"Il dit « entrez, et essuyez vos bottes ».", french, {}},
        {"Des tulipes au garde-à-vous.", french, {}},
        {"Des tulipes au garde\u2011à\u2011vous.", french, {}},
        {"Tippe hier, wenn Sie mögen: Ihr Haus.", german, {"Sie"}},
        {"Sie wartet auf dich. „Kommen Sie rein“, sagt sie.", german, {}},
    };
    for (const auto& [text, form, words] : cases) EXPECT_EQ(OtherFormWords(text, form), words) << text;
}

}  // namespace
}  // namespace Tidewater
