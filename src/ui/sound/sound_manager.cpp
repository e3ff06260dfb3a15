/*
 * Resolves names to clips, plays them from an effects pool or a music pool, and builds the
 * commands that fade volume and pitch. The volume setters update the member, the pool and the
 * device settings together. SetMute and the fades change only the pools, so the player's setting
 * survives them. Fades take their levels when they start, not when the command is built, since the
 * setting may change in between.
 */
#include "ui/sound/sound_manager.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "core/settings/device_settings.h"
#include "platform/runtime/format.h"
#include "platform/storage/settings.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

const ConsoleOutDebugLogUtil kLog("SoundManager");

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Awake() {
    _soundDataContainer = LoadSettings<std::vector<SoundData>>("SoundDataContainer");
}

void SoundManager::Init(DeviceSettingsDataManager& dataManager) {
    _dataManager = &dataManager;
    _isDisposed = false;
    // Needs _dataManager, which is why the pointer is set first.
    SetLocalVolumeData();
}

void SoundManager::Dispose() {
    // Raised before the skip, so that a music change that still gets as far as PlayMusic is
    // refused by PlaySound and the pools stay empty.
    _isDisposed = true;
    if (const CommandPtr change = _changeMusicCommand.lock()) change->TrySkip(1);
    _sfxPool.Dispose();
    _musicPool.Dispose();
}

void SoundManager::SetLocalVolumeData() {
    SetSfxVolume(_dataManager->Data().SfxVolume);
    SetMusicVolume(_dataManager->Data().MusicVolume);
}

void SoundManager::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    // Gives every source the bare setting, in place of the factor its sound was started with.
    _sfxPool.SetVolume(volume);
    if (_dataManager) _dataManager->ChangeSfxVolume(volume);
}

void SoundManager::SetMusicVolume(float volume) {
    _musicVolume = volume;
    _musicPool.SetVolume(volume);
    if (_dataManager) _dataManager->ChangeMusicVolume(volume);
}

void SoundManager::SetMute(bool mute) {
    if (!mute) return SetLocalVolumeData();
    _sfxPool.SetVolume(0);
    _musicPool.SetVolume(0);
}

const AudioClip* SoundManager::GetClipByName(const ClipName& name) {
    // A clip with exactly this name wins over a group of the same name.
    if (const AudioClip* clip = AudioClip::Find(name.text)) return clip;
    const auto choice = std::ranges::find(_soundDataContainer, name.text, &SoundData::ClipName);
    // Choosing advances the group's state, so two lookups of one group name can give different
    // clips.
    if (choice != _soundDataContainer.end()) return AudioClip::Find(choice->ChooseClip());
    kLog.LogError("GetClipByName: " + name.text + " is null!");
    return nullptr;
}

float SoundManager::GetClipDuration(const ClipName& name) {
    const AudioClip* clip = GetClipByName(name);
    return clip ? clip->Length() : 0;
}

void SoundManager::PlaySound(const AudioClip* clip, AudioSourcePool& pool, float volume, bool loop, float pitch) {
    // The pool's address serves only to name it in the log.
    const std::string poolName = &pool == &_sfxPool ? "SFX" : "Music";
    if (!clip) return kLog.LogError(poolName + " sound not found");
    if (_isDisposed) return;
    kLog.Log("Play " + clip->Name() + " from " + poolName);
    pool.Play(*clip, volume, loop, pitch);
}

void SoundManager::PlaySfx(const ClipName& name, float volume, bool loop, float pitch) {
    PlaySfx(GetClipByName(name), volume, loop, pitch);
}

void SoundManager::PlaySfx(const AudioClip* clip, float volume, bool loop, float pitch) {
    // Goes through the virtual getter, so a subclass can adjust the level. A result of 0.5 and a
    // factor of 0.8 play at 0.4.
    PlaySound(clip, _sfxPool, GetSfxVolume() * volume, loop, pitch);
}

void SoundManager::PlayTypeSfx() {
    PlaySfx(ClipName("Typing"));
}

void SoundManager::StopSfx(const ClipName& name) {
    if (const AudioClip* clip = GetClipByName(name)) _sfxPool.StopClip(*clip);
}

void SoundManager::PlayMusic(MusicText music, float volume, bool loop, bool isAdditive) {
    // Music that is already playing goes on without a restart, and other music in the pool is then
    // left alone too.
    if (IsMusicPlaying(music)) return;
    if (!isAdditive) _musicPool.StopAll();
    PlaySound(GetClipByName(music), _musicPool, _musicVolume * volume, loop, 1);
}

void SoundManager::StopMusic(MusicText music) {
    if (const AudioClip* clip = GetClipByName(music)) _musicPool.StopClip(*clip);
}

CommandPtr SoundManager::GetPlayCommand(SfxText sfx) {
    return Action(Bind([this, sfx] { PlaySfx(sfx); }));
}

