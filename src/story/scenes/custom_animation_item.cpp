/*
 * Gives scripted scenes their building blocks: steps that show, hide, fade, chat, place characters
 * and move the camera. A scene's Init supplies services and objects, then GetAnimationCommand
 * builds the command and remembers it. Steps wrapped in UnlessSkipped look at the skip state when
 * their turn comes, so a skip pressed midway drops the chats still ahead. The garden and room
 * variants differ in what their Init receives.
 */
#include "story/scenes/custom_animation_item.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/animation/figure.h"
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
    // Cleared before the command is built, or a skip from the last run would silence the chats of
    // this one.
    _isSkipActive = false;
    return _currentAnimationCommand = ConstructAnimationCommand();
}

void CustomAnimationBaseItem::OnSkipPressed() {
    // Set before TrySkip, so that steps reached during the skip already see it.
    _isSkipActive = true;
    // Works on a local copy, so the call does not depend on the field, which may be replaced
    // meanwhile. Without a command, the press just sets the flag.
    if (const CommandPtr run = _currentAnimationCommand) run->TrySkip(kSkipLevel);
}

bool CustomAnimationBaseItem::IsSkipActive() const {
    // The flag covers a press of the skip button; the second test covers a command that was
    // skipped by other means.
    return _isSkipActive || (_currentAnimationCommand && _currentAnimationCommand->IsSkipped());
}

CommandPtr CustomAnimationBaseItem::Show(std::string path) {
    // The path is captured by value and looked up when the step runs, not when the scene is built.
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

// Takes a factory, not a finished command, so a skipped step is never even created.
CommandPtr CustomAnimationBaseItem::UnlessSkipped(CommandFactory step) {
    return If(Bind([this] { return !IsSkipActive(); }), std::move(step));
}

CommandPtr CustomAnimationBaseItem::ChatUnlessSkipped(std::string id) {
    return UnlessSkipped(Bind([this, id] { return Services().chat.GetChatCommand({id}); }));
}

CommandPtr CustomAnimationBaseItem::ChatBesideUnlessSkipped(std::string id, std::string standIn) {
    return UnlessSkipped(
        Bind([this, id, standIn] { return Services().chat.GetChatCommandBeside({id}, Require<Figure>(standIn)); }));
}

CommandPtr CustomAnimationBaseItem::ChatAmongUnlessSkipped(std::string id, std::vector<CharactersName> speakers) {
    return UnlessSkipped(Bind([this, id, speakers] {
        IChatManager::StandIns standIns;
        // Each speaker needs a node named after the enum member, with a Figure on it.
        for (const CharactersName name : speakers) standIns.emplace_back(name, Require<Figure>(EnumName(name)));
        return Services().chat.GetChatCommandAmong({id}, std::move(standIns));
    }));
}

CommandPtr CustomAnimationBaseItem::ChatUnderPictureUnlessSkipped(std::string id, std::string picture,
                                                                  std::vector<std::string> waists) {
    return UnlessSkipped(Bind([this, id, picture, waists] {
        const auto& figure = Require<Figure>(picture);
        // Starts at the largest float so that the first waist replaces it. Waists at 3.2 and 2.9
        // give a roof of 2.9, the lowest. They are measured when the step runs, in the figure's
        // pose at that moment.
        float roof = std::numeric_limits<float>::max();
        for (const std::string& waist : waists) roof = std::min(roof, figure.BonePosition(waist).y);
        return Services().chat.GetChatCommandUnder({id}, roof);
    }));
}

void GardenAnimationItem::Init(const AnimationSceneServices& services, const GardenSceneObjects& garden) {
    SetServices(services);
    // Kept as a bare pointer that Character and Point follow, so the garden must outlive its use
    // here. It is set before ResetObjects, which may need it.
    _garden = &garden;
    ResetObjects();
}

AICharacter2DControl& GardenAnimationItem::Character(CharactersName name) const {
    AICharacter2DControl* character = _garden->characters.GetCharacter(name);
    // A missing character stops the scene with its name in the error instead of returning null, so
    // callers get a valid reference.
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

void GardenAnimationItem::MoveCameraTo(Vec3 position, Rect alsoWhole, float seconds, float coveredBelow) const {
    // Starts the move as a flow of its own and returns no command, so a scene that must wait for
    // the camera has to time that itself.
    StartFlow(Services().camera.DOMoveKeepingWhole(position, seconds, coveredBelow, 0, alsoWhole));
}

void RoomAnimationItem::Init(const AnimationSceneServices& services, const PlaceLayout& room) {
    SetServices(services);
    PlaceObjects(room);
}

}  // namespace Tidewater
