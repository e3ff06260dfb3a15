// The views of to-do tasks, and the list of them that both the board's strip and the popup's tab keep.
#pragma once

#include "core/events/updating_value.h"
#include "tasks/items/task_item.h"
#include "tasks/items/task_visual_base_item.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class IElementInfoManager;
class ITodoListManager;
class TheButton;

struct ToDoItemServices {
    ISoundManager& sound;
    ITodoListManager& todoList;
    const IItemViewAssetsManager& itemViews;
    IElementInfoManager& elementInfo;
    const IUpdatingValue<bool>& isFtueExperimentActive;
};

// What the owner of a list gives all its items.
struct ToDoItemContext {
    ToDoItemServices services;
    // Where views wait while the layout changes.
    Node& viewContainer;
    // How many of them count as held.
    Fn<int(const ElementItemCountingServerData&)> getItemCount;
    Fn<void(const ToDoListTaskData&)> onInteractionPressed;
};

class ToDoListBaseItem : public TaskVisualBaseItem {
public:
    // It stays hidden, at the end of its list.
    void Init(const ToDoItemContext& context, const ToDoListTaskData& task);

    const ToDoListTaskData& Task() const { return static_cast<const ToDoListTaskData&>(TaskData()); }
    bool IsMainTask() const { return !Task().IsNotBelongDay; }
    // Whether it was ready when last looked at.
    const IUpdatingValue<bool>& IsCompleteStateActive() const { return _isCompleteStateActive; }

    void UpdateView() override;
    // Parks the view where it is; and lets it glide back to the item.
    CommandPtr ChangeContainer();
    CommandPtr ReturnToCenter(bool isForce);

protected:
    void Load(const Json& properties) override;
    void Awake() override;
    // How wide it stands while not ready; a ready item grows by the room its button needs.
    void SetRestWidth(float width);

    std::optional<ToDoItemContext> _context;

private:
    virtual bool CanComplete() const = 0;
    void FitTextBesideRewards();
    void FitButtonToItsWords(bool isReady);

    TheButton* _doItButton = nullptr;
    // As the template leaves it: room for every reward that a task can give.
    float _textRightMargin = 0;
    // For a main task, and for a side task.
    std::vector<Sprite> _taskStateLightSprites;
    // In a narrow item the button takes their place.
    bool _hidesRewardsWhenReady = false;
    // A ready item grows by what its button's words need beyond the button, at no less than the least size.
    bool _growsForButtonWords = false;
    float _restWidth = 0;
    Vec2 _buttonSize{0};
    bool _isDoIt = false;
    UpdatingValue<bool> _isCompleteStateActive;
};

class TodoElementTaskItem final : public ToDoListBaseItem {
public:
    void Dispose() override;
    void CheckState() override;
    void UpdateView() override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    bool CanComplete() const override;

    // When set, the item is this wide plus the width of its elements.
    float _widthWithoutElements = 0;
    ViewList<TaskItem> _taskItems;
};

class ToDoLevelTaskItem final : public ToDoListBaseItem {
public:
    void CheckState() override;

private:
    bool CanComplete() const override;
};

// Items are reused by kind, and never destroyed.
class ToDoItemList {
public:
    struct Resolved {
        ToDoListBaseItem* item;
        bool isNew;
    };

    ToDoItemList() = default;
    ToDoItemList(std::string elementTemplate, std::string levelTemplate, Node& content)
        : _elementTemplate(std::move(elementTemplate)), _levelTemplate(std::move(levelTemplate)), _content(&content) {}

    // In the order they were made, free ones too.
    const std::vector<ToDoListBaseItem*>& Items() const { return _items; }
    // The item that shows the task, or else one set up for it now.
    Resolved Resolve(const ToDoListTaskData& task, const ToDoItemContext& context);
    // Those in use for a task that is none of these.
    std::vector<ToDoListBaseItem*> GetStaleItems(const ToDoTaskList& tasks) const;

    CommandPtr GetChangeContainerCommand() const;
    CommandPtr GetReturnToCenterCommand(bool isForce) const;
    static CommandPtr GetReleaseCommand(ToDoListBaseItem& item);

private:
    std::string _elementTemplate;
    std::string _levelTemplate;
    Node* _content = nullptr;
    std::vector<ToDoListBaseItem*> _items;
};

}  // namespace Tidewater
