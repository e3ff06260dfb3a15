#include "hud/board/keystone_world_hud.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "config/remote/experiments_manager.h"
#include "core/view/layout_box.h"
#include "economy/inventory/inventory_button.h"
#include "economy/inventory/inventory_manager.h"
#include "economy/market/combined_market_manager.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/board/unit_queue_button.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/widgets/narrow_screen_scaler.h"
#include "hud/widgets/short_form.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"
#include "tasks/daily/daily_task_button.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/tasks_manager.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/buttons/click.h"

namespace Tidewater {

namespace {
// Until it is done, there is nothing to go home to.
constexpr const char* kBackButtonTaskId = "5";

constexpr float kBottomRowHeight = 188;
constexpr float kBottomRowLift = 10;
constexpr float kTopRowDrop = 268;
// Of the height that a narrow screen has over a 9:16 one: the banner grows into some, both rows move towards the
// board by some, and the rest is left between the rows and the board, which stands midway; so the sea above the top
// row, each side of the board and below the bottom row come out about the same.
constexpr float kBottomRowShare = 0.13f;
constexpr float kBottomRowLiftShare = 0.22f;
constexpr float kTopRowDropShare = 0.22f;
constexpr float kUsualHeight = 1920;
// From the banner to the edge of its row, with and without a button between them.
constexpr float kBesideButton = 176;
constexpr float kBesideEdge = 20;

// The buttons beside the tasks: the shop's first, as it is there on every visit, and then the live features'.
constexpr std::array kSideButtons = {"MarketButton", "PermanentEventGameplayButton", "BattlePassProgressPanel",
                                     "PlainEventButton", "ShortEventPanelButton"};
// The row's padding at the screen's edge and between its buttons; what the tasks keep of it, a card of three things
// whole (Tasks/ElementTaskCard, and the strip's padding before it), or an event board's banner, room for a
// description; and the space around a button beside the board or under the row.
constexpr float kRowPadding = 20;
constexpr float kRowSpacing = 12;
constexpr float kLeastTasksWidth = 8 + 184 + (3 * 132 + 2 * 10) * 0.9f;
// What the tasks keep when a live feature's button that has no room beside the board joins their row instead: room
// for two small cards, the strip scrolling on to the rest. It costs the board nothing.
constexpr float kLeastTasksWidthBesideLive = 324;
constexpr float kLeastBannerWidth = 560;
constexpr float kSideGap = 12;
// The counters' panel over the board's HUD (Hud/TopPanel); between it, a hint under it and the row under that; and the
// least height of a hint's banner of two lines.
constexpr float kTopPanelHeight = 160;
constexpr float kHintGap = 6;
constexpr float kLeastHintHeight = 96;
constexpr float kRowFadeSeconds = 0.25f;
// Of its width, what the board gives up on each side for a column of buttons beside it.
constexpr float kMostBoardGiven = 0.04f;
static_assert(kSideButtons.size() == KeystoneWorldHud::kSideButtonCount);

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What a node draws reaches past its box: the countdown under a button, the badge over its corner.
Rect DrawnBox(const Node& node) {
    Rect box = node.WorldRect();
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) box = Union(box, DrawnBox(*child));
    }
    return box;
}

// As the row measures it.
float RowLength(const Node& node) {
    const auto* element = node.GetComponent<LayoutElement>();
    return element && element->PreferredSize().x >= 0 ? element->PreferredSize().x : node.Size().x;
}
}  // namespace

REGISTER_COMPONENT(KeystoneWorldHud);

void KeystoneWorldHud::FollowCamera() {
    const Affine screenToWorld = Camera::MainView().Inverse();
    const Vec2 pixels(Screen::Size());
    const Vec2 size = pixels / Canvas::ScaleFactor();
    const Vec2 centre = screenToWorld.Apply(pixels / 2.f);
    const float scale =
        screenToWorld.y.y * Canvas::ScaleFactor() / (GetNode().Parent() ? GetNode().Parent()->WorldScale().y : 1);

    Node& node = GetNode();
    if (node.SizeDelta() == size && node.LocalScale().y == scale && Vec2(node.Position()) == centre) return;
    node.SetSizeDelta(size);
    node.SetLocalScale(scale);
    node.SetPosition(centre);
    Require<NarrowScreenScaler>("Scaled").Fit();
    FitBottomRow();
}

