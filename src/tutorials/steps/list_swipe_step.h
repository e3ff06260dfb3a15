// Shows a swipe over a snapping list until the player has dragged it. Its node holds a "Hand", and is destroyed at
// the end.
#pragma once

#include "core/commands/scene_commands.h"
#include "ui/touch/drag_side.h"

namespace Tidewater {

class FixedItemScrollView;

struct FixedItemScrollTutorialStepData {
    Ref<FixedItemScrollView> ScrollView;
    std::optional<Tidewater::DragSide> DragSide;
};

class FixedItemScrollTutorialStep final : public SceneBehaviourCommand {
public:
    void Init(FixedItemScrollTutorialStepData data);

private:
    void Started() override;
    void Finish();

    FixedItemScrollTutorialStepData _data;
};

}  // namespace Tidewater
