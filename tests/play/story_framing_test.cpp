// The scripted player reads the whole story on a phone of 9:16, a taller one of 9:20 and a tablet of 3:4. Whenever a
// line of a chat has come into view and the camera has come to rest, whoever says it, and each of those whose lines are
// still on the screen, if they stand in the garden, stands inside the screen, clear of the HUD and of the bubbles and
// portraits shown so far, head, body and feet, with room above the head; so does a scene's figure that plays one of
// them in their place. One of the garden's cast who says a line there is in the garden to say it. A phone call shows
// its callers in its header, and a scene's picture that covers the garden shows its own people: their lines are passed
// over. Whenever a walk's thought comes up, the one who thinks it stands whole on the screen, clear of the balloon and
// not hidden by those in front of them, the balloon covers the face of nobody else, and nobody whom the screen shows is
// cut by its edge or stands in another; as they walk on, the balloon still leaves the thinker and every face clear.
// What a chat speaks of, where it names a thing of the garden, stands whole in the shot with them, clear of the
// bubbles, and no sign of the garden stands cut by the screen's edge. Those who speak stand over the bubbles shown,
// not high above an empty part of the screen kept for lines to come. Once a story has given the garden back, nobody in
// sight stands under the HUD's panels and buttons, with the head under its counters or cut by the screen's edge, from
// the moment the HUD begins to come back; nor wherever the view rests while the cast reacts to a task done, or once a
// choice of looks has given the HUD back, or once the garden is entered. Wherever the view so rests, no sign of the
// garden, nor a front that bears a name, stands cut by the screen's edge or under the HUD.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "driver/game_test.h"
#include "driver/player.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/building/room_controller.h"
#include "meta/decor/decor_item_base.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/world_controller.h"
#include "platform/animation/figure.h"
#include "platform/json/mapper.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/custom_ai_path.h"
#include "story/characters/meta_emoji_item.h"
#include "story/chat/chat_blocks.h"
#include "story/chat/chat_container_item.h"
#include "story/chat/chat_data.h"
#include "story/dialog/balloon_dialog_boxes.h"
#include "story/dialog/balloon_dialog_item.h"
#include "story/scenes/custom_animation_item.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/text/text_typer.h"

