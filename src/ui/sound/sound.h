// The sound service as everyone sees it: sound.PlaySfx(SfxText::Merge). Each name is a clip in audio/.
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/enum.h"

namespace Platform {
class AudioClip;
}

namespace Tidewater {

NAMED_ENUM(SfxText, ButtonClick, Merge, CurrencyCollectables, OtherCollectables, CollectStar, CollectCoin,
           CollectEnergy, TaskComplete, PaymentSuccess, PlayerMove, LevelUp, PopupAppear, PopupDisappear, OpenScene,
           CloseScene, TaskStarAppear, TaskStarDisappear, DialogOpen, DialogClose, DialogBlock, DropElementToInventory,
           DropElementFromInventory, DropElementFromGenerator, DropElementFromQueue, NewDayStart, DayCompleted,
           DecorChoose, DecorChange, BroomCleaning, BubbleBurst, BubbleUnlock, BubbleDisappear, UndoItem, SellItem,
           DropItemToGP, DiaryMusic, TakePhoto, WeirdNoise, ToDoPressed, GiftOpen, ToDoNotification, PenWriting,
           HiddenBoxBreak, ChestOpen, TimerAppear, GuestAppearsAtTheDoor, SheriffAppearsAtTheDoor, ReceptionistAppear,
           SquirrelsNoise, CreepyMusicDiary, CreepyMusic)

NAMED_ENUM(MusicText, DayLoop1, DayLoop2, NightLoop1, NightLoop2)

// A member of either enumeration, or a name such as "Merge_3".
struct ClipName {
    ClipName(SfxText sfx) : text(EnumName(sfx)) {}
    ClipName(MusicText music) : text(EnumName(music)) {}
    ClipName(const char* name) : text(name) {}
    ClipName(std::string name) : text(std::move(name)) {}

    std::string text;
};

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // Setting a volume also stores it.
    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Silences what is playing, or goes back to the stored volumes.
    virtual void SetMute(bool mute) = 0;

    virtual void PlayMusic(MusicText music, float volume = 1, bool loop = true, bool isAdditive = false) = 0;
    virtual void StopMusic(MusicText music) = 0;
    virtual void PlaySfx(const ClipName& name, float volume = 1, bool loop = false, float pitch = 1) = 0;
    virtual void PlaySfx(const AudioClip* clip, float volume = 1, bool loop = false, float pitch = 1) = 0;
    virtual void PlayTypeSfx() = 0;
    virtual void StopSfx(const ClipName& name) = 0;
    // In seconds.
    virtual float GetClipDuration(const ClipName& name) = 0;

    // These return commands that have not been started.
    virtual CommandPtr GetPlayCommand(SfxText sfx) = 0;
    virtual CommandPtr SmoothChangeVolume(bool isMusic, bool isToMute, float duration) = 0;
    virtual CommandPtr SmoothChangeVolume(const ClipName& name, bool isMusic, bool isToMute, float duration) = 0;
    virtual CommandPtr SmoothChangePitch(bool isMusic, float pitch, float duration) = 0;
    virtual CommandPtr SetPitchToDefault(bool isMusic) = 0;
};

}  // namespace Tidewater