CommandPtr SoundManager::Fade(bool isMusic, float from, float to, float duration, Fn<void(float)> apply) {
    // The limit is read at each step. With a setting of 0.4, a fade from 0 to 1 stays at 0.4 once
    // it gets there.
    const auto set = Bind([this, isMusic, apply](float volume) { apply(std::min(volume, MaxVolume(isMusic))); });
    return Tween(Tweens::Value(from, to, duration, set), 0, "SmoothChangeVolume");
}

CommandPtr SoundManager::FadePool(bool isMusic, float from, float to, float duration) {
    // Applied at once, before the tween's first step, so that music just started at full level
    // isn't heard before its fade in.
    Pool(isMusic).SetVolume(std::min(from, MaxVolume(isMusic)));
    return Fade(isMusic, from, to, duration, Bind([this, isMusic](float volume) { Pool(isMusic).SetVolume(volume); }));
}

CommandPtr SoundManager::SmoothChangeMusic(MusicText music, float volume, float duration) {
    const float half = duration / 2;
    const auto fadeOut = Bind([this, music, volume, half] {
        kLog.Log(Format("SmoothChangeMusic to {0} (EndValue: {1}, CurrentVolume: {2})", music,
                        _musicVolume <= 0 ? 0 : volume, _musicVolume));
        kLog.Log(Format("Change Music volume from {0} to 0", _musicVolume));
        // Started as a flow of its own; the Delay in the sequence below holds the next step back
        // for the same time.
        StartFlow(FadePool(true, _musicVolume, 0, half));
    });
    const auto fadeIn = Bind([this, music, volume, half] {
        // Not additive, so this stops the old music, which has faded to 0 by now. If the same
        // music is still playing, it carries on and only fades back in.
        PlayMusic(music, volume);
        kLog.Log("Change Music volume from 0 to 1");
        StartFlow(FadePool(true, 0, volume, half));
    });
    // A duration of 2 gives one second for the old music to fade out and one for the new to fade
    // in. The last step then sets the exact end level, within the setting as it is by then.
    const CommandPtr change = Consecutive({
        Action(fadeOut),
        Delay(half),
        Action(fadeIn),
        Delay(half),
        Action(Bind([this, volume] { _musicPool.SetVolume(std::min(volume, _musicVolume)); })),
    });
    // Kept so that Dispose can cut a running change short.
    _changeMusicCommand = change;
    return change;
}

CommandPtr SoundManager::SmoothChangeVolume(bool isMusic, bool isToMute, float duration) {
    // Has to stay inside Lazy: FadePool changes the volume as soon as it is called, which must not
    // happen while the command is only being built.
    const auto fade = Bind([=, this] {
        if (isToMute) return FadePool(isMusic, MaxVolume(isMusic), 0, duration);
        // Undoes the disabling that ends a fade to mute; otherwise the sources would stay off
        // through the fade in.
        Pool(isMusic).ChangeSourceEnableState(true);
        return FadePool(isMusic, 0, MaxVolume(isMusic), duration);
    });
    const auto disable = Bind([this, isMusic] { Pool(isMusic).ChangeSourceEnableState(false); });
    return Consecutive({Lazy(fade), isToMute ? Action(disable) : nullptr});
}

CommandPtr SoundManager::SmoothChangeVolume(const ClipName& name, bool isMusic, bool isToMute, float duration) {
    const auto apply = Bind([this, name, isMusic](float volume) {
        if (const AudioClip* clip = GetClipByName(name)) Pool(isMusic).SetVolume(*clip, volume);
    });
    return Lazy(Bind([=, this] {
        const float max = MaxVolume(isMusic);
        return Fade(isMusic, isToMute ? max : 0, isToMute ? 0 : max, duration, apply);
    }));
}

CommandPtr SoundManager::SmoothChangePitch(bool isMusic, float pitch, float duration) {
    const auto set = Bind([this, isMusic](float value) { Pool(isMusic).SetPitch(value); });
    return Lazy(Bind([=, this] {
        // Starts from the pitch at the moment the command runs, taken from the pool's first
        // source.
        const auto change = Tweens::Value(Pool(isMusic).GetPitch(), pitch, duration, set).SetEase(Ease::Linear);
        return Tween(change, 0, "SmoothChangePitch");
    }));
}

CommandPtr SoundManager::SetPitchToDefault(bool isMusic) {
    // Decided when the command is built. An empty pool reports 1 and so gets the empty command as
    // well.
    if (Pool(isMusic).GetPitch() >= 1) return Action();
    // The volume is down after 0.25 seconds and starts to come back at about 1, while the pitch
    // reaches 1 at 1.25. Most of the glide is therefore not heard.
    return Parallel({
        SmoothChangePitch(isMusic, 1, 1.25f),
        Consecutive({SmoothChangeVolume(isMusic, true, 0.25f), Delay(0.75f, 1), SmoothChangeVolume(isMusic, false, 1)}),
    });
}

}  // namespace Tidewater
