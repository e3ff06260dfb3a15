// Plays effects and music from two pools, at the volumes of the device settings.
#pragma once

#include "platform/scene/component.h"
#include "ui/sound/audio_source_pool.h"
#include "ui/sound/sound.h"
#include "ui/sound/sound_data.h"

namespace Tidewater {

class DeviceSettingsDataManager;

// Base for the game's sound component. Subclasses change the effects level through GetSfxVolume
// and the choice of music through AllMusicTexts.
class SoundManager : public Component, public ISoundManager {
public:
    // Keeps the address of dataManager, which must outlive this object. Call it before
    // SetMute(false), which reads the settings through it. It also lifts the block that Dispose
    // leaves.
    void Init(DeviceSettingsDataManager& dataManager);
    // Empties both pools; requests to play are then ignored until the next Init.
    virtual void Dispose();

    // The player's setting, without what a subclass adds in GetSfxVolume.
    float SfxVolume() const override { return _sfxVolume; }
    void SetSfxVolume(float volume) override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    void SetMute(bool mute) override;
    // What effects are really played at.
    virtual float GetSfxVolume() const { return _sfxVolume; }
    virtual std::vector<MusicText> AllMusicTexts() const { return EnumValues<MusicText>(); }

    // Here volume is a factor on the music setting.
    void PlayMusic(MusicText music, float volume = 1, bool loop = true, bool isAdditive = false) override;
    void StopMusic(MusicText music) override;
    void PlaySfx(const ClipName& name, float volume = 1, bool loop = false, float pitch = 1) override;
    void PlaySfx(const AudioClip* clip, float volume = 1, bool loop = false, float pitch = 1) override;
    void PlayTypeSfx() override;
    void StopSfx(const ClipName& name) override;
    // True while a source holds the clip, even if it is muted or disabled.
    bool IsMusicPlaying(MusicText music) { return _musicPool.IsClipPlaying(GetClipByName(music)); }
    bool IsSfxPlaying(const ClipName& name) { return _sfxPool.IsClipPlaying(GetClipByName(name)); }
    // Logs an error and gives null for an unknown name.
    const AudioClip* GetClipByName(const ClipName& name);
    // Gives 0 for an unknown name.
    float GetClipDuration(const ClipName& name) override;

    CommandPtr GetPlayCommand(SfxText sfx) override;
    // Here volume is the end level itself, capped by the setting: 1 means as loud as the player
    // allows.
    CommandPtr SmoothChangeMusic(MusicText music, float volume, float duration);
    CommandPtr SmoothChangeVolume(bool isMusic, bool isToMute, float duration) override;
    CommandPtr SmoothChangeVolume(const ClipName& name, bool isMusic, bool isToMute, float duration) override;
    CommandPtr SmoothChangePitch(bool isMusic, float pitch, float duration) override;
    CommandPtr SetPitchToDefault(bool isMusic) override;

private:
    void Awake() override;
    void SetLocalVolumeData();
    void PlaySound(const AudioClip* clip, AudioSourcePool& pool, float volume, bool loop, float pitch);
    AudioSourcePool& Pool(bool isMusic) { return isMusic ? _musicPool : _sfxPool; }
    // The upper limit for fades. For effects it is the plain setting, so a subclass's GetSfxVolume
    // plays no part.
    float MaxVolume(bool isMusic) const { return isMusic ? _musicVolume : _sfxVolume; }
    // Never louder than the setting, which the player may change halfway.
    CommandPtr Fade(bool isMusic, float from, float to, float duration, Fn<void(float)> apply);
    // Sets the pool to the start level during the call, so call it only when the fade is due to
    // begin.
    CommandPtr FadePool(bool isMusic, float from, float to, float duration);

    // Loaded in Awake. The entries also carry the state of taking turns, so a lookup can change
    // them.
    std::vector<SoundData> _soundDataContainer;
    AudioSourcePool _sfxPool;
    AudioSourcePool _musicPool;
    // Null until Init; before that the setters change the volume without storing it.
    DeviceSettingsDataManager* _dataManager = nullptr;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    bool _isDisposed = false;
    // Weak, so a finished change isn't kept alive.
    std::weak_ptr<ICommand> _changeMusicCommand;
};

}  // namespace Tidewater