namespace Tidewater {
namespace {

// The share of a thinker's figure that those in front of them may hide.
constexpr float kMostHidden = 0.3f;
// Slack for the soft shadow under the feet and a hand that swings past the edge of the picture.
constexpr float kSlack = 4;
// In world units: two whose feet are nearer in depth than this stand side by side.
constexpr float kStride = 0.6f;
// The share of the screen's height, from its top, that a chat's camera leaves clear above the heads of those who speak,
// at the least: what they speak of stands over them, rather than their heads against the edge.
constexpr float kLeastHeadroom = 0.05f;
// The share of the screen's height, at the most, between the top of the bubbles shown and the feet of the lowest of
// those who speak: they stand over the bubbles on the screen, not high above an empty part kept for lines to come.
constexpr float kMostAirOverBubbles = 0.4f;

std::string Print(const Rect& rect) {
    return Format("{0},{1}..{2},{3}", static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
                  static_cast<int>(rect.max.x), static_cast<int>(rect.max.y));
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Who of those in the garden's sight stands cut by the screen's edge, under a picture or a text of the HUD, with their
// head under the counters and their feet below them, or with their feet in the band of the buttons at the bottom; and
// whose bubble over the head stands cut by the edge or under the HUD. A sliver at the edge counts; a hand or a shadow
// does not, nor one who walks in or out past the edge.
std::vector<std::pair<std::string, std::string>> LookAtTheHud(
    const Managers& game, const CharactersContainer& people, const std::set<const AICharacter2DControl*>& moving = {}) {
    std::vector<std::pair<std::string, std::string>> faults;
    const IHudVisibilityManager& hud = game.hud->HudVisibilityManager();
    const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    const Rect clear = hud.ClearArea();
    const auto pastTheEdge = [&](const Rect& box) {
        return box.min.x < -kSlack || box.min.y < -kSlack || box.max.x > screen.max.x + kSlack ||
               box.max.y > screen.max.y + kSlack;
    };
    for (AICharacter2DControl* one : people.Created()) {
        const Figure* figure = one->GetNode().GetComponentInChildren<Figure>();
        if (!one->IsActiveSelf() || !figure) continue;
        const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
        const Rect seen = screen.Intersection(body);
        if (seen.IsEmpty() || seen.Width() <= kSlack || seen.Height() <= kSlack) continue;
        const std::string name(EnumName(one->CharacterName()));
        if (pastTheEdge(body) && (one->AIPath().IsMoving() || moving.contains(one))) continue;
        if (pastTheEdge(body))
            faults.emplace_back(name + " stands cut by the screen's edge", Print(body));
        else if (hud.DrawsOver({seen.min + Vec2(kSlack), seen.max - Vec2(kSlack)}))
            faults.emplace_back(name + " stands under the HUD", Print(body));
        else if (body.max.y > clear.max.y + kSlack && body.min.y < clear.max.y)
            faults.emplace_back(name + " stands with the head under the counters", Print(body));
        else if (body.min.y < clear.min.y - kSlack)
            faults.emplace_back(name + " stands in the band of the buttons at the bottom", Print(body));
        const Node& emoji = one->CharacterReferencesHolder().MetaEmojiItem().GetNode();
        if (!emoji.IsActiveInHierarchy()) continue;
        const Rect bubble = ScreenRect(emoji.Require("Bubble"));
        const Rect bubbleSeen = screen.Intersection(bubble);
        if (bubbleSeen.IsEmpty()) continue;
        if (pastTheEdge(bubble))
            faults.emplace_back(name + "'s bubble stands cut by the screen's edge", Print(bubble));
        else if (hud.DrawsOver({bubbleSeen.min + Vec2(kSlack), bubbleSeen.max - Vec2(kSlack)}))
            faults.emplace_back(name + "'s bubble stands under the HUD", Print(bubble));
    }
    return faults;
}

// Which of the garden's signs, and the fronts that bear a name, stand cut by the screen's edge or under a picture or a
// text of the HUD, where the screen shows more of them than a sliver.
std::vector<std::pair<std::string, std::string>> LookAtTheSigns(const Managers& game, const WorldController& world) {
    std::vector<std::pair<std::string, std::string>> faults;
    const IHudVisibilityManager& hud = game.hud->HudVisibilityManager();
    const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    for (const Rect& sign : world.SignsAndFronts()) {
        const Rect drawn = Platform::Camera::MainView().Apply(sign);
        const Rect seen = screen.Intersection(drawn);
        if (seen.IsEmpty() || seen.Width() <= kSlack || seen.Height() <= kSlack) continue;
        if (drawn.min.x < -kSlack || drawn.min.y < -kSlack || drawn.max.x > screen.max.x + kSlack ||
            drawn.max.y > screen.max.y + kSlack)
            faults.emplace_back("a sign stands cut by the screen's edge", Print(drawn));
        else if (hud.DrawsOver({drawn.min + Vec2(kSlack), drawn.max - Vec2(kSlack)}))
            faults.emplace_back("a sign stands under the HUD", Print(drawn));
    }
    return faults;
}

// Whether the decor that the task last done in the garden made, where it is no larger than what the HUD leaves clear,
// stands cut by the screen's edge or under a picture or a text of the HUD, where the screen shows more of it than a
// sliver.
std::optional<std::pair<std::string, std::string>> LookAtTheMadeDecor(const Managers& game, const std::string& taskId) {
    const MetaSceneDecorItemBase* item = game.metaSceneBridge->GetMetaSceneDecorBaseItemByTaskID(taskId);
    const std::optional<Rect> made = item ? item->DrawnModels() : std::nullopt;
    if (!made) return std::nullopt;
    const IHudVisibilityManager& hud = game.hud->HudVisibilityManager();
    const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    const Rect drawn = Platform::Camera::MainView().Apply(*made);
    const Rect seen = screen.Intersection(drawn);
    const Rect clear = hud.ClearArea();
    if (drawn.Width() > clear.Width() || drawn.Height() > clear.Height()) return std::nullopt;
    if (seen.IsEmpty() || seen.Width() <= kSlack || seen.Height() <= kSlack) return std::nullopt;
    if (drawn.min.x < -kSlack || drawn.min.y < -kSlack || drawn.max.x > screen.max.x + kSlack ||
        drawn.max.y > screen.max.y + kSlack)
        return std::pair{"the decor just made stands cut by the screen's edge", Print(drawn)};
    if (hud.DrawsOver({drawn.min + Vec2(kSlack), drawn.max - Vec2(kSlack)}))
        return std::pair{"the decor just made stands under the HUD", Print(drawn)};
    return std::nullopt;
}

class SpeakersInView : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    SpeakersInView() : GameTest({.screenSize = GetParam()}) {
        playsStory = true;
        StartGame();
    }

    // Until the camera has stood still for a few frames, and the newest bubble has slid into its place.
    void AwaitRest() {
        const auto pose = [this] {
            const Platform::Camera& camera = Game().camera->Camera();
            const Rect seen = camera.WorldRect();
            return glm::vec3(seen.min.x, seen.min.y, seen.Width());
        };
        glm::vec3 last = pose();
        int still = 0;
        for (int frame = 0; frame < 240 && still < 12; ++frame) {
            driver.Wait(1.0 / 60);
            const glm::vec3 now = pose();
            still = glm::all(glm::lessThan(glm::abs(now - last), glm::vec3(1e-4f))) ? still + 1 : 0;
            last = now;
        }
        driver.Wait(0.5);
    }

    // What covers the garden: the HUD's pictures, the call's header, and each bubble with its portrait.
    std::vector<std::pair<std::string, Rect>> Covers(const Node& content) const {
        std::vector<std::pair<std::string, Rect>> covers;
        for (const Node* block : content.Children()) {
            if (!block->IsActiveSelf()) continue;
            Rect drawn = ScreenRect(*block);
            for (const char* part : {"Speak", "Speaker"}) {
                if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy())
                    drawn = Union(drawn, ScreenRect(*node));
            }
            covers.emplace_back("a bubble", drawn);
        }
        for (const Platform::Image* image : Game().hud->GetNode().GetComponentsInChildren<Platform::Image>()) {
            const Node& node = image->GetNode();
            if (node.IsActiveInHierarchy() && !ScreenRect(node).IsEmpty())
                covers.emplace_back("the HUD's " + std::string(node.Name()), ScreenRect(node));
        }
        return covers;
    }

    // One of the garden's cast who says a line in the garden stands there to say it, unless a scene plays them with a
    // figure of its own; a thought may come from afar.
    std::optional<std::string> Absent(const TextBlockItem& line, const CharactersContainer& people) const {
        const CharactersName name = line.BlockData().CharacterName;
        if (!people.GetNode().Find(EnumName(name))) return std::nullopt;
        if (FromJsonText<ChatTextBlockData>(line.BlockData().BlockData).TextBlockType == TextBlockType::Think)
            return std::nullopt;
        for (const CustomAnimationBaseItem* scene : Game().scene.GetComponentsInChildren<CustomAnimationBaseItem>()) {
            if (scene->GetNode().IsActiveInHierarchy()) return std::nullopt;
        }
        return std::string("speaks but is not in the garden");
    }

    // The figure of a scene that plays one of the cast in their place, named after them, while it is drawn, and not
    // fading.
    const Figure* StandIn(CharactersName name) const {
        for (const CustomAnimationBaseItem* scene : Game().scene.GetComponentsInChildren<CustomAnimationBaseItem>()) {
            if (!scene->GetNode().IsActiveInHierarchy()) continue;
            const Node* node = scene->GetNode().Find(EnumName(name));
            const Figure* figure = node ? node->GetComponent<Figure>() : nullptr;
            if (figure && node->IsActiveInHierarchy() && figure->Alpha() >= 1) return figure;
        }
        return nullptr;
    }

