/*
 * Checks that clips load and play whether or not a sound device opens, and that the mixer computes
 * the right samples. The first test goes through the whole runtime, the second drives the mixer
 * alone.
 */
#include "platform/audio/audio.h"

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Audio = RuntimeTest;

TEST_F(Audio, ClipsHaveTheirLengthWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        // The driver has to be set before the restart, which is when the device is opened. Only
        // the second name fails, hence the single log line at the end.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        options.headless = false;
        Restart();
        EXPECT_EQ(AudioClip::Find("../NoSuchClip"), nullptr);
        AudioSource source;
        source.SetClip(AudioClip::Find("DayLoop1"));
        ASSERT_NE(source.Clip(), nullptr);
        EXPECT_GE(source.Clip()->Length(), 30);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
    }
    EXPECT_EQ(Logged("No audio device"), 1);
}

TEST(Mixer, PlaysAtItsPitchAndLoopsWithoutAGap) {
    struct Case {
        float pitch;
        bool loop;
        std::vector<float> expected;
    };
    // Samples become 16384 / 32768 * 0.5 = 0.25 and 0.125. At half pitch every second value is a
    // midpoint, (0.25 + 0.125) / 2 = 0.1875, and the last one blends the final sample with the
    // first.
    for (const Case& test : {Case{1, false, {0.25, 0.125, 0, 0}}, Case{1, true, {0.25, 0.125, 0.25, 0.125}},
                             Case{0.5, true, {0.25, 0.1875, 0.125, 0.1875}}}) {
        auto voice = std::make_shared<MixerVoice>();
        voice->samples = std::make_shared<AudioSamples>(AudioSamples{Mixer::kRate, {16384, 8192}});
        voice->volume = 0.5f;
        voice->pitch = test.pitch;
        voice->loop = test.loop;
        Mixer mixer;
        mixer.Add(voice);
        std::vector<float> out(4);
        mixer.Mix(out);
        EXPECT_EQ(out, test.expected);

        voice->stopped = true;
        mixer.Mix(out);
        // A count of one means that the mixer let go of the stopped voice during the mix.
        EXPECT_EQ(voice.use_count(), 1);
    }
}

}  // namespace
}  // namespace Tidewater