// A screen taller than 9:16 gives its extra height to space: the banner grows into some, so that a long description
// keeps its size, and the rows come closer to the board, which is as wide as the screen and can grow no taller.
void KeystoneWorldHud::FitBottomRow() {
    Node& row = Require("BottomRow");
    const float spareHeight = std::max(0.f, Require("Scaled").Size().y - kUsualHeight);
    row.SetSizeDelta({row.SizeDelta().x, kBottomRowHeight + spareHeight * kBottomRowShare});
    row.SetAnchoredPosition({row.AnchoredPosition().x, kBottomRowLift + spareHeight * kBottomRowLiftShare});
    PlaceTopRow();

    // On the main board a button that is yet to open leaves a locked slot in its place beside the banner, so that the
    // bar has its finished look from the first visit on. While a tutorial's hint stands in for the banner, the slots
    // make way too.
    const bool hasSlots = IsMainBoard();
    const bool isBarShown = hasSlots && row.Require("ElementInfoBannerBottom").IsActiveSelf();
    const Button& inventory = row.Require<Button>("InventoryButton/InnerButton");
    row.Require("InventorySlot").SetActive(isBarShown && !inventory.IsActiveSelf());
    row.Require("BackSlot").SetActive(isBarShown && !BackButton().IsActiveSelf());
    const auto beside = [hasSlots](const Button& button) {
        return hasSlots || button.IsActiveSelf() ? kBesideButton : kBesideEdge;
    };
    CustomLayoutBoxExtensions::SetOffset(row.Require("ElementInfoBannerBottom"),
                                         {.left = beside(inventory), .right = beside(BackButton())});

    // An event's board has its banner above, so that its bar holds the queue, at the inventory's place, and the way
    // home, with the event's name between them, as the main board's bar holds its banner; the name makes way for a
    // tutorial's hint as the banner does.
    const bool isEventBar = !hasSlots && _services;
    FollowTheQueue();
    Node& plate = row.Require("EventNamePlate");
    const std::string event = _services ? "PermanentEvent_" + _services->settings.GameName() : "";
    plate.SetActive(isEventBar && Translations::Has(event + "_name") && Require("ElementInfoBannerTop").IsActiveSelf());
    if (!plate.IsActiveSelf()) return;
    plate.Require<Label>("Title").SetText(Translate(event + "_name"));
    // Under its name, what the board is for.
    plate.Require<Label>("Goal").SetText(Translations::Has(event + "_goal") ? Translate(event + "_goal") : "");
}

float KeystoneWorldHud::TopRowDrop() const {
    return std::max(0.f, Require("Scaled").Size().y - kUsualHeight) * kTopRowDropShare;
}

// The row comes down towards the board by its share of a taller screen's spare height, less what a second row of side
// buttons under it takes of that, so that the board keeps the room it has without them where the screen is tall enough.
void KeystoneWorldHud::PlaceTopRow() {
    const float drop = std::max(0.f, TopRowDrop() - _underRowHeight);
    Node& top = Require("TopRow");
    top.SetAnchoredPosition({top.AnchoredPosition().x, -kTopRowDrop - drop});
}

// Its button comes and goes with the units that wait, and leaves its socket in its place.
void KeystoneWorldHud::FollowTheQueue() {
    if (!_queueSlot) {
        _queueSlot = &Require("BottomRow/QueueSlot");
        _bottomQueue = &Require("BottomRow/UnitQueueButtonBottom");
    }
    _queueSlot->SetActive(_services && !IsMainBoard() && !_bottomQueue->IsActiveSelf());
}

