// Translations for views, and the event that tells them to translate again.
#pragma once

#include <string>
#include <string_view>

#include "core/events/safe_action.h"

namespace Tidewater::CommonLocalizationManager {

// Until this has run, OnLanguageChanged is never raised.
void Init();
bool IsInitialized();
const ISafeAction<>& OnLanguageChanged();

// With its global parameters left as they are written.
std::string GetTranslation(std::string_view term);
std::string GetTranslationWithParams(std::string_view term);

}  // namespace Tidewater::CommonLocalizationManager
