/*
 * Plays clips on reusable sources, where the clip a source holds is the one sign that it is busy.
 * Play takes the first slot without a clip or adds one, and ReturnAudioSource frees it by clearing
 * the clip. A looping sound keeps its slot until it is stopped.
 */
#include "ui/sound/audio_source_pool.h"

#include <algorithm>

#include "platform/runtime/log.h"

namespace Tidewater {

void AudioSourcePool::Play(const AudioClip& clip, float volume, bool loop, float pitch) {
    Slot& slot = GetAudioSource();
    // A slot added after ChangeSourceEnableState has not seen that call, so the state is applied
    // on each play.
    slot.source.SetEnabled(_isEnabled);
    slot.source.SetVolume(volume);
    slot.source.SetLoop(loop);
    slot.source.SetClip(&clip);
    slot.source.SetPitch(pitch);
    slot.source.Play();
    // The callback keeps the slot's address. This holds while the pool grows, because adding at
    // the end of a deque leaves its elements in place.
    if (!loop) slot.pendingReturn = Schedule::After(clip.Length(), Bind([slot = &slot] { ReturnAudioSource(*slot); }));
}

AudioSourcePool::Slot* AudioSourcePool::Find(const AudioClip* clip) {
    const auto slot = std::ranges::find(_slots, clip, [](const Slot& other) { return other.source.Clip(); });
    return slot == _slots.end() ? nullptr : &*slot;
}

AudioSourcePool::Slot& AudioSourcePool::GetAudioSource() {
    Slot* free = Find(nullptr);
    return free ? *free : _slots.emplace_back();
}

void AudioSourcePool::ReturnAudioSource(Slot& slot) {
    slot.pendingReturn.Cancel();
    slot.source.Stop();
    slot.source.SetClip(nullptr);
}

void AudioSourcePool::StopAll() {
    for (Slot& slot : _slots) ReturnAudioSource(slot);
}

void AudioSourcePool::StopClip(const AudioClip& clip) {
    if (Slot* slot = Find(&clip)) ReturnAudioSource(*slot);
}

void AudioSourcePool::SetVolume(const AudioClip& clip, float volume) {
    Slot* slot = Find(&clip);
    if (!slot) return Log::Error("GetType -> Clip " + clip.Name() + " is not founded!");
    slot->source.SetVolume(volume);
}

void AudioSourcePool::SetVolume(float volume) {
    for (Slot& slot : _slots) slot.source.SetVolume(volume);
}

void AudioSourcePool::SetPitch(float pitch) {
    for (Slot& slot : _slots) slot.source.SetPitch(pitch);
}

bool AudioSourcePool::IsClipPlaying(const AudioClip* clip) const {
    // Free slots hold null, so without the check a null clip would count as playing.
    return clip && std::ranges::any_of(_slots, [clip](const Slot& slot) { return slot.source.Clip() == clip; });
}

void AudioSourcePool::ChangeSourceEnableState(bool isEnabled) {
    _isEnabled = isEnabled;
    for (Slot& slot : _slots) slot.source.SetEnabled(isEnabled);
}

void AudioSourcePool::Dispose() {
    // Pending returns point into the slots and must be cancelled before the slots go.
    StopAll();
    _slots.clear();
}

}  // namespace Tidewater
