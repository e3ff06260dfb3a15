// The estate's views that need no game around them.
#include "core/commands/flow.h"
#include "meta/building/building_view.h"
#include "meta/building/screenshot_camera_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "story/dayend/one_day_later_item.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using EstateViews = RuntimeTest;

TEST_F(EstateViews, EachPartOfTheFacadeTakesItsOwnStyle) {
    using enum MetaSceneZoneItemVariation;
    auto& facade = Instantiate<BuildingViewUtil>("MetaScene/Facade");
    // Default comes last, so the ruined roof has to be reached again from First and can't pass
    // merely because the facade was never changed. The walls are never given a variation and must
    // stay ruined on each pass.
    for (const auto& [variation, suffix] :
         {std::pair{Second, "_b"}, {Third, "_c"}, {First, "_a"}, {Default, "_ruined"}}) {
        facade.ChangeVariation(BuildingElementType::Roof, variation);
        EXPECT_EQ(facade.Require<SpriteRenderer>("Roof").GetSprite().Name(),
                  std::string("MetaScene/Facade/roof") + suffix);
        EXPECT_EQ(facade.Require<SpriteRenderer>("Walls").GetSprite().Name(), "MetaScene/Facade/walls_ruined");
    }
}

TEST_F(EstateViews, ARoomPictureThatCannotBeReadGivesTheShippedOne) {
    // The escape ends before P, which is no hex digit, so the file opens like a PNG signature but
    // has no picture behind it.
    ProfileFiles::Write("Room1.png", "\x89PNG cut short");
    EXPECT_EQ(ScreenshotCameraController::GetZoneScreenShot(MetaSceneZoneName::Room1).Name(),
              "MetaScene/Rooms/Room1/ScreenShot");
}

TEST_F(EstateViews, ARoomPictureThatCannotBeWrittenIsLoggedAndItsCommandCompletes) {
    Node& building = Instantiate("BuildingControllers");
    Node& limits = Node::Create("Limits");
    for (const Vec2 corner : {Vec2(-8, -4.5f), Vec2(8, 4.5f)}) Node::Create("Corner", &limits).SetPosition(corner);
    auto& camera = building.Require<ScreenshotCameraController>("Screenshots");
    // The corners span 16 by 9 units, and a height of 512 gives 512 * 16 / 9 = 910.2, cut to 910.
    EXPECT_EQ(camera.SetCameraLimitations(limits), Vec2i(910, 512));

    // A file below Room2.png makes that name a folder, so the screenshot can't be written there.
    ProfileFiles::Write("Room2.png/in the way", "");
    camera.Init(MetaSceneZoneName::Room2, limits);
    const CommandPtr shot = StartFlow(camera.TakeZoneScreenshot());
    RunFrames(5);
    EXPECT_TRUE(shot->IsComplete());
    ExpectError("ScreenshotCameraController");
    EXPECT_TRUE(ScreenshotCameraController::GetZoneScreenShot(MetaSceneZoneName::Room2));
}

TEST_F(EstateViews, OnlyTwoQuickTapsHurryTheNextDay) {
    auto& overlay = Instantiate<OneDayLaterItem>("MetaScene/Ui/OneDayLater");
    for (const auto& [gap, isHurried] : {std::pair{0.2, true}, {0.6, false}}) {
        const CommandPtr night = StartFlow(overlay.GetCommand());
        RunSeconds(1.2);
        overlay.OnSkipPressed();
        RunSeconds(gap);
        overlay.OnSkipPressed();
        RunSeconds(1);
        // The hurried night is checked 2.4 seconds in and the other at 2.8, so the later one being
        // unfinished shows that the taps, not the time, made the difference.
        EXPECT_EQ(night->IsComplete(), isHurried) << gap;
        RunSeconds(3);
        EXPECT_TRUE(night->IsComplete());
        // The overlay must put itself away, since the next pass starts a new command on the same
        // object.
        EXPECT_FALSE(overlay.IsActiveSelf());
    }
}

}  // namespace
}  // namespace Tidewater