void KeystoneWorldHud::ArrangeSideButtons() {
    if (!_services) return;
    // Every frame, so the nodes are looked up once.
    if (_rowOrder.empty()) {
        for (Node* child : Require("TopRow").Children()) _rowOrder.push_back(child);
        for (size_t i = 0; i < kSideButtons.size(); ++i) _sideButtons[i] = &Require(kSideButtons[i]);
        _safe = &Require("Safe");
    }
    Node& safe = *_safe;
    const auto& buttons = _sideButtons;
    Arrangement now{.size = safe.Size(),
                    .origin = Vec2(safe.Position()),
                    .scale = safe.WorldScale(),
                    .board = _services->boardBox ? _services->boardBox() : Rect{}};
    for (size_t i = 0; i < buttons.size(); ++i) now.shown[i] = buttons[i]->IsActiveSelf();
    // The board keeps still while buttons come and go: for the whole visit it leaves the room of every button that
    // has shown on it. A feature that begins in the middle of a visit may move it once.
    for (size_t i = 0; i < buttons.size(); ++i) {
        _reserved[i] = _reserved[i] || now.shown[i];
    }
    now.reserved = _reserved;
    if (_arranged == now) return;
    _arranged = now;
    const auto& kept = now.reserved;
    // Measured, and then placed, in their full forms.
    for (Node* button : buttons) {
        if (auto* form = button->GetComponent<ShortForm>()) form->SetShort(false);
    }
    Node& row = Require("TopRow");
    Node& aside = Require("SideButtons");
    Node& column = Require("LiveColumn");

    // In the safe area's units, y up.
    const Affine toSafe = safe.LocalToWorld().Inverse();
    const Rect screen = safe.LocalRect();
    const Rect board = now.board.IsEmpty() ? Rect{} : toSafe.Apply(now.board);
    const float sideRoom = board.IsEmpty() ? 0 : std::min(board.min.x - screen.min.x, screen.max.x - board.max.x);
    // What a button draws, countdown and badge included, and how far that reaches below its own box: measured where
    // it stands, which does not matter, so that a hidden button is measured as well as a shown one.
    const auto drawnSize = [&](const Node& button) { return toSafe.Apply(DrawnBox(button)).Size(); };
    const auto hangsBelow = [&](const Node& button) {
        return toSafe.Apply(button.WorldRect()).min.y - toSafe.Apply(DrawnBox(button)).min.y;
    };

    // The queue's button comes and goes with its units; its place is kept, so that nothing moves when it does.
    float rowUsed = kRowPadding;
    if (IsMainBoard()) rowUsed += RowLength(Require("UnitQueueButtonTop")) + kRowSpacing;
    for (const char* name : {"DailyTaskButton", "BannerMargin"}) {
        if (Require(name).IsActiveSelf()) rowUsed += RowLength(Require(name)) + kRowSpacing;
    }
    const auto lengthOf = [&](const std::vector<size_t>& which) {
        float length = 0;
        for (const size_t i : which) length += RowLength(*buttons[i]) + kRowSpacing;
        return length;
    };
    const float leastKept = IsMainBoard() ? kLeastTasksWidth : kLeastBannerWidth;
    const auto fitsRow = [&](const std::vector<size_t>& which, float least) {
        return rowUsed + least + lengthOf(which) <= row.Size().x;
    };

    enum class Place { Row, Beside, Under, Stacked };
    std::vector<Place> places(buttons.size(), Place::Under);
    // A button under the row in its short form, which takes half the height.
    std::vector<bool> shortUnder(buttons.size(), false);
    if (kept[0] && fitsRow({0}, leastKept)) {
        places[0] = Place::Row;
        rowUsed += lengthOf({0});
    }
    // The live features keep together: all in the row, or else each beside the board where there is room for it, and
    // the others all in the row, with less of it left to the tasks on the main board, or all under it.
    std::vector<size_t> live;
    for (size_t i = 1; i < buttons.size(); ++i) {
        if (kept[i]) live.push_back(i);
    }
    if (!fitsRow(live, leastKept)) {
        std::erase_if(live, [&](size_t i) {
            const bool fits =
                drawnSize(*buttons[i]).x + kRowPadding + kSideGap <= sideRoom + board.Width() * kMostBoardGiven;
            if (fits) places[i] = Place::Beside;
            return fits;
        });
    }
    // Where they leave the tasks room for a card of three, they stand in the row. Where they leave room for only two
    // small cards, they stand there only if a second row under it would cost the board some of its size: on a tall
    // phone, whose row comes down towards the board, they go under it, and the first card stands whole.
    const bool fitsBesideTwo = fitsRow(live, IsMainBoard() ? kLeastTasksWidthBesideLive : kLeastBannerWidth);
    if (fitsRow(live, leastKept)) {
        for (const size_t i : live) places[i] = Place::Row;
    }

    const auto arrange = [&] {
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (auto* form = buttons[i]->GetComponent<ShortForm>())
                form->SetShort(places[i] == Place::Stacked || (places[i] == Place::Under && shortUnder[i]));
            Node& parent = !now.shown[i] || places[i] == Place::Row ? row
                           : places[i] == Place::Stacked            ? column
                                                                    : aside;
            if (buttons[i]->Parent() != &parent) buttons[i]->SetParent(&parent);
        }
        // The column of short forms stands in the row as wide as the widest.
        float columnWidth = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (kept[i] && places[i] == Place::Stacked)
                columnWidth = std::max(columnWidth, buttons[i]->GetComponent<ShortForm>()->ShortSize().x);
        }
        column.SetActive(columnWidth > 0);
        column.SetSizeDelta({columnWidth, column.SizeDelta().y});
        int index = 0;
        for (Node* child : _rowOrder) {
            if (child->Parent() == &row) child->SetSiblingIndex(index++);
        }
        RebuildLayout(row);
        // The tasks' strip is as wide as the buttons leave it: a ready card at its front keeps its button in view.
        TodoListPanel().KeepAtRest();

        // From here on, boxes as drawn, in the safe area.
        const auto drawn = [&](const Node& node) { return toSafe.Apply(DrawnBox(node)); };
        const auto moveTo = [&](Node& button, Vec2 topLeft) {
            const Rect box = drawn(button);
            const Vec2 pivot = toSafe.Apply(Vec2(button.Position()));
            button.SetPosition(safe.TransformPoint(pivot + topLeft - Vec2(box.min.x, box.max.y)));
        };
        const float bottomRowTop = toSafe.Apply(Require("BottomRow").WorldRect()).max.y + kSideGap;

        float top = 0;
        Rect room;
        for (bool placed = false; !placed;) {
            // Under the row, in lines, each line's buttons in its middle; the lines are those of all the buttons kept
            // there, so that they stand as low as they will with all of them shown.
            const float lineWidth = screen.Width() - 2 * kRowPadding;
            std::vector<std::vector<size_t>> lines;
            float used = 0;
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (!kept[i] || places[i] != Place::Under) continue;
                const float width = drawnSize(*buttons[i]).x;
                if (lines.empty() || (used > 0 && used + width > lineWidth)) {
                    lines.emplace_back();
                    used = 0;
                }
                lines.back().push_back(i);
                used += width + kRowSpacing;
            }
            // The lines take the row's drop towards the board first.
            _underRowHeight = 0;
            for (const std::vector<size_t>& line : lines) {
                float height = 0;
                for (const size_t i : line) height = std::max(height, drawnSize(*buttons[i]).y);
                _underRowHeight += kSideGap + height;
            }
            PlaceTopRow();
            // A button kept in the row stands in its middle, whether it shows or not.
            const Rect rowBox = toSafe.Apply(row.WorldRect());
            float rowBottom = rowBox.min.y;
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (!kept[i] || places[i] != Place::Row) continue;
                const float height = toSafe.Apply(buttons[i]->WorldRect()).Height();
                rowBottom = std::min(rowBottom, rowBox.Center().y - height / 2 - hangsBelow(*buttons[i]));
            }
            top = rowBottom;
            for (const std::vector<size_t>& line : lines) {
                float height = 0;
                float width = -kRowSpacing;
                for (const size_t i : line) {
                    height = std::max(height, drawnSize(*buttons[i]).y);
                    if (now.shown[i]) width += drawnSize(*buttons[i]).x + kRowSpacing;
                }
                const float lineTop = top - kSideGap;
                Vec2 at(screen.Center().x - width / 2, lineTop);
                for (const size_t i : line) {
                    if (!now.shown[i]) continue;
                    moveTo(*buttons[i], at);
                    at.x += drawnSize(*buttons[i]).x + kRowSpacing;
                }
                top = lineTop - height;
            }
            // In the column, one at its top and the next at its foot.
            if (column.IsActiveSelf()) {
                const Rect slot = toSafe.Apply(column.WorldRect());
                bool atTop = true;
                for (size_t i = 0; i < buttons.size(); ++i) {
                    if (!kept[i] || places[i] != Place::Stacked) continue;
                    if (now.shown[i]) {
                        const Rect box = toSafe.Apply(buttons[i]->WorldRect());
                        const Vec2 pivot = toSafe.Apply(Vec2(buttons[i]->Position()));
                        const Vec2 to(slot.min.x, atTop ? slot.max.y - box.Height() : slot.min.y);
                        buttons[i]->SetPosition(safe.TransformPoint(pivot + to - box.min));
                    }
                    atTop = false;
                }
            }
            // Beside the board, one side and then the other, from under all that.
            placed = true;
            room = {{screen.min.x, bottomRowTop}, {screen.max.x, top - kSideGap}};
            std::array<float, 2> next{top - kSideGap, top - kSideGap};
            int side = 0;
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (!kept[i] || places[i] != Place::Beside) continue;
                const Vec2 size = drawnSize(*buttons[i]);
                const float x = side == 0 ? screen.min.x + kRowPadding : screen.max.x - kRowPadding - size.x;
                if (now.shown[i]) moveTo(*buttons[i], {x, next[side]});
                const float bottom = next[side] - size.y;
                next[side] = bottom - kSideGap;
                if (side == 0) room.min.x = std::max(room.min.x, x + size.x + kSideGap);
                if (side == 1) room.max.x = std::min(room.max.x, x - kSideGap);
                if (bottom < bottomRowTop) {
                    places[i] = Place::Under;
                    placed = false;
                }
                side = 1 - side;
            }
        }
        return room;
    };
    // How much the lines under the row would take of the board's height, past the row's drop towards it.
    const auto costsTheBoardIn = [&](const Rect& lined) {
        const float withoutLines = lined.Height() + std::max(0.f, _underRowHeight - TopRowDrop());
        return !board.IsEmpty() && lined.Height() < std::min(board.Height(), withoutLines) - 0.5f;
    };
    Rect lined = arrange();
    if (fitsBesideTwo && !live.empty() && places[live.front()] == Place::Under && costsTheBoardIn(lined)) {
        for (const size_t i : live) places[i] = Place::Row;
        lined = arrange();
    }
    // Live features that a second row under the tasks would cost the board some of its size take their short forms:
    // two stand in the row instead, one above the other, where the tasks keep room for two small cards beside them (an
    // event board's banner, room for a description); else they stay under the row, which then takes half the height.
    std::vector<size_t> under;
    for (size_t i = 1; i < buttons.size(); ++i) {
        if (kept[i] && places[i] == Place::Under && buttons[i]->GetComponent<ShortForm>()) under.push_back(i);
    }
    float columnWidth = 0;
    for (const size_t i : under)
        columnWidth = std::max(columnWidth, buttons[i]->GetComponent<ShortForm>()->ShortSize().x);
    const bool costsTheBoard = costsTheBoardIn(lined);
    const float leastBeside = IsMainBoard() ? kLeastTasksWidthBesideLive : kLeastBannerWidth;
    const bool stacks =
        under.size() == 2 && costsTheBoard && rowUsed + leastBeside + columnWidth + kRowSpacing <= row.Size().x;
    for (const size_t i : under) {
        if (stacks) places[i] = Place::Stacked;
        shortUnder[i] = costsTheBoard && !stacks;
    }
    const Rect room = costsTheBoard && !under.empty() ? arrange() : lined;

    if (_services->keepBoardWithin) _services->keepBoardWithin(safe.LocalToWorld().Apply(room));
}

