/*
 * Passes language changes from the translation tables on to views through one shared state object,
 * and looks up terms for them.
 */
#include "core/localization/localization.h"

#include "platform/runtime/runtime.h"
#include "platform/text/translations.h"

namespace Tidewater::CommonLocalizationManager {
namespace {

struct Localization final : Object {
    SafeAction<> _onLanguageChanged;
    bool isInitialized = false;
};

}  // namespace

void Init() {
    auto& state = Runtime::Get<Localization>();
    // Sets the flag and tests its old value in one go, so repeated calls do not subscribe twice
    // and raise the event twice per change.
    if (std::exchange(state.isInitialized, true)) return;
    Translations::OnChanged().Subscribe(state.Bind([&state] { state._onLanguageChanged.Invoke(); }));
}

bool IsInitialized() {
    return Runtime::Get<Localization>().isInitialized;
}

const ISafeAction<>& OnLanguageChanged() {
    return Runtime::Get<Localization>()._onLanguageChanged;
}

std::string GetTranslation(std::string_view term) {
    return Translations::Raw(term);
}

std::string GetTranslationWithParams(std::string_view term) {
    return Translate(term);
}

}  // namespace Tidewater::CommonLocalizationManager
