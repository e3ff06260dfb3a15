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

std::string Supported(const std::string& language) {
    return FilesOf(language).empty() ? kFallbackLanguage : language;
}

void LayOver(Table& table, const std::string& language) {
    for (const std::string& file : FilesOf(language)) {
        try {
            const Json texts = Json::Parse(Resources::Read(file));
            for (const auto& [key, text] : texts.Members()) table[key] = text.AsString();
        } catch (const JsonError& error) {
            Log::Error("Cannot read " + file + ": " + error.what());
        }
    }
}

struct Catalogue {
    const Table& Texts() {
        if (!texts) {
            LayOver(texts.emplace(), kFallbackLanguage);
            if (language != kFallbackLanguage) LayOver(*texts, language);
        }
        return *texts;
    }

    std::string language = Supported(Runtime::Options().language);
    std::optional<Table> texts;
    Table parameters;
    std::set<std::string, std::less<>> reportedMissing;
    Signal<> onChanged;
};

Catalogue& Current() {
    return Runtime::Get<Catalogue>();
}

}  // namespace

std::string Translate(std::string_view key) {
    return Translations::FillParameters(Translations::Raw(key));
}

bool Translations::Has(std::string_view key) {
    return Current().Texts().contains(key);
}

std::string Translations::Raw(std::string_view key) {
    const Table& texts = Current().Texts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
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
    for (const std::string& file : Resources::List(kFolder, ".json")) languages.insert(Split(file, '/')[1]);
    return {languages.begin(), languages.end()};
}

void Translations::SetLanguage(const std::string& language) {
    Catalogue& catalogue = Current();
    const std::string supported = Supported(language);
    if (std::exchange(catalogue.language, supported) == supported) return;
    catalogue.texts.reset();
    catalogue.onChanged.Invoke();
}

const ISignal<>& Translations::OnChanged() {
    return Current().onChanged;
}

}  // namespace Platform