    // Says what is wrong with the place of the speaker of a line on the screen, or nothing: of the newest line, also
    // when they are not there to say it.
    std::optional<std::string> Look(const TextBlockItem& line, const Node& content, bool isNewest = true) {
        auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        const CharactersName name = line.BlockData().CharacterName;
        AICharacter2DControl* speaker = people ? people->FindCreated(name) : nullptr;
        const bool isThere = speaker && speaker->IsActiveSelf();
        const Figure* figure = isThere ? speaker->GetNode().GetComponentInChildren<Figure>() : StandIn(name);
        if (!figure) return people && !isThere && isNewest ? Absent(line, *people) : std::nullopt;
        if (isNewest) ++measured;
        const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
        const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        const Vec3 feet = figure->GetNode().Position();
        const Rect view = Game().camera->Camera().WorldRect();
        const std::string where = Format("(feet {0},{1} in view {2}) ", feet.x, feet.y, Print(view));
        if (body.min.x < -kSlack || body.min.y < -kSlack || body.max.x > screen.max.x + kSlack ||
            body.max.y > screen.max.y + kSlack)
            return where + "stands out of the screen at " + Print(body);
        // Screen rectangles have y up.
        if (body.max.y > screen.max.y * (1 - kLeastHeadroom))
            return where + "stands with the head against the screen's top at " + Print(body);
        for (const auto& [what, cover] : Covers(content)) {
            if (Overlaps(body, cover))
                return where + Format("at {0} stands under {1} at {2}", Print(body), what, Print(cover));
        }
        return std::nullopt;
    }

    // Says what is wrong with the place of what the chat on the screen speaks of, or nothing: it stands whole on the
    // screen, clear of the bubbles shown so far.
    std::optional<std::string> LookAtSubject(const Node& content) {
        const auto* panel = content.GetComponentInParent<ChatContainerItem>();
        const ChatData* chat =
            panel ? Game().serverData->GetData<ChatServerDataContainer>().Find(panel->CurrentId()) : nullptr;
        if (!chat || chat->ChatBlockDataArray.Subject.empty()) return std::nullopt;
        const std::string& name = chat->ChatBlockDataArray.Subject;
        // In the garden, or in the room that the chat plays in.
        const auto* world = Game().scene.GetComponentInChildren<WorldController>();
        const auto* room = world ? nullptr : Game().scene.GetComponentInChildren<RoomController>();
        if (!world && !room) return std::nullopt;
        const std::optional<Rect> bounds = world ? world->FindSubject(name) : room->FindSubject(name);
        if (!bounds) return "speaks of " + name + ", which the " + (world ? "garden" : "room") + " lacks";
        ++subjectsMeasured;
        const Rect drawn = Platform::Camera::MainView().Apply(*bounds);
        const Rect view = Game().camera->Camera().WorldRect();
        const std::string where = Format("(in view {0}) ", Print(view));
        if (drawn.min.x < -kSlack || drawn.min.y < -kSlack || drawn.max.x > Screen::Width() + kSlack ||
            drawn.max.y > Screen::Height() + kSlack)
            return where + "speaks of " + name + ", which stands out of the shot at " + Print(drawn);
        for (const auto& [what, cover] : Covers(content)) {
            if (what == "a bubble" && Overlaps(drawn, cover))
                return where + Format("speaks of {0}, which stands under a bubble at {1}", name, Print(drawn));
        }
        return std::nullopt;
    }

    // The share of the screen's height between the top of the bubbles shown and the lowest feet of those of the chat's
    // speakers who stand on the screen above them, those of its lines still to come and of lines that have given way
    // included: the camera frames them all, and stands the bubbles under the lowest. None where nobody of them does.
    std::optional<float> AirOverBubbles(const Node& content, const std::vector<const TextBlockItem*>& lines) const {
        auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        const auto* panel = content.GetComponentInParent<ChatContainerItem>();
        if (!people || !panel) return std::nullopt;
        std::vector<CharactersName> speakers;
        for (const TextBlockItem* line : lines) speakers.push_back(line->BlockData().CharacterName);
        if (const ChatData* chat = Game().serverData->GetData<ChatServerDataContainer>().Find(panel->CurrentId())) {
            for (const ChatBlockData& block : chat->ChatBlockDataArray.ChatBlocksData) {
                if (block.BlockType == BlockType::Text) speakers.push_back(block.CharacterName);
            }
        }
        float top = 0;
        for (const auto& [what, cover] : Covers(content)) {
            if (what == "a bubble") top = std::max(top, cover.max.y);
        }
        std::optional<float> feet;
        for (const CharactersName name : speakers) {
            const AICharacter2DControl* speaker = people->FindCreated(name);
            const Figure* figure = speaker && speaker->IsActiveSelf()
                                       ? speaker->GetNode().GetComponentInChildren<Figure>()
                                       : StandIn(name);
            if (!figure) continue;
            const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
            if (body.max.y > Screen::Height() || body.min.x > Screen::Width() || body.max.x < 0 || body.min.y < top)
                continue;
            feet = std::min(feet.value_or(body.min.y), body.min.y);
        }
        if (!feet) return std::nullopt;
        return (*feet - top) / static_cast<float>(Screen::Height());
    }

    // Says which of the garden's signs, which carry words, the screen's edge cuts, or nothing.
    std::optional<std::string> LookAtSigns() const {
        const auto* world = Game().scene.GetComponentInChildren<WorldController>();
        if (!world) return std::nullopt;
        const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        for (const Rect& sign : world->Signs()) {
            const Rect drawn = Platform::Camera::MainView().Apply(sign);
            if (!screen.Intersection(drawn).IsEmpty() &&
                (drawn.min.x < -kSlack || drawn.min.y < -kSlack || drawn.max.x > screen.max.x + kSlack ||
                 drawn.max.y > screen.max.y + kSlack))
                return "a sign stands cut by the screen's edge at " + Print(drawn);
        }
        return std::nullopt;
    }

