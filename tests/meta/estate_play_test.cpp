// The garden and the rooms in the running game, past the stories and the tutorials.
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/scene_loader.h"
#include "meta/building/screenshot_camera_controller.h"
#include "meta/data/decor_sheet.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decor_models.h"
#include "meta/decor/decor_variation_popups.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/animation/figure.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/dark_layer.h"
#include "platform/render/drawable.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "scenes/building_controller.h"
#include "story/actions/storyline_data.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/ai_character_2d_control.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"
#include "story/chat/chat_manager.h"
#include "story/dayend/light_controller.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/buttons/the_button.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

using enum MetaSceneZoneItemVariation;
using testing::ElementsAre;
using testing::IsEmpty;

// A season that runs, over the pass that the game has.
struct ChatRecorder final : IChatManager {
    CommandPtr GetChatCommand(const IdRemoteCommandData& data) override {
        ids.push_back(data.Id);
        return Action();
    }
    CommandPtr GetChatCommandUnder(const IdRemoteCommandData& data, float) override { return GetChatCommand(data); }
    CommandPtr GetChatCommandBeside(const IdRemoteCommandData& data, Figure&) override { return GetChatCommand(data); }
    CommandPtr GetChatCommandAmong(const IdRemoteCommandData& data, StandIns) override { return GetChatCommand(data); }
    void SetChatItem(ChatContainerItem&, ChatButtonAnimationFactory&) override {}
    void DisposeChatItem() override {}
    void SetCharactersContainer(CharactersContainer&) override {}
    void RemoveCharactersContainer() override {}
    void SetSubjects(FindSubject) override {}
    void SetSigns(FindSigns) override {}

    std::vector<std::string> ids;
};

// A kind of decor item that nobody knows how to bring into view.
class PlainDecorItem final : public MetaSceneDecorItemBase {
public:
    using MetaSceneDecorItemBase::MetaSceneDecorItemBase;
    void ShowDecorPreview(bool, int) override {}

private:
    const ISafeAction<>& OnSavedLookChanged() const override { return MetaSceneZoneItemData().ItemVariation; }
    int SavedLook() const override { return 0; }
    bool IsSameVariation() const override { return true; }
    void ShowLook(int) override {}
};

// A player who has not yet been shown how to choose a look.
struct ChoiceNotYetLearnt final : ITutorialManager {
    void StartStep(Step, SubStep) override {}
    void PauseStep(Step) override {}
    void CompleteStep(Step, SubStep, bool) override {}
    void SkipStep(Step) override {}
    bool IsStepComplete(Step step) const override { return step != Step::ChooseVariation; }
    bool IsStepInProgress(Step) const override { return false; }
    // So that the popup's own lesson stays away.
    bool IsAnyStepInProgress() const override { return true; }
    const ISafeAction<Step>& OnTutorialStepComplete() const override { return onStepComplete; }
    const ISafeAction<>& OnTutorialProgressStateChanged() const override { return onProgress; }

    SafeAction<Step> onStepComplete;
    SafeAction<> onProgress;
};

// A player who is about to be shown how to choose a look.
struct ChoiceToLearn final : ITutorialManager {
    void StartStep(Step step, SubStep) override { inProgress = step == Step::ChooseVariation; }
    void PauseStep(Step) override {}
    void CompleteStep(Step, SubStep, bool) override { inProgress = false, learnt = true; }
    void SkipStep(Step) override {}
    bool IsStepComplete(Step step) const override { return step != Step::ChooseVariation || learnt; }
    bool IsStepInProgress(Step step) const override { return step == Step::ChooseVariation && inProgress; }
    bool IsAnyStepInProgress() const override { return inProgress; }
    const ISafeAction<Step>& OnTutorialStepComplete() const override { return onStepComplete; }
    const ISafeAction<>& OnTutorialProgressStateChanged() const override { return onProgress; }

    bool inProgress = false;
    bool learnt = false;
    SafeAction<Step> onStepComplete;
    SafeAction<> onProgress;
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
    // The name board stands by the gate, not cut by the edge of this view, as wide at 9:20 and wider at 3:4.
    const Rect view = Camera::Main()->WorldRect();
    const Rect tablet{view.Center() - Vec2(9.68f * 0.75f, 9.68f), view.Center() + Vec2(9.68f * 0.75f, 9.68f)};
    for (const Rect& seen : {view, tablet})
        EXPECT_TRUE(seen.Intersection(Picture("NameBoard").WorldBounds()).IsEmpty());
    driver.Tap("DecorHud/Star");
    EXPECT_TRUE(Game().sound->IsSfxPlaying(SfxText::ToDoPressed));
    driver.Wait(1);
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

// A story ignores a press on a star; its stars leave the scene to it, whichever story it is, and come back after it.
TEST_F(Estate, TheStarsLeaveTheSceneWhileAStoryPlays) {
    const auto isSeen = [this] {
        const DecorHud* hud = Item("Path").Hud();
        return hud && std::ranges::any_of(ListVisible(&hud->GetNode()), [](const VisibleItem& item) {
                   return !item.sprite.empty() || !item.text.empty();
               });
    };
    ASSERT_TRUE(isSeen());
    StartFlow(Game().storyline->GetStorylineStartCommand());
    driver.Wait(1);
    EXPECT_FALSE(isSeen());
    // One that comes during the story.
    Item("Path").RemoveDecorHud();
    StartFlow(Item("Path").AddDecorHud().ToDoStarButton().ChangeView(true, false, 0));
    driver.Wait(1);
    EXPECT_FALSE(isSeen()) << "a star that came during the story";
    StartFlow(Game().storyline->GetStorylineEndCommand());
    driver.Wait(1);
    EXPECT_TRUE(isSeen());
}

// While a decor's look is chosen the stars leave the scene to the decor and its adviser, one that comes meanwhile as
// well, as the next task's does, and they come back once the look is kept.
TEST_F(Estate, TheStarsLeaveTheSceneWhileALookIsChosen) {
    const auto isSeen = [this] {
        const DecorHud* hud = Item("Path").Hud();
        return hud && std::ranges::any_of(ListVisible(&hud->GetNode()), [](const VisibleItem& item) {
                   return !item.sprite.empty() || !item.text.empty();
               });
    };
    ASSERT_TRUE(isSeen());
    const CommandPtr flow = Restore("FlowerBed");
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), ElementsAre("ChangeDecorVariationPopup"));
    GoTo("Path");
    EXPECT_FALSE(isSeen());
    Item("Path").RemoveDecorHud();
    StartFlow(Item("Path").AddDecorHud().ToDoStarButton().ChangeView(true, false, 0));
    driver.Wait(1);
    EXPECT_FALSE(isSeen()) << "a star that came during the choice";
    Press("ConfirmButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); }));
    driver.Wait(1);
    EXPECT_TRUE(isSeen());
}

