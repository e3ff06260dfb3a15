// Adds voices up into one mono stream. Mix runs on the audio thread; everything else belongs to the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Platform {

struct AudioSamples {
    int rate = 0;
    std::vector<int16_t> values;
};

struct MixerVoice {
    std::shared_ptr<const AudioSamples> samples;
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    // The mixer's own.
    double position = 0;
    float gain = 0;
    bool finished = false;
};

class Mixer final {
public:
    static constexpr int kRate = 44100;

    void Add(std::shared_ptr<MixerVoice> voice);
    void Mix(std::span<float> out);

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<MixerVoice>> _voices;
};

}  // namespace Platform
