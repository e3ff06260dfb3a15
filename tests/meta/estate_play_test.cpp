// The garden and the rooms in the running game, past the stories and the tutorials.
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/building/screenshot_camera_controller.h"
#include "meta/data/decor_sheet.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decor_models.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/light_controller.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "story/actions/storyline_data.h"
#include "story/chat/chat_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/keystone_tutorial_base_manager.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

using enum MetaSceneZoneItemVariation;
using testing::ElementsAre;
using testing::IsEmpty;

// A season that runs, over the pass that the game has.
struct RunningSeason final : IBattlePassManager {
    explicit RunningSeason(IBattlePassManager& rest) : rest(rest) {}
    const BattlePassItemData* CurrentBattlePassData() const override { return &season; }
    IBattlePassActivationManager& ActivationManager() override { return rest.ActivationManager(); }
    IBattlePassProgressManager& ProgressManager() override { return rest.ProgressManager(); }
    const BattlePassData& Data() const override { return rest.Data(); }
    std::string GetThemeByVariationIndex(int) const override { return "Icons/Ticket"; }
    CommandPtr GetShowcaseCommand(BattlePassAvailableState) override { return nullptr; }
    CommandPtr GetTaskCompletePostProcess() override { return rest.GetTaskCompletePostProcess(); }

    IBattlePassManager& rest;
    BattlePassItemData season{.ID = "CulinaryFestival"};
};

struct ChatRecorder final : IChatManager {
    CommandPtr GetChatCommand(const IdRemoteCommandData& data) override {
        ids.push_back(data.Id);
        return Action();
    }
    void SetChatItem(ChatContainerItem&, ChatButtonAnimationFactory&) override {}
    void DisposeChatItem() override {}
    void SetCharactersContainer(CharactersContainer&) override {}
    void RemoveCharactersContainer() override {}

    std::vector<std::string> ids;
};

class Estate : public GameTest {
protected:
    Estate() {
        Managers& m = StartGame();
        for (const auto& block : m.serverData->GetData<RemoteCommandServerDataContainer>().Data())
            m.storylineData->SetStorylineAsCompleted(block.Id);
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) m.tutorial->SkipStep(step);
        Restart();
    }

    void Restart() {
        RestartGame();
        driver.Settle();
        driver.Wait(1);
    }
    DecorPackPtr Pack(const std::string& id) { return Game().metaSceneData->GetDecorInformationPack(id); }
    MetaSceneZoneItemData& State(const std::string& id) { return *Pack(id)->MetaSceneZoneItemData; }
    MetaSceneDecorItem& Item(const std::string& id) {
        return dynamic_cast<MetaSceneDecorItem&>(*Ref(Game().metaSceneBridge->GetMetaSceneDecorBaseItem(id)));
    }
    SpriteRenderer& Picture(const std::string& id) { return *Item(id).DecorModels().at(0)->DecorSpriteItem(); }
    Vec2 CameraPosition() { return Game().camera->GetNode().Position(); }

    void GoTo(const std::string& id) {
        StartFlow(Game().metaSceneBridge->FocusOnDecor(Pack(id), false));
        driver.Wait(1);
        driver.Settle();
        driver.Wait(1);
    }
    // What the completion of the decor's task does to it.
    CommandPtr Restore(const std::string& id) {
        GoTo(id);
        State(id).IsAvailable = true;
        const CommandPtr flow = StartFlow(Game().decors->GetCheckVariationCommand(State(id), {.isForce = true}));
        driver.Wait(0.7);
        return flow;
    }
    void Press(std::string_view button) {
        driver.Tap(button);
        driver.Wait(1);
    }
    Vec2 PointOn(const std::string& id) {
        const Rect bounds = Picture(id).WorldBounds();
        Vec2 point = bounds.Center();
        while (point.y > bounds.min.y && !Picture(id).IsOpaqueAt(point)) point.y -= 0.05f;
        return Camera::Main()->WorldToScreen(point);
    }
};

TEST_F(Estate, OpensOnTheHouseWithAStarThatLeadsToItsTask) {
    EXPECT_LT(glm::distance(CameraPosition(), Vec2(-6.8f, 1)), 0.01f);
    EXPECT_NEAR(Camera::Main()->Size(), 9.68f, 0.01f);
    Press("DecorHud/Star");
    EXPECT_THAT(driver.Popups(), ElementsAre("TaskDescriptionPopup"));
    EXPECT_LT(glm::distance(CameraPosition(), Vec2(-6.8f, -4.2f)), 0.01f);
}