// A star half under the HUD, or half off the screen, reads as a fault: it fades out there, and back in once clear.
TEST_F(Estate, AStarFadesWhileTheHudOrTheScreensEdgeCutsIt) {
    const Node& star = Item("Path").Hud()->ToDoStarButton().GetNode();
    const auto alpha = [&star] { return star.GetComponent<CanvasGroup>()->Alpha(); };
    ASSERT_FLOAT_EQ(alpha(), 1);
    const Platform::Camera& view = Game().camera->Camera();
    // The camera goes where the star's middle stands at that point of the screen.
    const auto bring = [&](Vec2 screen) {
        const Vec2 move = view.ScreenToWorld(ScreenRect(star).Center()) - view.ScreenToWorld(screen);
        StartFlow(Game().camera->DOMove(Game().camera->GetNode().Position() + Vec3(move, 0), 0));
        driver.Wait(1);
    };
    const Rect bar = ScreenRect(Game().hud->Require("DayProgressContainer/Track"));
    bring(bar.Center());
    ASSERT_TRUE(ScreenRect(star).Overlaps(bar)) << "the camera does not go there";
    EXPECT_LT(alpha(), 0.05f) << "under the day's bar";
    bring(Vec2(Screen::Size()) / 2.f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    bring(Vec2(0, Screen::Size().y / 2.f));
    ASSERT_LT(ScreenRect(star).min.x, 0) << "the camera does not go there";
    EXPECT_LT(alpha(), 0.05f) << "cut by the left edge";
}

TEST_F(Estate, ADecorOfAnUnknownKindIsNotFocused) {
    Managers& m = Game();
    Node& node = Instantiate("MetaScene/Parts/DecorItem", &m.scene);
    auto& item = node.AddComponent<PlainDecorItem>(DecorItemSettings{.id = "Bench"});
    item.Init({*m.sound, m.storyline->HasAnyStartedStory(), *m.todoListData, *m.metaSceneData, *m.decorReferences,
               m.scene.Require<DecorHudFactory>("DecorHudFactory")},
              Pack("Bench"), {});
    m.metaSceneBridge->SetMetaSceneData({&item}, {});
    const Vec2 camera = CameraPosition();
    StartFlow(m.metaSceneBridge->FocusOnDecor(Pack("Bench"), true));
    driver.Wait(1);
    ExpectError("Not supported FocusOnDecor type! Garden1_Bench\nPlainDecorItem DecorId Bench");
    EXPECT_EQ(CameraPosition(), camera);
}

TEST_F(Estate, ADecorWithoutAChoiceIsPlacedAndStaysAfterARestart) {
    const CommandPtr flow = Restore("Room1Floor");
    EXPECT_FALSE(flow->IsComplete());
    driver.Wait(2);
    EXPECT_TRUE(flow->IsComplete());
    Restart();
    EXPECT_EQ(State("Room1Floor").ItemVariation.Value(), First);
}

TEST_F(Estate, APlacingLastsAsLongAsTheDecorsAnimationsTakeAndATenthMore) {
    for (const auto& [id, seconds] : {std::pair{"Room1Clutter", 0.88}, {"Room1Floor", 2.2}}) {
        GoTo(id);
        State(id).IsAvailable = true;
        const CommandPtr flow = StartFlow(Game().decors->GetCheckVariationCommand(State(id), {.isForce = true}));
        driver.RunFrames(1);
        EXPECT_TRUE(Game().sound->IsSfxPlaying(SfxText::TaskComplete)) << id;
        driver.Wait(seconds - 0.1);
        EXPECT_FALSE(flow->IsComplete()) << id;
        driver.Wait(0.2);
        EXPECT_TRUE(flow->IsComplete()) << id;
        EXPECT_NE(State(id).ItemVariation.Value(), Default) << id;
    }
}

TEST_F(Estate, AChoiceIsPreviewedOnRelatedDecorsAndKeptOnlyWhenConfirmed) {
    State("FlowerBedTwin").IsAvailable = true;
    const CommandPtr flow = Restore("FlowerBed");
    EXPECT_EQ(State("FlowerBedTwin").ItemVariation.Value(), First);
    EXPECT_FALSE(driver.FindVisible("PlayButton"));
    Press("Variation2");
    EXPECT_EQ(Picture("FlowerBedTwin").GetSprite().Name(), "MetaScene/Decors/FlowerBedTwin/Sprites/2/FlowerBedTwin");
    Press("20,400");
    ASSERT_THAT(driver.Popups(), ElementsAre("ChangeDecorVariationPopup"));
    Press("ConfirmButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); }));
    driver.Wait(1);
    EXPECT_TRUE(driver.FindVisible("PlayButton"));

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

// The camera that goes to a decor for a story, in the garden, goes only as far as leaves whole whoever it would show
// in part there, on a phone of 9:16, a taller one and a tablet.
TEST_F(Estate, AFocusOnADecorLeavesNobodyCutByTheEdge) {
    AICharacter2DControl& grandpa =
        *Game().scene.GetComponentInChildren<CharactersContainer>()->GetCharacter(CharactersName::Grandpa);
    grandpa.GetNode().SetActive(true);
    const Figure& figure = *grandpa.GetNode().GetComponentInChildren<Figure>();
    for (const Vec2i shape : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(shape);
        GoTo("Path");
        const Vec3 target = Item("Bench").DecorNavigationHandler().CameraTargetPosition();
        // Astride the right edge of the view that the camera would have on the bench.
        const float halfWidth = Camera::Main()->WorldRect().Width() / 2;
        grandpa.TeleportToPosition(target + Vec3(halfWidth, -1, 0));
        driver.Wait(0.1);
        StartFlow(Game().metaSceneBridge->FocusOnDecor(Pack("Bench"), false));
        driver.Wait(1.5);
        const Rect view = Camera::Main()->WorldRect();
        const Rect box = figure.WorldBounds();
        EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max))
            << "Grandpa from " << box.min.x << " to " << box.max.x << ", the view to " << view.max.x;
    }
}

// A room is seen as wide as on a phone of 9:16 on a taller one too, and its ceiling and floor fill what that shows
// above and below; its photo is still of the room alone.
TEST_F(Estate, ARoomKeepsItsNineBySixteenWidthOnATallerPhone) {
    std::optional<float> onNineBySixteen;
    for (const Vec2i shape : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(shape);
        // Arriving from the board at the decor that a task has just restored, near the room's side.
        Game().locations->LocationChangeAction(std::make_shared<BuildingLocationData>(
            GameLocation::Building, MetaSceneZoneName::Room1, Pack("Room1Clutter")));
        driver.Wait(5);
        const Rect view = Camera::Main()->WorldRect();
        EXPECT_GE(view.Width(), 9.5f * 2 * 9 / 16 - 0.01f);
        // On the decor that it opened on, as on 9:16.
        if (!onNineBySixteen) onNineBySixteen = view.Center().x;
        if (shape.y * 9 > shape.x * 16) EXPECT_NEAR(view.Center().x, *onNineBySixteen, 0.01f);
        const auto renderers = Game().scene.Require("Rooms").GetComponentsInChildren<SpriteRenderer>();
        const auto shell = std::ranges::find(renderers, "Shell", [](auto* one) { return one->GetNode().Name(); });
        ASSERT_NE(shell, renderers.end());
        const Rect backdrop = (*shell)->WorldBounds();
        EXPECT_TRUE(backdrop.Contains(view.min) && backdrop.Contains(view.max)) << "the view shows past the room";
        GoTo("Room1Bed");
        const auto photo = Bitmap::Decode(ProfileFiles::Read("Room1.png").value_or(""));
        ASSERT_TRUE(photo);
        EXPECT_EQ(Vec2i(photo->width, photo->height), Vec2i(static_cast<int>(18 / 19.2f * 512), 512))
            << "the room alone";
        GoTo("Bench");
    }
}

TEST_F(Estate, TheSelectorShowsWhichRoomsAreOpenAndWhichAreToCome) {
    Game().zones->ShowRoomSelectorPopup();
    driver.Wait(1);
    Press("MainRoomButton");
    EXPECT_THAT(driver.Popups(), ElementsAre("RoomSelectorPopup"));
    Press("ComingSoonCard");
    EXPECT_THAT(driver.Popups(), ElementsAre("RoomSelectorPopup", "RoomSelectorComingSoonPopup"));
    Press("RoomSelectorComingSoonPopup/CloseButton");
    Press("RoomSelectorPopup/CloseButton");

    Game().todoListData->AddStartedId(Pack("ReceptionDesk")->QuestID);
    Game().zones->ShowRoomSelectorPopup();
    driver.Wait(1);
    const std::string current = EnumName(Game().zones->GetCurrentRoomName()) + "Card";
    for (const auto& [card, isOpen, text] : {std::tuple{"Room1Card", false, "From day 2"},
                                             {"ReceptionCard", true, ""},
                                             {"Room2Card", false, "From day 13"}}) {
        const Node& node = *driver.FindVisible(card);
        // One size for all, so the grid stays even; the room the player is in is framed.
        EXPECT_EQ(ScreenRect(node).Size(), ScreenRect(*driver.FindVisible("ComingSoonCard")).Size()) << card;
        EXPECT_EQ(node.Require("Current").IsActiveSelf(), card == current) << card;
        EXPECT_EQ(node.Require<Drawable>("Picture").IsGrey(), !isOpen) << card;
        EXPECT_EQ(node.Require("Locked").IsActiveSelf(), !isOpen) << card;
        if (!isOpen) EXPECT_EQ(node.Require<Label>("Locked/Tag/Label").Text(), text);
    }
    Press("RoomSelectorPopup/CloseButton");
    driver.Wait(4);
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_TRUE(Game().locations->IsAt(GameLocation::Meta));
}

TEST_F(Estate, ARoomChangeGoesBehindTheCurtainButTheSameRoomStaysAsItIs) {
    GoTo("Room1Bed");
    auto& building = Game().scene.Require<BuildingController>("BuildingControllers");
    const Node* room = Game().scene.Require("Rooms").Children().at(0);
    EXPECT_TRUE(StartFlow(building.GetChangeRoomCommand(MetaSceneZoneName::Room1))->IsComplete());
    EXPECT_FALSE(Game().loader->IsActive());

    const CommandPtr change = StartFlow(building.GetChangeRoomCommand(MetaSceneZoneName::Reception));
    EXPECT_TRUE(Game().loader->IsActive());
    EXPECT_EQ(Game().loader->Require<Label>("Curtain/Destination/Title").Text(), "Reception") << "the curtain names it";
    EXPECT_TRUE(driver.WaitUntil([&] { return !Game().loader->IsActive(); }, 3));
    EXPECT_TRUE(change->IsComplete());
    EXPECT_EQ(building.RoomName(), MetaSceneZoneName::Reception);
    EXPECT_NE(Game().scene.Require("Rooms").Children().at(0), room);
    EXPECT_TRUE(Game().locations->IsAt(GameLocation::Building));
}

TEST_F(Estate, ARoomPictureIsTakenASecondAfterADecorChangesWhileTheRoomStands) {
    GoTo("Room1Bed");
    const auto picture = [] { return ProfileFiles::Read("Room1.png").value_or(""); };
    const std::string before = picture();
    EXPECT_EQ(Bitmap::Decode(before)->height, 512);

    State("Room1Bed").IsAvailable = true;
    State("Room1Bed").ItemVariation = Third;
    driver.Wait(0.5);
    EXPECT_EQ(picture(), before);
    driver.Wait(1.5);
    const std::string after = picture();
    EXPECT_NE(after, before);

    State("Room1Bed").ItemVariation = Second;
    Game().zones->ChangeZone(MetaSceneZoneName::Reception);
    driver.Wait(3);
    EXPECT_EQ(picture(), after);
}

TEST_F(Estate, ASuggestionNeedsSomethingToSayButNotAFace) {
    auto pack = std::make_shared<DecorInformationPack>(*Pack("Bench"));
    const auto say = [](CharactersName who) {
        return DecorSuggestionsData{who,
                                    {{First, "Bench/Name1", "Bench/Text1"},
                                     {Second, "Bench/Name2", "Bench/Text2"},
                                     {Third, "Bench/Name3", "Bench/Text3"}}};
    };
    for (const auto& [suggestions, hasFace] : {std::pair{std::optional<DecorSuggestionsData>(), false},
                                               {say(CharactersName::None), false},
                                               {say(CharactersName::Zezez), true}}) {
        pack->MetaSceneDecorServerData.DecorSuggestionsData = suggestions;
        State("Bench").ItemVariation = First;
        Game().popups->Show<ChangeDecorVariationPopup>({
            .TutorialBaseManager = *Game().tutorial,
            .CameraController = *Game().camera,
            .MetaSceneDataManager = *Game().metaSceneData,
            .References = *Game().decorReferences,
            .DecorInformationPack = pack,
        });
        driver.Wait(1);
        EXPECT_EQ(driver.FindVisible("Suggestion") != nullptr, suggestions.has_value());
        if (suggestions) EXPECT_EQ(driver.FindVisible("Suggestion")->Require("Character").IsActiveSelf(), hasFace);
        Press("Variation2");
        EXPECT_EQ(State("Bench").ItemVariation.Value(), Second);
        Press("ConfirmButton");
        driver.Wait(1);
        EXPECT_THAT(driver.Popups(), IsEmpty());
    }
}

TEST_F(Estate, BeforeTheChoiceIsLearntALookCanOnlyBeKept) {
    ChoiceNotYetLearnt learner;
    State("Bench").ItemVariation = First;
    for (ITutorialManager* tutorial : std::initializer_list<ITutorialManager*>{&learner, Game().tutorial}) {
        Game().popups->Show<ChangeDecorVariationPopup>({
            .TutorialBaseManager = *tutorial,
            .CameraController = *Game().camera,
            .MetaSceneDataManager = *Game().metaSceneData,
            .References = *Game().decorReferences,
            .DecorInformationPack = Pack("Bench"),
        });
        driver.Wait(1);
        Press("20,400");
        EXPECT_THAT(driver.Popups(), ElementsAre("ChangeDecorVariationPopup"));
        EXPECT_EQ(driver.FindVisible("ChangeDecorVariationPopup/CloseButton") != nullptr, tutorial != &learner);
        Press("ConfirmButton");
        EXPECT_THAT(driver.Popups(), IsEmpty());
    }
}

// The lesson dims the garden under the popup's window, so that nothing of the popup looks disabled, and leaves bright
// what is chosen: the flower beds that try the looks, and not much more.
TEST_F(Estate, TheLessonOfTheFirstChoiceDimsNothingOfThePopupAndLightsTheDecorsThatTryTheLooks) {
    ChoiceToLearn learner;
    GoTo("FlowerBed");
    State("FlowerBed").ItemVariation = First;
    std::vector<std::string> beds{"FlowerBed"};
    for (const DecorPackPtr& related : Game().metaSceneData->GetRelatedDecorsInformationPack("FlowerBed"))
        beds.push_back(related->DecorID());
    ASSERT_GE(beds.size(), 2u);
    std::optional<Rect> drawn;
    for (const std::string& id : beds) {
        const Rect bounds = Picture(id).WorldBounds();
        const Rect bed{Camera::Main()->WorldToScreen(bounds.min), Camera::Main()->WorldToScreen(bounds.max)};
        drawn = drawn ? Rect{glm::min(drawn->min, bed.min), glm::max(drawn->max, bed.max)} : bed;
    }
    Game().popups->Show<ChangeDecorVariationPopup>({
        .TutorialBaseManager = learner,
        .CameraController = *Game().camera,
        .MetaSceneDataManager = *Game().metaSceneData,
        .References = *Game().decorReferences,
        .DecorInformationPack = Pack("FlowerBed"),
        .PreviewedArea = Game().decors->Bind([drawn] { return drawn; }),
    });
    driver.Wait(1);
    ASSERT_TRUE(driver.FindVisible("VariationArrows"));
    // One hint at a time: one arrow, over a look that the decor does not wear yet.
    const Node& arrows = *driver.FindVisible("VariationArrows");
    const auto shown =
        std::ranges::count_if(arrows.Children(), [](const Node* arrow) { return arrow->IsActiveSelf(); });
    EXPECT_EQ(shown, 1);
    const Rect pointedAt = ScreenRect(*driver.FindVisible("Variation2"));
    const float arrowX = ScreenRect(arrows.Children().front()->Require("Picture")).Center().x;
    EXPECT_TRUE(arrowX > pointedAt.min.x && arrowX < pointedAt.max.x) << "the arrow is not over the second look";

    const Node& popup = driver.TopPopup()->GetNode();
    const Node& dark = popup.Require("TutorialBlocker/Dark");
    const std::vector<VisibleItem> items = ListVisible();
    const auto drawnAt = [&items](const Node& node) {
        return std::ranges::find_if(items,
                                    [&node](const VisibleItem& item) {
                                        return &item.drawable->GetNode() == &node ||
                                               item.drawable->GetNode().IsInside(node);
                                    }) -
               items.begin();
    };
    ASSERT_LT(drawnAt(dark), std::ssize(items)) << "no dark layer";
    // What the adviser says and the button that keeps the look must not look disabled.
    for (const char* bright : {"Variations", "SuggestionText", "DecorName", "ConfirmButton"})
        EXPECT_GT(drawnAt(*driver.FindVisible(bright)), drawnAt(dark)) << bright << " is in the dark";
    const auto hole = dark.Require<DarkLayer>().HoleOnScreen();
    ASSERT_TRUE(hole);
    EXPECT_TRUE(hole->Contains(drawn->min + Vec2(1)) && hole->Contains(drawn->max - Vec2(1))) << "a bed in the dark";
    EXPECT_LT(hole->Width() * hole->Height(), 1.3f * drawn->Width() * drawn->Height()) << "a hole far wider";

    Press("Variation2");
    EXPECT_TRUE(driver.FindVisible("ConfirmArrow"));
    EXPECT_FALSE(driver.FindVisible("TutorialBlocker"));
    Press("ConfirmButton");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_TRUE(learner.learnt);
}

// The popup that a completed task opens lights what its own decors draw.
TEST_F(Estate, TheChoiceAfterATaskKnowsWhereItsDecorsAreDrawn) {
    Restore("FlowerBed");
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), ElementsAre("ChangeDecorVariationPopup"));
    const Node& lit = driver.TopPopup()->GetNode().Require("Lit");
    ASSERT_TRUE(lit.IsActiveSelf());
    const Rect area = ScreenRect(lit);
    for (const DecorPackPtr& related : Game().metaSceneData->GetRelatedDecorsInformationPack("FlowerBed")) {
        const Rect bounds = Picture(related->DecorID()).WorldBounds();
        const Vec2 middle = Camera::Main()->WorldToScreen(bounds.Center());
        EXPECT_TRUE(area.Contains(middle)) << related->DecorID();
    }
    EXPECT_TRUE(area.Contains(Camera::Main()->WorldToScreen(Picture("FlowerBed").WorldBounds().Center())));
}

