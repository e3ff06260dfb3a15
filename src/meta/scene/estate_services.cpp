#include "meta/scene/estate_services.h"

#include <algorithm>
#include <vector>

#include "core/commands/flow.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {

// The view that a framing is worked out for: the camera's own, or the one that a zoom under way comes to rest at. It
// maps the screen points of what the camera shows now to where they stand then.
struct ViewAhead {
    Vec2 centre;
    // Half the view's height, in world units.
    float size = 1;
    float scale = 1;
    Vec2 offset{0};

    static ViewAhead Of(const Platform::Camera& camera, Vec2 centre, float size) {
        const Rect now = camera.WorldRect();
        const float height = Screen::Size().y;
        return {centre, size, now.Height() / 2 / size, (now.Center() - centre) * (height / (2 * size))};
    }
    Vec2 Apply(Vec2 point) const {
        const Vec2 middle = Vec2(Screen::Size()) / 2.f;
        return middle + (point - middle) * scale + offset;
    }
    Rect Apply(const Rect& rect) const { return {Apply(rect.min), Apply(rect.max)}; }
    // The move of the camera, in world units, by which the garden moves so far on the screen.
    Vec2 WorldMove(Vec2 shift) const { return -shift * (2 * size / Screen::Size().y); }
};

namespace {

constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kStarRefreshSeconds = 0.5f;
// The share of the screen's width kept clear at its sides, where a star would be cut off.
constexpr float kStarMarginSide = 0.03f;
// Kept between the HUD's top panels and the head of anyone standing under them, in screen pixels.
constexpr float kHeadRoom = 8;
// A move any smaller is not worth making.
constexpr float kLeastStarMove = 0.5f;
// Screen pixels of a figure at the screen's edge or under the HUD that do not count: its soft shadow, a swinging hand.
constexpr float kEdgeSlack = 4;
// Screen pixels by which a figure standing idle grows and shrinks as it breathes and shifts its weight: a view framed
// for its box grown so much keeps it whole, or out of sight, while it idles, rather than a sliver of it at the edge.
constexpr float kIdleSway = 4;
// How many steps, each way, the view tries to bring everyone clear of the HUD: half the screen's width across at most,
// which takes a cast left behind by a far star out of sight, and a third of its height up or down, which brings one
// standing whole above the top panels down under them, also on a tablet, whose top panels take more of its height.
constexpr int kStepsAcross = 16;
constexpr int kStepsUpAndDown = 12;
// A figure cut or under the HUD weighs more than all the signs a view can show: a step frames people first.
constexpr int kPersonOverSigns = 16;
// Shares of a figure's height by which one who reacts to a decor may reach past where they stand when it begins: to
// either side, and above the head.
constexpr float kReactionReachAcross = 0.14f;
constexpr float kReactionReachAbove = 0.15f;

// How far a rectangle must move on the screen to lie inside `frame`; zero when it does.
Vec2 ShiftInto(const Rect& rect, const Rect& frame) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.min[axis] < frame.min[axis])
            shift[axis] = frame.min[axis] - rect.min[axis];
        else if (rect.max[axis] > frame.max[axis])
            shift[axis] = frame.max[axis] - rect.max[axis];
    }
    return shift;
}

// How high a star bobs over its decor, in the units of its HUD (the "Float" clip of MetaScene/Ui/DecorHud).
constexpr float kStarFloatHeight = 12;

// How high the bubble over a character's head floats, in the units of its canvas (the "Float" clip of the Emoji of
// Characters/Character).
constexpr float kEmojiFloatHeight = 7;

// Where the bubble over a character's head stands on the screen once it has popped up, all the way up and down its
// floating, shown yet or not; none while its character is hidden.
std::optional<Rect> GrownEmojiRect(const Node& emoji) {
    const Node* bubble = emoji.Find("Bubble");
    if (!bubble || !emoji.Parent() || !emoji.Parent()->IsActiveInHierarchy()) return std::nullopt;
    const Vec2 at(bubble->LocalPosition());
    const Rect local = bubble->LocalRect();
    const Rect swept{at + local.min, at + local.max + Vec2(0, kEmojiFloatHeight)};
    return WorldToScreenFor(emoji).Apply(emoji.LocalToWorld().Apply(swept));
}