    // Says who of those that the screen shows stands cut by its edge or by the call's cards, and who stands in
    // another: two of the shot with their feet less than a body's width apart across and a stride in depth.
    // Each fault as what it is, and where it was seen. A scene's camera that follows one of its people may cut the
    // others, unless `evenFollowing`.
    std::vector<std::pair<std::string, std::string>> LookAtCast(bool evenFollowing = false) {
        std::vector<std::pair<std::string, std::string>> faults;
        auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        if (!people) return faults;
        const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        const Node* header = driver.FindVisible("PhoneHeader");
        const bool following = Game().camera->IsFollowing() && !evenFollowing;
        struct Shown {
            std::string name;
            Rect body;
            Vec2 feet;
            float width;
        };
        std::vector<Shown> shown;
        for (AICharacter2DControl* one : people->GetNode().GetComponentsInChildren<AICharacter2DControl>()) {
            if (!one->IsActiveSelf()) continue;
            const Figure* figure = one->GetNode().GetComponentInChildren<Figure>();
            if (!figure) continue;
            const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
            if (screen.Intersection(body).IsEmpty()) continue;
            const std::string name(EnumName(one->CharacterName()));
            // Wholly behind the call's cards, they are not seen at all.
            const Rect seen = screen.Intersection(body);
            if (header && ScreenRect(*header).Contains(seen.min) && ScreenRect(*header).Contains(seen.max)) continue;
            // A scene whose camera follows one of its people frames that one alone.
            if (!following && (body.min.x < -kSlack || body.min.y < -kSlack || body.max.x > screen.max.x + kSlack ||
                               body.max.y > screen.max.y + kSlack))
                faults.emplace_back(name + " stands cut by the screen's edge", Print(body));
            else if (header && Overlaps(body, ScreenRect(*header)))
                faults.emplace_back(name + " stands cut by the call's cards", Print(body));
            shown.push_back({name, body, Vec2(one->GetNode().Position()), figure->WorldBounds().Width()});
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Vec2 apart = glm::abs(shown[i].feet - shown[j].feet);
                if (apart.x < std::min(shown[i].width, shown[j].width) / 2 && apart.y < kStride)
                    faults.emplace_back(shown[i].name + " and " + shown[j].name + " stand in one another",
                                        Print(shown[i].body) + " and " + Print(shown[j].body));
            }
        }
        return faults;
    }

    // While a walk's thought is up, says what is wrong with the place of the one who thinks it: off the screen or cut
    // by its edge, under the balloon, or hidden by those who stand in front of them; and whose face the balloon covers.
    // Each fault as what it is, and where it was seen. As the thinker walks on, only what the balloon covers.
    std::vector<std::pair<std::string, std::string>> LookAtThinker(const BalloonDialogItem& balloon,
                                                                   bool walkingOn = false) {
        std::vector<std::pair<std::string, std::string>> faults;
        auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        const Node* anchor = balloon.Anchor();
        if (!people || !anchor) return faults;
        const AICharacter2DControl* thinker = nullptr;
        struct Shown {
            std::string name;
            Rect body;
            float depth;
        };
        std::vector<Shown> shown;
        for (AICharacter2DControl* one : people->GetNode().GetComponentsInChildren<AICharacter2DControl>()) {
            if (!one->IsActiveSelf()) continue;
            const Figure* figure = one->GetNode().GetComponentInChildren<Figure>();
            if (!figure) continue;
            if (&one->CharacterReferencesHolder().SpeechTransform() == anchor) thinker = one;
            shown.push_back({std::string(EnumName(one->CharacterName())),
                             WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds()),
                             one->GetNode().Position().y});
        }
        if (!thinker) return faults;
        if (!walkingOn) ++thoughtsMeasured;
        const auto self = std::ranges::find(shown, std::string(EnumName(thinker->CharacterName())), &Shown::name);
        const Rect body = self->body;
        const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        if (!walkingOn && (body.min.x < -kSlack || body.min.y < -kSlack || body.max.x > screen.max.x + kSlack ||
                           body.max.y > screen.max.y + kSlack))
            faults.emplace_back("thinks out of the screen", Print(body));
        const Node& box = balloon.CurrentBalloonDialogBox().GetNode();
        if (const Node* drawn = box.Find("Balloon"); drawn && Overlaps(body, ScreenRect(*drawn)))
            faults.emplace_back("thinks under the balloon", Print(ScreenRect(*drawn)));
        // Nor does it cover the face of another whom the screen shows: the top quarter of their figure.
        for (const Shown& other : shown) {
            const Node* drawn = box.Find("Balloon");
            if (!drawn || other.name == self->name) continue;
            const Rect head{{other.body.min.x, other.body.max.y - other.body.Height() / 4}, other.body.max};
            if (Overlaps(head, ScreenRect(*drawn)) && Overlaps(head, screen))
                faults.emplace_back(Format("thinks with the balloon over {0}'s head", other.name),
                                    Format("{0}, the head at {1}", Print(ScreenRect(*drawn)), Print(head)));
        }
        if (walkingOn) return faults;
        float hidden = 0;
        std::string by;
        for (const Shown& other : shown) {
            if (other.name == self->name || other.depth >= self->depth) continue;
            const Rect over = body.Intersection(other.body);
            if (over.IsEmpty()) continue;
            hidden += over.Width() * over.Height() / (body.Width() * body.Height());
            by += " " + other.name;
        }
        if (hidden > kMostHidden)
            faults.emplace_back(Format("thinks hidden {0}% by{1}", static_cast<int>(hidden * 100), by), Print(body));
        return faults;
    }

    Player player{driver};
    // Walks' thoughts whose thinker stood in the garden.
    int thoughtsMeasured = 0;
    // Lines whose speaker stood in the garden.
    int measured = 0;
    // Lines of a chat about something in the garden.
    int subjectsMeasured = 0;
    // Lines with one of the chat's speakers on the screen above the bubbles.
    int airMeasured = 0;
};