// What an adviser's head keeps from the top of the screen, in canvas units.
constexpr float kLeastAdviserClearance = 20;

// Every choice of a look, in the garden and in the rooms, keeps its panel, its adviser and her words clear of what the
// decor and those that change with it draw, whichever look is tried, on a phone of 9:16, a taller one and a tablet.
TEST_F(Estate, EveryChoiceOfALookKeepsClearOfTheDecorsItIsTriedOn) {
    // The receptionist's outfit, kept under her task's id, is chosen on her, not on a decor of the scene.
    const ToDoListServerData& tasks = Game().serverData->GetData<ToDoListServerData>();
    std::vector<std::string> decors;
    for (const ToDoListTaskData& task : tasks.TodoListData()) {
        for (const DecorPackPtr& pack : Game().metaSceneData->GetDecorsInformationPackByQuestId(task.ID)) {
            if (pack->MetaSceneDecorServerData.HasVariation && !tasks.GetDataById(pack->DecorID()))
                decors.push_back(pack->DecorID());
        }
    }
    ASSERT_GE(decors.size(), 10u);
    // What the decor and those that take its look draw, opaque, as it would be drawn past the screen's edges.
    const auto drawnWhole = [this](const std::string& id) {
        std::vector<std::string> ids{id};
        for (const DecorPackPtr& related : Game().metaSceneData->GetRelatedDecorsInformationPack(id))
            ids.push_back(related->DecorID());
        std::optional<Rect> area;
        for (const std::string& one : ids) {
            const auto* item = Game().metaSceneBridge->GetMetaSceneDecorBaseItem(one);
            if (!item || !item->GetNode().IsActiveInHierarchy()) continue;
            for (const SpriteRenderer* picture : item->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
                if (!picture->GetNode().IsActiveInHierarchy() || picture->GetSprite().Name().empty()) continue;
                const Rect box = WorldToScreenFor(picture->GetNode())
                                     .Apply(picture->GetNode().LocalToWorld().Apply(picture->OpaqueLocalBounds()));
                area = area ? Rect{glm::min(area->min, box.min), glm::max(area->max, box.max)} : box;
            }
        }
        return area;
    };
    // The panel, its adviser whole, keeps clear of the decor. A decor as wide as the screen, as the walls of a room
    // are, is let be.
    const auto expectClear = [&](const std::string& id, const std::string& what) {
        const Popup* popup = driver.TopPopup();
        ASSERT_TRUE(popup) << what;
        const Node& lit = popup->GetNode().Require("Lit");
        // A decor of the house's front is drawn by the house, not by pictures of its own, and is not lit.
        if (!lit.IsActiveSelf()) return;
        const Rect decor = ScreenRect(lit);
        // The chosen look's card is drawn as large as the others; its tick leans over the corner.
        std::optional<Vec2> lookSize;
        for (const char* look : {"Variation1", "Variation2", "Variation3"}) {
            std::optional<Rect> drawn;
            for (const VisibleItem& item : ListVisible(&popup->GetNode().Require(look)))
                if (item.drawable->GetNode().Name() != "Check")
                    drawn = drawn ? Rect{glm::min(drawn->min, item.rect.min), glm::max(drawn->max, item.rect.max)}
                                  : item.rect;
            if (!drawn) continue;
            if (!lookSize) lookSize = drawn->Size();
            EXPECT_LT(glm::distance(drawn->Size(), *lookSize), 1.5f)
                << what << ": " << look << " is drawn " << drawn->Size().x << "x" << drawn->Size().y << ", not "
                << lookSize->x << "x" << lookSize->y;
        }
        std::optional<Rect> panel;
        const auto add = [&panel](const Rect& box) {
            panel = panel ? Rect{glm::min(panel->min, box.min), glm::max(panel->max, box.max)} : box;
        };
        for (const VisibleItem& drawn : ListVisible(&popup->PopupContent())) add(drawn.rect);
        for (const Figure* adviser : popup->PopupContent().GetComponentsInChildren<Figure>())
            if (adviser->GetNode().IsActiveInHierarchy())
                add(WorldToScreenFor(adviser->GetNode()).Apply(adviser->WorldBounds()));
        ASSERT_TRUE(panel) << what;
        const Vec2 screen(Screen::Size());
        EXPECT_TRUE(panel->min.y >= -2 && panel->max.y <= screen.y + 2) << what << ": the adviser is cut";
        // A window at the top keeps the adviser's head off the screen's edge: touching it reads as pressed there.
        EXPECT_LE(panel->max.y, screen.y - kLeastAdviserClearance * Canvas::ScaleFactor())
            << what << ": the adviser's head is " << screen.y - panel->max.y << " px from the top edge";
        const Rect whole = drawnWhole(id).value_or(decor);
        if (whole.Width() < screen.x * 0.9f)
            EXPECT_TRUE(whole.min.x >= -1 && whole.max.x <= screen.x + 1) << what << ": cut by a side";
        // In the garden the camera comes to decors that try the looks together, as twins do: they stand about the
        // middle, not the first in it and the others against an edge.
        if (Game().hud->GameLocation() == GameLocation::Meta && whole.Width() < screen.x * 0.9f &&
            !Game().metaSceneData->GetRelatedDecorsInformationPack(id).empty())
            EXPECT_LT(std::abs(whole.Center().x - screen.x / 2), screen.x * 0.15f)
                << what << ": drawn from " << whole.min.x << " to " << whole.max.x << " of " << screen.x;
        if (whole.Width() >= screen.x * 0.9f) return;
        // Across the middle of the garden's screen; a room's camera keeps to where the room stands whole.
        if (!MetaSceneZoneNameUtil::IsRoom(Pack(id)->MetaSceneZoneName))
            EXPECT_LT(std::abs(whole.Center().x - screen.x / 2), 0.05f * screen.x)
                << what << ": drawn from " << whole.min.x << " to " << whole.max.x << " across " << screen.x;
        // What a lesson leaves bright is what these decors draw, where they stand once the camera has come.
        // It is placed as a look has just popped in, a little larger than at rest.
        EXPECT_LT(glm::distance(decor.min, whole.min) + glm::distance(decor.max, whole.max),
                  4 + 0.03f * (whole.Width() + whole.Height()))
            << what << ": lit from " << decor.min.x << "," << decor.min.y << " to " << decor.max.x << "," << decor.max.y
            << ", drawn from " << whole.min.x << "," << whole.min.y << " to " << whole.max.x << "," << whole.max.y;
        const Rect overlap = panel->Intersection(decor);
        const float covered = overlap.Width() > 0 ? std::max(0.f, overlap.Height()) : 0;
        // A look pops in, and may reach a few pixels past its size for a moment.
        EXPECT_LE(covered, 6.f) << what << ": the panel covers the decor by " << covered << " px (panel "
                                << panel->min.y << " to " << panel->max.y << ", decor " << decor.min.y << " to "
                                << decor.max.y << ")";
    };
    for (const std::string& id : decors) {
        for (const Vec2i shape : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
            Screen::Resize(shape);
            const std::string at = Format("{0} at {1}x{2}", id, shape.x, shape.y);
            State(id).ItemVariation = MetaSceneZoneItemVariation::Default;
            const CommandPtr flow = Restore(id);
            driver.WaitUntil([&] { return !driver.Popups().empty(); });
            driver.Wait(1);
            if (driver.Popups() != std::vector<std::string>{"ChangeDecorVariationPopup"}) {
                ADD_FAILURE() << at << ": no choice, but " << testing::PrintToString(driver.Popups());
                continue;
            }
            expectClear(id, at);
            // With POPUP_PICTURES naming a folder, leaves a picture there of each choice as it opens.
            if (const char* folder = std::getenv("POPUP_PICTURES"))
                driver.Shot(Format("{0}/Look-{1}-{2}x{3}.png", folder, id, shape.x, shape.y));
            for (const char* look : {"Variation3", "Variation2", "Variation1"}) {
                Press(look);
                driver.Wait(1);
                expectClear(id, at + ", " + look);
            }
            Press("ConfirmButton");
            EXPECT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); })) << at;
        }
    }
}

