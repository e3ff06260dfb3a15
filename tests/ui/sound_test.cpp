/*
 * Plays music and effects through the fixture's sound manager and reads the results from what
 * UiTest records: clip names in the order they start, and the source that started last. Volumes,
 * mutes, fades and pitch are read from that source after simulated time has passed. Vibration and
 * the choice among several clips are tested on objects of their own.
 */
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "ui/sound/vibration_manager.h"
#include "ui/ui_test.h"

namespace Tidewater {
namespace {

using Sound = UiTest;

TEST_F(Sound, LoopsTakeTurnsAndFollowTheTimeOfDay) {
    sound.Init(settings, location);
    RunSeconds(sound.GetClipDuration(MusicText::DayLoop1) + 2);
    // Night falls while the second day loop is playing. That loop still plays to its end, and only
    // the choice of the next one changes.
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
    // Every frame is checked, because a fade that was still running would raise the volume again
    // on one of them.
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
    // Ends 0.1 seconds before the clip does, where a late stop meant for the click would already
    // have silenced it.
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

TEST_F(Sound, TheStoredVolumesApplyAndComeBackAfterAMute) {
    settings.ChangeSfxVolume(0.25f);
    settings.ChangeMusicVolume(0.5f);
    sound.Init(settings, location);
    sound.PlayMusic(MusicText::NightLoop2);
    // Kept now, because lastSource moves on to the effect with the next PlaySfx.
    const AudioSource* music = lastSource;
    sound.PlaySfx(SfxText::LevelUp);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    // An effect starts 1 percent louder here, at 0.2525, while unmuting sets the plain 0.25 again,
    // as the last line expects.
    EXPECT_FLOAT_EQ(lastSource->Volume(), 0.25f * 1.01f);
    sound.SetMute(true);
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_EQ(lastSource->Volume(), 0);
    EXPECT_EQ(sound.MusicVolume(), 0.5f);
    sound.SetMute(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(lastSource->Volume(), 0.25f);
}

TEST_F(Sound, EffectsAreALittleLouderOnTheEstate) {
    sound.Init(settings, location);
    sound.SetSfxVolume(0.5f);
    // Having no location at all counts like Meta: 0.5 * 1.01 = 0.505. The other two places get the
    // set volume as it is.
    for (const auto [place, volume] : {std::pair{std::optional<GameLocation>(), 0.505f},
                                       {GameLocation::Meta, 0.505f},
                                       {GameLocation::MergeCoreGame, 0.5f},
                                       {GameLocation::Building, 0.5f}}) {
        location.data = place ? std::make_shared<GameLocationData>(*place) : nullptr;
        sound.PlaySfx(SfxText::ButtonClick);
        EXPECT_FLOAT_EQ(lastSource->Volume(), volume) << (place ? EnumName(*place) : "nowhere");
    }
}

TEST_F(Sound, VibratesOnlyWhenSwitchedOn) {
    std::vector<int> pulses;
    Device::OnVibrate().Subscribe(Bind([&](int milliseconds) { pulses.push_back(milliseconds); }));
    VibrationManager vibration(settings);
    vibration.Vibrate(1.5f);
    for (const VibrateType type : EnumValues<VibrateType>()) vibration.Vibrate(type);
    vibration.SetActive(false);
    vibration.Vibrate(1.5f);
    vibration.Vibrate(VibrateType::Heavy);
    // 1.5 seconds becomes 1500 milliseconds, and the types follow in enum order. Nothing is added
    // after the switch-off.
    EXPECT_THAT(pulses, testing::ElementsAre(1500, 2, 3, 5));
    EXPECT_FALSE(settings.Data().VibrationState);
}

TEST_F(Sound, QuickRepeatsWalkUpTheClipsAndAPauseStepsBack) {
    SoundData data{.Clips = {"a", "b", "c", "d"}, .Mode = GetSoundMode::Alternately};
    std::string heard;
    // The short pauses walk a, b, c. The long one steps back by one clip, to b, and does not start
    // over at a.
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
    // The way back passes through silence: the volume is 0 half a second in and full again two
    // seconds later, on a source that has kept playing.
    EXPECT_EQ(lastSource->Volume(), 0);
    RunSeconds(2);
    EXPECT_EQ(lastSource->Pitch(), 1);
    EXPECT_EQ(lastSource->Volume(), 1);
    EXPECT_TRUE(lastSource->IsPlaying());
}

}  // namespace
}  // namespace Tidewater
