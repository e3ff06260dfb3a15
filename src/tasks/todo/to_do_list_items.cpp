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
// A card's tight form: its things at this scale and this far apart, this far from its edges, and the rewards in a
// line under them, the experience's star and words as small as keeps the words at the least size, and the first
// reward's picture beside them at this scale.
constexpr float kTightScale = 0.72f;
constexpr float kTightSpacing = 4;
constexpr float kTightRim = 10;
constexpr float kTightRewardScale = 0.6f;
constexpr float kTightRewardGap = 6;

}  // namespace

REGISTER_COMPONENT(TodoElementTaskItem);
REGISTER_COMPONENT(ToDoLevelTaskItem);

void ToDoListBaseItem::Load(const Json& properties) {
    TaskVisualBaseItem::Load(properties);
    // Init picks from these with at(): index 0 for a main task and 1 for any other.
    ReadProperty(properties, "lightSprites", _taskStateLightSprites);
    ReadProperty(properties, "hidesRewardsWhenReady", _hidesRewardsWhenReady);
    ReadProperty(properties, "growsForButtonWords", _growsForButtonWords);
}

void ToDoListBaseItem::Awake() {
    TaskVisualBaseItem::Awake();
    _doItButton = &Require<TheButton>("DoItButton");
    // The offset from the right edge is negative for a text that ends inside the box, so -24
    // becomes a margin of 24.
    if (const Node* text = _viewLayoutBox->Find("TaskText")) _textRightMargin = -text->OffsetMax().x;
    // The template's sizes are kept from the start because all growth is counted from them;
    // counting from the present size would add up with each update.
    _restWidth = GetNode().Size().x;
    _buttonSize = InteractionButton().GetNode().SizeDelta();
    // The crown is a badge on the card's corner, over what the card's kind lays out there.
    _viewLayoutBox->Require("MainTaskHighlight").SetAsLastSibling();
}

// This just records the width. FitButtonToItsWords applies it, on cards that grow for their words,
// so a new rest width has to be set before the base class's UpdateView runs.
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
    // The text is only ever widened. Two rewards of 60 with a spacing of 10 take 130; with a right
    // margin of 20 and the gap of 16 the words must end 166 from the edge. A template margin of
    // 200 shrinks to 166, while one of 150 stays.
    CustomLayoutBoxExtensions::SetRightOffset(*text,
                                              std::min(_textRightMargin, rewardsRight + shown + kTextGapBeforeRewards));
}

void ToDoListBaseItem::Init(const ToDoItemContext& context, const ToDoListTaskData& task) {
    // The reference points into the card's own copy of the context, which the callbacks below also
    // read long after this call.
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
    // Hidden until UpdateView has decided which of the two buttons the card needs.
    _doItButton->SetActive(false);

    const Node& view = *_viewLayoutBox;
    view.Require("MainTaskHighlight").SetActive(IsMainTask());
    view.Require<Image>("Light").SetSprite(_taskStateLightSprites.at(IsMainTask() ? 0 : 1));
    // Must come before the fitting, which measures just the rewards that are active.
    view.Require("RewardXp").SetActive(task.RewardXp > 0);
    // A short reward leaves the task's words the room up to it, so that they wrap no earlier than they must.
    FitTextBesideRewards();
    if (Node* text = view.Find("TaskText")) text->Require<Label>().SetKey("ToDoList/" + task.LocalizationKey);
    // A new card joins at the end and hidden; the panel's refresh shows it and sorts it.
    GetNode().SetAsLastSibling();
    SetActive(false);
}