TEST_F(Estate, AStarThatHasGoneComesBackWithItsIcon) {
    ToDoStarButton& star = Item("Path").Hud()->ToDoStarButton();
    StartFlow(star.ChangeView(false, false, 0.45f));
    driver.Wait(0.7);
    EXPECT_FALSE(star.IsActiveSelf());
    StartFlow(star.ChangeView(true, true, 0.5f));
    driver.Wait(0.7);
    EXPECT_EQ(star.Require("Icon").LocalScale() * star.GetNode().LocalScale(), Vec2(1));
    EXPECT_TRUE(star.NotificationIcon().IsActiveInHierarchy());
}

TEST_F(Estate, ADecorWithoutAChoiceIsPlacedAndStaysAfterARestart) {
    const CommandPtr flow = Restore("Room1Floor");
    EXPECT_FALSE(flow->IsComplete());
    driver.Wait(2);
    EXPECT_TRUE(flow->IsComplete());
    Restart();
    EXPECT_EQ(State("Room1Floor").ItemVariation.Value(), First);
}

TEST_F(Estate, AChoiceIsPreviewedOnRelatedDecorsAndKeptOnlyWhenConfirmed) {
    State("FlowerBedTwin").IsAvailable = true;
    const CommandPtr flow = Restore("FlowerBed");
    EXPECT_EQ(State("FlowerBedTwin").ItemVariation.Value(), First);
    Press("Variation2");
    EXPECT_EQ(Picture("FlowerBedTwin").GetSprite().Name(), "MetaScene/Decors/FlowerBedTwin/Sprites/2/FlowerBedTwin");
    Press("20,400");
    ASSERT_THAT(driver.Popups(), ElementsAre("ChangeDecorVariationPopup"));
    Press("ConfirmButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); }));

    Restart();
    driver.Hold(PointOn("FlowerBed"), 0.3);
    driver.Wait(1.5);
    EXPECT_THAT(driver.Popups(), IsEmpty());
    driver.Hold(PointOn("FlowerBed"), 0.6);
    ASSERT_TRUE(driver.WaitUntil([&] { return !driver.Popups().empty(); }));
    driver.Settle();
    driver.Wait(1);
    Press("Variation3");
    Press("CloseButton");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_EQ(State("FlowerBed").ItemVariation.Value(), Second);
    EXPECT_EQ(State("FlowerBedTwin").ItemVariation.Value(), Second);
}

TEST_F(Estate, ALookThatIsTakenBackAtOnceIsNotLeftOnShow) {
    State("Bench").IsAvailable = true;
    for (const auto& [variation, seconds] : {std::pair{First, 1.0}, {Second, 0.1}, {First, 1.0}}) {
        State("Bench").ItemVariation = variation;
        driver.Wait(seconds);
    }
    EXPECT_EQ(Picture("Bench").GetSprite().Name(), "MetaScene/Decors/Bench/Sprites/1/Bench");
    EXPECT_EQ(Picture("Bench").GetNode().LocalScale(), Vec2(1));
}

TEST_F(Estate, AVisibilityPayloadGoesOnPastAnUnknownDecor) {
    StartFlow(Game().decors->GetDecorsVisibilitiesChangeSimpleCommand(
        R"({"Visibilities":[{}, {"Ids":["Lost","SaleSign"],"IsVisible":false}]})"));
    ExpectError("DecorId: Lost is not declared!");
    Restart();
    EXPECT_FALSE(Picture("SaleSign").IsActiveSelf());
}

TEST_F(Estate, TheSelectorLeadsToAnOpenRoomAndStaysThere) {
    EXPECT_FALSE(Game().zones->IsMetaZoneUnlocked(MetaSceneZoneName::Reception));
    Game().todoListData->AddStartedId("A task that the sheet has lost");
    Game().todoListData->AddStartedId(Pack("ReceptionDesk")->QuestID);
    GoTo("Room1Bed");
    EXPECT_NEAR(Camera::Main()->Size(), 9.5f, 0.01f);
    EXPECT_EQ(CameraPosition().y, 0);

    Game().zones->ShowRoomSelectorPopup();
    driver.Wait(1);
    Press("Room2Card");
    EXPECT_TRUE(driver.ShowsText("The key will turn up on day 13"));
    Press("RoomSelectorLockedPopup/CloseButton");
    Press("ReceptionCard");
    driver.Wait(4);
    EXPECT_TRUE(Game().metaSceneBridge->GetMetaSceneDecorBaseItem("ReceptionDesk"));
    EXPECT_EQ(ScreenshotCameraController::GetZoneScreenShot(MetaSceneZoneName::Reception).Name(), "Reception.png");
}

TEST_F(Estate, AClaimedSeasonLookIsMarkedEvenAfterAMissedSeason) {
    Pack("BP5")->AsAlternative()->CollectedVariationIndexes = {1, 3};
    Game().metaSceneData->AddAlternativeDecorVariationIndex("BP5", 2);
    Managers& m = Game();
    RunningSeason pass(*m.battlePass);
    ChatRecorder chat;
    AlternativeDecorSceneManager scene({m.hud->HudVisibilityManager(), *m.todoList, *m.metaSceneData,
                                        *m.metaSceneBridge, *m.decors, *m.alternativeDecorInfo, chat, pass,
                                        *m.decorSceneState});
    EXPECT_TRUE(scene.IsDecorSceneAvailable().Value());
    StartFlow(scene.GetDecorSceneWithVariationCommand("BP5", 2));
    ASSERT_TRUE(driver.WaitUntil([&] { return !driver.Popups().empty(); }));
    driver.Wait(1);
    EXPECT_THAT(chat.ids, ElementsAre("BP5_CulinaryFestival"));
    EXPECT_TRUE(driver.FindVisible("Variation2/Chosen"));
    EXPECT_FALSE(driver.FindVisible("Variation3/Chosen"));
    EXPECT_FALSE(driver.FindVisible("DecorHud/Star"));
    EXPECT_TRUE(driver.FindVisible("BarbecueStall"));

    Press("ConfirmButton");
    StartFlow(scene.CloseDecorScene());
    driver.Wait(1);
    EXPECT_TRUE(Item("Path").Hud()->ToDoStarButton().IsActiveSelf());
}

TEST_F(Estate, ARoomOpensWithoutTheDecorsThatTheSheetHasLost) {
    auto& sheet = Game().serverData->GetData<MetaSceneDecorServerDataContainer>();
    auto rows = sheet.MetaSceneServerDataItems();
    std::erase_if(rows, [](const auto& row) { return row.ID == "ReceptionSofa" || row.ID == "82"; });
    sheet.SetData(rows);
    Game().metaSceneData->ResetData();
    GoTo("ReceptionDesk");
    ExpectError("DecorId: ReceptionSofa is not declared!");
    ExpectError("DecorId: 82 is not declared!");
    EXPECT_FALSE(Game().metaSceneBridge->GetMetaSceneDecorBaseItem("ReceptionSofa"));
    EXPECT_TRUE(Game().metaSceneBridge->GetMetaSceneDecorBaseItem("ReceptionDesk"));
}

TEST_F(Estate, TheReceptionistAppearsOnceChosenAndChangesClothes) {
    GoTo("ReceptionDesk");
    auto& figure = Game().scene.Require<Figure>("Receptionist/Figure");
    State("82").IsAvailable = true;
    StartFlow(Game().decors->GetDecorVariationSelectionPopupCommand(
        R"({"popupName":"DecorVariationSelectionPopup","decorId":"82"})"));
    driver.Wait(1);
    Press("ConfirmButton");
    ASSERT_THAT(driver.Popups(), ElementsAre("DecorVariationSelectionPopup"));
    EXPECT_FALSE(figure.IsActiveAndEnabled());
    Press("Variation2");
    Press("ConfirmButton");
    EXPECT_TRUE(figure.IsActiveAndEnabled());

    State("83").ItemVariation = Third;
    EXPECT_EQ(figure.Skin(), "Skin_2_3");
}

TEST_F(Estate, TheReminderNamesTheZoneInProgressForTomorrow) {
    Game().todoListData->AddStartedId(Pack("ReceptionDesk")->QuestID);
    const auto reminders = Game().zones->GetNotificationsData();
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0].AdditionalData, "Reception");
    EXPECT_EQ(reminders[0].FireDateTime, Clock::Now().AddDays(1));
}

TEST_F(Estate, NightEndsOnTheLitWindowAndDoesNotFollowThePlayerIndoors) {
    StartFlow(Game().scene.Require<LightController>("World/Light").GetDayChangeCommand(false));
    driver.Wait(6.5);
    EXPECT_NEAR(Renderer::WorldLight().r, 0.05f, 0.001f);
    EXPECT_LT(glm::distance(CameraPosition(), Vec2(-6.8f, 7.2f)), 0.01f);
    GoTo("Room1Bed");
    EXPECT_EQ(Renderer::WorldLight(), Color::White());
}

}  // namespace
}  // namespace Tidewater
