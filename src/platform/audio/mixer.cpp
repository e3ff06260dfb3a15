/*
 * Renders the voices into one block of floats: each is resampled to the mixer's rate, scaled by
 * its gain and added, and the sum passes a soft limiter. The main thread steers a voice through
 * its atomics. Position, gain and finished have no such protection: Add sets the gain before it
 * publishes the voice, and from then on they belong to Mix.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// The gain slides to its target over one block, so that a stop or a change of volume does not click.
void AddVoice(MixerVoice& voice, std::span<float> out) {
    const std::vector<int16_t>& values = voice.samples->values;
    // The flags are read once, so a change made meanwhile waits for the next block.
    const bool stopped = voice.stopped;
    const bool paused = voice.paused;
    const bool loop = voice.loop;
    const float target = stopped || paused ? 0 : voice.volume.load();
    // A stopped voice is still mixed below, sliding to silence, before Mix drops it after this
    // block.
    voice.finished = stopped || values.empty();
    if (values.empty() || (paused && voice.gain == 0)) return;

    // Samples at 22050 Hz with pitch 2 advance by 2 * 22050 / 44100 = 1 value for each output
    // sample.
    const double step = voice.pitch * static_cast<double>(voice.samples->rate) / Mixer::kRate;
    const float slide = (target - voice.gain) / out.size();
    for (float& sample : out) {
        if (voice.position >= values.size()) {
            if (!loop) {
                voice.finished = true;
                return;
            }
            // Keeps the fraction, so a loop does not drift: 100.25 in a clip of 100 values goes on
            // at 0.25.
            voice.position = std::fmod(voice.position, values.size());
        }
        const auto index = static_cast<size_t>(voice.position);
        // Past the last value a loop blends into its first one, and other clips into silence.
        const float next = index + 1 < values.size() ? values[index + 1] : loop ? values[0] : 0;
        const float value = values[index] + (next - values[index]) * static_cast<float>(voice.position - index);
        sample += value / 32768 * (voice.gain += slide);
        voice.position += step;
    }
    // Removes the rounding of the slide; the test for a paused voice above needs an exact 0.
    voice.gain = target;
}

// Leaves usual levels alone and rounds off a pile-up of effects.
float Limit(float sample) {
    constexpr float kKnee = 0.75f;
    const float over = std::abs(sample) - kKnee;
    // The part above the knee is squeezed into the remaining quarter: a sample of 1 becomes 0.75 +
    // 0.25 * tanh(1), about 0.94.
    return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(std::shared_ptr<MixerVoice> voice) {
    // Starts at the target, so that a clip's attack is not faded in.
    voice->gain = voice->paused ? 0 : voice->volume.load();
    const std::lock_guard lock(_mutex);
    _voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    const std::lock_guard lock(_mutex);
    for (const auto& voice : _voices) AddVoice(*voice, out);
    std::erase_if(_voices, [](const auto& voice) { return voice->finished; });
    std::ranges::transform(out, out.begin(), Limit);
}

}  // namespace Platform
