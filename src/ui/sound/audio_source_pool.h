// A set of audio sources that grows when all are busy. A source is busy while it holds a clip.
#pragma once

#include <deque>

#include "core/prelude.h"
#include "platform/audio/audio.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

class AudioSourcePool final : public Object {
public:
    // A clip that does not loop gives its source back after its length.
    void Play(const AudioClip& clip, float volume, bool loop, float pitch);
    void StopAll();
    // Both act on the first source that holds the clip.
    void StopClip(const AudioClip& clip);
    void SetVolume(const AudioClip& clip, float volume);

    void SetVolume(float volume);
    void SetPitch(float pitch);
    float GetPitch() const { return _slots.empty() ? 1 : _slots.front().source.Pitch(); }
    bool IsClipPlaying(const AudioClip* clip) const;
    void ChangeSourceEnableState(bool isEnabled);
    void Dispose();

private:
    struct Slot {
        AudioSource source;
        // Called off when the source is returned early, lest it cut the next sound short.
        WaitHandle pendingReturn;
    };

    Slot* Find(const AudioClip* clip);
    Slot& GetAudioSource();
    static void ReturnAudioSource(Slot& slot);

    std::deque<Slot> _slots;
    bool _isEnabled = true;
};

}  // namespace Tidewater