// Where a star stands once it has grown, as a new one appears at scale zero, all the way up and down its bobbing.
Rect GrownStarRect(const Node& star) {
    const Node* bobbing = star.Parent();
    if (!star.HasBox() || !bobbing || !bobbing->Parent()) return ScreenRect(star);
    const Vec2 at = Vec2(star.LocalPosition()) + Vec2(bobbing->LocalPosition().x, 0);
    const Rect local = star.LocalRect();
    const Rect swept{at + local.min, at + local.max + Vec2(0, kStarFloatHeight)};
    return WorldToScreenFor(star).Apply(bobbing->Parent()->LocalToWorld().Apply(swept));
}

// How far the garden must move down on the screen, after `shift`, so that nobody whose feet stand in the clear part of
// the screen has their head under the HUD's top panels.
float LiftOutFromUnderTheTop(const Rect& clear, const std::vector<Rect>& people, Vec2 shift) {
    float lift = 0;
    for (const Rect& box : people) {
        const Rect moved{box.min + shift, box.max + shift};
        if (moved.max.y <= clear.max.y || moved.min.y >= clear.max.y || moved.min.y < clear.min.y) continue;
        if (moved.max.x <= clear.min.x || moved.min.x >= clear.max.x) continue;
        lift = std::max(lift, moved.max.y - clear.max.y + kHeadRoom);
    }
    return lift;
}

// Where the figures of the garden stand on the screen of that view, those out of sight too: a step of the view may
// bring them in.
std::vector<Rect> FiguresOnTheScreen(const ViewAhead& view) {
    std::vector<Rect> boxes;
    for (const Node* root : Scene::Roots()) {
        for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
            if (!figure->GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure->GetNode())) continue;
            boxes.push_back(view.Apply(WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds())));
        }
    }
    return boxes;
}

bool Covers(const std::optional<Rect>& column, const Rect& box) {
    if (!column) return false;
    const Rect overlap = column->Intersection(box);
    return !overlap.IsEmpty() && overlap.Width() > 0.5f && overlap.Height() > 0.5f;
}

// How far the garden must move across the screen, after `shift`, so that nobody stands under the columns of buttons
// at the sides, their countdowns included: towards the side that nobody would then stand under. Zero when people stand
// under both, or when a move clear of one column would put someone under the other.
float StepOutFromUnderTheColumns(const IHudVisibilityManager& hud, std::vector<Rect> people, Vec2 shift) {
    const std::optional<Rect> left = hud.RestingDrawnBox(HudPanelType::Left);
    const std::optional<Rect> right = hud.RestingDrawnBox(HudPanelType::Right);
    for (Rect& box : people) box = {box.min + shift, box.max + shift};
    float rightwards = 0, leftwards = 0;
    for (const Rect& box : people) {
        if (Covers(left, box)) rightwards = std::max(rightwards, left->max.x + kHeadRoom - box.min.x);
        if (Covers(right, box)) leftwards = std::min(leftwards, right->min.x - kHeadRoom - box.max.x);
    }
    if (rightwards > 0 && leftwards < 0) return 0;
    const float step = rightwards > 0 ? rightwards : leftwards;
    const bool coversAnother = std::ranges::any_of(people, [&](const Rect& box) {
        const Rect moved{box.min + Vec2(step, 0), box.max + Vec2(step, 0)};
        return Covers(step > 0 ? right : left, moved);
    });
    return coversAnother ? 0 : step;
}

}  // namespace

DecorItemServices EstateServices::ForDecorItems(DecorHudFactory& hudFactory) const {
    return {sound, storyline.HasAnyStartedStory(), todoList.DataManager(), metaSceneData, references, hudFactory,
            &hud,  &sceneState.IsLookChoiceScene()};
}