Rect KeystoneWorldHud::HintRoom(TutorialHintBannerPosition position) const {
    const bool isTop = position == TutorialHintBannerPosition::Top;
    if (!_services || (!isTop && position != TutorialHintBannerPosition::Bottom)) return {};
    const Node& row = Require(isTop ? "TopRow" : "BottomRow");
    Rect room = ScreenRect(row);
    // From the row's units to the screen's pixels.
    const float pixels = row.Size().x > 0 ? room.Width() / row.Size().x : 1;
    room.min.x += kBesideEdge * pixels;
    room.max.x -= kBesideEdge * pixels;
    if (isTop) {
        // A screen taller than 9:16 brings the row down towards the board and leaves room under the counters: where
        // that room takes a banner of two lines, the hint stands there, clear of the row's buttons and tasks. Else it
        // takes the row's room, and the row makes way.
        if (HasHintRoomAboveTheRow()) {
            const float rowTop = room.max.y;
            room.min.y = rowTop + kHintGap * pixels;
            room.max.y = ScreenRect(Require("Safe")).max.y - (kTopPanelHeight + kHintGap) * pixels;
        }
        return room;
    }
    // Beside the buttons that show there, or the locked slots that hold their places: the inventory's on the main
    // board, the queue's on an event's, whose bar holds the event's name there.
    const bool isMain = IsMainBoard();
    for (const Node* left : {&row.Require(isMain ? "InventoryButton/InnerButton" : "UnitQueueButtonBottom"),
                             &row.Require(isMain ? "InventorySlot" : "QueueSlot")}) {
        if (left->IsActiveInHierarchy())
            room.min.x = std::max(room.min.x, ScreenRect(*left).max.x + kRowSpacing * pixels);
    }
    for (const Node* right : {&BackButton().GetNode(), &row.Require("BackSlot")}) {
        if (right->IsActiveInHierarchy())
            room.max.x = std::min(room.max.x, ScreenRect(*right).min.x - kRowSpacing * pixels);
    }
    return room;
}

