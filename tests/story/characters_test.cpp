// The garden's people in the running game: who is there, how they walk, and that no walk can hang.
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "story/actions/characters_behaviour_manager.h"
#include "story/characters/character_emojis.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/character_simple_animation_manager.h"
#include "story/characters/character_skeleton_animation_util.h"
#include "story/characters/character_visibility_manager.h"
#include "story/characters/characters_name_util.h"
#include "story/characters/custom_ai_path.h"
#include "story/characters/free_roaming_character.h"
#include "story/characters/walk_commands.h"
#include "story/dialog/balloon_dialog_item.h"
#include "story/garden_test.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {
namespace {

using enum CharactersName;

// Drives characters through the same commands as the game. Walk and Move return the command as
// soon as it has started, so that a test can skip, replace or interrupt it; SetShown waits for its
// command to finish.
class Characters : public GardenTest {
protected:
    Figure& FigureOf(CharactersName name) { return Character(name).Require<Figure>("Figure"); }
    bool IsMirrored(CharactersName name) { return FigureOf(name).GetNode().LocalScale().x < 0; }
    // Goes straight to the character's path agent, without the movement manager: no camera, no
    // thoughts and no standing direction.
    CommandPtr Walk(CharactersName name, Vec2 to) {
        return StartFlow(std::make_shared<PathDestinationReachCommand>(Character(name).AIPath(), Vec3(to, 0)));
    }
    // Passes the data as JSON text, so a field that doesn't survive being written and read fails
    // the tests as well.
    CommandPtr Move(const MovementPositionsDataArray& data) {
        return StartFlow(Game().characterMovement->GetRemoteCommand(ToJsonText(data)));
    }
    // ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper,
    // and the calling test goes on.
    void SetShown(const CharacterVisibilityServerData& data) {
        ASSERT_TRUE(Finishes(StartFlow(Game().characterVisibility->GetRemoteCommand(ToJsonText(data))), 2));
    }
};

using NewGame = GameTest;

TEST_F(NewGame, GrandpaAndVincentWaitAtTheHouse) {
    Managers& m = StartGame();
    driver.Wait(2);
    // Compares the whole text: one more registered character, a renamed key or another order of
    // the fields fails here.
    EXPECT_EQ(m.characterStateData->GetDataAsJson(),
              R"({"CharactersVisibilityData":[{"CharacterName":"Grandpa","IsActive":true},)"
              R"({"CharacterName":"Vincent","IsActive":true}],"MainCharacter":"Zezez"})");
    EXPECT_EQ(m.characterStateData->DataPrefName(), "CharacterStateDataManager_CharacterVisibility");
    EXPECT_EQ(Vec2(m.scene.Require("Characters/Vincent").Position()), Vec2(m.scene.Require("Point 2").Position()));
}

TEST_F(Characters, ShowingAndHidingOutlastsARestart) {
    SetShown({.Name = Susan, .IsActive = true, .PointId = "7"});
    EXPECT_LT(DistanceTo(Susan, "7"), 0.01f);
    EXPECT_EQ(FigureOf(Susan).Alpha(), 1);
    EXPECT_TRUE(IsMirrored(Susan));
    // IsActive is left at its default, which hides him.
    SetShown({.Name = Grandpa});
    RestartGame();
    EXPECT_TRUE(Character(Susan).IsVisible());
    EXPECT_FALSE(Character(Grandpa).IsVisible());
}

TEST_F(Characters, BadNamesAndPointsAreLoggedAndPassedOver) {
    // The command for a character who isn't there must still finish, or a story containing it
    // would stand still.
    SetShown({.Name = Courtney, .IsActive = true});
    ExpectError("no character Courtney");
    SetShown({.Name = Susan, .IsActive = true, .PointId = "nowhere"});
    EXPECT_TRUE(Character(Susan).IsVisible());

    // Two of the three walks are bad, and the primary character is one of them. Zezez comes last
    // and must reach her point all the same, and one skip must complete the whole command.
    const CommandPtr walks = Move({{{Sheriff, "", "7"}, {Susan, "", "nowhere"}, {Zezez, "", "7"}}, Sheriff});
    driver.Wait(1);
    PressSkip();
    EXPECT_TRUE(walks->IsComplete());
    EXPECT_LT(DistanceTo(Zezez, "7"), 0.01f);
    ExpectError("Sheriff");
    ExpectError("navigation point nowhere");

    // The entry that can't be matched to a character comes first, so Dog shows that reading goes
    // on after it. The main character "dog" is not taken for "Dog": the state answers with Zezez
    // instead.
    Game().characterStateData->LoadData(
        R"({"CharactersVisibilityData":[{"CharacterName":"2","IsActive":true},{"CharacterName":"Dog","IsActive":true}],)"
        R"("MainCharacter":"dog"})");
    // Saved before the restart, because the restarted game has to read these entries back.
    Game().characterStateData->SaveData();
    RestartGame();
    ExpectError("no character None");
    EXPECT_TRUE(Character(Dog).IsVisible());
    EXPECT_EQ(Game().characterStateData->GetMainCharacterName(), Zezez);
}

TEST_F(Characters, AnOldSaveLearnsWhoIsThereFromTheStoriesOfItsTasks) {
    const auto show = [](CharactersName name, bool isActive) {
        return RemoteCommandData{RemoteCommandType::CharacterVisibility,
                                 ToJsonText(CharacterVisibilityServerData{name, isActive})};
    };
    RemoteCommandServerDataContainer blocks;
    // Block 0 applies although no task has that id. In the first block 1 the broken command is
    // logged and the one after it still counts, so Vincent goes from shown to hidden. The second
    // block with trigger 1 is not used, or Dog would be registered, and block 2 is left out
    // because its task isn't completed.
    blocks.SetData({
        {.TriggerId = "0", .RemoteCommandsDataArray = {{show(Vincent, true), show(Zezez, true)}}},
        {.TriggerId = "1",
         .RemoteCommandsDataArray = {{{RemoteCommandType::CharacterVisibility, "{"}, show(Vincent, false)}}},
        {.TriggerId = "1", .RemoteCommandsDataArray = {{show(Dog, true)}}},
        {.TriggerId = "2", .RemoteCommandsDataArray = {{show(Susan, true)}}},
    });
    const TasksBaseData tasks{.TasksData = {{.ID = "1", .IsCompleted = true}, {.ID = "2"}}};
    CharacterStateDataManager& state = *Game().characterStateData;
    // The running game has registered its characters already; without the reset they would mix
    // with the result.
    state.ResetData();
    CharacterVisibilityDataMigrationManager(state, tasks, blocks).TryMigrateData();
    ExpectError("Block");
    EXPECT_THAT(state.GetRegisteredCharacterNames(), testing::ElementsAre(Vincent, Zezez));
    EXPECT_FALSE(state.GetCharacterVisibilityState(Vincent));
}

TEST_F(Characters, AWalkerShowsTheSideThatFitsTheDirection) {
    struct Case {
        Vec2 step;
        bool isBack;
        bool isMirrored;
    };
    // The back shows only when the step goes up, so a level walk shows the front. Steps to the
    // left are mirrored, and of the two vertical ones only the upward one is: {0, 1} gives a
    // mirrored back, {0, -1} an unmirrored front.
    for (const auto [step, isBack, isMirrored] : {Case{{0, 1}, true, true},
                                                  {{1, 1}, true, false},
                                                  {{1, 0}, false, false},
                                                  {{1, -1}, false, false},
                                                  {{0, -1}, false, false},
                                                  {{-1, -1}, false, true},
                                                  {{-1, 0}, false, true},
                                                  {{-1, 1}, true, true}}) {
        SCOPED_TRACE(testing::Message() << step.x << ", " << step.y);
        const Vec2 start{-6.8f, -2};
        // Each round starts from the same place, since the walk before it ended one step away.
        Character(Zezez).TeleportToPosition({start, 0});
        // Straight there: nobody stands in the way, whom she would walk round.
        Character(Grandpa).SetActive(false);
        const CommandPtr walk = Walk(Zezez, start + step);
        // Long enough for the walk to have turned the figure, and short enough to look at her
        // before she arrives.
        driver.Wait(0.4);
        EXPECT_EQ(FigureOf(Zezez).FigureName().ends_with("Back"), isBack);
        EXPECT_EQ(IsMirrored(Zezez), isMirrored);
        EXPECT_EQ(FigureOf(Zezez).CurrentClip(), "walk");
        ASSERT_TRUE(Finishes(walk, 2));
        // The change from walking to idle is given a moment after the command has completed.
        driver.Wait(0.3);
        EXPECT_EQ(FigureOf(Zezez).CurrentClip(), "idle_01");
    }
}

TEST_F(Characters, AshleyCarriesHerLuggageUntilHerArrivalHasBeenSeen) {
    SetShown({.Name = Ashley, .IsActive = true});
    // The first walk is made with storyline 2 still open and so with the luggage; the end of that
    // round completes the storyline, and the second walk is the plain one.
    for (const auto& [point, clip] : {std::pair{"7", "walk_baggage"}, {"2", "walk"}}) {
        const CommandPtr walk = Walk(Ashley, Point(point));
        driver.Wait(0.5);
        EXPECT_EQ(FigureOf(Ashley).CurrentClip(), clip);
        ASSERT_TRUE(Finishes(walk, 10));
        driver.Wait(0.3);
        Game().storylineData->SetStorylineAsCompleted("2");
    }
}

TEST_F(Characters, EveryWalkEnds) {
    // An agent has one walk at a time. Starting the second must complete the first at once, or
    // whoever waits for the first would wait for good.
    const CommandPtr replaced = Walk(Zezez, Point("5"));
    // The goal lies in the house, so this checks only that the walk ends, not where.
    const CommandPtr intoTheHouse = Walk(Zezez, {-6.8f, 3});
    EXPECT_TRUE(replaced->IsComplete());
    EXPECT_TRUE(Finishes(intoTheHouse, 30));

    // She is not shown, so there is nothing to watch: she is put at the goal and the command ends
    // almost immediately.
    EXPECT_TRUE(Finishes(Walk(Susan, Point("8")), 0.1)) << "hidden from the start";
    EXPECT_LT(DistanceTo(Susan, "8"), 0.01f);

    // Hiding someone in the middle of a walk has the same result: the command ends and the
    // character is at the goal, not where the walk was broken off.
    const CommandPtr hidden = Walk(Grandpa, Point("5"));
    Character(Grandpa).SetVisibility(false);
    EXPECT_TRUE(Finishes(hidden, 0.1));
    EXPECT_LT(DistanceTo(Grandpa, "5"), 0.01f);

    const CommandPtr tornDown = Walk(Zezez, Point("5"));
    // Leaving the garden completes the walk in progress, and a movement asked for afterwards is
    // complete as soon as it starts.
    EnterRoom(MetaSceneZoneName::Room1);
    EXPECT_TRUE(tornDown->IsComplete());
    EXPECT_TRUE(Move({{{Zezez, "", "7"}}, Zezez})->IsComplete()) << "outside the garden";
}

TEST_F(Characters, AWalkerAppearsAtAFreeSpotOrAtTheGoalWhenNoneIsFree) {
    const Vec2 goal = Point("7");
    const Vec2 start = Point("5");
    // Walks Zezez to the goal on a grid of its own and returns where she was one second after the
    // start, which is the spot she appeared at. The callback decides which cells are blocked.
    // Every case must also end exactly on the goal.
    const auto standsAt = [this, goal](std::optional<Vec3> from, const std::function<bool(Vec2)>& isBlocked) {
        GridGraph graph(Rect::Around(goal, Vec2(30)), 0.25f);
        graph.Scan(isBlocked);
        AICharacter2DControl& zezez = Character(Zezez);
        zezez.AIPath().SetGraph(graph);
        // About 5.7 from the goal, and so well outside the distances checked below: her old place
        // can't pass for a spot that was found.
        zezez.TeleportToPosition(Vec3(goal + Vec2(4, 4), 0));
        const CommandPtr walk =
            StartFlow(std::make_shared<PathDestinationCharacterReachCommand>(zezez, Vec3(goal, 0), from, false, 5));
        driver.Wait(1);
        const Vec2 spot = zezez.Position();
        EXPECT_TRUE(Finishes(walk, 30));
        EXPECT_LT(glm::distance(Vec2(zezez.Position()), goal), 0.01f);
        return spot;
    };
    // Without a start the spot is looked for round the goal. With every cell free she appears
    // beside it, between 0.5 and 1.42 away, and not on it.
    const Vec2 nearGoal = standsAt(std::nullopt, [](Vec2) { return false; });
    EXPECT_GT(glm::distance(nearGoal, goal), 0.5f) << "on a spiral round a corner";
    EXPECT_LT(glm::distance(nearGoal, goal), 1.42f);
    // Only cells within 0.4 of the goal are free, closer than the spots of the first case. With
    // none to be had she appears on the goal itself.
    const Vec2 walledIn = standsAt(std::nullopt, [goal](Vec2 cell) { return glm::distance(cell, goal) > 0.4f; });
    EXPECT_LT(glm::distance(walledIn, goal), 0.01f);
    // With a start given, the search is round that start, and it takes a spot on the side towards
    // the goal: at most 0.85 away, and nearer the goal than the start is.
    const Vec2 nearStart = standsAt(Vec3(start, 0), [](Vec2) { return false; });
    EXPECT_LE(glm::distance(nearStart, start), 0.85f);
    EXPECT_LT(glm::distance(nearStart, goal), glm::distance(start, goal));
}

TEST_F(Characters, TheCameraFollowsAMovementAndASkipEndsItWithItsThoughts) {
    const CommandPtr walks =
        Move({{{Zezez, "", "5", StandingDirection::Right}, {Grandpa, "8", "7", StandingDirection::Left, 30}},
              Zezez,
              {{"ZezezT_01", 0, 5}, {"ZezezT_02", 0, 5}}});
    // By now the camera is with Zezez on her way, while Grandpa has been put at point 8, where his
    // walk begins, and has not left it.
    driver.Wait(4);
    EXPECT_LT(glm::distance(CameraPosition(), Vec2(Character(Zezez).Position())), 1.5f);
    EXPECT_LT(DistanceTo(Grandpa, "8"), 0.9f);
    EXPECT_TRUE(driver.ShowsText("Two days."));
    // A thought looks like one, and says whose it is.
    const Node& balloon = Game().balloonDialog->Require("FixedBox/Balloon");
    EXPECT_TRUE(balloon.Require("NamePlate").IsActiveInHierarchy());
    EXPECT_EQ(balloon.Require<Label>("NamePlate/Name").Text(), CharactersNameUtil::GetLocalizedName(Zezez));
    EXPECT_TRUE(balloon.Require("Tail/Dots").IsActiveInHierarchy());
    EXPECT_FALSE(balloon.Require("Tail/Speech").IsActiveInHierarchy());

    // The skip has to leave everything as the full walk would: both at their end points, each
    // turned the way the data says, the camera at the primary character's goal, and neither the
    // current thought nor the next one on the screen.
    PressSkip();
    EXPECT_TRUE(walks->IsComplete());
    driver.Wait(2);
    // One sum checks both, since neither distance can be negative.
    EXPECT_LT(DistanceTo(Zezez, "5") + DistanceTo(Grandpa, "7"), 0.01f);
    EXPECT_FALSE(IsMirrored(Zezez));
    EXPECT_TRUE(IsMirrored(Grandpa));
    EXPECT_LT(glm::distance(CameraPosition(), Point("5")), 0.1f);
    EXPECT_FALSE(driver.ShowsText("Two days.") || driver.ShowsText("the roof"));
}

TEST_F(Characters, ASkipWorksWhateverThePrimaryCharacterLacks) {
    // Grandpa's walk is always there; what varies is the entry of Zezez, the primary character:
    // none at all, one without an end point, and one whose start and end are the same.
    for (const auto& [zezez, label] : {std::pair{std::vector<MovementPositionsData>{}, "no walk"},
                                       {{{Zezez, "", ""}}, "no end point"},
                                       {{{Zezez, "7", "7"}}, "no way to go"}}) {
        MovementPositionsDataArray data{{{Grandpa, "", "5"}}, Zezez};
        data.CharactersMovementData.insert(data.CharactersMovementData.end(), zezez.begin(), zezez.end());
        // The round before left him at point 5. Without this the check below would hold even if he
        // had never moved.
        Character(Grandpa).TeleportToPosition(Vec3(Point("7"), 0));
        const CommandPtr walks = Move(data);
        driver.Wait(1);
        PressSkip();
        EXPECT_TRUE(walks->IsComplete()) << label;
        EXPECT_LT(DistanceTo(Grandpa, "5"), 0.01f) << label;
    }
}

TEST_F(Characters, LeavingTheGardenEndsAWalksThoughts) {
    const CommandPtr walks = Move({{{Zezez, "", "5"}}, Zezez, {{"ZezezT_01", 0, 6}, {"ZezezT_02", 0, 6}}});
    driver.Wait(1);
    ASSERT_TRUE(driver.ShowsText("Two days."));
    EnterRoom(MetaSceneZoneName::Room1);
    EXPECT_TRUE(walks->IsComplete());
    EXPECT_FALSE(driver.ShowsText("Two days."));
    StartFlow(Game().locations->GetLocationChangeCommand(std::make_shared<GameLocationData>(GameLocation::Meta)));
    // The second thought was still to come when the walk was torn down. Coming back must not bring
    // it up, so the wait is a long one.
    EXPECT_FALSE(driver.WaitUntil([this] { return driver.ShowsText("the roof"); }, 12)) << "in the garden again";
}

TEST_F(Characters, OnlyThoseWhoAreShownGatherAtADecor) {
    auto& decor = *Game().scene.GetComponentInChildren<DecorNavigationHandler>();
    std::vector<CharactersName> arrived;
    // Susan is asked for too but is hidden. She must neither be reported as arrived nor keep the
    // command from finishing.
    const CommandPtr walks = StartFlow(Game().characterMovement->NavigateCharactersToDecorPosition(
        {Zezez, Susan}, decor, false, false, Bind([&](CharactersName name) { arrived.push_back(name); })));
    ASSERT_TRUE(Finishes(walks, 4));
    EXPECT_THAT(arrived, testing::ElementsAre(Zezez));
    EXPECT_EQ(Vec2(Character(Zezez).Position()), Vec2(decor.PlayerTargetPosition()));

    // Away again, though she stands where she is going: she walks and fades out, and is still counted as shown.
    const CommandPtr away =
        StartFlow(Game().characterMovement->NavigateCharactersToDecorPosition({Zezez}, decor, true, false));
    EXPECT_FALSE(away->IsComplete());
    ASSERT_TRUE(Finishes(away, 4));
    EXPECT_EQ(FigureOf(Zezez).Alpha(), 0);
    EXPECT_TRUE(Character(Zezez).IsVisible());
}

// The lanterns give Maya a stand of her own in front of the house, where the gathering round them would put her
// among those already standing by the door; whoever has none takes a turn round the decor's target.
TEST_F(Characters, WhoeverHasAStandAtADecorGathersThere) {
    DecorNavigationHandler* lanterns = nullptr;
    for (DecorNavigationHandler* decor : Game().scene.GetComponentsInChildren<DecorNavigationHandler>()) {
        // Found by the end of the node's name, so renaming that node in the scene breaks this test
        // and not the code it checks.
        if (decor->GetNode().Name().ends_with("DecorId Lanterns")) lanterns = decor;
    }
    ASSERT_TRUE(lanterns);
    const DecorNavigationItem* stand = lanterns->GetNavigationItem(Zezez, DecorNavigationPoint::Target);
    ASSERT_TRUE(stand);
    // Shows that Grandpa has no stand here, without which the last check would prove nothing about
    // the fallback.
    EXPECT_FALSE(lanterns->GetNavigationItem(Grandpa, DecorNavigationPoint::Target));
    ASSERT_TRUE(Finishes(StartFlow(Game().characterMovement->NavigateCharactersToDecorPosition(
                             {Grandpa, Zezez}, *lanterns, false, false)),
                         8));
    EXPECT_LT(glm::distance(Vec2(Character(Zezez).Position()), Vec2(stand->GetNode().Position())), 0.01f);
    // He is the only one without a stand, so he gets the target itself and not a place beside it.
    EXPECT_LT(glm::distance(Vec2(Character(Grandpa).Position()), Vec2(lanterns->PlayerTargetPosition())), 0.01f);
}

TEST_F(Characters, AnAnimationIsWaitedForUnlessSkippedOrIgnored) {
    const auto play = [this](const SimpleAnimationServerData& data) {
        return StartFlow(Game().characterAnimation->GetRemoteCommand(ToJsonText(data)));
    };
    // With IgnoreDuration the command is complete as soon as it starts, while the loop itself
    // plays on, as the check of Grandpa's clip a second later shows.
    EXPECT_TRUE(play({.Name = Grandpa, .Animation = "talking", .Loop = true, .IgnoreDuration = true})->IsComplete());
    const CommandPtr awaited = play({Zezez, "cleaning"});
    EXPECT_FALSE(Finishes(awaited, 1));
    EXPECT_EQ(FigureOf(Grandpa).CurrentClip(), "talking");
    // One skip completes the awaited command and also puts Grandpa back to idle, although his own
    // command was complete long before.
    PressSkip();
    EXPECT_TRUE(awaited->IsComplete());
    for (const CharactersName name : {Zezez, Grandpa}) EXPECT_EQ(FigureOf(name).CurrentClip(), "idle_01");

    // A loop is waited for through one length of its clip: the command is still open 0.1 seconds
    // before that length is over and complete 0.1 seconds after it.
    const CommandPtr looped = play({.Name = Zezez, .Animation = "cleaning", .Loop = true});
    const float seconds = Character(Zezez).GetAnimationDuration("cleaning");
    EXPECT_FALSE(Finishes(looped, seconds - 0.1));
    EXPECT_TRUE(Finishes(looped, 0.2));
    driver.Wait(seconds);
    EXPECT_EQ(FigureOf(Zezez).CurrentClip(), "cleaning") << "no idle after a loop";

    // Outside the garden there is no one to wait for, so the command completes at once.
    EnterRoom(MetaSceneZoneName::Room1);
    EXPECT_TRUE(play({Zezez, "cleaning"})->IsComplete());
}

TEST_F(Characters, GrandpaAndMayaWaveOnceInARun) {
    const auto isWaving = [this] {
        return FigureOf(Grandpa).CurrentClip() == "hello" && FigureOf(Zezez).CurrentClip() == "hello";
    };
    // The test asks for nothing here: the game makes them wave by itself soon after its start,
    // both at the same time.
    EXPECT_TRUE(driver.WaitUntil(isWaving, 2));
    // Lets the first wave end, so that it can't be mistaken for a second one below.
    driver.Wait(5);
    Game().charactersBehaviour->TryPlayHelloAnimation();
    EXPECT_FALSE(driver.WaitUntil(isWaving, 2));
}

TEST_F(Characters, TheyApplaudANewDecorWithAHeartAndCleanUpWithALike) {
    using enum CharacterDecorInteractionAnimation;
    for (const auto& [reaction, clip, emoji] :
         {std::tuple{Clapping, "happy", "Heart"}, {Cleaning, "cleaning", "Like"}}) {
        const auto packs = Game().metaSceneData->GetDecorInformationPacks(MetaSceneZoneName::Garden1);
        // Takes a decor from the game's data where Zezez comes first and has this reaction, and
        // which has no variations. If the data stops offering one, the ASSERT_NE below names the
        // clip that is lacking.
        const auto pack = std::ranges::find_if(packs, [&](const DecorPackPtr& decor) {
            const auto& people = decor->MetaSceneDecorServerData.CharactersData;
            return !decor->MetaSceneDecorServerData.HasVariation && !people.empty() &&
                   people[0].CharactersName == Zezez && people[0].DecorInteractionAnimation == reaction;
        });
        ASSERT_NE(pack, packs.end()) << clip;
        // Brings the decor into view first: the emoji is looked for among what is visible.
        StartFlow(Game().metaSceneBridge->FocusOnDecor(*pack, true));
        driver.Wait(4);
        (*pack)->MetaSceneZoneItemData->IsAvailable = true;
        const CommandPtr placing =
            StartFlow(Game().decors->GetCheckVariationCommand(*(*pack)->MetaSceneZoneItemData, {.isForce = true}));
        // The emoji marks the moment of the reaction; only then is the clip worth looking at.
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("Zezez/EmojiImage"); }, 10)) << clip;
        EXPECT_THAT(FigureOf(Zezez).CurrentClip(), testing::StartsWith(clip));
        EXPECT_EQ(Character(Zezez).Require<Image>("EmojiImage").GetSprite(),
                  Sprite::Named(std::string("Characters/Emojis/") + emoji));
        ASSERT_TRUE(Finishes(placing, 10));
        // The emoji may outlast the placing command, so its going is waited for separately.
        EXPECT_TRUE(driver.WaitUntil([this] { return !driver.FindVisible("Zezez/EmojiImage"); }, 5));
    }
}

