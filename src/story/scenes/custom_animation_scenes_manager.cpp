#include "story/scenes/custom_animation_scenes_manager.h"

#include "story/actions/storyline_hud.h"

namespace Tidewater {
namespace {

void LogError(const Object& source, const std::string& text) {
    ConsoleOutDebugLogUtil(TypeName(typeid(source))).LogError(text);
}

}  // namespace

void CustomAnimationsContainer::Init(const AnimationSceneServices& services) {
    _services = &services;
    _customAnimationItems = GetNode().GetComponentsInChildren<CustomAnimationBaseItem>();
}

CommandPtr CustomAnimationsContainer::GetAnimationCommand(const std::string& animationName) {
    const auto found = std::ranges::find(_customAnimationItems, animationName, &CustomAnimationBaseItem::AnimationName);
    if (found == _customAnimationItems.end()) return nullptr;
    CustomAnimationBaseItem* item = *found;
    StorylineHud* hud = &Services().hud;
    const Callback skip = item->Bind([item, hud] {
        // First, since the story goes on from inside the skip, and its next action may show the button again.
        hud->SetSkipButtonState(false);
        item->OnSkipPressed();
    });
    return Consecutive({
        Action(item->Bind([hud, skip] {
            hud->SetSkipButtonState(true);
            hud->SetSkipAction(skip);
        })),
        Lazy(Bind([this, item] { return GetCustomAnimationCommand(*item); })),
        Action(hud->Bind([hud] { hud->SetSkipButtonState(false); })),
    });
}

CommandPtr CustomAnimationsContainer::GetCustomAnimationCommand(CustomAnimationBaseItem& animationItem) {
    if (TryInitItem(animationItem)) return animationItem.GetAnimationCommand();
    LogError(*this, "Not supported type <" + animationItem.AnimationName() + "> -> " + TypeName(typeid(animationItem)));
    return nullptr;
}

void GardenCustomAnimationsContainer::Init(const AnimationSceneServices& services, const GardenSceneObjects& garden) {
    _garden.emplace(garden);
    CustomAnimationsContainer::Init(services);
}

bool GardenCustomAnimationsContainer::TryInitItem(CustomAnimationBaseItem& animationItem) {
    auto* item = dynamic_cast<GardenAnimationItem*>(&animationItem);
    if (item) item->Init(Services(), *_garden);
    return item;
}

void RoomCustomAnimationsContainer::Init(const AnimationSceneServices& services, const PlaceLayout& room) {
    _room = &room;
    CustomAnimationsContainer::Init(services);
}

bool RoomCustomAnimationsContainer::TryInitItem(CustomAnimationBaseItem& animationItem) {
    auto* item = dynamic_cast<RoomAnimationItem*>(&animationItem);
    if (item) item->Init(Services(), *_room);
    return item;
}

void CustomAnimationScenesManager::SetMetaSceneData(GardenCustomAnimationsContainer& container,
                                                    const GardenSceneObjects& garden) {
    _customAnimationsContainer = container;
    container.Init(_services, garden);
}

void CustomAnimationScenesManager::SetRoomSceneItems(RoomCustomAnimationsContainer& container,
                                                     const PlaceLayout& room) {
    _customAnimationsContainer = container;
    container.Init(_services, room);
}

void CustomAnimationScenesManager::RemoveMetaSceneData() {
    if (_customAnimationsContainer) _customAnimationsContainer->Dispose();
    _customAnimationsContainer = nullptr;
}

CommandPtr CustomAnimationScenesManager::GetRemoteCommand(const std::string& animationName) {
    return Lazy(Bind([this, animationName] {
        CustomAnimationsContainer* container = _customAnimationsContainer.Get();
        if (CommandPtr scene = container ? container->GetAnimationCommand(animationName) : nullptr) return scene;
        const Object* source = container ? static_cast<Object*>(container) : this;
        return Action(source->Bind(
            [source, animationName] { LogError(*source, "Cannot find animation with name " + animationName); }));
    }));
}

REGISTER_COMPONENT(GardenCustomAnimationsContainer);
REGISTER_COMPONENT(RoomCustomAnimationsContainer);

}  // namespace Tidewater