void ToDoListBaseItem::UpdateView() {
    // Readiness is asked for once and used for everything below. It is also kept for the panel,
    // which sorts and scrolls by that stored value.
    const bool isReady = CanComplete();
    _isCompleteStateActive = isReady;
    SetStateSprite(isReady ? kReadyTask : IsMainTask() ? kMainTask : kSideTask);
    _viewLayoutBox->Require("Light").SetActive(isReady);
    _viewLayoutBox->Require("Rewards").SetActive(!isReady || !_hidesRewardsWhenReady);
    // At most one of the two buttons shows, and none while the task is not ready.
    InteractionButton().SetActive(isReady && !_isDoIt);
    _doItButton->SetActive(isReady && _isDoIt);
    FitButtonToItsWords(isReady);
    InteractionButton().Require<Label>("Label").SetKey(
        _context->services.isFtueExperimentActive.Value() ? "Popup_completeButton" : "Popup_showButton");
    // Needed after the label has its key, as the new words may want another width.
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
        // Half the button's height is kept free in all. A button of 160 by 60 leaves 130; words
        // 210 wide at size 40 are 147 wide at 28, so the button grows by 17, and so does the card
        // when it is ready.
        const float room = _buttonSize.x - _buttonSize.y / 2;
        // Without a label, or with a size of 0, the width counts as 0 and the button keeps its
        // template size.
        const float width =
            words && words->FontSize() > 0 ? words->PreferredSize().x * kLeastTextSize / words->FontSize() : 0;
        const float extra = std::max(0.f, std::ceil(width - room));
        button->SetSizeDelta({_buttonSize.x + extra, _buttonSize.y});
        // Both buttons are sized, but the card grows for the visible one alone, so the buttons
        // must be switched before this method runs.
        if (button->IsActiveSelf()) grown = extra;
    }
    // A card that is no longer ready falls back to its rest width here.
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
    // The first frame lets the row place the cards anew, and the target is read only after it;
    // read earlier, it would be the old place. A forced return uses the same steps with a duration
    // of 0.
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
    // A value above 0 makes the card size itself by its contents and allows the tight form. With 0
    // it keeps the template's width.
    ReadProperty(properties, "widthWithoutElements", _widthWithoutElements);
}

void TodoElementTaskItem::Awake() {
    ToDoListBaseItem::Awake();
    Node& elements = Require("Elements");
    _taskItems = {"Tasks/TaskItem", elements};
    // The template's layout is kept so that SetTight(false) can put it back exactly.
    _usual = {.elementsPosition = elements.AnchoredPosition(),
              .elementsScale = elements.LocalScale().x,
              .elementsSpacing = elements.Require<RowLayout>().Spacing().x,
              .rewardsPosition = Require("Rewards").AnchoredPosition()};
}

void TodoElementTaskItem::FitToStrip(float room) {
    // The panel calls this every frame, so an unchanged room must cost nothing.
    if (room == _stripRoom) return;
    _stripRoom = room;
    // A card without a task just remembers the room, and its next UpdateView uses it.
    if (IsInitialized()) UpdateView();
}

float TodoElementTaskItem::ElementsLength(float spacing) const {
    float length = 0;
    int count = 0;
    for (const Node* item : _viewLayoutBox->Require("Elements").Children()) {
        if (!item->IsActiveSelf()) continue;
        length += item->Size().x;
        ++count;
    }
    // Three things of 80 with a spacing of 10 make 260. The max keeps a row without things at 0
    // instead of minus one spacing.
    return length + spacing * static_cast<float>(std::max(0, count - 1));
}

// In the tight form's line of rewards, in the card's units: how far the star and its words reach, and the picture with
// the count on its corner.
TodoElementTaskItem::RewardLine TodoElementTaskItem::TightRewardLine() const {
    const Node& rewards = _viewLayoutBox->Require("Rewards");
    const Node& xp = rewards.Require("RewardXp");
    const Node& picture = rewards.Require("RewardImage");
    RewardLine line;
    if (xp.IsActiveSelf()) {
        const Node& words = xp.Require("RewardXpCount");
        // The label's box is replaced by the width its words really take. With a node of 120, a
        // box of 70 and words of 40, that is 90, or 63 at a scale of 0.7.
        line.xp = (xp.Size().x - words.Size().x + words.Require<Label>().PreferredSize().x) * TightXpScale();
    }
    if (picture.IsActiveSelf()) {
        line.picture = picture.Size().x * kTightRewardScale;
        // The count may stick out past the picture's right edge. That part is measured as it is
        // drawn and divided by the rewards' scale, so the picture's own scale is already in it.
        if (const Node* count = picture.Find("Count"); count && count->IsActiveSelf())
            line.picture +=
                std::max(0.f, (count->WorldRect().max.x - picture.WorldRect().max.x) / rewards.WorldScale().x);
    }
    line.gap = line.xp > 0 && line.picture > 0 ? kTightRewardGap : 0;
    return line;
}