bool KeystoneWorldHud::HasHintRoomAboveTheRow() const {
    const Node& row = Require("TopRow");
    const Rect box = ScreenRect(row);
    const float pixels = row.Size().x > 0 ? box.Width() / row.Size().x : 1;
    const float countersBottom = ScreenRect(Require("Safe")).max.y - kTopPanelHeight * pixels;
    return countersBottom - box.max.y - 2 * kHintGap * pixels >= kLeastHintHeight * pixels;
}

void KeystoneWorldHud::MakeWayForHint(TutorialHintBannerPosition position, bool isTaken) {
    if (position != TutorialHintBannerPosition::Top) return;
    _isTopRowUnderHint = isTaken && !HasHintRoomAboveTheRow();
    ShowTopRow(kRowFadeSeconds);
}

void KeystoneWorldHud::ShowTopRow(float seconds) {
    Node& row = Require("TopRow");
    auto* group = row.GetComponent<CanvasGroup>();
    if (!group) group = &row.AddComponent<CanvasGroup>();
    const bool isShown = _isTaskRowShown && !_isTopRowUnderHint;
    group->SetBlocksRaycasts(isShown);
    _topRowFade.Kill();
    if (seconds > 0)
        _topRowFade = Tweens::Fade(*group, isShown ? 1.f : 0.f, seconds);
    else
        group->SetAlpha(isShown ? 1 : 0);
}