bool EstateServices::IsTaskAvailable(const DecorInformationPack& pack) const {
    return std::ranges::count(todoList.AvailableTasks().Value(), pack.QuestID, &ToDoListTaskData::ID) > 0;
}

bool EstateServices::IsTaskOfLockedRoom(const DecorInformationPack& pack) const {
    return std::ranges::count(todoList.DisabledRoomTasks(), pack.QuestID, &ToDoListTaskData::ID) > 0;
}

void EstateServices::RefreshStarsAfterStory(const Object& place) const {
    storyline.DoWhenStorylineBlockComplete(
        place.Bind([stars = &stars] { StartFlow(stars->UpdateToDoStarButtonsState(kStarRefreshSeconds)); }));
}

std::optional<Rect> EstateServices::DrawnDecorOfTask(const std::string& taskId) const {
    const MetaSceneDecorItemBase* item = bridge.GetMetaSceneDecorBaseItemByTaskID(taskId);
    return item ? item->DrawnModels() : std::nullopt;
}

CommandPtr EstateServices::GetBlockedMoveCommand(const std::string& source, Vec3 target) const {
    return Consecutive({blocker.Increase(source), camera.DOMove(target, kCameraMoveSeconds), blocker.Decrease(source)});
}

CommandPtr EstateServices::GetDecorPressCommand(const DecorStatePtr& decor, Vec3 target) const {
    if (!decor->IsAvailable.Value()) {
        return Parallel({
            camera.DOMove(target, kCameraMoveSeconds),
            Action(todoList.Bind([tasks = &todoList, decor] { tasks->OnStarButtonPressed(decor->Id); })),
        });
    }
    return Consecutive({
        GetBlockedMoveCommand("OnDecorPressed", target),
        Lazy(decors.Bind([manager = &decors, decor] { return manager->GetCheckVariationCommand(*decor); })),
    });
}

// What a star must stand inside to be in sight and clear of the HUD: what the HUD leaves clear, short of the screen's
// sides. Screen points here count up from the bottom.
Rect EstateServices::StarFrame() const {
    const Vec2 screen = Screen::Size();
    // Under the counters and the day's bar, above the buttons at the bottom, and between the columns at the sides.
    const Rect clear = hud.ClearArea();
    return {glm::max(clear.min, Vec2(screen.x * kStarMarginSide, 0)),
            glm::min(clear.max, Vec2(screen.x * (1 - kStarMarginSide), screen.y))};
}

// The stars of the active tasks that show, the next first: the first that stands wholly in the frame, or else the
// first that shows at all.
std::vector<Rect> EstateServices::ShownStarRects(const Rect& frame, const ViewAhead& view) const {
    std::vector<Rect> shown;
    for (const ToDoListTaskData* task : todoList.AvailableTasks().Value()) {
        const auto* item = dynamic_cast<MetaSceneDecorItem*>(bridge.GetMetaSceneDecorBaseItemByTaskID(task->ID));
        if (!item || !item->Hud()) continue;
        const Node& star = item->Hud()->ToDoStarButton().GetNode();
        if (!star.IsActiveInHierarchy()) continue;
        const Rect rect = view.Apply(GrownStarRect(star));
        if (rect.IsEmpty()) continue;
        const bool inTheFrame = ShiftInto(rect, frame) == Vec2(0);
        const bool firstInTheFrame = inTheFrame && std::ranges::none_of(shown, [&](const Rect& one) {
                                         return ShiftInto(one, frame) == Vec2(0);
                                     });
        shown.insert(firstInTheFrame ? shown.begin() : shown.end(), rect);
    }
    return shown;
}

CommandPtr EstateServices::GetViewMoveCommand(Vec2 shift) const {
    if (glm::length(shift) < kLeastStarMove) return Action();
    const Platform::Camera& view = camera.Camera();
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    const Vec2 move = view.ScreenToWorld(middle - shift) - view.ScreenToWorld(middle);
    return camera.DOMove(camera.GetNode().Position() + Vec3(move, 0), kCameraMoveSeconds);
}

