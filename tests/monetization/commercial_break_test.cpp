/*
 * Steps a banner controller through simulated seconds and reads its countdown label back, then
 * asks a static chooser which privacy law applies to a handful of locations. The fixture creates
 * the controller and initialises it before each test body, and the banner test reads the label
 * only through Countdown and Ticks. The second suite needs no fixture, as the choice takes just a
 * location and a flag.
 */
#include "monetization/ads/commercial_break.h"
#include "core/network/ip_location.h"
#include "monetization/ads/max_monetization_manager.h"
#include "platform/text/label.h"
#include "support/touch_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class CommercialBreak : public TouchTest {
protected:
    CommercialBreak() { controller.Init(); }

    std::vector<std::string> Ticks(int count) {
        std::vector<std::string> texts;
        // The text is read after its second has passed, so the starting "3" isn't part of the
        // result.
        for (int i = 0; i < count; ++i) {
            RunSeconds(1);
            texts.push_back(Countdown());
        }
        return texts;
    }
    std::string Countdown() const { return controller.GetNode().Require<Label>("Banner/Countdown").Text(); }

    CommercialBreakController& controller = Instantiate<CommercialBreakController>("Hud/CommercialBreak", &canvas);
};

TEST_F(CommercialBreak, ABannerCountsDownToZeroAndThenStops) {
    EXPECT_FALSE(controller.MainCommercialBrakeTransform().IsActiveSelf());
    controller.StartShowBannerObject(3);
    EXPECT_EQ(Countdown(), "3") << "the first tick comes at once";
    EXPECT_THAT(Ticks(5), ElementsAre("2", "1", "0", "0", "0"));
    controller.StartShowBannerObject(9);
    EXPECT_EQ(Countdown(), "0") << "a shown banner is left as it is";
    controller.SetMainObjectState(true);
    EXPECT_FALSE(controller.IsBannerShowed()) << "the break screen hides the banner";
    EXPECT_TRUE(controller.MainCommercialBrakeTransform().IsActiveSelf());
}

TEST(PrivacyLaw, FollowsWhereThePlayerIs) {
    IpData europe;
    europe.in_eu = true;
    IpData california;
    california.country_code_iso3 = "USA";
    california.region_code = "CA";
    IpData texas;
    texas.country_code_iso3 = "USA";
    texas.region_code = "TX";
    // The cast makes the first tuple element const IpData*, which the other rows take on; a bare
    // nullptr would give a type that &europe doesn't fit.
    for (auto [location, dialog, law] : {std::tuple{(const IpData*)nullptr, false, PrivacyLaw::GDPR},
                                         {&europe, false, PrivacyLaw::GDPR},
                                         {&california, true, PrivacyLaw::CCPA},
                                         {&texas, true, PrivacyLaw::GDPR},
                                         {&texas, false, PrivacyLaw::None}}) {
        EXPECT_EQ(MaxMonetizationManager::ChoosePrivacyLaw(location, dialog), law);
    }
}

}  // namespace
}  // namespace Tidewater