float TodoElementTaskItem::TightXpScale() const {
    const float size = _viewLayoutBox->Require<Label>("RewardXpCount").FontSize();
    // A label of size 40 may shrink to 0.7, which draws it at 28; one at 28 or below is not shrunk
    // at all.
    return size > kLeastTextSize ? kLeastTextSize / size : 1;
}

float TodoElementTaskItem::TightWidth() const {
    // The wider of the two lines decides: things 300 long come to 216 at the tight scale, and
    // beside rewards of 150 the card is 216 plus 20 for its two rims, 236.
    return std::max(ElementsLength(kTightSpacing) * kTightScale, TightRewardLine().Length()) + 2 * kTightRim;
}

// Works both ways: it lays out the tight form, or puts back what Awake saved. It expects
// _usualWidth to be known, which CheckState sees to.
void TodoElementTaskItem::SetTight(bool isTight) {
    _isTight = isTight;
    Node& elements = _viewLayoutBox->Require("Elements");
    Node& rewards = _viewLayoutBox->Require("Rewards");
    Node& xp = rewards.Require("RewardXp");
    Node& picture = rewards.Require("RewardImage");
    Node* pictureCount = picture.Find("Count");
    auto& column = rewards.Require<ColumnLayout>();
    // The counts keep the least size of text at the tighter scale: the things' in a larger type, the picture's on a
    // larger pill.
    for (TaskItem* item : _taskItems) {
        auto& count = item->GetNode().Require<Label>("Unit/Count");
        // The original size is read once, before it is first changed; reading it again later could
        // take an enlarged size for the usual one.
        if (_countSize == 0) _countSize = count.FontSize();
        // 28 divided by 0.72 is rounded up to 39, which the tight scale then draws at just over
        // 28.
        count.SetFontSize(isTight ? std::max(_countSize, std::ceil(kLeastTextSize / kTightScale)) : _countSize);
    }
    if (pictureCount) {
        const float size = pictureCount->Require<Label>("Label").FontSize();
        // A label of size 30 is drawn at 18 on the tight picture, so its pill is enlarged about
        // 1.56 times to bring it back to 28.
        pictureCount->SetLocalScale(isTight && size > 0 ? std::max(1.f, kLeastTextSize / (size * kTightRewardScale))
                                                        : 1);
    }
    if (!isTight) {
        elements.Require<RowLayout>().SetSpacing({_usual.elementsSpacing, 0});
        elements.SetAnchoredPosition(_usual.elementsPosition);
        elements.SetLocalScale(_usual.elementsScale);
        rewards.SetAnchoredPosition(_usual.rewardsPosition);
        xp.SetLocalScale(1);
        picture.SetLocalScale(1);
        column.SetEnabled(true);
        // The card's own nodes are not resized here; the base UpdateView that follows does it from
        // this width.
        SetRestWidth(_usualWidth);
        return;
    }
    elements.Require<RowLayout>().SetSpacing({kTightSpacing, 0});
    elements.SetLocalScale(kTightScale);
    // The column layout has to be off while the rewards stand in a line, or it would go on placing
    // them itself. The usual form turns it on again.
    column.SetEnabled(false);
    xp.SetLocalScale(TightXpScale());
    picture.SetLocalScale(kTightRewardScale);

    // Measured after the scales above are set, because the count's overhang is read from the
    // picture as it is drawn.
    const float width = TightWidth();
    const float height = GetNode().Size().y;
    // At the top, from the rim: the box's pivot is at its left middle.
    elements.SetAnchoredPosition({kTightRim, height / 2 - kTightRim - elements.Size().y * kTightScale / 2});
    // The rewards in a line in the middle of the card's foot; their box is anchored at its right middle.
    const float xpLength = xp.IsActiveSelf() ? xp.Size().x * TightXpScale() : 0;
    const float pictureSize = picture.Size().y * kTightRewardScale;
    const float lineHeight = std::max(xp.IsActiveSelf() ? xp.Size().y * TightXpScale() : 0.f, pictureSize);
    rewards.SetAnchoredPosition({-width / 2, -height / 2 + kTightRim + lineHeight / 2});
    const RewardLine line = TightRewardLine();
    // The line is centred on the rewards' origin. With 63 for the star and its words, a gap of 6
    // and a picture of 50 it is 119 long and starts at -59.5. The star is placed by its full box
    // but the picture follows the words' real end, at 9.5, so the empty part of the box takes no
    // room.
    const float start = -line.Length() / 2;
    if (xp.IsActiveSelf()) xp.SetLocalPosition({start + xpLength / 2, 0});
    if (picture.IsActiveSelf()) picture.SetLocalPosition({start + line.xp + line.gap + pictureSize / 2, 0});
    SetRestWidth(width);
    GetNode().SetSize({width, height});
    _viewLayoutBox->SetSize({width, height});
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
        // The things were just filled in, and their sizes must be settled before they are
        // measured.
        RebuildLayout(elements);
        // Reckoned with the usual spacing and scale even while the card is tight, so that
        // UpdateView can tell when the usual form fits again. Things 260 long at scale 1 on a card
        // of 120 without them make 380.
        _usualWidth = _widthWithoutElements + ElementsLength(_usual.elementsSpacing) * _usual.elementsScale;
        const Vec2 size(_usualWidth, GetNode().Size().y);
        GetNode().SetSize(size);
        _viewLayoutBox->SetSize(size);
        SetRestWidth(size.x);
    }
    // Comes last, since the choice of the tight form compares the width just found with the
    // strip's room.
    UpdateView();
}