bool KeystoneWorldHud::IsMainBoard() const {
    return !_services || _services->settings.IsDefaultGame();
}

ElementInfoBanner& KeystoneWorldHud::ElementInfoBanner() const {
    return Require<Tidewater::ElementInfoBanner>(IsMainBoard() ? "ElementInfoBannerBottom" : "ElementInfoBannerTop");
}

UnitQueueButton& KeystoneWorldHud::UnitQueueButton() const {
    return Require<Tidewater::UnitQueueButton>(IsMainBoard() ? "UnitQueueButtonTop" : "UnitQueueButtonBottom");
}

InventoryButton& KeystoneWorldHud::InventoryButton() const {
    return Require<Tidewater::InventoryButton>("InventoryButton");
}

ToDoListHudPanel& KeystoneWorldHud::TodoListPanel() const {
    return Require<ToDoListHudPanel>("ToDoListHudPanel");
}

DailyTaskButton& KeystoneWorldHud::DailyTaskButton() const {
    return Require<Tidewater::DailyTaskButton>("DailyTaskButton");
}

Button& KeystoneWorldHud::BackButton() const {
    return Require<Button>("BackButton");
}

ButtonWithProperties& KeystoneWorldHud::MarketButton() const {
    return Require<ButtonWithProperties>("MarketButton");
}

