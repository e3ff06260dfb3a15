// The running game in its garden, past the opening story and the tutorials, with Maya and Grandpa in front of the
// house.
#pragma once

#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {

class GardenTest : public GameTest {
protected:
    GardenTest() {
        Managers& m = StartGame();
        m.storylineData->SetStorylineAsCompleted(kOpeningTriggerId);
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) m.tutorial->SkipStep(step);
        for (const auto name : {CharactersName::Zezez, CharactersName::Grandpa})
            m.characterStateData->SetCharacterVisibilityState(name, true);
        RestartGame();
        driver.Settle();
    }

    AICharacter2DControl& Character(CharactersName name) const {
        return *Game().scene.GetComponentInChildren<CharactersContainer>()->GetCharacter(name);
    }
    Vec2 Point(const std::string& id) const {
        return Game().scene.GetComponentInChildren<CustomNavigationItemsContainer>()->GetCustomNavigationItemPosition(
            id);
    }
    float DistanceTo(CharactersName name, const std::string& pointId) const {
        return glm::distance(Vec2(Character(name).Position()), Point(pointId));
    }
    Vec2 CameraPosition() const { return Game().camera->GetNode().Position(); }

    bool Finishes(const CommandPtr& command, double seconds) {
        return driver.WaitUntil([&] { return command->IsComplete(); }, seconds);
    }
    void PressSkip() { driver.Tap("StorySkipButton"); }
    void EnterRoom(MetaSceneZoneName room) {
        const auto location = std::make_shared<BuildingLocationData>(GameLocation::Building, room);
        ASSERT_TRUE(Finishes(StartFlow(Game().locations->GetLocationChangeCommand(location)), 20));
        driver.Settle();
    }
};

}  // namespace Tidewater
