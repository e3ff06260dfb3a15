// The garden's signs read as the story has them: the old name board what Grandpa says it read, until the story gives it
// its new look, and no task's star hides a sign's words.
#include "config/sheets/server_data_container.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_item_base.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/json/mapper.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "story/chat/chat_blocks.h"
#include "story/chat/chat_data.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

class NameBoard : public GameTest {
protected:
    NameBoard() { playsStory = true; }

    MetaSceneZoneItemVariation Look() const {
        return Game().metaSceneData->GetDecorInformationPack("NameBoard")->MetaSceneZoneItemData->ItemVariation.Value();
    }
    // The picture that the garden draws of it.
    std::string Drawn() const {
        const MetaSceneDecorItemBase* item = Game().metaSceneBridge->GetMetaSceneDecorBaseItem("NameBoard");
        if (!item) return {};
        for (const SpriteRenderer* renderer : item->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
            if (renderer->GetNode().IsActiveInHierarchy() && renderer->GetSprite())
                return std::string(renderer->GetSprite().Name());
        }
        return {};
    }
    // The key of the newest line that a chat shows, or nothing.
    std::string NewestLine() const {
        const Node* column = driver.FindVisible("Column");
        if (!column) return {};
        std::string key;
        for (const Node* block : column->Require("Content").Children()) {
            const auto* line = block->IsActiveSelf() ? block->GetComponent<TextBlockItem>() : nullptr;
            if (line) key = FromJsonText<ChatTextBlockData>(line->BlockData().BlockData).LocalizationKey;
        }
        return key;
    }
};

// The task that rescues it pulls it out of the weeds as it is, "TI E TER"; the new look waits for the choice that the
// chat leads to.
TEST_F(NameBoard, ReadsWhatGrandpaSaysOfItUntilItsNewLookIsChosen) {
    StartGame();
    Player player{driver};
    std::optional<MetaSceneZoneItemVariation> lookAsHeSpeaks;
    std::string drawnAsHeSpeaks;
    player.SetWatchesStory([&] {
        if (lookAsHeSpeaks || NewestLine() != "Block3_1_1") return;
        lookAsHeSpeaks = Look();
        drawnAsHeSpeaks = Drawn();
    });
    player.Play(3);
    driver.Settle();
    ASSERT_TRUE(lookAsHeSpeaks) << "Grandpa's line about the old board was not seen";
    EXPECT_EQ(*lookAsHeSpeaks, MetaSceneZoneItemVariation::Default);
    EXPECT_NE(drawnAsHeSpeaks.find("/Sprites/0/"), std::string::npos) << drawnAsHeSpeaks;
    EXPECT_NE(Look(), MetaSceneZoneItemVariation::Default) << "the story's choice gives it a new look";
    EXPECT_EQ(Drawn().find("/Sprites/0/"), std::string::npos) << Drawn();
}

// Where a task's star floats over its decor, the words of every sign in any of its looks stand clear of it: the
// mailbox's star hid the name board's "TIDE". A sign's words are on the upper half of what it draws, over its posts.
TEST_F(NameBoard, NoTasksStarHidesTheWordsOfASign) {
    StartGame();
    driver.Settle();
    const auto& bridge = *Game().metaSceneBridge;
    struct Words {
        std::string sign;
        int look = 0;
        Rect box;
    };
    std::vector<Words> words;
    const auto addWords = [&words](std::string sign, int look, SpriteRenderer& renderer) {
        const Rect drawn = renderer.GetNode().LocalToWorld().Apply(renderer.OpaqueLocalBounds());
        words.push_back({std::move(sign), look, Rect{{drawn.min.x, drawn.Center().y}, drawn.max}});
    };
    for (const std::string id : {"NameBoard", "SaleSign"}) {
        MetaSceneDecorItemBase* item = bridge.GetMetaSceneDecorBaseItem(id);
        ASSERT_TRUE(item) << id;
        auto* renderer = item->GetNode().GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(renderer) << id;
        const Sprite shown = renderer->GetSprite();
        for (int look = 0; look <= 3; ++look) {
            const Sprite sprite = Sprite::Find(Format("MetaScene/Decors/{0}/Sprites/{1}/{0}", id, look));
            if (!sprite) continue;
            renderer->SetSprite(sprite);
            addWords(id, look, *renderer);
        }
        renderer->SetSprite(shown);
    }
    for (SpriteRenderer* renderer : Game().scene.GetComponentsInChildren<SpriteRenderer>()) {
        if (renderer->GetNode().Name().starts_with("TaxiStop")) addWords(renderer->GetNode().Name(), 0, *renderer);
    }
    ASSERT_GT(words.size(), 5u);
    auto& huds = *Game().scene.GetComponentInChildren<DecorHudFactory>();
    int stars = 0;
    for (const ToDoListTaskData& task : Game().serverData->GetData<ToDoListServerData>().TodoListData()) {
        MetaSceneDecorItemBase* item = bridge.GetMetaSceneDecorBaseItem(task.LocalizationKey);
        if (!item) continue;
        DecorHudBase& hud = huds.GetUnit(item->GetNode());
        driver.Wait(0);
        const Node* star = hud.GetNode().Find("Star");
        ASSERT_TRUE(star);
        Rect floating = star->WorldRect();
        // It floats up and down by an eighth of its height.
        floating.max.y += floating.Height() / 8;
        for (const auto& [sign, look, box] : words) {
            // Over its own sign, a star stands only until the task gives it a look.
            if (sign == task.LocalizationKey && look > 0) continue;
            EXPECT_TRUE(floating.Intersection(box).IsEmpty())
                << "the star of task " << task.ID << " over " << task.LocalizationKey << " hides the words of " << sign
                << " in its look " << look;
        }
        huds.ReturnUnit(&hud);
        ++stars;
    }
    EXPECT_GT(stars, 40);
}

}  // namespace
}  // namespace Tidewater
