// What the garden and the rooms are both given, and the steps that they take alike.
#pragma once

#include "meta/decor/decor_item_base.h"

namespace Tidewater {

class CustomCameraController;
class DecorSceneStateManger;
class DecorsManager;
class IBlocker;
class IHudVisibilityManager;
class IShortEventManager;
class IStorylineManager;
class MetaSceneBridge;
class ToDoStarItemsManager;
class TodoListManager;
struct ViewAhead;

struct EstateServices {
    DecorItemServices ForDecorItems(DecorHudFactory& hudFactory) const;
    bool IsTaskAvailable(const DecorInformationPack& pack) const;
    bool IsTaskOfLockedRoom(const DecorInformationPack& pack) const;
    // Brings the stars up to date, now or when the running story ends, if `place` still stands then.
    void RefreshStarsAfterStory(const Object& place) const;
    // The answer to a press on a decor. The camera goes to `target`; a restored decor then offers its looks, and any
    // other shows its task meanwhile.
    CommandPtr GetDecorPressCommand(const DecorStatePtr& decor, Vec3 target) const;
    // A story leaves the camera where it last looked, and the next task's star can then stand beyond an edge or under
    // the HUD. When no star of an active task is wholly in sight, clear of the HUD's panels and buttons, this moves the
    // camera just far enough to show the first, and then, as GetFrameTheViewCommand does, by the nearest small step
    // that leaves fewer people cut by the edge or under the HUD. Where no step leaves nobody so, it frames the first
    // other star that a step can show with nobody so.
    CommandPtr GetShowNextStarCommand() const;
    // The same framing where a star shows; where none does, the view only steps across just far enough that nobody
    // stands under the columns of buttons at the sides, where they leave room on the other side and the camera can go.
    // Where someone then still stands cut by the screen's edge or under the HUD, those whom a step would bring into
    // sight counted too, the view takes the nearest small step that leaves fewer so, keeping the star in sight; and
    // where no step leaves nobody so, the framing of those in sight alone, if it leaves fewer so than the star's.
    CommandPtr GetFrameTheViewCommand() const;
    // The step that brings out from under the HUD, or from the screen's edge, the people who react to a decor just
    // mended, and the bubbles over the heads of some (`emojis`, their nodes), as GetFrameTheViewCommand does with no
    // star shown: `decorArea`, the decor's on the screen, stays in sight where it stood so, or else its middle does.
    CommandPtr GetFrameTheReactionCommand(const std::optional<Rect>& decorArea,
                                          const std::vector<const Node*>& emojis) const;
    // Where the middle of a view of that half height, about to come to rest at `centre`, goes to be framed so: a
    // story's closing zoom ends there, clear of the HUD that comes back meanwhile.
    Vec2 FramedCentre(float size, Vec2 centre) const;
    // In the world, what the decor of that task draws now in the garden or the room on show; none where it draws
    // nothing there.
    std::optional<Rect> DrawnDecorOfTask(const std::string& taskId) const;
    // A camera move during which input is blocked.
    CommandPtr GetBlockedMoveCommand(const std::string& source, Vec3 target) const;

    ISoundManager& sound;
    CustomCameraController& camera;
    IBlocker& blocker;
    MetaSceneDataManager& metaSceneData;
    const DecorReferenceDataContainer& references;
    DecorsManager& decors;
    MetaSceneBridge& bridge;
    DecorSceneStateManger& sceneState;
    TodoListManager& todoList;
    ToDoStarItemsManager& stars;
    IStorylineManager& storyline;
    IShortEventManager& shortEvent;
    const IHudVisibilityManager& hud;
    // In the world, what a view at rest shows whole, clear of the HUD, or not at all: the garden's signs, whose words a
    // cut or a button over them misreads, the fronts that bear a name, and the decor that a task has just made. None in
    // a room.
    Fn<std::vector<Rect>()> signs;

private:
    Rect StarFrame() const;
    ViewAhead CameraView() const;
    std::vector<Rect> ShownStarRects(const Rect& frame, const ViewAhead& view) const;
    static float StepWithinTheStar(float step, const Rect& star, const Rect& frame);
    // How far the garden moves on the screen to show the star that stands at `shown`, before the step clear of the
    // HUD.
    Vec2 StarShift(const Rect& shown, const std::vector<Rect>& people) const;
    // How far the garden moves on the screen of that view to show a star as GetShowNextStarCommand does; none with
    // no star.
    std::optional<Vec2> StarFraming(const ViewAhead& view, const std::vector<Rect>& people) const;
    // Where those signs stand on the screen of that view.
    std::vector<Rect> SignsOnTheScreen(const ViewAhead& view) const;
    int CountFramingFaults(const std::vector<Rect>& people, const std::vector<Rect>& signs,
                           const std::vector<Rect>& hudPictures, Vec2 shift) const;
    Vec2 StepClearOfTheHud(Vec2 shift, const std::optional<Rect>& star, const ViewAhead& view,
                           const std::vector<Rect>& people) const;
    // How far the garden moves on the screen of that view as GetFrameTheViewCommand frames it.
    Vec2 FrameShift(const ViewAhead& view) const;
    CommandPtr GetViewMoveCommand(Vec2 shift) const;
};

}  // namespace Tidewater