// The step across as far as a star at `star` (after `shift`) stays inside the frame that way.
float EstateServices::StepWithinTheStar(float step, const Rect& star, const Rect& frame) {
    if (step > 0) return std::min(step, std::max(0.f, frame.max.x - star.max.x));
    if (step < 0) return std::max(step, -std::max(0.f, star.min.x - frame.min.x));
    return 0;
}

// Framed for the next star as the view is after a story, clear of the HUD: a later move to the star, from a task's end
// or a return to the garden, would otherwise undo the step that brought people out from under it.
CommandPtr EstateServices::GetShowNextStarCommand() const {
    const ViewAhead view = CameraView();
    const std::optional<Vec2> shift = StarFraming(view, FiguresOnTheScreen(view));
    return shift ? GetViewMoveCommand(*shift) : Action();
}

// The next star, framed clear of the HUD; where that leaves someone under the HUD or cut by the screen's edge, the
// first other star that the view can frame with nobody so: a cast standing between the next star and the HUD's column
// can leave no view of that star clear.
std::optional<Vec2> EstateServices::StarFraming(const ViewAhead& view, const std::vector<Rect>& people) const {
    const std::vector<Rect> stars = ShownStarRects(StarFrame(), view);
    const std::vector<Rect> hudPictures = hud.RestingPictures();
    std::optional<Vec2> first;
    for (const Rect& star : stars) {
        const Vec2 framed = StepClearOfTheHud(StarShift(star, people), star, view, people);
        if (!first) {
            first = framed;
        } else if (!camera.IsViewInside(view.centre + view.WorldMove(framed), view.size)) {
            continue;
        }
        // Only people send the view to another star; the signs a step can bring clear it has brought clear.
        if (CountFramingFaults(people, {}, hudPictures, framed) == 0) return framed;
    }
    return first;
}

ViewAhead EstateServices::CameraView() const {
    const Rect seen = camera.Camera().WorldRect();
    return ViewAhead::Of(camera.Camera(), seen.Center(), seen.Height() / 2);
}

Vec2 EstateServices::StarShift(const Rect& shown, const std::vector<Rect>& people) const {
    const Rect clear = hud.ClearArea();
    const Rect frame = StarFrame();
    Vec2 shift = ShiftInto(shown, frame);
    // The view then moves down as far as the star allows, to bring out whoever would stand with their head under the
    // counters and the day's bar.
    const float room = std::max(0.f, shown.min.y + shift.y - frame.min.y);
    shift.y -= std::min(LiftOutFromUnderTheTop(clear, people, shift), room);
    // And across, as far as the star allows, to bring out whoever would stand under the columns at the sides.
    const Rect moved{shown.min + shift, shown.max + shift};
    shift.x += StepWithinTheStar(StepOutFromUnderTheColumns(hud, people, shift), moved, frame);
    return shift;
}

