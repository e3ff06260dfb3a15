// The game speaks the device's language on the first run, and the player's choice from then on, from the loading
// screen onwards.
#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"

namespace Tidewater {
namespace {

struct Speech {
    const char* device;
    const char* name;
    const char* play;

    friend void PrintTo(const Speech& speech, std::ostream* out) { *out << speech.device; }
};

class Languages : public GameTest, public testing::WithParamInterface<Speech> {
protected:
    Languages() : GameTest(RuntimeOptions{.language = GetParam().device}) {}

    std::string PlayButton() const {
        for (const Label* label : driver.Game().scene.GetComponentsInChildren<Label>()) {
            if (label->Key() == "Hud/Play") return label->Text();
        }
        return "no play button";
    }
    // Written with the day's number, not by a key.
    std::string DayOnTheHud() const {
        for (const Label* label : driver.Game().scene.GetComponentsInChildren<Label>()) {
            if (label->GetNode().Path().ends_with("Bar/Day/DayText")) return label->Text();
        }
        return "no day";
    }
};

TEST_P(Languages, AFirstRunSpeaksTheDevicesAndAChoiceOutlastsARestart) {
    StartGame();
    EXPECT_EQ(Game().language->GetCurrentLanguageName(), GetParam().name);
    EXPECT_EQ(PlayButton(), GetParam().play);

    Game().language->SetLanguage("German");
    EXPECT_EQ(PlayButton(), "Spielen");
    EXPECT_EQ(DayOnTheHud(), "Tag 1");
    driver.Restart();
    // The loading screen is shown before any record is read.
    EXPECT_EQ(Translations::Language(), "de");
    AwaitGame();
    EXPECT_EQ(PlayButton(), "Spielen");
}

INSTANTIATE_TEST_SUITE_P(OnADevice, Languages,
                         testing::Values(Speech{"en", "English", "Play"}, Speech{"pt_BR", "Portuguese", "Jogar"},
                                         Speech{"fr", "French", "Jouer"}, Speech{"es", "Spanish", "Jugar"},
                                         Speech{"ru", "Russian", "Играть"}, Speech{"de", "German", "Spielen"},
                                         Speech{"ja", "English", "Play"}),
                         [](const auto& info) { return std::string(info.param.name) + "_" + info.param.device; });

}  // namespace
}  // namespace Tidewater
