// Sound output. Without an audio device, and headless, everything behaves the same and is silent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/signal.h"

namespace Platform {

// audio/<name>.wav. Clips belong to the runtime: one name is always the same pointer.
class AudioClip final {
public:
    // Null when there is no such clip.
    static const AudioClip* Find(std::string_view name);

    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    const std::string& Name() const { return _name; }
    // In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    float _length;
};

struct MixerVoice;

// Plays one clip at a time, and falls silent when it is destroyed. Changes apply to what is playing.
class AudioSource final {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClip* Clip() const { return _clip; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool IsLooping() const { return _loop; }
    bool IsEnabled() const { return _enabled; }

    // Stops what was playing.
    void SetClip(const AudioClip* clip);
    void SetVolume(float volume);
    // 2 is twice as fast and an octave higher.
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    // A disabled source is silent and keeps its place in the clip.
    void SetEnabled(bool enabled);

    // From the clip's start.
    void Play();
    void Stop();
    // Between Play and Stop, unless a clip that does not loop has run out.
    bool IsPlaying() const;

    // Raised by every Play.
    static const ISignal<const AudioSource&>& OnPlay();

private:
    void UpdateVoice();

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _enabled = true;
    bool _started = false;
    double _startedAt = 0;
    std::shared_ptr<MixerVoice> _voice;
};

}  // namespace Platform
