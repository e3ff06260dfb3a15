/*
 * Picks one clip name from a group, at random or in turn.
 */
#include "ui/sound/sound_data.h"

#include <stdexcept>

#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace Tidewater {

const std::string& SoundData::ChooseClip() {
    const int count = Clips.size();
    if (Mode == GetSoundMode::Random) return Clips.at(Random::Cosmetic().Range(0, count));
    if (Mode != GetSoundMode::Alternately) throw std::out_of_range("Mode");
    const double now = Clock::Monotonic();
    const int steps = (now - std::exchange(lastChoiceTime, now)) / OneClipChangeDelay;
    // If the next index is 3 and 0.5 seconds have passed, two steps back give clip 1, and 2 comes
    // next.
    const int index = std::max(0, nextIndex - steps);
    nextIndex = index + 1 < count ? index + 1 : 0;
    return Clips.at(index);
}

}  // namespace Tidewater
