/*
 * Numbers the sound of a merge from a running count, which a pause of over two seconds sets back
 * to 0.
 */
#include "board/engine/merge/merge_sound_manager.h"

#include "platform/runtime/format.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr int kNotes = 7;
constexpr double kChainSeconds = 2;

}  // namespace

void MergeSoundManager::CheckMergeSound() {
    const TimeSpan pause = Clock::Now() - std::exchange(_lastMergeDateTime, Clock::Now());
    // Seven quick merges play 0 to 6, and the eighth starts again at 0.
    if (pause.TotalSeconds() > kChainSeconds || _sequentialMergesCount >= kNotes) _sequentialMergesCount = 0;
    _soundManager.PlaySfx(Format("Merge_{0}", _sequentialMergesCount++));
}

}  // namespace Tidewater
