/*
 * Starts the diary as the popup opens and closes the popup when the diary ends. Dispose aborts one
 * that is still running, and does nothing after one that has ended by itself.
 */
#include "story/dayend/diary_popup.h"

#include "core/analytics/analytics.h"
#include "story/dayend/diary_popup_animation_item.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {

// Day 2 has no scene, so the sample shows plain writing, one key to a page.
REGISTER_POPUP(DiaryPopup, [](PopupSample& game) {
    return DiaryPopupData{
        .SoundManager = game.Get<ISoundManager>(),
        .AnalyticsManager = game.Get<IAnalyticsManager>(),
        .VibrationManager = game.Get<IVibrationManager>(),
        .ID = "2",
        .ServerData = {.DiaryTexts = {{{"Day2_1_1", "Day2_1_2"}}}},
    };
});

void DiaryPopup::StartUp() {
    StartFlow(Require<DiaryPopupAnimationItem>().GetDiaryAnimationCommand(Data()), Bind([this] { Close(); }));
}

void DiaryPopup::Dispose() {
    Require<DiaryPopupAnimationItem>().Abort();
}

}  // namespace Tidewater
