// A scripted scene is a component that waits, inactive, in the garden or a room. The story starts it by its name. A
// skip runs the rest of it at once, without its chats, and so leaves what a full run would have left.
#pragma once

#include "core/commands/flow.h"
#include "locations/estate/characters_name.h"
#include "locations/meta_location_data.h"
#include "platform/scene/component.h"
#include "ui/camera/camera.h"

namespace Tidewater {

class AICharacter2DControl;
class CharacterMovementManager;
class CharacterVisibilityManager;
class CharactersContainer;
class CustomNavigationItemsContainer;
class ICameraController;
class IChatManager;
class IDecorPacks;
class IDecorVariations;
class ISoundManager;
class IVibrationManager;
class ScreenFadeItem;
class StorylineHud;
struct PlaceLayout;

// All of these outlive the location.
struct AnimationSceneServices {
    ISoundManager& sound;
    IVibrationManager& vibration;
    ICameraController& camera;
    CharacterVisibilityManager& characterVisibility;
    CharacterMovementManager& characterMovement;
    IChatManager& chat;
    IDecorVariations& decors;
    IDecorPacks& metaSceneData;
    // The new season's start, when one is due, as the door's arrivals end.
    Fn<CommandPtr()> tryGetPassActivation;
    // Moves the camera to the decor, or changes the location or the room to get there.
    Fn<CommandPtr(DecorPackPtr pack, bool withPlayerMove)> focusOnDecor;
    ScreenFadeItem& screenFade;
    StorylineHud& hud;
};

struct GardenSceneObjects {
    CharactersContainer& characters;
    CustomNavigationItemsContainer& navigationItems;
    // Takes away or brings back a thing in the garden that no task restores, by its id.
    Fn<void(const std::string& id, bool isVisible)> changeFixedDecorVisibility;
};

// Template property: "animationName".
class CustomAnimationBaseItem : public Component {
public:
    static constexpr int kSkipLevel = 1;

    const std::string& AnimationName() const { return _animationName; }
    // A new run.
    CommandPtr GetAnimationCommand();
    virtual void OnSkipPressed();
    // Also when a change of location has skipped the scene.
    bool IsSkipActive() const;

protected:
    void Load(const Json& properties) override;
    virtual ConsecutivePtr ConstructAnimationCommand() = 0;

    void SetServices(const AnimationSceneServices& services) { _services = &services; }
    const AnimationSceneServices& Services() const { return *_services; }

    // The steps that scenes are written in. A path names a node of the item; the empty one, the item itself.
    template <class Callable>
    CommandPtr Do(Callable action) {
        return Action(Bind(std::move(action)));
    }
    CommandPtr Show(std::string path = {});
    CommandPtr Hide(std::string path = {});
    CommandPtr FadeToWhite() const;
    CommandPtr FadeFromWhite() const;
    CommandPtr UnlessSkipped(CommandFactory step);
    CommandPtr ChatUnlessSkipped(std::string id);
    // With the figure at `standIn`, which takes the place of a speaker whom the scene hides: the camera frames it too.
    CommandPtr ChatBesideUnlessSkipped(std::string id, std::string standIn);
    // With the figures named after `speakers`, which the scene shows in their place: the camera frames them, and the
    // bubbles keep below their feet.
    CommandPtr ChatAmongUnlessSkipped(std::string id, std::vector<CharactersName> speakers);
    // Over the picture that covers the screen, the figure at `picture`: the bubbles keep below the waists of its
    // people, the bones named `waists`, so that their faces and bodies stay in view; older bubbles give way sooner.
    CommandPtr ChatUnderPictureUnlessSkipped(std::string id, std::string picture, std::vector<std::string> waists);

private:
    std::string _animationName;
    const AnimationSceneServices* _services = nullptr;
    CommandPtr _currentAnimationCommand;
    bool _isSkipActive = false;
};

class GardenAnimationItem : public CustomAnimationBaseItem {
public:
    // Before every run.
    void Init(const AnimationSceneServices& services, const GardenSceneObjects& garden);

protected:
    // Puts the item's objects as a run expects to find them.
    virtual void ResetObjects() { SetActive(false); }

    void ChangeFixedDecorVisibility(const std::string& id, bool isVisible) const {
        _garden->changeFixedDecorVisibility(id, isVisible);
    }
    // Both throw when the garden has no such thing.
    AICharacter2DControl& Character(CharactersName name) const;
    Vec3 Point(const std::string& id) const;

    CommandPtr ShowCharacter(CharactersName name, std::string pointId) const;
    CommandPtr HideCharacter(CharactersName name) const;
    // Starts the move towards the point, and does not wait for it; it goes only as far as keeps whole everyone whom
    // the view would show in part there, and `alsoWhole` when one is given, and zooms out for them when it must. It
    // keeps them above the share `coveredBelow` of the screen's height, where a chat to come will stand.
    void MoveCameraTo(Vec3 position, Rect alsoWhole = {}, float seconds = kCameraSeconds,
                      float coveredBelow = ICameraController::kChatPanelShare) const;

    static constexpr float kCameraSeconds = 0.5f;

private:
    const GardenSceneObjects* _garden = nullptr;
};

class RoomAnimationItem : public CustomAnimationBaseItem {
public:
    // Before every run.
    void Init(const AnimationSceneServices& services, const PlaceLayout& room);

protected:
    virtual void PlaceObjects(const PlaceLayout& room) = 0;
};

}  // namespace Tidewater
