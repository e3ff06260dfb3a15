// A story whose blocks the test ends.
#pragma once

#include "story/actions/storyline_manager.h"

namespace Tidewater {

// Runs an action given to DoWhenStorylineBlockComplete at once, inside the call, so nothing is
// queued. A test steers the rest through started and completed, while HasStoryline answers false
// whatever the name.
struct StoryRecorder final : Object, IStorylineManager {
    void DoWhenStorylineBlockComplete(Callback action) override { action(); }
    const IUpdatingValue<bool>& HasAnyStartedStory() const override { return started; }
    bool HasStoryline(const std::string&) const override { return false; }
    const ISafeAction<const std::string&>& OnStorylineCompleteAction() const override { return completed; }

    UpdatingValue<bool> started;
    SafeAction<const std::string&> completed;
};

}  // namespace Tidewater
