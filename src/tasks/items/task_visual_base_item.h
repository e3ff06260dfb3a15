// One task in a list. The item is what a layout places; its child "View" is what the player sees, so that the view can
// be parked elsewhere and glide after the item when the list changes.
#pragma once

#include "core/commands/command.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "tasks/tasks_base_data.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class IItemViewAssetsManager;
class ISoundManager;

class TaskVisualBaseItem : public Component {
public:
    struct Setup {
        ISoundManager& sound;
        const IItemViewAssetsManager& itemViews;
        const TaskServerBaseData& task;
        Condition canComplete;
        Callback onInteractionPressed;
        bool isTaskCompleted = false;
    };

    void Init(Setup setup);
    // Frees it for another task.
    virtual void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    const TaskServerBaseData& TaskData() const { return _setup->task; }
    Button& InteractionButton() const { return *_interactionButton; }

    virtual void CheckState() { UpdateView(); }
    virtual void UpdateView();
    CommandPtr ChangeVisibility(bool isVisible, bool isForce);

protected:
    void Load(const Json& properties) override;
    void Awake() override;
    virtual void OnButtonPressed() {}
    void InteractionPressed();
    void SetStateSprite(size_t index);

    std::optional<Setup> _setup;
    Node* _viewLayoutBox = nullptr;

private:
    Button* _interactionButton = nullptr;
    std::vector<Sprite> _taskStateSprites;
    bool _isInitialized = false;
};

}  // namespace Tidewater