// Every look's name and its adviser's remark are read whole, at a readable size, in every language: German and
// Russian run far longer than the English. A language as the settings name it.
class EstateInALanguage : public Estate, public testing::WithParamInterface<const char*> {};

TEST_P(EstateInALanguage, EveryLookIsNamedAndDescribedWhole) {
    const ToDoListServerData& tasks = Game().serverData->GetData<ToDoListServerData>();
    std::vector<std::string> decors;
    for (const ToDoListTaskData& task : tasks.TodoListData()) {
        for (const DecorPackPtr& pack : Game().metaSceneData->GetDecorsInformationPackByQuestId(task.ID)) {
            if (pack->MetaSceneDecorServerData.HasVariation && !tasks.GetDataById(pack->DecorID()))
                decors.push_back(pack->DecorID());
        }
    }
    ASSERT_GE(decors.size(), 10u);
    Game().language->SetLanguage(GetParam());
    Screen::Resize({540, 960});
    for (const std::string& id : decors) {
        State(id).ItemVariation = MetaSceneZoneItemVariation::Default;
        const CommandPtr flow = Restore(id);
        driver.WaitUntil([&] { return !driver.Popups().empty(); });
        driver.Wait(1);
        const Popup* popup = driver.TopPopup();
        if (!popup || driver.Popups() != std::vector<std::string>{"ChangeDecorVariationPopup"}) {
            ADD_FAILURE() << id << ": no choice, but " << testing::PrintToString(driver.Popups());
            continue;
        }
        for (const char* look : {"Variation3", "Variation2", "Variation1"}) {
            Press(look);
            driver.Wait(1);
            for (const Label* label : popup->GetNode().GetComponentsInChildren<Label>()) {
                if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
                EXPECT_TRUE(label->Fits()) << id << ' ' << look << ": " << label->Text();
            }
        }
        // The story's choice asks for one in the same bubble, in two lines as the English does: it is the first thing
        // said, and three read as a paragraph to get through before choosing.
        if (id == decors.front()) {
            auto& remark = driver.FindVisible("SuggestionText")->Require<Label>();
            const std::string said = remark.Text();
            remark.SetText(Translate("DecorPopup/ChooseText"));
            EXPECT_LE(remark.LineCount(), 2)
                << "the ask for a choice is said in " << remark.LineCount() << " lines: " << remark.Text();
            remark.SetText(said);
        }
        Press("ConfirmButton");
        EXPECT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); })) << id;
    }
    Screen::Resize({1080, 1920});
}

