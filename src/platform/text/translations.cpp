/*
 * Looks up texts in one shared catalogue that holds the current language, its merged table and the
 * global parameters. The table is built at the first lookup and again at the first one after a
 * language change, English first and the language's own files over it. A translation is the raw
 * text with the parameters filled in afterwards, so a new parameter value needs no rebuild.
 * Listeners to the change signal are expected to ask for their texts again.
 */
#include "platform/text/translations.h"

#include <map>
#include <set>

#include "platform/json/json.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

constexpr std::string_view kFolder = "texts/";
constexpr const char* kFallbackLanguage = "en";

using Table = std::map<std::string, std::string, std::less<>>;

std::vector<std::string> FilesOf(const std::string& language) {
    return Resources::List(std::string(kFolder) + language + "/", ".json");
}

// One listed .json file is enough to support a language; whether it parses shows only when the
// table is built.
std::string Supported(const std::string& language) {
    return FilesOf(language).empty() ? kFallbackLanguage : language;
}

using Keys = std::set<std::string, std::less<>>;

// Also notes the count forms that the language gives, which English under it must not stand in for.
void LayOver(Table& table, const std::string& language, Keys* forms = nullptr) {
    // A file that comes later in the list replaces keys of an earlier one. A broken file is logged
    // and left, and the others are still read.
    for (const std::string& file : FilesOf(language)) {
        try {
            const Json texts = Json::Parse(Resources::Read(file));
            for (const auto& [key, text] : texts.Members()) {
                table[key] = text.AsString();
                if (forms && key.find('#') != std::string::npos) forms->insert(key);
            }
        } catch (const JsonError& error) {
            Log::Error("Cannot read " + file + ": " + error.what());
        }
    }
}

struct Catalogue {
    const Table& Texts() {
        if (!texts) {
            forms.clear();
            // English forms are noted only when English is the language itself. Under Russian, a
            // "KEY#one" found only in the English files lands in the table but not in the forms,
            // so counts fall back to the plain key.
            LayOver(texts.emplace(), kFallbackLanguage, language == kFallbackLanguage ? &forms : nullptr);
            if (language != kFallbackLanguage) LayOver(*texts, language, &forms);
        }
        return *texts;
    }

    std::string language = Supported(Runtime::Options().language);
    std::optional<Table> texts;
    Keys forms;
    Table parameters;
    Keys reportedMissing;
    Signal<> onChanged;
};

Catalogue& Current() {
    return Runtime::Get<Catalogue>();
}

}  // namespace

std::string Translate(std::string_view key) {
    return Translations::FillParameters(Translations::Raw(key));
}

std::string TranslateCount(std::string_view key, int64_t count) {
    const std::string_view form = Translations::CountForm(Translations::Language(), count);
    Catalogue& catalogue = Current();
    // Called for its effect: the forms checked below are filled only while the table is built.
    catalogue.Texts();
    if (const std::string formKey = std::string(key) + "#" + std::string(form);
        !form.empty() && catalogue.forms.contains(formKey))
        return Translate(formKey);
    return Translate(key);
}

std::string_view Translations::CountForm(std::string_view language, int64_t count) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart. A count of -21
    // takes the form of 21.
    const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    if (language == "ru") {
        // So 1, 21 and 101 give "one" but 11 and 111 do not; 3 and 22 give "few" but 13 does not;
        // 5 and 11 use the key's own text.
        if (n % 10 == 1 && n % 100 != 11) return "one";
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "few";
        return {};
    }
    if (language == "fr") return n <= 1 ? "one" : "";
    return n == 1 ? "one" : "";
}

bool Translations::Has(std::string_view key) {
    return Current().Texts().contains(key);
}

std::string Translations::Raw(std::string_view key) {
    const Table& texts = Current().Texts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    // The insertion succeeds only for a key not yet reported, which keeps a text asked for in
    // every frame from flooding the log. An empty key comes back empty without a warning.
    if (!key.empty() && Current().reportedMissing.emplace(key).second) Log::Warning("Missing text " + std::string(key));
    return std::string(key);
}

std::string Translations::FillParameters(std::string text) {
    for (const auto& [name, value] : Current().parameters) text = Replace(text, "{[" + name + "]}", value);
    return text;
}

void Translations::SetParameter(const std::string& name, std::string value) {
    Current().parameters[name] = std::move(value);
    Current().onChanged.Invoke();
}

const std::string& Translations::Language() {
    return Current().language;
}

std::vector<std::string> Translations::Languages() {
    std::set<std::string> languages;
    // The second part of a path is the language: "texts/en/menu.json" gives "en". The set drops
    // the repeats and sorts.
    for (const std::string& file : Resources::List(kFolder, ".json")) languages.insert(Split(file, '/')[1]);
    return {languages.begin(), languages.end()};
}

void Translations::SetLanguage(const std::string& language) {
    Catalogue& catalogue = Current();
    const std::string supported = Supported(language);
    // Compared after the fallback, so asking for an unsupported language while English is current
    // raises no signal.
    if (std::exchange(catalogue.language, supported) == supported) return;
    // Dropped before the signal, so that listeners already read the new language.
    catalogue.texts.reset();
    catalogue.onChanged.Invoke();
}

const ISignal<>& Translations::OnChanged() {
    return Current().onChanged;
}

}  // namespace Platform
