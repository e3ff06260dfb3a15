/*
 * Follows a consent answer from the manager into the stored privacy data, then covers the tracking
 * step and the panel that puts the question to the player. The fixture chains a store, a data
 * holder and a manager, and counts change events. Identifier answers do not come within the call
 * that asks for them, so the tests run frames before they look at results.
 */
#include "core/saves/data_manager.h"
#include "core/saves/pending_saves.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "services/consent/app_tracking_transparency_manager.h"
#include "services/consent/gdpr_panel.h"
#include "services/consent/privacy_policy.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

// Members are initialized in declaration order, and each of data and manager takes the ones above
// it, so the order of these fields matters.
class Consent : public RuntimeTest {
protected:
    int Changes() const { return changes; }

    LocalTrackingConsent& device = Runtime::Get<LocalTrackingConsent>();
    CustomDataManager store;
    PrivacyPolicyDataManager data{store, device};
    PrivacyPolicyManager manager{data};
    int changes = 0;
    Object listener;

    void SetUp() override {
        data.OnAdvertisingIdentifierChanged().Subscribe(listener.Bind([this] { ++changes; }));
    }
};

TEST_F(Consent, OnlyAConsentFetchesTheAdvertisingIdentifier) {
    EXPECT_FALSE(data.Data().IsGDPRAccepted());
    EXPECT_EQ(data.Data().AdvertisingId(), "");
    manager.SetStatus(true);
    // A repeated consent goes out before any frame has run. It still counts as a request of its
    // own, which is why two events are expected and not one.
    manager.SetStatus(true);
    RunFrames(3);
    EXPECT_EQ(changes, 2) << "one event for each consent";
    const std::string id = data.Data().AdvertisingId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(data.Data().TrackingEnabled());

    manager.SetStatus(false);
    RunFrames(3);
    EXPECT_FALSE(data.Data().IsGDPRAccepted());
    // Withdrawing consent turns the flag off but keeps the identifier already fetched, and raises
    // no further event.
    EXPECT_EQ(data.Data().AdvertisingId(), id);
    EXPECT_EQ(changes, 2);

    // Saves are written late, so they are flushed before a second store reads them.
    PendingSaves::Flush();
    CustomDataManager reread;
    PrivacyPolicyDataManager saved(reread, device);
    EXPECT_FALSE(saved.Data().IsGDPRAccepted());
    EXPECT_EQ(saved.Data().AdvertisingId(), id);
    // The 23 characters are the brace, the 16 of the quoted name, the colon and the five of false,
    // so the field must also come first.
    EXPECT_EQ(reread.GetDataValue("PrivacyPolicyDataManager_PrivacyPolicyData").substr(0, 23),
              "{\"IsGDPRAccepted\":false");
}

TEST_F(Consent, AnAnswerWithAnErrorIsStoredAsItComes) {
    manager.SetStatus(true);
    RunFrames(3);
    device.SetMode(StandIn::Mode::Failing);
    manager.SetStatus(true);
    RunFrames(3);
    // The failed answer raises an event too, and its empty identifier replaces the good one from
    // the first consent.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(data.Data().AdvertisingId(), "");
    EXPECT_FALSE(data.Data().TrackingEnabled());
    EXPECT_EQ(Logged("\nError TrackingConsent failed (simulated)"), 1);
}

TEST_F(Consent, TheTrackingStepEndsAtOnceOnThisPlatform) {
    AppTrackingTransparencyManager tracking;
    const AsyncResult<bool> settled = tracking.Initialize();
    EXPECT_TRUE(settled.IsCompleted() && settled.Result());
    EXPECT_TRUE(tracking.IsSettled() && tracking.IsInitialize());
}

TEST_F(Consent, ThePanelStopsTimeUntilThePlayerAnswers) {
    Node& node = Instantiate(GdprPanel::kTemplate);
    auto& panel = node.Require<GdprPanel>();
    std::vector<bool> answers;
    std::vector<std::string> opened;
    Device::OnUrlOpened().Subscribe(listener.Bind([&opened](const std::string& url) { opened.push_back(url); }));
    // Both answers go through the same panel, which shows that it can be opened again after
    // closing and that time stops and resumes in each round.
    for (auto [button, answer] : {std::pair{"DenyButton", false}, {"AllowButton", true}}) {
        panel.Open(Bind([&answers](bool allowed) { answers.push_back(allowed); }));
        EXPECT_TRUE(node.IsActiveSelf());
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_NE(node.Require<Label>("ContentText").Text().find("Tidewater"), std::string::npos);
        node.Require<Button>("TermsOfServiceButton").Click();
        EXPECT_TRUE(node.IsActiveSelf()) << "a link leaves it open";
        node.Require<Button>(button).Click();
        EXPECT_FALSE(node.IsActiveSelf());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(answers.back(), answer);
    }
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://tidewater.example/terms"));
    node.Destroy();
}

}  // namespace
}  // namespace Tidewater