// Of the figures in sight after `shift`, how many stand cut by the screen's edge, under a picture or a text of the
// HUD where it rests, with the head under the top panels or the feet in the band of the buttons at the bottom, each
// counted as more than any number of signs; and of the signs in sight, how many stand cut by the edge or under the
// HUD's pictures and texts.
int EstateServices::CountFramingFaults(const std::vector<Rect>& people, const std::vector<Rect>& signs,
                                       const std::vector<Rect>& hudPictures, Vec2 shift) const {
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const Rect clear = hud.ClearArea();
    const auto cutByTheEdge = [&](const Rect& moved) {
        return moved.min.x < -kEdgeSlack || moved.min.y < -kEdgeSlack || moved.max.x > screen.max.x + kEdgeSlack ||
               moved.max.y > screen.max.y + kEdgeSlack;
    };
    // The HUD as it stands once back, where it is still sliding in.
    const auto underAPicture = [&](const Rect& box) {
        const Rect inner{box.min + Vec2(kEdgeSlack), box.max - Vec2(kEdgeSlack)};
        return std::ranges::any_of(hudPictures, [&](const Rect& drawn) { return drawn.Overlaps(inner); });
    };
    int faults = 0;
    for (const Rect& box : people) {
        const Rect moved{box.min + shift - Vec2(kIdleSway), box.max + shift + Vec2(kIdleSway)};
        const Rect seen = screen.Intersection(moved);
        // Out of sight but for a hand or a shadow; a sliver of someone counts as cut.
        if (seen.IsEmpty() || seen.Width() <= kEdgeSlack || seen.Height() <= kEdgeSlack) continue;
        // The day's bar and the counters leave gaps between them, but a head there reads as under them.
        const bool underTheTop = moved.max.y > clear.max.y + kEdgeSlack && moved.min.y < clear.max.y;
        // The buttons at the bottom leave the garden between them, but feet there stand among them.
        const bool amongTheBottomButtons = moved.min.y < clear.min.y - kEdgeSlack;
        if (cutByTheEdge(moved) || underTheTop || amongTheBottomButtons || underAPicture(seen))
            faults += kPersonOverSigns;
    }
    for (const Rect& box : signs) {
        const Rect moved{box.min + shift, box.max + shift};
        const Rect seen = screen.Intersection(moved);
        if (seen.IsEmpty() || seen.Width() <= kEdgeSlack || seen.Height() <= kEdgeSlack) continue;
        if (cutByTheEdge(moved) || underAPicture(moved)) ++faults;
    }
    return faults;
}

std::vector<Rect> EstateServices::SignsOnTheScreen(const ViewAhead& view) const {
    std::vector<Rect> boxes;
    if (!signs) return boxes;
    const Affine toTheScreen = Platform::Camera::MainView();
    const Rect clear = hud.ClearArea();
    for (const Rect& sign : signs()) {
        const Rect box = view.Apply(toTheScreen.Apply(sign));
        // A decor larger than what the HUD leaves clear may show whole and clear of it in no view: one that kept it
        // out of sight would turn from it.
        if (box.Width() <= clear.Width() && box.Height() <= clear.Height()) boxes.push_back(box);
    }
    return boxes;
}

// Where the view, framed so for the next star, still leaves someone cut by the screen's edge or under the HUD's panels
// and buttons, or a sign so: the nearest step from there, across and up or down, after which fewer stand so, people
// first, as far as the camera can go and the star, if it stood in sight, stays in sight.
Vec2 EstateServices::StepClearOfTheHud(Vec2 shift, const std::optional<Rect>& star, const ViewAhead& view,
                                       const std::vector<Rect>& people) const {
    const std::vector<Rect> hudPictures = hud.RestingPictures();
    const std::vector<Rect> signsSeen = SignsOnTheScreen(view);
    const int faults = CountFramingFaults(people, signsSeen, hudPictures, shift);
    if (faults == 0) return shift;
    const Rect frame = StarFrame();
    const bool starInSight = star && ShiftInto({star->min + shift, star->max + shift}, frame) == Vec2(0);
    // A step is a 32nd of the screen's width across and a 36th of its height up or down.
    const Vec2 grain = Vec2(Screen::Size()) / Vec2(32, 36);
    std::optional<Vec2> best;
    int fewest = faults;
    float nearest = 0;
    for (int across = -kStepsAcross; across <= kStepsAcross; ++across) {
        for (int upDown = -kStepsUpAndDown; upDown <= kStepsUpAndDown; ++upDown) {
            const Vec2 step = Vec2(across, upDown) * grain;
            const Vec2 tried = shift + step;
            const float distance = glm::length(step);
            if (step == Vec2(0) || (best && fewest == 0 && distance >= nearest)) continue;
            if (starInSight && ShiftInto({star->min + tried, star->max + tried}, frame) != Vec2(0)) continue;
            const int found = CountFramingFaults(people, signsSeen, hudPictures, tried);
            if (found >= faults || (best && (found > fewest || (found == fewest && distance >= nearest)))) continue;
            if (!camera.IsViewInside(view.centre + view.WorldMove(tried), view.size)) continue;
            best = tried;
            fewest = found;
            nearest = distance;
        }
    }
    return best.value_or(shift);
}

