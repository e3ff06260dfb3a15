// Dresses and plays the portraits that chats and tutorial hints show on a canvas.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Platform {
class Figure;
}

namespace Tidewater::CharacterSkeletonAnimationUtil {

// The portrait is hidden until it is given an animation.
void SetupCharacterSkeleton(Figure& portrait, const std::string& skinKey);
// Without `isValidCharacter`, both take their key from the figure's last clip.
void SetCharacterAnimation(Figure& portrait, std::string emotionKey, bool isValidCharacter,
                           bool isPositionNeedToChange);
void SetHintAnimation(Figure& portrait, std::string hintKey, bool isValidCharacter, bool isCharacterActive);
// Sinks it by the height of its box.
void SetCharacterDisappearAnimation(Figure& portrait);

}  // namespace Tidewater::CharacterSkeletonAnimationUtil