INSTANTIATE_TEST_SUITE_P(Languages, EstateInALanguage,
                         testing::Values("German", "Russian", "English", "Portuguese", "French", "Spanish"));

// The story's choice of the name board is laid out and played as the choice after a task is.
TEST_F(Estate, TheStorysChoiceIsTriedOnTheDecorInViewBesideItsAdviser) {
    State("NameBoard").IsAvailable = true;
    State("NameBoard").ItemVariation = First;
    GoTo("Porch");
    const Vec2 before = CameraPosition();
    const CommandPtr flow = StartFlow(Game().decors->GetDecorVariationSelectionPopupCommand(
        R"({"popupName":"DecorVariationSelectionPopup","decorId":"NameBoard"})"));
    driver.Wait(1.5);
    ASSERT_THAT(driver.Popups(), ElementsAre("DecorVariationSelectionPopup"));
    EXPECT_GT(glm::distance(CameraPosition(), before), 0.5f) << "the camera did not go to the name board";
    const Vec2 board = PointOn("NameBoard");
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    EXPECT_TRUE(screen.Contains(board)) << "the name board is out of view";
    EXPECT_FALSE(ScreenRect(driver.TopPopup()->PopupContent()).Contains(board)) << "the popup hides the name board";
    EXPECT_FALSE(driver.FindVisible("PlayButton"));

    // Until a look is pressed none is marked, "Keep it" cannot be pressed and the adviser asks for a choice.
    const auto says = [this] { return driver.FindVisible("SuggestionText")->Require<Label>().Text(); };
    const auto marked = [this] {
        std::vector<std::string> looks;
        for (const char* look : {"Variation1", "Variation2", "Variation3"})
            if (driver.FindVisible(std::string(look) + "/Chosen")) looks.emplace_back(look);
        return looks;
    };
    auto& keep = driver.FindVisible("ConfirmButton")->Require<TheButton>();
    EXPECT_EQ(says(), Translate("DecorPopup/ChooseText"));
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(keep.CurrentState(), TheButton::State::Disabled);
    for (const auto& [look, text] :
         {std::pair{"Variation1", "Decors/NameBoard_1_Text"}, {"Variation3", "Decors/NameBoard_3_Text"}}) {
        Press(look);
        EXPECT_EQ(says(), Translate(text)) << look;
        EXPECT_THAT(marked(), ElementsAre(look));
        EXPECT_EQ(keep.CurrentState(), TheButton::State::Default) << look;
    }
    EXPECT_EQ(Picture("NameBoard").GetSprite().Name(), "MetaScene/Decors/NameBoard/Sprites/3/NameBoard");
    Press("ConfirmButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return flow->IsComplete(); }));
    driver.Wait(1);
    EXPECT_TRUE(driver.FindVisible("PlayButton"));
    EXPECT_EQ(State("NameBoard").ItemVariation.Value(), Third);
}

TEST_F(Estate, AClaimedSeasonLookIsMarkedEvenAfterAMissedSeason) {
    Pack("BP5")->AsAlternative()->CollectedVariationIndexes = {1, 3};
    Game().metaSceneData->AddAlternativeDecorVariationIndex("BP5", 2);
    Managers& m = Game();
    ChatRecorder chat;
    AlternativeDecorSceneManager scene({
        .hudVisibility = m.hud->HudVisibilityManager(),
        .todoList = *m.todoList,
        .metaSceneData = *m.metaSceneData,
        .bridge = *m.metaSceneBridge,
        .decors = *m.decors,
        .info = *m.alternativeDecorInfo,
        .chat = chat,
        .onPassDecorClaimed = m.battlePass->ProgressManager().OnBattlePassDecorClaim(),
        .runningSeasonId = m.Bind([]() -> std::optional<std::string> { return "CulinaryFestival"; }),
        .sceneState = *m.decorSceneState,
    });
    EXPECT_TRUE(scene.IsDecorSceneAvailable().Value());
    StartFlow(scene.GetDecorSceneWithVariationCommand("BP5", 2));
    ASSERT_TRUE(driver.WaitUntil([&] { return !driver.Popups().empty(); }));
    driver.Wait(1);
    EXPECT_THAT(chat.ids, ElementsAre("BP5_CulinaryFestival"));
    EXPECT_TRUE(driver.FindVisible("Variation2/Chosen"));
    EXPECT_FALSE(driver.FindVisible("Variation3/Chosen"));
    EXPECT_FALSE(driver.FindVisible("DecorHud/Star"));
    EXPECT_FALSE(driver.FindVisible("PlayButton"));
    EXPECT_TRUE(driver.FindVisible("BarbecueStall"));

    Press("ConfirmButton");
    StartFlow(scene.CloseDecorScene());
    driver.Wait(1);
    EXPECT_TRUE(Item("Path").Hud()->ToDoStarButton().IsActiveSelf());
}

TEST_F(Estate, ASeasonLookThatIsOnlyTriedIsTakenBackOnClosing) {
    AlternativeDecorZoneItemData& decor = *Pack("BP5")->AsAlternative();
    decor.CollectedVariationIndexes = {1, 2};
    decor.IsAvailable = true;
    decor.AlternativeItemVariation = 2;
    StartFlow(Game().alternativeDecorScene->ShowDecorScene(false, "BP5"));
    driver.Wait(2);
    Press("SelectButton");
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), ElementsAre("ChangeAlternativeDecorVariationPopup"));
    EXPECT_TRUE(driver.FindVisible("Variation2/Chosen"));
    Press("Variation1");
    EXPECT_EQ(decor.AlternativeItemVariation.Value(), 1);
    Press("CloseButton");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_EQ(decor.AlternativeItemVariation.Value(), 2);
    EXPECT_TRUE(driver.FindVisible("SelectButton"));

    StartFlow(Game().alternativeDecorScene->CloseDecorScene());
    driver.Wait(1);
    EXPECT_FALSE(driver.FindVisible("SelectButton"));
}

