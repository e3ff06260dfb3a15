/*
 * Drives a task's card: its reward, its state and its button. Init stores the setup that
 * UpdateView and the button read, so it must come first. A press goes to the setup's callback and
 * then to OnButtonPressed.
 */
#include "tasks/items/task_visual_base_item.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/views/reward_count.h"
#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "tasks/items/list_motion.h"
#include "ui/sound/sound.h"

namespace Tidewater {

void TaskVisualBaseItem::Load(const Json& properties) {
    ReadProperty(properties, "stateSprites", _taskStateSprites);
}

void TaskVisualBaseItem::Awake() {
    _viewLayoutBox = &Require("View");
    _interactionButton = &Require<Button>("InteractionButton");
}

void TaskVisualBaseItem::Init(Setup setup) {
    // The argument is moved from here, so the task is read from the stored setup.
    _setup.emplace(std::move(setup));
    const TaskServerBaseData& task = _setup->task;
    _interactionButton->SetOnClick(Bind(&TaskVisualBaseItem::InteractionPressed));
    // Hidden until UpdateView finds that the task can be completed.
    _interactionButton->SetActive(false);
    GetNode().SetName(Format("{0} (ID {1})", TypeName(typeid(*this)), task.ID));

    const auto& rewards = task.RewardsData.ElementItems;
    auto& rewardImage = _viewLayoutBox->Require<Image>("RewardImage");
    rewardImage.SetActive(!rewards.empty());
    // Only the first reward entry is pictured. Without one the image stays hidden and the list is
    // not indexed.
    if (!rewards.empty()) {
        rewardImage.SetSprite(_setup->itemViews.GetSprite(rewards[0].UnitType, rewards[0].UnitLevel()));
        // The entry gives one unit, whatever its count.
        ShowRewardCount(rewardImage.GetNode(), rewards[0].UnitType, rewards[0].UnitLevel(), 1);
    }
    _viewLayoutBox->Require<Label>("RewardXpCount").SetText(Format("+{0}", task.RewardXp));
    _isInitialized = true;
}

void TaskVisualBaseItem::UpdateView() {
    const bool isReady = _setup->canComplete();
    _interactionButton->SetActive(isReady);
    SetStateSprite(isReady ? 1 : 0);
}

void TaskVisualBaseItem::SetStateSprite(size_t index) {
    // Index 1 is the ready card and 0 the other. A missing sprite makes at() throw.
    _viewLayoutBox->Require<Image>("Card").SetSprite(_taskStateSprites.at(index));
}

void TaskVisualBaseItem::InteractionPressed() {
    // Once the task is completed, a press gives neither sound nor callback.
    if (_setup->isTaskCompleted) return;
    _setup->sound.PlaySfx(SfxText::ButtonClick);
    _setup->onInteractionPressed();
    OnButtonPressed();
}

CommandPtr TaskVisualBaseItem::ChangeVisibility(bool isVisible, bool isForce) {
    return Consecutive({
        Action(Bind([this, isVisible, isForce] {
            // Activated even when it is about to vanish, so that the shrinking can be seen. The
            // last step sets the final state.
            SetActive(true);
            // The scale to start from. An animated show starts at 0 and an animated hide at 1,
            // ready for the pop. A forced change has no pop, so it takes its final scale here: 1
            // when shown, 0 when hidden.
            _viewLayoutBox->SetLocalScale(isVisible == isForce ? 1.f : 0.f);
        })),
        isForce ? nullptr : GetPopCommand(*_viewLayoutBox, isVisible, kItemPopSeconds),
        Action(Bind([this, isVisible] { SetActive(isVisible); })),
    });
}

}  // namespace Tidewater
