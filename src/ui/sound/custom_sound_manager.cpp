/*
 * Keeps background music going by handing over from one loop to the other. Init starts the first
 * change; GetNextMusicCommand picks a loop, returns the fade to it and sets a timer that starts
 * the next round. Dispose breaks the cycle by clearing the flag that CheckCurrentMusic tests and
 * cancelling the timer.
 */
#include "ui/sound/custom_sound_manager.h"

#include "core/commands/flow.h"
#include "core/time/day_and_night.h"

namespace Tidewater {
namespace {

constexpr float kCrossFadeSeconds = 2;
constexpr float kEstateSfxBoost = 1.01f;

}  // namespace

REGISTER_COMPONENT(CustomSoundManager);

void CustomSoundManager::Init(DeviceSettingsDataManager& dataManager,
                              ILocationChangeBaseManager& locationChangeManager) {
    _locationChangeManager = locationChangeManager;
    SoundManager::Init(dataManager);
    _isInitialized = true;
    // Marks the second loop as current, so that the first change picks the first.
    _currentMusic = AllMusicTexts()[1];
    StartFlow(Delayed(CheckCurrentMusic(), 0, 1));
}

void CustomSoundManager::Dispose() {
    SoundManager::Dispose();
    _isInitialized = false;
    _nextChange.Cancel();
}

float CustomSoundManager::GetSfxVolume() const {
    // Until location data is there, the player counts as being on the estate.
    const bool isElsewhere = _locationChangeManager && _locationChangeManager->LocationData().Value() &&
                             !_locationChangeManager->IsAt(GameLocation::Meta);
    return SoundManager::GetSfxVolume() * (isElsewhere ? 1 : kEstateSfxBoost);
}

std::vector<MusicText> CustomSoundManager::AllMusicTexts() const {
    if (DayAndNightManager::IsDay()) return {MusicText::DayLoop1, MusicText::DayLoop2};
    return {MusicText::NightLoop1, MusicText::NightLoop2};
}

CommandPtr CustomSoundManager::CheckCurrentMusic() {
    return If(Bind([this] { return _isInitialized; }), Bind(&CustomSoundManager::GetNextMusicCommand));
}

CommandPtr CustomSoundManager::GetNextMusicCommand() {
    const auto loops = AllMusicTexts();
    // After nightfall the current day loop matches neither entry, so the first night loop follows.
    _currentMusic = loops[loops[0] == _currentMusic ? 1 : 0];
    // A flow of its own each time; nested, the chain would grow for as long as the game runs.
    _nextChange.Cancel();
    // Counted from the start of the fade, while the loop itself enters a second later. A 60 second
    // loop is thus faded out at about 61, just as it has played through.
    _nextChange = Schedule::After(GetClipDuration(_currentMusic), Bind([this] { StartFlow(CheckCurrentMusic()); }));
    return SmoothChangeMusic(_currentMusic, 1, kCrossFadeSeconds);
}

}  // namespace Tidewater
