// The story action whose payload is the name of a scripted scene. The location on show lends the container of its
// scenes; the scene is looked up when the action starts, and plays behind the story's skip button.
#pragma once

#include "core/logger.h"
#include "story/actions/remote_command.h"
#include "story/scenes/custom_animation_item.h"

namespace Tidewater {

class CustomAnimationsContainer : public Component {
public:
    void Dispose() { _customAnimationItems.clear(); }
    // Null when it has no scene of that name.
    CommandPtr GetAnimationCommand(const std::string& animationName);

protected:
    void Init(const AnimationSceneServices& services);
    const AnimationSceneServices& Services() const { return *_services; }
    // Gives the item what it needs in this location. False for an item that belongs in another.
    virtual bool TryInitItem(CustomAnimationBaseItem& animationItem) = 0;

private:
    CommandPtr GetCustomAnimationCommand(CustomAnimationBaseItem& animationItem);

    const AnimationSceneServices* _services = nullptr;
    std::vector<CustomAnimationBaseItem*> _customAnimationItems;
};

class GardenCustomAnimationsContainer final : public CustomAnimationsContainer {
public:
    void Init(const AnimationSceneServices& services, const GardenSceneObjects& garden);

private:
    bool TryInitItem(CustomAnimationBaseItem& animationItem) override;

    std::optional<GardenSceneObjects> _garden;
};

class RoomCustomAnimationsContainer final : public CustomAnimationsContainer {
public:
    void Init(const AnimationSceneServices& services, const PlaceLayout& room);

private:
    bool TryInitItem(CustomAnimationBaseItem& animationItem) override;

    const PlaceLayout* _room = nullptr;
};

class CustomAnimationScenesManager final : public Object, public IRemoteCommandSupportable {
public:
    explicit CustomAnimationScenesManager(const AnimationSceneServices& services) : _services(services) {}

    void SetMetaSceneData(GardenCustomAnimationsContainer& container, const GardenSceneObjects& garden);
    void RemoveMetaSceneData();
    void SetRoomSceneItems(RoomCustomAnimationsContainer& container, const PlaceLayout& room);
    void RemoveRoomSceneItems() { RemoveMetaSceneData(); }

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::CustomAnimation; }
    CommandPtr GetRemoteCommand(const std::string& animationName) override;

private:
    AnimationSceneServices _services;
    Ref<CustomAnimationsContainer> _customAnimationsContainer;
};

}  // namespace Tidewater
