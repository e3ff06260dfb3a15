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
    // The room at the strip's start: a card that would run past it in its usual form may take a tighter one.
    virtual void FitToStrip(float room) {}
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
    // Where its usual form would run past the room, a card that is not ready yet stands its things closer and smaller,
    // with the rewards in a line under them, so that the player sees all it asks for: a card of three beside a
    // phone's many buttons. A ready card keeps its usual form, whose button the strip brings into view.
    void FitToStrip(float room) override;

private:
    // The usual form, as the template lays it out.
    struct Form {
        Vec2 elementsPosition{0};
        float elementsScale = 1;
        float elementsSpacing = 0;
        Vec2 rewardsPosition{0};
    };

    void Load(const Json& properties) override;
    void Awake() override;
    bool CanComplete() const override;
    // The length of the elements' row, unscaled, with that spacing between them.
    float ElementsLength(float spacing) const;
    struct RewardLine {
        float xp = 0;
        float picture = 0;
        float gap = 0;
        float Length() const { return xp + gap + picture; }
    };

    void SetTight(bool isTight);
    RewardLine TightRewardLine() const;
    float TightXpScale() const;
    float TightWidth() const;

    // When set, the item is this wide plus the width of its elements.
    float _widthWithoutElements = 0;
    ViewList<TaskItem> _taskItems;
    Form _usual;
    float _usualWidth = 0;
    float _countSize = 0;
    float _stripRoom = 0;
    bool _isTight = false;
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