// The scene of a season's look hides the HUD with one request. Closed while the camera still moves to the decor, as a
// quick second tap on the HUD's button does, it gives back nothing that it never took and stays closed; shown twice,
// one close gives the HUD back.
TEST_F(Estate, TheSeasonLookSceneHidesTheHudOnceAndGivesItBack) {
    AlternativeDecorZoneItemData& decor = *Pack("BP5")->AsAlternative();
    decor.CollectedVariationIndexes = {1, 2};
    decor.IsAvailable = true;
    AlternativeDecorSceneManager& scene = *Game().alternativeDecorScene;
    StartFlow(scene.ShowDecorScene(false, "BP5"));
    driver.Wait(0.1);
    StartFlow(scene.CloseDecorScene());
    driver.Wait(2);
    EXPECT_TRUE(driver.FindVisible("PlayButton"));
    EXPECT_FALSE(driver.FindVisible("SelectButton"));
    EXPECT_TRUE(Item("Path").Hud()->ToDoStarButton().IsActiveSelf());

    StartFlow(scene.ShowDecorScene(false, "BP5"));
    driver.Wait(2);
    StartFlow(scene.ShowDecorScene(true, "BP5"));
    driver.Wait(2);
    EXPECT_FALSE(driver.FindVisible("PlayButton"));
    StartFlow(scene.CloseDecorScene());
    driver.Wait(2);
    EXPECT_TRUE(driver.FindVisible("PlayButton"));
}

