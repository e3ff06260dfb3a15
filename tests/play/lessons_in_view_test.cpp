// The scripted player follows every lesson of the whole story, on the boards, in the garden and in the popups, on a
// phone of 9:16, a taller one of 9:20 and a tablet of 3:4. Whenever it is about to do what a lesson's hand shows, no
// lesson's hint lies over what the hand points at: the button or node it follows, or else the cells of its gesture; and
// the drawn finger lies over no text in view.
#include <map>
#include <set>

#include "driver/game_test.h"
#include "driver/player.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_hint_banner.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/render/renderer.h"
#include "platform/runtime/format.h"
#include "startup/composition/managers.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// Rims touching are not a cover.
constexpr float kSlack = 2;

std::string Print(const Rect& rect) {
    return Format("{0},{1}..{2},{3}", static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
                  static_cast<int>(rect.max.x), static_cast<int>(rect.max.y));
}

class LessonsInView : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    LessonsInView() : GameTest({.screenSize = GetParam()}) {
        playsStory = true;
        StartGame();
    }

    std::string StepsInProgress() const {
        std::vector<std::string> steps;
        for (const KeystoneTutorialStepName step : EnumValues<KeystoneTutorialStepName>()) {
            if (Game().tutorial->IsStepInProgress(step)) steps.emplace_back(EnumName(step));
        }
        return steps.empty() ? "no step" : Join(steps, "+");
    }

    // The hints shown whole, on the screen's layers and in the popup on top.
    std::vector<Rect> Hints() const {
        std::vector<TutorialHintBanner*> banners = Game().scene.GetComponentsInChildren<TutorialHintBanner>();
        if (const Popup* popup = driver.TopPopup())
            std::ranges::copy(popup->GetNode().GetComponentsInChildren<TutorialHintBanner>(),
                              std::back_inserter(banners));
        std::vector<Rect> hints;
        for (const TutorialHintBanner* banner : banners) {
            const Node& node = banner->GetNode();
            if (!node.IsActiveInHierarchy() || node.LocalScale().x < 0.99f) continue;
            // A lesson's dimmer that a popup stands above draws nothing.
            const auto* blocker = node.GetComponentInParent<TutorialBlocker>();
            if (blocker && blocker->IsStandingAside()) continue;
            const Rect box = ScreenRect(node);
            if (std::ranges::find(hints, box) == hints.end()) hints.push_back(box);
        }
        return hints;
    }

    Player player{driver};
};

TEST_P(LessonsInView, NoHintLiesOverWhatTheHandPointsAt) {
    // One of each step, hint and target.
    std::map<std::string, std::string> faults;
    int looked = 0;
    std::set<std::string> seenSteps;
    player.SetSeeksTheLevelUpLesson(true);
    player.SetWatchesHand([&](const TutorialHandController& hand) {
        // The player is quicker than a hint's growing: it is looked at once it has grown.
        driver.Wait(0.6);
        if (!hand.CurrentGesture()) return;
        const auto [from, to] = *hand.CurrentGesture();
        std::vector<Rect> targets;
        if (const Node* target = hand.FollowedTarget()) {
            targets.push_back(ScreenRect(*target));
        } else {
            const Vec2 reach(hand.PressReach());
            for (const Vec2 point : {from, to}) targets.push_back({point - reach, point + reach});
        }
        ++looked;
        seenSteps.insert(StepsInProgress());
        // Nor does the drawn finger on a button lie over a text in view: the label or count it points at, or another of
        // the HUD's. (On the board the finger lies over cells, which is what it shows.)
        const Rect finger = hand.FingerRect();
        for (const VisibleItem& item : hand.FollowedTarget() ? ListVisible() : std::vector<VisibleItem>{}) {
            if (item.text.empty() || item.drawable->GetNode().IsInside(hand.GetNode())) continue;
            if (hand.Cover(item.rect) <= 0) continue;
            faults.emplace(
                Format("{0}x{1}, {2}: the finger at {3} over \"{4}\" at {5}", GetParam().x, GetParam().y,
                       StepsInProgress(), Print(finger), item.text, Print(item.rect)),
                Format("after task {0}", player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back()));
        }
        for (const Rect& hint : Hints()) {
            for (const Rect& target : targets) {
                const Rect cover = hint.Intersection(target);
                if (cover.Width() <= kSlack || cover.Height() <= kSlack) continue;
                faults.emplace(
                    Format("{0}x{1}, {2}: the hint at {3} over the hand's target at {4}", GetParam().x, GetParam().y,
                           StepsInProgress(), Print(hint), Print(target)),
                    Format("after task {0}", player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back()));
            }
        }
    });
    player.Play();
    EXPECT_GT(looked, 40);
    // The lessons of the opening, the garden, the book, the festival and the board's own, all looked at.
    for (const char* step :
         {"FirstMerge", "FirstDrop", "FirstTaskComplete", "LevelUp", "CollectionBook", "PermanentEventStart",
          "EventDrop", "EventMerge", "EventPrey", "Bubble1", "OpenChest2", "PlainBoxGenerate", "StarMerge"})
        EXPECT_TRUE(seenSteps.contains(step)) << "no hand seen in " << step;
    for (const auto& [fault, where] : faults) ADD_FAILURE() << fault << ", " << where;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, LessonsInView,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const testing::TestParamInfo<Vec2i>& shape) {
                             return Format("{0}x{1}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace Tidewater