TEST_P(SpeakersInView, WheneverTheySpeakInTheGarden) {
    std::vector<std::string> faults;
    // One of each kind a chat, at its first line.
    std::map<std::string, std::string> castFaults;
    std::map<std::string, std::string> walkFaults;
    std::map<std::string, std::string> airFaults;
    // One of each chat.
    std::map<std::string, std::string> signFaults;
    std::string lastLine;
    std::string lastThought;
    // Once a story has ended in the garden and the HUD is back, nobody in view stands under the HUD or cut by the
    // screen's edge: neither where the view first comes to rest, nor once the garden has framed it.
    bool storyWentOn = false;
    int restsMeasured = 0;
    std::map<std::string, std::string> hudFaults;
    player.SetWatchesRest([&] {
        if (!std::exchange(storyWentOn, false)) return;
        const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        if (!people || Game().locations->LocationData().Value()->Location != GameLocation::Meta) return;
        const auto look = [&](const char* when) {
            if (!driver.Popups().empty() || Game().storyline->HasAnyStartedStory().Value()) return false;
            for (const auto& [fault, where] : LookAtTheHud(Game(), *people)) {
                hudFaults.emplace(
                    Format("{0}x{1}, after task {2}, {3}: {4}", Screen::Width(), Screen::Height(),
                           player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), when, fault),
                    where);
            }
            return true;
        };
        // The first moment, once the HUD has slid back, that the camera stands still for a tenth of a second. The HUD
        // waits for the story's closing zoom, and slides in after it.
        driver.WaitUntil([&] { return Game().hud->HudVisibilityManager().IsAtRest(); }, 3);
        Vec2 last = Game().camera->Camera().WorldRect().min;
        for (int frame = 0, still = 0; frame < 180 && still < 6; ++frame) {
            driver.Wait(1.0 / 60);
            const Vec2 now = Game().camera->Camera().WorldRect().min;
            still = glm::all(glm::lessThan(glm::abs(now - last), Vec2(1e-4f))) ? still + 1 : 0;
            last = now;
        }
        if (!look("as the view first rests")) return;
        driver.Wait(1);
        AwaitRest();
        if (look("at rest")) ++restsMeasured;
    });
    player.SetWatchesStory([&] {
        storyWentOn = true;
        if (const BalloonDialogItem* balloon = Game().balloonDialog;
            balloon && balloon->GetNode().IsActiveInHierarchy()) {
            const BalloonDialogBaseBox& box = balloon->CurrentBalloonDialogBox();
            const std::string thought(box.GetTextTyper().GetNode().GetComponent<Label>()->Text());
            const std::string when =
                Format("{0}x{1}, after task {2}, thinking \"{3}\":", Screen::Width(), Screen::Height(),
                       player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), thought);
            if (box.IsVisible() && !thought.empty() && thought == lastThought && box.GetNode().LocalScale().x >= 1) {
                // And as the thinker walks on, one of each kind a thought.
                for (const auto& [what, where] : LookAtThinker(*balloon, true))
                    walkFaults.emplace(when + " " + what + " as the thinker walks on", "at " + where);
            }
            if (box.IsVisible() && !thought.empty() && thought != lastThought) {
                lastThought = thought;
                // Until the balloon has grown and the camera has caught up with the walker.
                driver.Wait(0.6);
                for (const auto& [what, where] : LookAtThinker(*balloon))
                    faults.push_back(when + " " + what + " at " + where);
                // The camera follows the walker, and still cuts nobody whom it shows.
                for (const auto& [what, where] : LookAtCast(true)) faults.push_back(when + " " + what + " at " + where);
            }
        }
        const Node* column = driver.FindVisible("Column");
        if (!column) return;
        const Node& content = column->Require("Content");
        const ChatBlockBaseItem* newestBlock = nullptr;
        for (const Node* block : content.Children()) {
            if (block->IsActiveSelf()) newestBlock = block->GetComponent<ChatBlockBaseItem>();
        }
        const auto* newest = dynamic_cast<const TextBlockItem*>(newestBlock);
        const bool isPicture = dynamic_cast<const ImageBlockItem*>(newestBlock) != nullptr;
        if ((!newest && !isPicture) || driver.FindVisible("Bands")) return;
        const std::string id = newestBlock->BlockData().BlockData;
        if (id == lastLine) return;
        lastLine = id;
        AwaitRest();
        const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        // A chat's picture, as long as it shows, keeps clear of everyone whom the screen shows, who stand there to be
        // seen.
        for (const Node* block : content.Children()) {
            if (!people || !block->IsActiveSelf() || !block->GetComponent<ImageBlockItem>()) continue;
            const Node* print = block->Find("Print");
            const Rect picture = ScreenRect(print ? *print : *block);
            const Rect screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
            for (const AICharacter2DControl* one : people->Created()) {
                const Figure* figure = one->IsActiveSelf() ? one->GetNode().GetComponentInChildren<Figure>() : nullptr;
                const Rect body = figure ? WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds()) : Rect{};
                if (!figure || !Overlaps(body, screen) || !Overlaps(body, picture)) continue;
                faults.push_back(Format("{0} at {1}x{2}, after task {3}: {4} at {5} stands under the picture at {6}",
                                        one->GetNode().Name(), Screen::Width(), Screen::Height(),
                                        player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), id,
                                        Print(body), Print(picture)));
            }
        }
        // And as a line does, of those who speak in the chat: of those whose lines are to come too, who stand behind it
        // as it shows.
        if (isPicture) {
            const auto* panel = content.GetComponentInParent<ChatContainerItem>();
            const ChatData* chat =
                panel ? Game().serverData->GetData<ChatServerDataContainer>().Find(panel->CurrentId()) : nullptr;
            if (!chat || !people) return;
            std::vector<CharactersName> looked;
            for (const ChatBlockData& block : chat->ChatBlockDataArray.ChatBlocksData) {
                if (block.BlockType != BlockType::Text || std::ranges::count(looked, block.CharacterName) > 0) continue;
                looked.push_back(block.CharacterName);
                const AICharacter2DControl* speaker = people->FindCreated(block.CharacterName);
                const Figure* figure = speaker && speaker->IsActiveSelf()
                                           ? speaker->GetNode().GetComponentInChildren<Figure>()
                                           : StandIn(block.CharacterName);
                if (!figure) continue;
                const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
                for (const auto& [what, cover] : Covers(content)) {
                    if (what != "a bubble" || !Overlaps(body, cover)) continue;
                    faults.push_back(
                        Format("{0} at {1}x{2}, after task {3}: {4} at {5} stands under the picture or a bubble "
                               "at {6}",
                               EnumName(block.CharacterName), Screen::Width(), Screen::Height(),
                               player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), id, Print(body),
                               Print(cover)));
                    break;
                }
            }
            return;
        }
        for (const auto& [what, where] : LookAtCast()) {
            castFaults.emplace(Format("{0}x{1}, after task {2}: {3}", Screen::Width(), Screen::Height(),
                                      player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), what),
                               Format("at {0}, from line {1}", where, id));
        }
        if (driver.FindVisible("PhoneHeader")) return;
        if (const auto fault = LookAtSigns()) {
            signFaults.emplace(Format("{0}x{1}, chat {2}", Screen::Width(), Screen::Height(),
                                      content.GetComponentInParent<ChatContainerItem>()->CurrentId()),
                               Format("line {0}: {1}", id, *fault));
        }
        if (const auto fault = LookAtSubject(content)) {
            faults.push_back(Format("{0}x{1}, after task {2}: {3} {4}", Screen::Width(), Screen::Height(),
                                    player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), id,
                                    *fault));
        }
        // The newest line's speaker, and each of those whose lines are still on the screen.
        std::vector<const TextBlockItem*> lines;
        for (const Node* block : content.Children()) {
            if (const auto* line = block->IsActiveSelf() ? block->GetComponent<TextBlockItem>() : nullptr)
                lines.insert(lines.begin(), line);
        }
        std::vector<CharactersName> looked;
        for (const TextBlockItem* line : lines) {
            const CharactersName who = line->BlockData().CharacterName;
            if (std::ranges::count(looked, who) > 0) continue;
            looked.push_back(who);
            if (const auto fault = Look(*line, content, line == newest)) {
                faults.push_back(Format("{0} at {1}x{2}, after task {3}: {4} {5}{6}", EnumName(who), Screen::Width(),
                                        Screen::Height(),
                                        player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), id,
                                        line == newest ? "" : "(who said a line above) ", *fault));
            }
        }
        // One of each chat.
        const auto air = AirOverBubbles(content, lines);
        if (air) ++airMeasured;
        if (air && *air > kMostAirOverBubbles) {
            const auto* panel = content.GetComponentInParent<ChatContainerItem>();
            airFaults.emplace(Format("{0}x{1}, chat {2}", Screen::Width(), Screen::Height(), panel->CurrentId()),
                              Format("line {0}, {1} on the screen: {2:0.00} of the height between the bubbles and "
                                     "those who speak, in view {3}",
                                     FromJsonText<ChatTextBlockData>(id).LocalizationKey, lines.size(), *air,
                                     Print(Game().camera->Camera().WorldRect())));
        }
    });
    player.Play();
    EXPECT_GT(measured, 200);
    EXPECT_GE(thoughtsMeasured, 6);
    EXPECT_GE(subjectsMeasured, 25);
    EXPECT_GT(airMeasured, 200);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    for (const auto& [fault, where] : castFaults) ADD_FAILURE() << fault << " " << where;
    for (const auto& [fault, where] : walkFaults) ADD_FAILURE() << fault << " " << where;
    for (const auto& [fault, where] : airFaults) ADD_FAILURE() << fault << ": " << where;
    for (const auto& [fault, where] : signFaults) ADD_FAILURE() << fault << ": " << where;
    EXPECT_GT(restsMeasured, 40);
    for (const auto& [fault, where] : hudFaults) ADD_FAILURE() << fault << " at " << where;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SpeakersInView,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const testing::TestParamInfo<Vec2i>& shape) {
                             return Format("{0}x{1}", shape.param.x, shape.param.y);
                         });