TEST_F(Estate, ARoomOpensWithoutTheDecorsThatTheSheetHasLost) {
    auto& sheet = Game().serverData->GetData<MetaSceneDecorServerDataContainer>();
    auto rows = sheet.MetaSceneServerDataItems();
    std::erase_if(rows, [](const auto& row) { return row.ID == "ReceptionSofa" || row.ID == "82"; });
    sheet.SetData(rows);
    Game().metaSceneData->ResetData();
    // The sofa's task names no decor that is left, and so opens no zone.
    Game().todoListData->AddStartedId("32");
    EXPECT_FALSE(Game().zones->IsMetaZoneOnProcess(MetaSceneZoneName::Reception));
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

// The camera goes to the window at nightfall at the size it has; whoever stands below by the door, astride the edge
// of that view, is seen whole while the window lights up, not cut at the neck, on every shape of screen.
TEST_F(Estate, NightfallFramesTheWindowWithNobodyCutByTheEdge) {
    AICharacter2DControl& grandpa =
        *Game().scene.GetComponentInChildren<CharactersContainer>()->GetCharacter(CharactersName::Grandpa);
    grandpa.GetNode().SetActive(true);
    const Figure& figure = *grandpa.GetNode().GetComponentInChildren<Figure>();
    const Vec2 window(-6.8f, 7.2f);
    for (const Vec2i shape : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        for (const float shown : {0.2f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", " << shown << " of him in view");
            Screen::Resize(shape);
            GoTo("Path");
            const float halfHeight = Camera::Main()->WorldRect().Height() / 2;
            const float height = figure.WorldBounds().Height();
            grandpa.TeleportToPosition(Vec3(window.x + 0.5f, window.y - halfHeight - (1 - shown) * height, 0));
            driver.Wait(0.1);
            StartFlow(Game().scene.Require<LightController>("World/Light").GetDayChangeCommand(false));
            driver.Wait(3);
            const Rect view = Camera::Main()->WorldRect();
            const Rect box = figure.WorldBounds();
            EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max))
                << "Grandpa from " << box.min.y << " to " << box.max.y << ", the view from " << view.min.y;
            EXPECT_TRUE(view.Contains(window - Vec2(1)) && view.Contains(window + Vec2(1)))
                << "the window at " << window.y << ", the view to " << view.max.y;
            driver.Wait(4);
        }
    }
}