void TodoElementTaskItem::UpdateView() {
    for (TaskItem* item : _taskItems) {
        // Refreshes the counts of the things in place, without the full Init that CheckState gives
        // them.
        if (item->IsActiveSelf()) item->CheckView(_context->getItemCount(item->TaskData()), _setup->isTaskCompleted);
    }
    if (_widthWithoutElements > 0) {
        // Tight when the strip's room is known and the usual form passes it by more than half a
        // unit: 380 in a room of 350, for instance. A ready card keeps its usual form, and the
        // panel scrolls to its button instead.
        const bool isTight = _stripRoom > 0 && _usualWidth > _stripRoom + 0.5f && !CanComplete();
        // A tight card is laid out anew on each update, as its contents may have changed, and one
        // that leaves the tight form is restored once. A card in its usual form is not touched.
        if (isTight || _isTight) SetTight(isTight);
    }
    // Runs after the form is chosen, because it sets the final size from the rest width and adds
    // the button's growth to it.
    ToDoListBaseItem::UpdateView();
}

bool TodoElementTaskItem::CanComplete() const {
    // Every element must be there in full. A task that lists none counts as ready at once.
    return std::ranges::all_of(Task().TaskItemsData.ElementItems, [this](const auto& element) {
        return _context->getItemCount(element) >= element.UnitCount;
    });
}

void ToDoLevelTaskItem::CheckState() {
    UpdateView();
    _viewLayoutBox->Require<TaskLevelItem>("TargetLevel").Init(Task().OneBasedTargetLevel);
}

bool ToDoLevelTaskItem::CanComplete() const {
    // A level task has no items to count, so the to-do list gives the answer.
    return _context->services.todoList.IsTaskCanComplete(Task().ID);
}

// Looks for the card that already shows the task, then for a free one of the same type, and makes
// a new one last. The flag in the result is true for a reused card as well, since it was just
// initialised for another task.
ToDoItemList::Resolved ToDoItemList::Resolve(const ToDoListTaskData& task, const ToDoItemContext& context) {
    // Checked first because the choice of template below would take any unknown type for a level
    // task.
    if (!IsEnumMember(task.TaskType)) throw std::out_of_range("TaskType");
    ToDoListBaseItem* free = nullptr;
    for (ToDoListBaseItem* item : _items) {
        // Free cards are asked for their type too, so Task() has to stay readable after a card is
        // released. The type tells which template the card was made from.
        if (item->Task().TaskType != task.TaskType) continue;
        if (item->IsInitialized() && item->Task().ID == task.ID) return {item, false};
        // The first free card is only remembered; the search goes on, as a later card may already
        // show this very task.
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
        // Free cards are dropped from the result: they show nothing that could be removed.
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
    // The card is not destroyed. It stays in the list for Resolve to use again, and moves behind
    // the others so that it does not stand between the cards in use.
    return Action(item.Bind([&item] {
        item.Dispose();
        item.GetNode().SetAsLastSibling();
    }));
}

}  // namespace Tidewater
