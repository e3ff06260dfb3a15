// The opening in the running game: Maya's walk from the taxi to Grandpa is as long as her three thoughts, and the hug
// lasts as long as its drawing.
#include <array>
#include <string>

#include "platform/animation/figure_data.h"
#include "platform/runtime/format.h"
#include "platform/text/translations.h"
#include "story/actions/storyline_manager.h"
#include "story/garden_test.h"
#include "story/scenes/custom_animation_scenes_manager.h"

namespace Tidewater {
namespace {

using enum CharactersName;

class OpeningWalk : public GardenTest {};

TEST_F(OpeningWalk, MayaReachesGrandpaAsHerLastThoughtEndsAndTheHugPlaysItsWholeClip) {
    StorylineManager& story = *Game().storyline;
    const CommandPtr run = StartFlow(
        Consecutive({story.GetStorylineStartCommand(), Game().animationScenes->GetRemoteCommand("ZezezArrival"),
                     story.GetStorylineEndCommand()}));
    const Node& hug = Game().scene.Require("ZezezArrival/Hug");
    std::array<std::string, 3> thoughts;
    for (size_t i = 0; i < thoughts.size(); ++i) thoughts[i] = Translate(Format("Thoughts/ZezezT_0{0}", i + 1));

    constexpr double kFrame = 1.0 / 60;
    double now = 0;
    double atTheKerb = -1;
    double leaves = -1;
    double arrives = -1;
    double lastThoughtGone = -1;
    double hugShown = -1;
    double hugHidden = -1;
    bool lastThoughtShown = false;
    while (!run->IsComplete() && now < 60) {
        driver.Wait(kFrame);
        now += kFrame;
        if (atTheKerb < 0 && Character(Zezez).IsActiveSelf() && DistanceTo(Zezez, "5") < 0.05f) atTheKerb = now;
        if (atTheKerb >= 0 && leaves < 0 && DistanceTo(Zezez, "5") > 0.05f) leaves = now;
        if (leaves >= 0 && arrives < 0 && DistanceTo(Zezez, "12") < 0.05f) arrives = now;
        const bool shown = driver.ShowsText(thoughts.back());
        if (lastThoughtShown && !shown && lastThoughtGone < 0) lastThoughtGone = now;
        lastThoughtShown = shown;
        if (arrives >= 0 && hugShown < 0 && hug.IsActiveSelf()) hugShown = now;
        if (hugShown >= 0 && hugHidden < 0 && !hug.IsActiveSelf()) hugHidden = now;
    }
    ASSERT_TRUE(run->IsComplete());
    ASSERT_GE(arrives, 0) << "Maya never reached point 12";
    ASSERT_GE(lastThoughtGone, 0) << "the last thought never showed";
    ASSERT_GE(hugHidden, 0) << "the hug never showed";

    // The thoughts take 2.5 + 1.5 + 2.5 + 1.5 + 2.5 seconds.
    EXPECT_NEAR(arrives - leaves, 10.5, 0.5);
    // Else the last thought hangs over the hug, where Maya is hidden.
    EXPECT_NEAR(arrives, lastThoughtGone, 0.3);
    const FigureClip* hugging = FigureData::Named("Scenes/Hug").FindClip("hugging");
    ASSERT_TRUE(hugging);
    EXPECT_NEAR(hugging->duration, 5.8, 0.05);
    EXPECT_NEAR(hugHidden - hugShown, hugging->duration, 2 * kFrame);
}

}  // namespace
}  // namespace Tidewater