// However close the story left the camera, the evening's shot reaches down to the door, where those who have come
// home stand: Grandpa at his place there, whom a close view of the window leaves out. His feet stand above the
// story's dark border at the screen's foot.
TEST_F(Estate, NightfallShowsThoseWhoStandAtTheDoorHoweverCloseTheCameraWas) {
    AICharacter2DControl& grandpa =
        *Game().scene.GetComponentInChildren<CharactersContainer>()->GetCharacter(CharactersName::Grandpa);
    grandpa.GetNode().SetActive(true);
    const Figure& figure = *grandpa.GetNode().GetComponentInChildren<Figure>();
    const Vec2 window(-6.8f, 7.2f);
    for (const Vec2i shape : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(shape);
        GoTo("Path");
        grandpa.TeleportToPosition(Vec3(-7.3f, -1.2f, 0));
        StartFlow(Game().camera->ZoomToPoint(window - Vec2(0, 2), 3));
        driver.Wait(1.5);
        ASSERT_FALSE(Camera::Main()->WorldRect().Contains(figure.WorldBounds().min)) << "he is in view already";
        StartFlow(Game().scene.Require<LightController>("World/Light").GetDayChangeCommand(false));
        driver.Wait(3);
        const Rect view = Camera::Main()->WorldRect();
        const Rect box = figure.WorldBounds();
        EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max))
            << "Grandpa from " << box.min.y << " to " << box.max.y << ", the view from " << view.min.y;
        EXPECT_GT(box.min.y, view.min.y + 0.06f * view.Height()) << "his feet at the screen's foot";
        EXPECT_TRUE(view.Contains(window - Vec2(1)) && view.Contains(window + Vec2(1)));
        driver.Wait(4);
    }
}

}  // namespace
}  // namespace Tidewater
