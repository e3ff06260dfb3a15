/*
 * Chooses skins and clips for a dialog portrait by building their names from keys. Setup leaves
 * the figure stopped and hidden, and the emotion and hint functions show it again. Both play an
 * opening clip followed by a looping idle, and fall back on a key taken from the figure's own clip
 * list when the wanted opening is missing.
 */
#include "story/characters/character_skeleton_animation_util.h"

#include "core/logger.h"
#include "platform/animation/figure.h"
#include "platform/tween/tweens.h"

namespace Tidewater::CharacterSkeletonAnimationUtil {
namespace {

constexpr Vec2 kSpeakingPosition(0, -107.5f);

enum class Clip { First, Last };

// The key is the part before the first underscore, so "Happy_Start" gives "Happy"; a name without
// one is used whole.
std::string KeyOf(const Figure& portrait, Clip which) {
    const std::vector<std::string> clips = portrait.ClipNames();
    if (clips.empty()) return {};
    const std::string& name = which == Clip::First ? clips.front() : clips.back();
    return name.substr(0, name.find('_'));
}

void ReportMissing(const std::string& key) {
    ConsoleOutDebugLogUtil("CharacterSkeletonAnimationUtil").LogError("Can't find animation with key " + key);
}

// Goes straight to the loop when the figure has no way into it.
void PlayInto(Figure& portrait, const std::string& start, const std::string& loop) {
    if (!portrait.HasClip(start)) {
        if (portrait.HasClip(loop)) portrait.Play(loop, true);
        return;
    }
    portrait.Play(start);
    portrait.Queue(loop, true);
}

}  // namespace

void SetupCharacterSkeleton(Figure& portrait, const std::string& skinKey) {
    const std::string skin = "Skin_" + (skinKey.empty() ? "0" : skinKey);
    portrait.Stop();
    // A key of "2" asks for "Skin_2", and an empty key for "Skin_0".
    portrait.SetSkin(portrait.HasSkin(skin) ? skin : "");
    portrait.SetActive(false);
}

void SetCharacterAnimation(Figure& portrait, std::string emotionKey, bool isValidCharacter,
                           bool isPositionNeedToChange) {
    portrait.SetActive(true);
    // Without a valid character the given key is ignored in favour of the last clip's.
    if (!isValidCharacter) emotionKey = KeyOf(portrait, Clip::Last);
    if (!portrait.HasClip(emotionKey + "_Start")) {
        ReportMissing(emotionKey);
        emotionKey = KeyOf(portrait, Clip::First);
    }
    if (isPositionNeedToChange) portrait.GetNode().SetAnchoredPosition(kSpeakingPosition);
    // The key "Happy" plays "Happy_Start" once and then loops "Happy_Idle".
    PlayInto(portrait, emotionKey + "_Start", emotionKey + "_Idle");
}

void SetHintAnimation(Figure& portrait, std::string hintKey, bool isValidCharacter, bool isCharacterActive) {
    portrait.SetActive(true);
    if (!isValidCharacter) hintKey = KeyOf(portrait, Clip::Last);
    if (!portrait.HasClip("Hint_Start")) {
        ReportMissing("Hint");
        hintKey = KeyOf(portrait, Clip::First);
    }
    PlayInto(portrait, isCharacterActive ? "" : "Hint_Start", "Hint_" + hintKey + "_Idle");
}

void SetCharacterDisappearAnimation(Figure& portrait) {
    // Slides the portrait to its own height below the anchor: one 400 high ends at y = -400. It
    // stays active afterwards.
    Tweens::AnchoredMoveY(portrait.GetNode(), -portrait.GetNode().Size().y, 0.3f);
}

}  // namespace Tidewater::CharacterSkeletonAnimationUtil
