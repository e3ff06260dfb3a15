// The registry of the services that both scenes share, on its own.
#include "startup/service_registry.h"
#include "core/commands/flow.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records each step that the initialization reports, so that a test can compare the whole
// sequence. The callback holds a pointer to the fixture, and the action it returns for a step is
// empty.
class Registry : public RuntimeTest {
protected:
    GameSceneReferenceHolder::InitializeOptions Options(std::vector<AnalyticsFilter> filters) {
        return {
            .analyticsFilters = std::move(filters),
            .onInitializeStepComplete = Bind([this](InitializeStep step) {
                steps.push_back(step);
                return Action();
            }),
        };
    }

    GameSceneReferenceHolder registry;
    std::vector<InitializeStep> steps;
};

TEST_F(Registry, ASecondRunOnlyReloadsTheCloudSave) {
    using enum InitializeStep;
    const auto options = Options({{.Source = AnalyticsSource::Firebase}, {.Source = AnalyticsSource::Standard}});
    StartFlow(registry.GetInitializeCommand(options));
    RunSeconds(30);
    ASSERT_TRUE(registry.IsInitialize());
    EXPECT_THAT(steps, ElementsAre(Start, ManagersInit, LocationDataUpdate, RemoteDataUpdate, AnalyticsInit, Complete));
    // The addresses are kept to compare after the second run, which must leave these managers in
    // place, as others may already hold on to them.
    const auto* analytics = registry.AnalyticsManager.get();
    const auto* connection = registry.InternetConnectionManager.get();
    const auto* remoteConfig = registry.RemoteConfigManager.get();

    // Emptied so that a step reported by the second run would stand alone in the list.
    steps.clear();
    StartFlow(registry.GetInitializeCommand(options));
    RunSeconds(30);
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_EQ(registry.AnalyticsManager.get(), analytics);
    EXPECT_EQ(registry.InternetConnectionManager.get(), connection);
    EXPECT_EQ(registry.RemoteConfigManager.get(), remoteConfig);
}

TEST_F(Registry, AnAnalyticsFilterForNoKnownSourceIsAnError) {
    // The cast makes a value that matches no source, and the analytics manager is then left
    // unmade.
    StartFlow(registry.GetInitializeCommand(Options({{.Source = static_cast<AnalyticsSource>(7)}})));
    RunSeconds(30);
    ExpectError("analyticsSource");
    EXPECT_FALSE(registry.AnalyticsManager);
}

// The registry that the game keeps for its whole run. Its database still stops listening as it ends at the quit, after
// the stand-ins that it made as it started.
TEST_F(Registry, EndsBeforeTheCloudDatabaseThatItListensTo) {
    // Taken from the runtime and not from the fixture, because its end has to come with the
    // runtime's own.
    auto& held = Runtime::Get<GameSceneReferenceHolder>();
    StartFlow(held.GetInitializeCommand(Options({{.Source = AnalyticsSource::Standard}})));
    RunSeconds(30);
    ASSERT_TRUE(held.IsInitialize());
    held.FireBaseDataBaseManager->AddValueChangeAction("ReferralSystem/Referrals/7", Bind([] {}));
    RunFrames(2);
    // Ends the runtime that owns the registry, so the reference above must not be used from here
    // on.
    Restart();
    const std::string journal = ProfileFiles::Read("hosted/CloudDatabase.jsonl").value_or("");
    // Checked first, since a missing stop would mean little if the listening had never been
    // recorded. A journal that cannot be read counts as empty and fails here.
    ASSERT_NE(journal.find(R"("what":"Listen")"), std::string::npos);
    EXPECT_NE(journal.find(R"("what":"StopListening")"), std::string::npos);
}

}  // namespace
}  // namespace Tidewater
