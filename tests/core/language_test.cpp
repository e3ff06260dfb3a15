/*
 * Checks how the game's language is chosen, stored and announced. A launch is played through by
 * setting the device language, restarting the runtime and building the store, the settings and the
 * language manager in that order, since each takes the one before it. What one launch stores is
 * there for the next launch in the same test.
 */
#include "core/localization/language_manager.h"
#include "core/localization/localization.h"
#include "core/saves/data_manager.h"
#include "core/settings/device_settings.h"
#include "platform/storage/preferences.h"
#include "platform/text/translations.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class LanguageTest : public RuntimeTest {
protected:
    std::string LaunchOn(std::string deviceLanguage) {
        options.language = std::move(deviceLanguage);
        Restart();
        DataManager store;
        DeviceSettingsDataManager settings(store);
        const LanguageManager languages(settings);
        // Pausing writes out what the store still holds back, so that the next launch finds this
        // language.
        runtime->SetPaused(true);
        return languages.GetCurrentLanguageName();
    }
};

TEST_F(LanguageTest, TheFirstRunTakesTheDevicesLanguageAndKeepsIt) {
    EXPECT_EQ(LaunchOn("fr"), "French");
    EXPECT_EQ(LaunchOn("de"), "French");
}

TEST_F(LanguageTest, TheLastLanguageCanBeReadBeforeTheStoreIsBuilt) {
    LaunchOn("fr");
    options.language = "de";
    Restart();
    EXPECT_EQ(PeekDeviceSettings().Language, "French");

    Preferences::SetString("UserData", "oops");
    EXPECT_NO_THROW(LanguageManager::ApplyLastLanguage());
}

TEST_F(LanguageTest, AnUnsupportedLanguageBecomesEnglish) {
    EXPECT_EQ(LaunchOn("ja"), "English");
    EXPECT_EQ(Logged("LanguageManager -> Not usable language name! -> English"), 1);
}

TEST_F(LanguageTest, ViewsHearOfAChangeOnceAndOnlyAfterInit) {
    int changes = 0;
    CommonLocalizationManager::OnLanguageChanged().Subscribe(Bind([&] { ++changes; }));
    Translations::SetParameter("PLAYER_NAME", "Ada");
    CommonLocalizationManager::Init();
    CommonLocalizationManager::Init();
    Translations::SetParameter("PLAYER_NAME", "Bea");
    // The parameter set before Init does not count, and a second subscription made by the repeated
    // Init would make this 2.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Tidewater
