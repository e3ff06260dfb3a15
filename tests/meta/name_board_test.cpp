// The old name board in the garden reads what Grandpa says it read, until the story gives it its new look.
#include "driver/game_test.h"
#include "driver/player.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_item_base.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/json/mapper.h"
#include "platform/render/sprite_renderer.h"
#include "story/chat/chat_blocks.h"
#include "story/chat/chat_data.h"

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

}  // namespace
}  // namespace Tidewater