// Whether one of the garden's cast shows what a mended decor means to them: claps, sweeps, or a heart or a thumb over
// the head. Outside a story, only a task's end has them do so.
bool AnyoneReacts(const CharactersContainer& people) {
    return std::ranges::any_of(people.Created(), [](AICharacter2DControl* one) {
        if (!one->IsActiveSelf()) return false;
        const std::string& clip = one->GetCurrentAnimationName();
        return clip.starts_with("happy") || clip.starts_with("cleaning") ||
               one->CharacterReferencesHolder().MetaEmojiItem().IsActiveSelf();
    });
}

bool AnyoneWalks(const CharactersContainer& people) {
    const auto walks = [](const AICharacter2DControl* one) { return one->IsActiveSelf() && one->AIPath().IsMoving(); };
    return std::ranges::any_of(people.Created(), walks);
}

// The garden after every story, and while the cast reacts to a task's end, as the picture play shows it: the player
// keeps the pace at which it pictures what it answers, meets the live features and spends thirty dollars, as that play
// does, and each frame is looked at as it comes, which changes nothing of the pace. From the moment the HUD begins to
// come back after a story, through its slide and the story's closing zoom, where that zoom leaves the view, and
// wherever the view comes to rest after it, also once the popups that came up meanwhile have closed, nobody in sight
// stands under the HUD or cut by the screen's edge; nor
// wherever the view comes to rest while the cast reacts to a task done, or after a choice of looks that nobody reacts
// to, as when the look kept is the one the decor wore, or where it first rests once the garden is entered, as from the
// board. At those rests the signs and named fronts in sight stand whole and clear of the HUD, and so does the decor
// that the task last done there made, the garden not left since; so do people and signs on the view that a reaction
// is first seen from. As a story leaves the view, before its closing zoom, whoever it shows whole has room above the
// head, as a chat's speakers have.
class GardenAfterStories : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    GardenAfterStories() : GameTest({.screenSize = GetParam()}, true) {
        playsStory = true;
        driver.Start();
        driver.Settle();
        driver.GetPurse().left = 3000;
        player.SetPacedAsPicturing(true);
    }

    Player player{driver};
};