TEST_F(Characters, AReactionThatTheFigureCannotPlayIsNotWaitedFor) {
    AICharacter2DControl& zezez = Character(Zezez);
    // Gives her a figure that lacks a person's clips, so that the reaction has nothing to play.
    FigureOf(Zezez).SetFigure("Scenes/Taxi");
    zezez.PlayDecorAnimation(CharacterDecorInteractionAnimation::Clapping);
    ExpectError("no clip \"idle_01\"");
    // The name stays empty, and an empty name has a duration of 0. Whoever waits for the length of
    // the reaction therefore goes on at once.
    EXPECT_EQ(zezez.CurrentDecorAnimationName(), "");
    EXPECT_EQ(zezez.GetAnimationDuration(zezez.CurrentDecorAnimationName()), 0);
}

using Emojis = RuntimeTest;

// Both paths are made from the enumerator's name: Heart gives "Characters/Emojis/Heart" and
// "Story/Chat/EmojiHeart". Renaming an enumerator changes which files are expected.
TEST_F(Emojis, EveryKindHasItsPictureAndChatFigureAndNoneHasNeither) {
    using enum CharacterEmojiType;
    for (const CharacterEmojiType type : {Like, Heart, Think}) {
        EXPECT_EQ(CharacterEmojisContainer::GetEmojiSprite(type), "Characters/Emojis/" + EnumName(type));
        EXPECT_EQ(CharacterEmojisContainer::GetAnimatedEmoji(type), "Story/Chat/Emoji" + EnumName(type));
    }
    // None throws instead of giving an empty path, so callers have to rule it out before they ask.
    EXPECT_THROW(CharacterEmojisContainer::GetEmojiSprite(None), std::out_of_range);
    EXPECT_THROW(CharacterEmojisContainer::GetAnimatedEmoji(None), std::out_of_range);
}