void KeystoneWorldHud::Init(Services services) {
    _services.emplace(std::move(services));
    _reserved = {};
    _underRowHeight = 0;
    _arranged.reset();
    FollowCamera();
    InitInventoryButton();
    BindClick(BackButton(), _services->sound, _services->onBackPressed);
    InitMarketButton();
    for (const char* name :
         {"UnitQueueButtonTop", "UnitQueueButtonBottom", "ElementInfoBannerTop", "ElementInfoBannerBottom"}) {
        Require(name).SetActive(false);
    }
    Require("BannerMargin").SetActive(!IsMainBoard());
    InitTasks();
    if (IsMainBoard()) _services->initShortEventPanel(ShortEventPanelButton());
    if (IsMainBoard()) _services->initPassPanel(BattlePassProgressPanel());
    _services->initPlainEventViews(Require("PlainEventButton"),
                                   IsMainBoard() ? &Require("PlainEventTasksPanel") : nullptr);
    if (_services->initEventButton) _services->initEventButton(PermanentEventGameplayButton());
    _services->flashSaleData.IsPopupOpenedAfterReset().Subscribe(Bind(&KeystoneWorldHud::SetMarketNotificationState));
    SetMarketNotificationState();
    _services->experiments.IsFTUEExperimentActive().Subscribe(Bind(&KeystoneWorldHud::SetBackButtonVisibility));
    SetBackButtonVisibility();
}

void KeystoneWorldHud::Dispose() {
    if (!_services) return;
    _services->disposePassPanel(BattlePassProgressPanel());
    _services->disposePlainEventViews(Require("PlainEventButton"),
                                      IsMainBoard() ? &Require("PlainEventTasksPanel") : nullptr);
    UnitQueueButton().Dispose();
    if (_services->disposeEventButton) _services->disposeEventButton(PermanentEventGameplayButton());
    if (IsMainBoard()) {
        _services->disposeShortEventPanel(ShortEventPanelButton());
        TodoListPanel().Dispose();
        const DailyTaskManager& dailyTasks = _services->dailyTasks;
        dailyTasks.IsFeatureActive().UnsubscribeAll(*this);
        dailyTasks.DataManager().OnTasksRegenerated().UnsubscribeAll(*this);
        dailyTasks.DataManager().OnAnyTaskCompleted().UnsubscribeAll(*this);
        _services->todoList.Level().UnsubscribeAll(*this);
    }
    _services->experiments.IsFTUEExperimentActive().UnsubscribeAll(*this);
    _services->flashSaleData.IsPopupOpenedAfterReset().UnsubscribeAll(*this);
}

void KeystoneWorldHud::InitInventoryButton() {
    const auto store = [this](Draggable& dropped) {
        auto* unit = dynamic_cast<KeystoneUnit*>(&dropped);
        if (!unit || !InventoryButton().CanMoveToInventory()) return;
        if (!_services->inventory.TryAddUnit(*unit)) return unit->ResetPos(true);
        InventoryButton().PlayDropInAnimation();
        _services->returnUnit(*unit);
    };
    InventoryButton().Init({
        .isUnitDragged = _services->isUnitDragged,
        .setMergeEnableState = _services->setMergeEnableState,
        .onInventoryPressed = _services->onInventoryPressed,
        .dropAction = Bind(store),
        .isInventoryFeatureActive = Bind([this] { return _services->isInventoryFeatureActive() && IsMainBoard(); }),
    });
}

void KeystoneWorldHud::InitMarketButton() {
    MarketButton().SetActive(_services->combinedMarket.IsFeatureActive().Value());
    BindClick(MarketButton().InnerButton(), _services->sound, Bind([this] {
                  if (!IsMainBoard()) return _services->showEventMarket();
                  _services->combinedMarket.ShowCombinedMarketPopup({}, true, true);
                  SetMarketNotificationState();
              }));
}

