/*
 * Drives a crystal purchase through the local store while the game is reset between the payment
 * dialog and its answer. The test clicks a pack button, resets the game with the dialog still
 * open, answers it, and then buys once more in the new game. Pack builds the button and logs what
 * it hears, and Recorded counts the purchases the manager has on record, so the old game's button
 * can be told from the new one's.
 */
#include "driver/game_test.h"
#include "monetization/purchases/pack_item.h"
#include "monetization/purchases/purchase_base_manager.h"
#include "platform/hosted/store_service.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "startup/game_controller.h"

namespace Tidewater {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kCrystals = "com.brightfold.tidewater_crystals_1";

class PurchaseAcrossAReset : public GameTest {
protected:
    static LocalStore& Store() { return Runtime::Get<LocalStore>(); }
    // A buy button of the current game, which hears for as long as it lives, as a screen's does; what it hears goes
    // to `heard`.
    PackItem& Pack(const std::shared_ptr<std::vector<std::string>>& heard) {
        // The callbacks hold a copy of the shared pointer, so the list stays valid after the reset
        // has closed the game and its button.
        auto& pack = Instantiate<PackItem>("Widgets/PackButton", &Game().scene);
        pack.Init(*Game().sound, *Game().purchases, Game().purchases->GetCommonProductData(std::string(kCrystals)),
                  pack.Bind([heard](bool success, const ICommonProductData*) {
                      heard->push_back(success ? "bought" : "failed");
                  }),
                  pack.Bind([heard](bool shown) { heard->push_back(shown ? "loader on" : "loader off"); }));
        driver.Wait(0.4);
        return pack;
    }
    // A cast to a reference throws when the manager is of another type, so a wrong setup fails
    // instead of counting 0.
    int Recorded() const {
        const auto& manager = dynamic_cast<const PurchaseBaseManager&>(*Game().purchases);
        return static_cast<int>(
            std::ranges::count(manager.DataManager().Data().PurchaseItems(), kCrystals, &PurchaseItemData::ProductID));
    }
};

// The purchase manager outlives the game, and a purchase paid for while the game restarts is still the player's.
TEST_F(PurchaseAcrossAReset, APurchaseAnsweredAfterAResetIsRecordedOnceAndFreesTheNextOne) {
    StartGame();
    const auto before = std::make_shared<std::vector<std::string>>();
    Pack(before).GetNode().Require<Button>().Click();
    driver.RunFrames(2);
    // The dialog has to be open before the reset, or the answer below would not belong to a
    // purchase begun in the old game.
    ASSERT_TRUE(Store().Dialog());
    Scene::Find<GameController>()->ResetGame();
    AwaitGame();
    ASSERT_TRUE(Store().AnswerDialog(true));
    driver.RunFrames(4);
    EXPECT_EQ(Recorded(), 1);
    EXPECT_EQ(Store().UnfinishedCount(), 0);
    // The flag is static and so shared by the buttons of both games: left set by the first
    // purchase, it would still be set for the second.
    EXPECT_FALSE(PackItem::IsBuyOnProcess());
    EXPECT_THAT(*before, ElementsAre("loader on")) << "the closed game's screen hears nothing";

    const auto after = std::make_shared<std::vector<std::string>>();
    Pack(after).GetNode().Require<Button>().Click();
    driver.RunFrames(2);
    ASSERT_TRUE(Store().AnswerDialog(true));
    driver.RunFrames(4);
    EXPECT_THAT(*after, ElementsAre("loader on", "loader off", "bought"));
    // One from before the reset and one from after it, both of the same product.
    EXPECT_EQ(Recorded(), 2);
}

}  // namespace
}  // namespace Tidewater