TEST_P(GardenAfterStories, NobodyUnderTheHudWhereverTheViewRests) {
    // The HUD slides back over 0.3 s once it is let go; the garden is watched for as long as the player stays in it,
    // and at most 12 s with no popup up.
    constexpr int kHudSlideFrames = 18;
    constexpr int kWatchedFrames = 60 * 12;
    // After a choice of looks that nobody reacts to, the garden is watched for 2 s: the view steps at once.
    constexpr int kChoiceWatchedFrames = 60 * 2;
    // After the garden is entered, as from the board, it is watched for 4 s with no popup up: the view steps to show
    // the next star once the popups that come up on entering have closed. A popup that the player opens once the view
    // has rested, or a task done, ends the watch: what the player does next moves the view its own way, and a task's
    // end is watched as such.
    constexpr int kEntryWatchedFrames = 60 * 4;
    // A rest is looked at once the camera has stood still for a tenth of a second, and again a second on, when those
    // who walk off after the story have stopped.
    constexpr int kFirstLook = 6;
    constexpr int kSecondLook = 66;
    struct {
        bool wasStory = false;
        bool wasReacting = false;
        bool wasChoosing = false;
        // Whether the watch began as a story ended, as a choice of looks ended, or as the cast began to react.
        bool afterStory = false;
        bool afterChoice = false;
        bool afterEntry = false;
        // Whether the view has been looked at since the watch began, and whether the player has since moved on.
        bool looked = false;
        bool entryLeft = false;
        // Frames since the watch began; none while the garden is not watched.
        std::optional<int> frames;
        // Of those, with no popup up.
        int openFrames = 0;
        bool underPopup = false;
        // The frame by which the HUD stands back in place.
        std::optional<int> hudBack;
        bool zoomed = false;
        bool popupAtEnd = false;
        int stillFrames = 0;
        // Frames for which the camera has stood still and nobody has walked.
        int calmFrames = 0;
        Vec2 last{0};
    } watch;
    int looks = 0, reactionLooks = 0, choiceLooks = 0, returnLooks = 0, firstReactionLooks = 0, entryLooks = 0;
    // Rests looked at once a popup that came up after the story has closed.
    int looksAfterPopups = 0;
    std::map<std::string, std::string> faults;
    // The garden's cast, found once for each garden built: a search of the whole scene on every frame would take
    // longer than the play itself.
    Ref<CharactersContainer> cast;
    Ref<WorldController> world;
    // The tasks done so far, and the last of them done in the garden as it now stands.
    std::set<std::string> tasksDone;
    std::optional<std::string> madeHere;
    // Those whom a scene moves as well as those who walk.
    std::map<const AICharacter2DControl*, Vec3> lastFeet;
    std::set<const AICharacter2DControl*> moving;
    const auto lookAt = [&](const Managers& game, const char* when, bool atRest) {
        auto seen = LookAtTheHud(game, *cast, moving);
        if (atRest && world) std::ranges::move(LookAtTheSigns(game, *world), std::back_inserter(seen));
        // While the cast reacts, the decor is still on its way to its new look.
        const bool reacts = !watch.afterStory && !watch.afterChoice && !watch.afterEntry;
        if (atRest && world && madeHere && !reacts) {
            if (auto made = LookAtTheMadeDecor(game, *madeHere)) seen.push_back(*std::move(made));
        }
        for (const auto& [fault, where] : seen) {
            faults.emplace(Format("{0}x{1}, after task {2}: {3} {4}", Screen::Width(), Screen::Height(),
                                  player.CompletedTasks().empty() ? "0" : player.CompletedTasks().back(), fault, when),
                           Format("{0}, {1:0.00} s on{2}", where, *watch.frames / 60.0,
                                  watch.underPopup ? ", once its popups had closed" : ""));
        }
    };
    driver.SetWatchesFrame([&] {
        const Managers* game = driver.TryGame();
        if (!game || !game->storyline || !game->camera || !game->hud || !game->locations->LocationData().Value())
            return;
        if (!cast) lastFeet.clear();
        const bool builtAnew = !cast;
        const bool inTheGarden = game->locations->LocationData().Value()->Location == GameLocation::Meta &&
                                 (cast || (cast = game->scene.GetComponentInChildren<CharactersContainer>()));
        if (inTheGarden && !world) world = game->scene.GetComponentInChildren<WorldController>();
        if (!inTheGarden || builtAnew) madeHere.reset();
        bool taskDone = false;
        for (const std::string& id : game->todoListData->Data().GetCompletedIds()) {
            if (!tasksDone.insert(id).second || !inTheGarden) continue;
            madeHere = id;
            taskDone = true;
        }
        moving.clear();
        if (inTheGarden) {
            for (const AICharacter2DControl* one : cast->Created()) {
                const Vec3 feet = one->Position();
                if (const auto last = lastFeet.find(one); last != lastFeet.end() && last->second != feet)
                    moving.insert(one);
                lastFeet[one] = feet;
            }
        }
        const bool isStory = game->storyline->HasAnyStartedStory().Value();
        // The one who thinks over a choice of looks shows it over the head too.
        const bool reacting = !isStory && inTheGarden && driver.Popups().empty() && AnyoneReacts(*cast);
        const bool storyEnded = std::exchange(watch.wasStory, isStory) && !isStory && inTheGarden;
        const bool reactionBegins = !std::exchange(watch.wasReacting, reacting) && reacting;
        const bool choosing = game->decorSceneState->IsLookChoiceScene().Value();
        const bool choiceEnded = std::exchange(watch.wasChoosing, choosing) && !choosing && !isStory && inTheGarden;
        if (storyEnded && driver.Popups().empty()) {
            // As the story leaves the view, before its closing zoom: whoever it shows whole has room above the head.
            const float top = Screen::Size().y * (1 - kLeastHeadroom);
            for (AICharacter2DControl* one : cast->Created()) {
                const Figure* figure = one->GetNode().GetComponentInChildren<Figure>();
                if (!one->IsActiveSelf() || !figure || moving.contains(one)) continue;
                const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
                if (body.min.x < 0 || body.min.y < 0 || body.max.x > Screen::Size().x || body.max.y > Screen::Size().y)
                    continue;
                if (body.max.y > top) {
                    faults.emplace(Format("{0}x{1}, after task {2}: {3} stands with the head against the screen's top "
                                          "as the story ends",
                                          Screen::Width(), Screen::Height(), player.CompletedTasks().back(),
                                          EnumName(one->CharacterName())),
                                   Print(body));
                }
            }
        }
        const bool entered = builtAnew && inTheGarden && !isStory;
        if (storyEnded || reactionBegins || choiceEnded || entered) {
            watch.afterStory = storyEnded;
            watch.afterChoice = choiceEnded && !storyEnded && !reactionBegins;
            watch.afterEntry = entered && !storyEnded && !reactionBegins && !choiceEnded;
            watch.looked = false;
            watch.entryLeft = false;
            watch.frames = 0;
            watch.openFrames = 0;
            watch.underPopup = false;
            watch.hudBack.reset();
            watch.stillFrames = 0;
            watch.calmFrames = 0;
            watch.zoomed = !storyEnded;
            watch.popupAtEnd = !driver.Popups().empty();
        }
        // A reaction is seen from its first frame on a view framed for it: it does not begin on the view it will step
        // from.
        if (reactionBegins && !storyEnded && !choiceEnded && !game->hud->HudVisibilityManager().IsBlocked().Value()) {
            ++firstReactionLooks;
            lookAt(*game, "as the cast begins to react", true);
        }
        if (!watch.frames) return;
        const bool choiceWatched = watch.afterChoice && *watch.frames < kChoiceWatchedFrames;
        const bool popupUp = !driver.Popups().empty();
        // Until the player opens a popup once the view has come to rest, or does a task.
        watch.entryLeft = watch.entryLeft || taskDone || (watch.looked && popupUp);
        const bool entryWatched = watch.afterEntry && watch.openFrames < kEntryWatchedFrames && !watch.entryLeft;
        ++*watch.frames;
        if (isStory || !inTheGarden || (!popupUp && ++watch.openFrames > kWatchedFrames) ||
            (!watch.afterStory && !reacting && !choiceWatched && !entryWatched)) {
            watch.frames.reset();
            return;
        }
        const Vec2 now = game->camera->Camera().WorldRect().min;
        // Under a popup the view is not looked at; it rests anew once the popup has closed.
        const bool still = glm::all(glm::lessThan(glm::abs(now - watch.last), Vec2(1e-4f))) && !popupUp;
        watch.stillFrames = still ? watch.stillFrames + 1 : 0;
        watch.calmFrames = still && !AnyoneWalks(*cast) ? watch.calmFrames + 1 : 0;
        watch.last = now;
        const bool hudShown = !game->hud->HudVisibilityManager().IsBlocked().Value();
        if (!watch.hudBack && hudShown) watch.hudBack = *watch.frames + (watch.afterStory ? kHudSlideFrames : 0);
        if (!watch.hudBack) return;
        watch.underPopup = watch.underPopup || (popupUp && *watch.frames >= *watch.hudBack);
        const bool zooming = game->camera->IsAutoZoomInProcess();
        // While the HUD slides back and the closing zoom still moves the view, every frame: the HUD shows over the
        // garden as it passes.
        if (watch.afterStory && !watch.popupAtEnd && (*watch.frames <= *watch.hudBack || (zooming && !watch.zoomed))) {
            ++returnLooks;
            lookAt(*game, "as the HUD comes back", false);
        }
        if (*watch.frames < *watch.hudBack) return;
        // Where the closing zoom leaves the view, also under a popup that opened meanwhile: the garden stands so
        // behind it. With a popup already up as the story ended, the garden is left as the popup has it.
        const bool zoomEnds = !watch.zoomed && !zooming;
        watch.zoomed = watch.zoomed || zoomEnds;
        // A view that was already still as the HUD came back is looked at then.
        const int rested = watch.stillFrames - std::max(0, *watch.hudBack - (*watch.frames - watch.stillFrames));
        // While the cast reacts, or after a choice, once the view has stood still and nobody has walked for a tenth of
        // a second, and again a second on: those who react to a decor may still be on their way to it.
        const bool looksNow = watch.afterStory ? rested == kFirstLook || rested == kSecondLook
                                               : watch.calmFrames == kFirstLook || watch.calmFrames == kSecondLook;
        const bool rests = driver.Popups().empty() && hudShown && looksNow;
        if (!(zoomEnds && !watch.popupAtEnd) && !rests) return;
        ++(watch.afterStory ? looks : watch.afterChoice ? choiceLooks : watch.afterEntry ? entryLooks : reactionLooks);
        watch.looked = watch.looked || rests;
        if (rests && watch.underPopup) ++looksAfterPopups;
        // Where the view rests, no sign stands cut or under the HUD either.
        lookAt(*game,
               watch.afterStory    ? "after the story"
               : watch.afterChoice ? "after a choice of looks"
               : watch.afterEntry  ? "as the garden is entered"
                                   : "as the cast reacts",
               rests);
    });
    player.Play();
    driver.SetWatchesFrame({});
    EXPECT_GT(looks, 30);
    EXPECT_GT(reactionLooks, 20);
    EXPECT_GT(firstReactionLooks, 20);
    EXPECT_GT(choiceLooks, 0);
    // The player often presses a star before the view it enters on has rested: a few entries a play are looked at.
    EXPECT_GT(entryLooks, 3);
    EXPECT_GT(returnLooks, 300);
    EXPECT_GT(looksAfterPopups, 5);
    for (const auto& [fault, where] : faults) ADD_FAILURE() << fault << " at " << where;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, GardenAfterStories,
                         testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                         [](const testing::TestParamInfo<Vec2i>& shape) {
                             return Format("{0}x{1}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace Tidewater
