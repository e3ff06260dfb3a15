#include "platform/runtime/clock.h"
#include "ui/ui_test.h"

namespace Tidewater {
namespace {

using Sound = UiTest;

TEST_F(Sound, LoopsTakeTurnsAndFollowTheTimeOfDay) {
    sound.Init(settings, location);
    RunSeconds(sound.GetClipDuration(MusicText::DayLoop1) + 2);
    Clock::ShiftLocalTime(10 * 3600);
    RunSeconds(sound.GetClipDuration(MusicText::DayLoop2) + 2);
    EXPECT_THAT(played, testing::ElementsAre("DayLoop1", "DayLoop2", "NightLoop1"));
    EXPECT_FALSE(sound.IsMusicPlaying(MusicText::DayLoop2));
    EXPECT_EQ(lastSource->Volume(), 1);
}

TEST_F(Sound, MusicSwitchedOffDuringACrossFadeStaysOff) {
    StartFlow(sound.SmoothChangeMusic(MusicText::DayLoop1, 1, 2));
    RunSeconds(1.3);
    EXPECT_GT(lastSource->Volume(), 0);
    sound.SetMusicVolume(0);
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        ASSERT_EQ(lastSource->Volume(), 0);
    }
    EXPECT_EQ(settings.Data().MusicVolume, 0);
}

TEST_F(Sound, AStoppedEffectDoesNotCutShortTheNextOnItsSource) {
    sound.PlaySfx(SfxText::ButtonClick);
    sound.StopSfx(SfxText::ButtonClick);
    sound.PlaySfx(SfxText::LevelUp);
    RunSeconds(sound.GetClipDuration(SfxText::LevelUp) - 0.1);
    EXPECT_TRUE(sound.IsSfxPlaying(SfxText::LevelUp));
    RunSeconds(0.2);
    EXPECT_FALSE(sound.IsSfxPlaying(SfxText::LevelUp));
}

TEST_F(Sound, EveryNameHasAClip) {
    for (const SfxText sfx : EnumValues<SfxText>()) EXPECT_GT(sound.GetClipDuration(sfx), 0) << EnumName(sfx);
    sound.PlayTypeSfx();
    EXPECT_THAT(played, testing::ElementsAre(testing::StartsWith("Typing_")));
}

TEST_F(Sound, QuickRepeatsWalkUpTheClipsAndAPauseStepsBack) {
    SoundData data{.Clips = {"a", "b", "c", "d"}, .Mode = GetSoundMode::Alternately};
    std::string heard;
    for (const double pause : {0.1, 0.1, 0.1, 0.5}) {
        RunSeconds(pause);
        heard += data.ChooseClip();
    }
    EXPECT_EQ(heard, "abcb");
}

TEST_F(Sound, SlowedMusicComesBackToItsPitchAndVolume) {
    sound.PlayMusic(MusicText::DayLoop1);
    StartFlow(sound.SmoothChangePitch(true, 0.5f, 0.2f));
    RunSeconds(0.3);
    StartFlow(sound.SetPitchToDefault(true));
    RunSeconds(0.5);
    EXPECT_EQ(lastSource->Volume(), 0);
    RunSeconds(2);
    EXPECT_EQ(lastSource->Pitch(), 1);
    EXPECT_EQ(lastSource->Volume(), 1);
    EXPECT_TRUE(lastSource->IsPlaying());
}

}  // namespace
}  // namespace Tidewater
