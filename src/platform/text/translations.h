// The translation tables: every assets/texts/<language>/*.json, with English
// for whatever a language lacks. A text may name a global parameter as
// {[PLAYER_NAME]}; "{0}" placeholders are left for Format.
//
// A text written beside a count of whole things may have other forms for some
// counts: "KEY#one" (one task; in French none too) and, in Russian, "KEY#few"
// (2 to 4, 22 to 24...). KEY itself is the form for every other count, and for
// a form that the language's own tables lack: English never stands in for one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"

namespace Platform {

// With the global parameters filled in. A missing key is logged once as a
// warning, and stands for itself.
std::string Translate(std::string_view key);
// The form of the text for the count, as Translate; the count is left to Format.
std::string TranslateCount(std::string_view key, int64_t count);

namespace Translations {

bool Has(std::string_view key);
// The form a language writes with a count: "one", "few", or empty for the
// key's own.
std::string_view CountForm(std::string_view language, int64_t count);
// As Translate, but with the parameters left as they are written.
std::string Raw(std::string_view key);
std::string FillParameters(std::string text);
void SetParameter(const std::string& name, std::string value);

// Two-letter codes. The language starts as the device's, when there are tables
// for it.
const std::string& Language();
std::vector<std::string> Languages();
// A language without tables gives English.
void SetLanguage(const std::string& language);
// Raised when the language or a parameter changes.
const ISignal<>& OnChanged();

}  // namespace Translations
}  // namespace Platform