using PortraitSkeletons = RuntimeTest;

TEST_F(PortraitSkeletons, APortraitFallsBackToWhatItHas) {
    auto& portrait = Node::Create("Portrait").AddComponent<Figure>();
    portrait.SetFigure("Characters/Zezez/Portrait");
    // The default skin has no name.
    for (const auto& [key, skin] : {std::pair{"", "Skin_0"}, {"9", ""}}) {
        // An empty key gives Skin_0, and a key without a skin of its own falls back to the default
        // one. Either way the portrait stays off until an animation is set.
        CharacterSkeletonAnimationUtil::SetupCharacterSkeleton(portrait, key);
        EXPECT_EQ(portrait.Skin(), skin) << key;
        EXPECT_FALSE(portrait.IsActiveSelf());
    }
    struct Case {
        std::string key;
        bool isValidCharacter;
        std::string clip;
    };
    // Happy exists and plays for a valid character, but an invalid one gets Default_Start whatever
    // the key. Nope is unknown, so a valid character falls back to Neutral_Start and the key is
    // logged.
    for (const auto& [key, isValidCharacter, clip] :
         {Case{"Happy", true, "Happy_Start"}, {"Happy", false, "Default_Start"}, {"Nope", true, "Neutral_Start"}}) {
        CharacterSkeletonAnimationUtil::SetCharacterAnimation(portrait, key, isValidCharacter, true);
        EXPECT_TRUE(portrait.IsActiveSelf());
        EXPECT_EQ(portrait.CurrentClip(), clip) << key;
        EXPECT_EQ(portrait.GetNode().AnchoredPosition(), Vec2(0, -107.5f));
    }
    ExpectError("Can't find animation with key Nope");
    // Only the last argument differs between the two calls: true goes to the idle clip of hint 02,
    // false to the start clip that carries no hint's number.
    CharacterSkeletonAnimationUtil::SetHintAnimation(portrait, "02", true, true);
    EXPECT_EQ(portrait.CurrentClip(), "Hint_02_Idle");
    CharacterSkeletonAnimationUtil::SetHintAnimation(portrait, "02", true, false);
    EXPECT_EQ(portrait.CurrentClip(), "Hint_Start");
}

