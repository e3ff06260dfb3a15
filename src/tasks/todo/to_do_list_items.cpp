#include "tasks/todo/to_do_list_items.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/view/layout_box.h"
#include "economy/element_info/element_info_manager.h"
#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "tasks/items/list_motion.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {
namespace {

enum StateSprite { kSideTask, kMainTask, kReadyTask };
constexpr float kGlideSeconds = 0.5f;
// Between the task's words and the rewards beside them.
constexpr float kTextGapBeforeRewards = 16;
// No text is drawn smaller.
constexpr float kLeastTextSize = 28;

}  // namespace

REGISTER_COMPONENT(TodoElementTaskItem);
REGISTER_COMPONENT(ToDoLevelTaskItem);

void ToDoListBaseItem::Load(const Json& properties) {
    TaskVisualBaseItem::Load(properties);
    ReadProperty(properties, "lightSprites", _taskStateLightSprites);
    ReadProperty(properties, "hidesRewardsWhenReady", _hidesRewardsWhenReady);
    ReadProperty(properties, "growsForButtonWords", _growsForButtonWords);
}

void ToDoListBaseItem::Awake() {
    TaskVisualBaseItem::Awake();
    _doItButton = &Require<TheButton>("DoItButton");
    if (const Node* text = _viewLayoutBox->Find("TaskText")) _textRightMargin = -text->OffsetMax().x;
    _restWidth = GetNode().Size().x;
    _buttonSize = InteractionButton().GetNode().SizeDelta();
}

void ToDoListBaseItem::SetRestWidth(float width) {
    _restWidth = width;
}

void ToDoListBaseItem::FitTextBesideRewards() {
    Node* text = _viewLayoutBox->Find("TaskText");
    const Node& rewards = _viewLayoutBox->Require("Rewards");
    if (!text) return;
    // The rewards stand at the row's right, from their box's right edge leftwards.
    float shown = 0;
    int count = 0;
    for (const Node* reward : rewards.Children()) {
        if (!reward->IsActiveSelf()) continue;
        shown += reward->Size().x;
        ++count;
    }
    if (const auto* row = rewards.GetComponent<RowLayout>(); row && count > 1)
        shown += row->Spacing().x * static_cast<float>(count - 1);
    const float rewardsRight = -rewards.OffsetMax().x;
    CustomLayoutBoxExtensions::SetRightOffset(*text,
                                              std::min(_textRightMargin, rewardsRight + shown + kTextGapBeforeRewards));
}

void ToDoListBaseItem::Init(const ToDoItemContext& context, const ToDoListTaskData& task) {
    const ToDoItemServices& services = _context.emplace(context).services;
    TaskVisualBaseItem::Init({
        .sound = services.sound,
        .itemViews = services.itemViews,
        .task = task,
        .canComplete = Bind(&ToDoListBaseItem::CanComplete),
        .onInteractionPressed = Bind([this] { _context->onInteractionPressed(Task()); }),
        .isTaskCompleted = services.todoList.IsTaskCompleted(task.ID),
    });
    _isDoIt = services.todoList.IsDoItTask(task.ID);
    _doItButton->Init(TheButton::State::Default, services.sound, Bind(&ToDoListBaseItem::InteractionPressed));
    _doItButton->SetActive(false);

    const Node& view = *_viewLayoutBox;
    view.Require("MainTaskHighlight").SetActive(IsMainTask());
    view.Require<Image>("Light").SetSprite(_taskStateLightSprites.at(IsMainTask() ? 0 : 1));
    view.Require("RewardXp").SetActive(task.RewardXp > 0);
    // A short reward leaves the task's words the room up to it, so that they wrap no earlier than they must.
    FitTextBesideRewards();
    if (Node* text = view.Find("TaskText")) text->Require<Label>().SetKey("ToDoList/" + task.LocalizationKey);
    GetNode().SetAsLastSibling();
    SetActive(false);
}

void ToDoListBaseItem::UpdateView() {
    const bool isReady = CanComplete();
    _isCompleteStateActive = isReady;
    SetStateSprite(isReady ? kReadyTask : IsMainTask() ? kMainTask : kSideTask);
    _viewLayoutBox->Require("Light").SetActive(isReady);
    _viewLayoutBox->Require("Rewards").SetActive(!isReady || !_hidesRewardsWhenReady);
    InteractionButton().SetActive(isReady && !_isDoIt);
    _doItButton->SetActive(isReady && _isDoIt);
    FitButtonToItsWords(isReady);
    InteractionButton().Require<Label>("Label").SetKey(
        _context->services.isFtueExperimentActive.Value() ? "Popup_completeButton" : "Popup_showButton");
    FitButtonToItsWords(isReady);
}

// The button's words keep a quarter of its height off each of its round ends, and shrink to fit no further than the
// least size of text: where a language's word needs more, the button, anchored at the card's right, grows leftwards,
// and the ready card, whose rewards give the button their place, grows by as much.
void ToDoListBaseItem::FitButtonToItsWords(bool isReady) {
    if (!_growsForButtonWords) return;
    float grown = 0;
    for (Node* button : {&InteractionButton().GetNode(), &_doItButton->GetNode()}) {
        const Label* words = button->GetComponentInChildren<Label>();
        const float room = _buttonSize.x - _buttonSize.y / 2;
        const float width =
            words && words->FontSize() > 0 ? words->PreferredSize().x * kLeastTextSize / words->FontSize() : 0;
        const float extra = std::max(0.f, std::ceil(width - room));
        button->SetSizeDelta({_buttonSize.x + extra, _buttonSize.y});
        if (button->IsActiveSelf()) grown = extra;
    }
    const Vec2 size(_restWidth + (isReady ? grown : 0), GetNode().Size().y);
    GetNode().SetSize(size);
    _viewLayoutBox->SetSize(size);
}

