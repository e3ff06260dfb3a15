#include "story/scenes/custom_animation_item.h"

#include <stdexcept>

#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "story/characters/character_visibility_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"
#include "story/chat/chat_manager.h"
#include "ui/camera/camera.h"
#include "ui/widgets/screen_fade_item.h"

namespace Tidewater {

void CustomAnimationBaseItem::Load(const Json& properties) {
    ReadProperty(properties, "animationName", _animationName);
}

CommandPtr CustomAnimationBaseItem::GetAnimationCommand() {
    _isSkipActive = false;
    return _currentAnimationCommand = ConstructAnimationCommand();
}

void CustomAnimationBaseItem::OnSkipPressed() {
    _isSkipActive = true;
    if (const CommandPtr run = _currentAnimationCommand) run->TrySkip(kSkipLevel);
}

bool CustomAnimationBaseItem::IsSkipActive() const {
    return _isSkipActive || (_currentAnimationCommand && _currentAnimationCommand->IsSkipped());
}

CommandPtr CustomAnimationBaseItem::Show(std::string path) {
    return Do([this, path] { Require(path).SetActive(true); });
}

CommandPtr CustomAnimationBaseItem::Hide(std::string path) {
    return Do([this, path] { Require(path).SetActive(false); });
}

CommandPtr CustomAnimationBaseItem::FadeToWhite() const {
    return Services().screenFade.GetShowCommand(Color(), false);
}

CommandPtr CustomAnimationBaseItem::FadeFromWhite() const {
    return Services().screenFade.GetHideCommand();
}

CommandPtr CustomAnimationBaseItem::UnlessSkipped(CommandFactory step) {
    return If(Bind([this] { return !IsSkipActive(); }), std::move(step));
}

CommandPtr CustomAnimationBaseItem::ChatUnlessSkipped(std::string id) {
    return UnlessSkipped(Bind([this, id] { return Services().chat.GetChatCommand({id}); }));
}

void GardenAnimationItem::Init(const AnimationSceneServices& services, const GardenSceneObjects& garden) {
    SetServices(services);
    _garden = &garden;
    ResetObjects();
}

AICharacter2DControl& GardenAnimationItem::Character(CharactersName name) const {
    AICharacter2DControl* character = _garden->characters.GetCharacter(name);
    if (!character) throw std::out_of_range(EnumName(name) + " is not founded!");
    return *character;
}

Vec3 GardenAnimationItem::Point(const std::string& id) const {
    return _garden->navigationItems.GetCustomNavigationItemPosition(id);
}

CommandPtr GardenAnimationItem::ShowCharacter(CharactersName name, std::string pointId) const {
    return Services().characterVisibility.GetCharacterVisibilityCommand(
        {.Name = name, .IsActive = true, .PointId = std::move(pointId), .Direction = StandingDirection::Right});
}

CommandPtr GardenAnimationItem::HideCharacter(CharactersName name) const {
    return Services().characterVisibility.GetCharacterVisibilityCommand({.Name = name});
}

void GardenAnimationItem::MoveCameraTo(Vec3 position) const {
    // The view that the camera would have there, as it stands now.
    const Rect now = Services().camera.Camera().WorldRect();
    const Vec2 shift = Vec2(position) - now.Center();
    const Rect view{now.min + shift, now.max + shift};
    Rect cast{Vec2(position), Vec2(position)};
    const auto take = [&](const Figure& figure) {
        if (!figure.GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure.GetNode())) return;
        const Rect box = figure.WorldBounds();
        if (view.Intersection(box).IsEmpty()) return;
        cast = {glm::min(cast.min, box.min), glm::max(cast.max, box.max)};
    };
    for (const CharactersName name : EnumValues<CharactersName>()) {
        const AICharacter2DControl* one = _garden->characters.FindCreated(name);
        if (!one || !one->GetNode().IsActiveInHierarchy()) continue;
        if (const Figure* figure = one->GetNode().GetComponentInChildren<Figure>()) take(*figure);
    }
    for (const Figure* figure : GetNode().GetComponentsInChildren<Figure>()) take(*figure);
    StartFlow(Services().camera.DOFrame(position, cast, kCameraSeconds));
}

void RoomAnimationItem::Init(const AnimationSceneServices& services, const PlaceLayout& room) {
    SetServices(services);
    PlaceObjects(room);
}

}  // namespace Tidewater
