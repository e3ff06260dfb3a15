/*
 * Loads WAV clips when they are first asked for and plays them through one mono device, which
 * pulls its blocks from a mixer. An AudioSource shares a voice with the mixer: Play creates and
 * hands it over, the setters copy their values into it, and Stop flags it for the mixer to drop.
 * The clips and the mixer live in one AudioSystem held by the runtime. Without a device there are
 * no voices, and the clock alone decides what counts as playing.
 */
#include "platform/audio/audio.h"

#include <SDL.h>

#include <map>

#include "platform/audio/mixer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

constexpr int kBlockSamples = 512;
constexpr float kMaxPitch = 3;

std::shared_ptr<const AudioSamples> LoadSamples(const std::string& resource) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(Resources::PathOf(resource).c_str(), &format, &bytes, &size)) {
        throw std::runtime_error(Format("{0}: {1}", resource, SDL_GetError()));
    }
    // SDL allocated the buffer, so SDL_FreeWAV has to release it, also when the format check below
    // throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1)
        throw std::runtime_error(resource + " is not 16-bit mono");
    const auto* first = reinterpret_cast<const int16_t*>(bytes);
    // `size` counts bytes: 88200 of them are 44100 samples.
    return std::make_shared<AudioSamples>(AudioSamples{format.freq, {first, first + size / sizeof(int16_t)}});
}

class AudioSystem final : public Object {
public:
    AudioSystem() {
        if (!Runtime::Options().headless) OpenDevice();
    }

    ~AudioSystem() override {
        // The device is closed in the destructor's body, while the mixer that its callback uses
        // still exists; the members go only afterwards.
        if (!_device) return;
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const AudioClip* Find(std::string_view name) {
        auto found = _clips.find(name);
        if (found == _clips.end()) {
            const std::string resource = Format("audio/{0}.wav", name);
            // A missing clip is not remembered, so the next request looks for the file again.
            if (!Resources::Exists(resource)) return nullptr;
            auto samples = LoadSamples(resource);
            const AudioClip clip(std::string(name), static_cast<float>(samples->values.size()) / samples->rate);
            // The map's nodes do not move when others are added, so the returned clip pointers
            // stay good. Without a device only the length is kept, which is enough for IsPlaying.
            found = _clips.emplace(name, Entry{clip, _device ? std::move(samples) : nullptr}).first;
        }
        return &found->second.clip;
    }

    // Null when nothing can be heard.
    std::shared_ptr<MixerVoice> NewVoice(const AudioClip& clip) const {
        if (!_device) return nullptr;
        auto voice = std::make_shared<MixerVoice>();
        // The samples are found by the clip's name; at() throws for a name that Find has not
        // loaded.
        voice->samples = _clips.at(clip.Name()).samples;
        return voice;
    }

    Mixer mixer;
    Signal<const AudioSource&> onPlay;

private:
    struct Entry {
        AudioClip clip;
        std::shared_ptr<const AudioSamples> samples;
    };

    void OpenDevice() {
        SDL_AudioSpec wanted{.freq = Mixer::kRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBlockSamples};
        // The audio thread keeps this address, so the system must stay in place while the device
        // is open.
        wanted.userdata = &mixer;
        wanted.callback = [](void* mixer, Uint8* bytes, int size) {
            // SDL gives the size in bytes: 2048 bytes are a block of 512 floats.
            static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        };
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // With no changes allowed, SDL converts to the hardware's format itself, and the callback
        // can count on the one asked for.
        if (started) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!_device) {
            Log::Info(Format("No audio device, so the game is silent: {0}", SDL_GetError()));
            // Quits only what was started, since SDL counts the starts of a subsystem.
            if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // SDL opens a device paused. This call starts it, unless the game is already in the
        // background.
        SDL_PauseAudioDevice(_device, Runtime::Current().IsPaused());
        Runtime::OnPause().Subscribe(Bind([this](bool paused) { SDL_PauseAudioDevice(_device, paused); }));
    }

    SDL_AudioDeviceID _device = 0;
    std::map<std::string, Entry, std::less<>> _clips;
};

AudioSystem& System() {
    return Runtime::Get<AudioSystem>();
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    return System().Find(name);
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Stop clears _started before the clip changes. IsPlaying reads the clip's length unchecked
    // and relies on a started source having one.
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateVoice();
}

// The old voice is left to the mixer to fade out while the new one begins. The settings must reach
// the new voice before Add, which takes its starting gain from them. Listeners are told with or
// without a device, but not when there is no clip.
void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _started = true;
    _startedAt = Clock::Monotonic();
    _voice = System().NewVoice(*_clip);
    UpdateVoice();
    if (_voice) System().mixer.Add(_voice);
    System().onPlay.Invoke(*this);
}

void AudioSource::Stop() {
    _started = false;
    // The mixer holds its own share of the voice, so it can still fade it out after the source has
    // let go.
    if (const auto voice = std::exchange(_voice, nullptr)) voice->stopped = true;
}

// By the clock and not by the mixer, so that the answer is the same with and without a device.
bool AudioSource::IsPlaying() const {
    // Pitch scales the elapsed time: at pitch 2 a clip of 3 seconds has run out after 1.5.
    return _started && (_loop || (Clock::Monotonic() - _startedAt) * _pitch < _clip->Length());
}

const ISignal<const AudioSource&>& AudioSource::OnPlay() {
    return System().onPlay;
}

void AudioSource::UpdateVoice() {
    if (!_voice) return;
    // Written so that a NaN, which fails the comparison, becomes 0 like a negative value. A pitch
    // of 0 holds the voice at its place.
    _voice->volume = _volume > 0 ? std::min(_volume, 1.f) : 0;
    _voice->pitch = _pitch > 0 ? std::min(_pitch, kMaxPitch) : 0;
    _voice->loop = _loop;
    _voice->paused = !_enabled;
}

}  // namespace Platform