void KeystoneWorldHud::InitTasks() {
    if (!IsMainBoard()) {
        TodoListPanel().SetActive(false);
        DailyTaskButton().Dispose();
        return;
    }
    const Services& s = *_services;
    DailyTaskButton().Init(WithClick(*this, s.sound, Bind([this] {
        if (!_services->dailyTasks.IsFeatureActive().Value()) return;
        _services->tasks.ShowTasksPopup(TaskTabType::ToDoTask, true);
        UpdateDailyTaskNotification();
    })));
    TodoListPanel().Init({s.sound, s.todoList, s.itemViews, s.elementInfo, s.experiments.IsFTUEExperimentActive()},
                         s.targetTaskID);

    s.dailyTasks.IsFeatureActive().Subscribe(Bind([this] { UpdateDailyTaskVisibility(true); }));
    s.dailyTasks.DataManager().OnTasksRegenerated().Subscribe(Bind(&KeystoneWorldHud::UpdateTaskElementsView));
    s.dailyTasks.DataManager().OnAnyTaskCompleted().Subscribe(Bind(&KeystoneWorldHud::UpdateTaskElementsView));
    // A level reached here, through the level-up popup, readies the level tasks in the strip.
    s.todoList.Level().Subscribe(Bind(&KeystoneWorldHud::UpdateTaskElementsView));
    UpdateDailyTaskVisibility(false);
    UpdateDailyTaskNotification();
}

void KeystoneWorldHud::UpdateDailyTaskVisibility(bool hasAnimation) {
    const DailyTaskManager& dailyTasks = _services->dailyTasks;
    DailyTaskButton().SetView(dailyTasks.IsFeatureActive().Value(), hasAnimation, dailyTasks.UnlockProgressLevel());
}

void KeystoneWorldHud::UpdateDailyTaskNotification() {
    NotificationUiComponent& badge = DailyTaskButton().NotificationUiComponent();
    const bool isOn = _services->dailyTasks.HasAnyValidForClaim();
    if (isOn && !badge.GetNotificationState()) _services->sound.PlaySfx(SfxText::ToDoNotification);
    badge.SetNotificationState(isOn);
}

void KeystoneWorldHud::SetTaskRowVisibility(bool state) {
    // Faded rather than switched off, so that the rows keep their places and the board its room.
    _isTaskRowShown = state;
    ShowTopRow(0);
    Node& aside = Require("SideButtons");
    auto* group = aside.GetComponent<CanvasGroup>();
    if (!group) group = &aside.AddComponent<CanvasGroup>();
    group->SetAlpha(state ? 1 : 0);
    group->SetBlocksRaycasts(state);
}

void KeystoneWorldHud::SetBottomRowVisibility(bool state) {
    Node& row = Require("BottomRow");
    auto* group = row.GetComponent<CanvasGroup>();
    if (!group) group = &row.AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(state);
    _bottomRowFade.Kill();
    _bottomRowFade = Tweens::Fade(*group, state ? 1.f : 0.f, kRowFadeSeconds);
}

void KeystoneWorldHud::SetInfoBannerVisibility(bool state) {
    ElementInfoBanner().SetActive(state);
    FitBottomRow();
}

void KeystoneWorldHud::UpdateTaskElementsView() {
    if (!_services || !IsMainBoard()) return;
    _services->updatePlainEventTasks(Require("PlainEventTasksPanel"));
    UpdateDailyTaskNotification();
    TodoListPanel().UpdateItemsView();
}

void KeystoneWorldHud::SetMarketNotificationState() {
    // The badge tells of new flash-sale items, which only the main board's shop sells.
    MarketButton().NotificationUiComponent().SetNotificationState(
        IsMainBoard() && !_services->flashSaleData.IsPopupOpenedAfterReset().Value());
}

void KeystoneWorldHud::SetBackButtonVisibility() {
    BackButton().SetActive(!_services->experiments.IsFTUEExperimentActive().Value() &&
                           _services->todoList.IsTaskCompleted(kBackButtonTaskId));
    FitBottomRow();
}

}  // namespace Tidewater
