// The translation tables: every assets/texts/<language>/*.json, with English
// for whatever a language lacks. A text may name a global parameter as
// {[PLAYER_NAME]}; "{0}" placeholders are left for Format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"

namespace Platform {

// With the global parameters filled in. A missing key is logged once as a
// warning, and stands for itself.
std::string Translate(std::string_view key);

namespace Translations {

bool Has(std::string_view key);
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
