/*
 * Builds one sequence that ends the story's day: the stars fade out, night falls, the screen goes
 * black, the diary is shown, then day breaks and the stars return. Nightfall and daybreak are
 * built only when the sequence reaches them, so they use the light controller that is set at that
 * moment, not the one set when the action was requested.
 */
#include "story/dayend/day_end_manager.h"

#include "core/commands/flow.h"
#include "story/dayend/diary_popup.h"
#include "story/dayend/light_controller.h"
#include "story/dayend/one_day_later_item.h"
#include "tasks/todo/to_do_stars.h"
#include "ui/camera/camera.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"
#include "ui/widgets/screen_fade_item.h"

namespace Tidewater {
namespace {

constexpr float kStarsFadeSeconds = 0.45f;
constexpr float kMusicFadeSeconds = 4;

}  // namespace

void DayEndManager::SetMetaSceneData(LightController& lightController) {
    _lightController = lightController;
}

// Parsed before a step is built, so an unreadable payload throws here rather than halfway into the
// night.
CommandPtr DayEndManager::GetRemoteCommand(const std::string& json) {
    const auto data = ParsePayload<DayEndServerData>(json);
    if (!data) throw std::invalid_argument("Cant parse <" + json + "> to DayEndServerData");
    return Consecutive({
        _services.stars.ChangeStarsView(false, kStarsFadeSeconds),
        Lazy(Bind(&DayEndManager::GetNightfallCommand)),
        _services.screenFade.GetShowCommand(Color{0, 0, 0, 1}, true),
        _services.getDayEndInterstitial(),
        _services.popups.GetShowCommand<DiaryPopup>({
            .SoundManager = _services.sound,
            .AnalyticsManager = _services.analytics,
            .VibrationManager = _services.vibration,
            .ID = data->Id,
            .ServerData = data->DiaryServerData,
        }),
        Lazy(Bind(&DayEndManager::GetDaybreakCommand)),
        _services.stars.ChangeStarsView(true, kStarsFadeSeconds),
    });
}

// The diary brings the music back when it closes.
CommandPtr DayEndManager::GetNightfallCommand() {
    // Without a light controller the whole step drops out, the music fade included; daybreak
    // leaves out just the light.
    if (!_lightController) return nullptr;
    return Parallel({_services.sound.SmoothChangeVolume(true, true, kMusicFadeSeconds),
                     _lightController->GetDayChangeCommand(false)});
}

// The light and the lifting of the black start together, while the camera, the sound and the
// closing item wait 1.5 seconds. The camera move is requested after that wait, not while the
// command is being built.
CommandPtr DayEndManager::GetDaybreakCommand() {
    return Parallel({
        _lightController ? _lightController->GetDayChangeCommand(true) : nullptr,
        _services.screenFade.GetHideCommand(),
        Consecutive({
            Delay(1.5f),
            Lazy(Bind([this] { return _services.camera.FocusOnDefaultCenter(1); })),
            _services.sound.GetPlayCommand(SfxText::NewDayStart),
            _services.oneDayLater.GetCommand(),
        }),
    });
}

}  // namespace Tidewater
