// Merges that follow one another quickly climb a scale.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

class ISoundManager;

class MergeSoundManager final {
public:
    explicit MergeSoundManager(ISoundManager& soundManager) : _soundManager(soundManager) {}

    void CheckMergeSound();

private:
    ISoundManager& _soundManager;
    int _sequentialMergesCount = 0;
    DateTime _lastMergeDateTime = Clock::Now();
};

}  // namespace Tidewater