CommandPtr ToDoListBaseItem::ChangeContainer() {
    return Action(Bind([this] {
        // Outside a hidden item its view would show.
        if (IsActiveSelf()) ReparentInPlace(*_viewLayoutBox, _context->viewContainer);
    }));
}

CommandPtr ToDoListBaseItem::ReturnToCenter(bool isForce) {
    return Consecutive({
        OneFrame(),
        Lazy(Bind([this, seconds = isForce ? 0 : kGlideSeconds] {
            return Tween(Tweens::Move(*_viewLayoutBox, GetNode().Position(), seconds).SetEase(Ease::InOutSine), 0,
                         "ReturnToCenter");
        })),
        OneFrame(),
        Action(Bind([this] {
            // The list may have been scrolled meanwhile.
            _viewLayoutBox->SetParent(&GetNode());
            _viewLayoutBox->SetAnchoredPosition(Vec2(0));
        })),
    });
}

void TodoElementTaskItem::Load(const Json& properties) {
    ToDoListBaseItem::Load(properties);
    ReadProperty(properties, "widthWithoutElements", _widthWithoutElements);
}

void TodoElementTaskItem::Awake() {
    ToDoListBaseItem::Awake();
    _taskItems = {"Tasks/TaskItem", Require("Elements")};
}

void TodoElementTaskItem::Dispose() {
    for (TaskItem* item : _taskItems) item->Dispose();
    ToDoListBaseItem::Dispose();
}

void TodoElementTaskItem::CheckState() {
    size_t index = 0;
    for (const ElementItemCountingServerData& element : Task().TaskItemsData.ElementItems) {
        _taskItems.At(index++).Init(
            element, _setup->itemViews.GetSprite(element.UnitType, element.UnitLevel()), Bind([this, element] {
                _context->services.elementInfo.ShowCorrectInfoPopup(element.UnitType, element.UnitLevel());
            }),
            _context->getItemCount(element), _setup->isTaskCompleted);
    }
    if (_widthWithoutElements > 0) {
        Node& elements = _viewLayoutBox->Require("Elements");
        RebuildLayout(elements);
        const Vec2 size(_widthWithoutElements + elements.Size().x * elements.LocalScale().x, GetNode().Size().y);
        GetNode().SetSize(size);
        _viewLayoutBox->SetSize(size);
        SetRestWidth(size.x);
    }
    UpdateView();
}

void TodoElementTaskItem::UpdateView() {
    for (TaskItem* item : _taskItems) {
        if (item->IsActiveSelf()) item->CheckView(_context->getItemCount(item->TaskData()), _setup->isTaskCompleted);
    }
    ToDoListBaseItem::UpdateView();
}

bool TodoElementTaskItem::CanComplete() const {
    return std::ranges::all_of(Task().TaskItemsData.ElementItems, [this](const auto& element) {
        return _context->getItemCount(element) >= element.UnitCount;
    });
}

void ToDoLevelTaskItem::CheckState() {
    UpdateView();
    _viewLayoutBox->Require<TaskLevelItem>("TargetLevel").Init(Task().OneBasedTargetLevel);
}

bool ToDoLevelTaskItem::CanComplete() const {
    return _context->services.todoList.IsTaskCanComplete(Task().ID);
}

ToDoItemList::Resolved ToDoItemList::Resolve(const ToDoListTaskData& task, const ToDoItemContext& context) {
    if (!IsEnumMember(task.TaskType)) throw std::out_of_range("TaskType");
    ToDoListBaseItem* free = nullptr;
    for (ToDoListBaseItem* item : _items) {
        if (item->Task().TaskType != task.TaskType) continue;
        if (item->IsInitialized() && item->Task().ID == task.ID) return {item, false};
        if (!item->IsInitialized() && !free) free = item;
    }
    if (!free) {
        free = &Instantiate<ToDoListBaseItem>(
            task.TaskType == ToDoListTaskType::Items ? _elementTemplate : _levelTemplate, _content);
        _items.push_back(free);
    }
    free->Init(context, task);
    return {free, true};
}

std::vector<ToDoListBaseItem*> ToDoItemList::GetStaleItems(const ToDoTaskList& tasks) const {
    std::vector<ToDoListBaseItem*> stale = _items;
    std::erase_if(stale, [&](const ToDoListBaseItem* item) {
        return !item->IsInitialized() || std::ranges::count(tasks, item->Task().ID, &ToDoListTaskData::ID) > 0;
    });
    return stale;
}

CommandPtr ToDoItemList::GetChangeContainerCommand() const {
    const ParallelPtr all = Parallel();
    for (ToDoListBaseItem* item : _items) all->AddCommand(item->ChangeContainer());
    return all;
}

CommandPtr ToDoItemList::GetReturnToCenterCommand(bool isForce) const {
    const ParallelPtr all = Parallel();
    for (ToDoListBaseItem* item : _items) all->AddCommand(item->ReturnToCenter(isForce));
    return all;
}

CommandPtr ToDoItemList::GetReleaseCommand(ToDoListBaseItem& item) {
    return Action(item.Bind([&item] {
        item.Dispose();
        item.GetNode().SetAsLastSibling();
    }));
}

}  // namespace Tidewater
