// The game's sound: two loops take turns by day and two by night, and effects are a touch louder on the estate.
#pragma once

#include "locations/game_location.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {

class CustomSoundManager final : public SoundManager {
public:
    // The music starts a frame later.
    void Init(DeviceSettingsDataManager& dataManager, ILocationChangeBaseManager& locationChangeManager);
    void Dispose() override;

    float GetSfxVolume() const override;
    std::vector<MusicText> AllMusicTexts() const override;
    // Fades over to the next loop, and does so again whenever one has played through.
    CommandPtr CheckCurrentMusic();

private:
    CommandPtr GetNextMusicCommand();

    Ref<ILocationChangeBaseManager> _locationChangeManager;
    bool _isInitialized = false;
    MusicText _currentMusic = MusicText::DayLoop2;
    WaitHandle _nextChange;
};

}  // namespace Tidewater