// Framed for a star where that leaves nobody cut or under the HUD; where it would, framed for those in sight alone,
// where that leaves fewer so: a star that shows only with someone cut, under the HUD or among the buttons at the
// bottom is not worth them.
Vec2 EstateServices::FrameShift(const ViewAhead& view) const {
    const std::vector<Rect> people = FiguresOnTheScreen(view);
    const std::vector<Rect> hudPictures = hud.RestingPictures();
    const std::vector<Rect> kept = SignsOnTheScreen(view);
    const std::optional<Vec2> framed = StarFraming(view, people);
    const int starFaults = framed ? CountFramingFaults(people, kept, hudPictures, *framed) : 0;
    if (framed && starFaults == 0) return *framed;
    const Vec2 cast =
        StepClearOfTheHud(Vec2(StepOutFromUnderTheColumns(hud, people, Vec2(0)), 0), std::nullopt, view, people);
    return !framed || CountFramingFaults(people, kept, hudPictures, cast) < starFaults ? cast : *framed;
}

CommandPtr EstateServices::GetFrameTheViewCommand() const {
    return GetViewMoveCommand(FrameShift(CameraView()));
}

CommandPtr EstateServices::GetFrameTheReactionCommand(const std::optional<Rect>& decorArea,
                                                      const std::vector<const Node*>& emojis) const {
    const ViewAhead view = CameraView();
    const std::vector<Rect> standing = FiguresOnTheScreen(view);
    // Each as far as a clap's arms, a sweep of the broom or a sway of the body reach while they react, and the bubbles
    // that some show over their heads meanwhile.
    std::vector<Rect> people = standing;
    for (Rect& box : people) {
        const float height = box.Height();
        box = {box.min - Vec2(kReactionReachAcross * height, 0),
               box.max + Vec2(kReactionReachAcross * height, kReactionReachAbove * height)};
    }
    for (const Node* emoji : emojis) {
        if (const std::optional<Rect> bubble = GrownEmojiRect(*emoji)) people.push_back(view.Apply(*bubble));
    }
    const Rect frame = StarFrame();
    const auto framedKeeping = [&](const std::optional<Rect>& kept) {
        float across = StepOutFromUnderTheColumns(hud, people, Vec2(0));
        if (kept) across = StepWithinTheStar(across, *kept, frame);
        return StepClearOfTheHud(Vec2(across, 0), kept, view, people);
    };
    if (!decorArea) return GetViewMoveCommand(framedKeeping(std::nullopt));
    // A wide decor, or one that takes others' looks with it, may leave no step that keeps all of it in sight.
    const Vec2 middle = decorArea->Center();
    const Rect aroundTheMiddle{middle - Vec2(1), middle + Vec2(1)};
    Vec2 shift = framedKeeping(ShiftInto(*decorArea, frame) == Vec2(0) ? *decorArea : aroundTheMiddle);
    if (shift == Vec2(0)) shift = framedKeeping(aroundTheMiddle);
    // Nor does a step cut by the edge someone who stands whole in sight, for the sake of one who might reach past it.
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto cutsSomeoneWhole = std::ranges::any_of(standing, [&](const Rect& box) {
        const Rect moved{box.min + shift, box.max + shift};
        const Rect seen = screen.Intersection(moved);
        return screen.Contains(box.min) && screen.Contains(box.max) && !seen.IsEmpty() &&
               (!screen.Contains(moved.min) || !screen.Contains(moved.max));
    });
    return GetViewMoveCommand(cutsSomeoneWhole ? Vec2(0) : shift);
}

Vec2 EstateServices::FramedCentre(float size, Vec2 centre) const {
    const ViewAhead view = ViewAhead::Of(camera.Camera(), centre, size);
    const Vec2 shift = FrameShift(view);
    return glm::length(shift) < kLeastStarMove ? centre : centre + view.WorldMove(shift);
}

}  // namespace Tidewater