using FreeRoaming = RuntimeTest;

TEST_F(FreeRoaming, RunsWhileFarThenStopsOnceAndTurnsToLook) {
    Node& node = Node::Create("Walker");
    const auto& agent = node.AddComponent<PathAgent>();
    auto& control = node.AddComponent<CustomAICharacterControl>();
    control.Init();
    int arrivals = 0;
    // The point to look at is straight above the target and far off. From where she stops, near
    // 7.8, the direction to {8, 100} is about 89.9 degrees, which is why the rotation is expected
    // near 90.
    control.SetTargetPosition({8, 0}, Vec2(8, 100), CharacterSpeedType::Auto, Bind([&] { ++arrivals; }));
    // Still far from the target, so Auto has chosen the fast speed.
    RunSeconds(3);
    EXPECT_GT(agent.Speed(), 0.9f);
    RunSeconds(15);
    EXPECT_LT(agent.Speed(), 0.6f);
    // Many updates pass after the arrival; the callback must not run again in any of them.
    EXPECT_EQ(arrivals, 1);
    // Stops 0.2 short of the target and stays there, instead of going on to 8.
    EXPECT_NEAR(node.Position().x, 7.8f, 0.02f);
    EXPECT_NEAR(node.Rotation(), 90, 1);
}

}  // namespace
}  // namespace Tidewater
