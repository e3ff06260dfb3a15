/*
 * Walks a character to a point as a chain of commands. The outer command looks for a spot with a
 * path to the goal, teleports the character there between two colour animations if it stands too
 * far off, and leaves the walk itself to the inner command, which completes on arrival. In reverse
 * the spot becomes the end of the walk and there is no teleport.
 */
#include "story/characters/walk_commands.h"

#include "core/commands/flow.h"
#include "core/util/geometry.h"
#include "story/characters/ai_character_2d_control.h"
#include "story/characters/custom_ai_path.h"

namespace Tidewater {
namespace {

constexpr float kSearchRadius = 0.85f;
constexpr int kSearchPoints = 20;
constexpr float kSearchCoils = 5;
// From farther than this a character does not walk to its spot, but appears there.
constexpr float kNearDistance = 1;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

PathDestinationReachCommand::PathDestinationReachCommand(CustomAIPath& customAIPath, Vec3 destination)
    : _customAIPath(customAIPath), _destinationPosition(destination) {}

void PathDestinationReachCommand::Started() {
    if (!_customAIPath) return Complete();
    CompleteWhenGone(*_customAIPath);
    // Arrival may be reported after a skip has already completed the command, hence
    // CompleteIfRunning and not Complete.
    _customAIPath->SetDestination(_destinationPosition, Bind([this] { CompleteIfRunning(); }));
}

bool PathDestinationReachCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    // A command that is not running has no walk to cut short, so the skip counts as done and
    // nobody is moved.
    if (!IsRunning()) return true;
    if (_customAIPath) {
        if (auto* character = _customAIPath->GetNode().GetComponent<AICharacter2DControl>()) {
            character->TeleportToPosition(_destinationPosition);
        } else {
            _customAIPath->Place(_destinationPosition);
        }
    }
    Complete();
    return true;
}

PathDestinationCharacterReachCommand::PathDestinationCharacterReachCommand(AICharacter2DControl& character,
                                                                           Vec3 destinationPosition,
                                                                           std::optional<Vec3> startPosition,
                                                                           bool isReverse, float waitDelay)
    : CommandHolderCommand({}),
      _aiCharacter2DControl(character),
      _destinationPosition(destinationPosition),
      _startPosition(startPosition),
      _isReverse(isReverse),
      _waitDelay(waitDelay) {}

CommandPtr PathDestinationCharacterReachCommand::Build() {
    return _aiCharacter2DControl ? StartMovement(FindSpot()) : nullptr;
}

Vec3 PathDestinationCharacterReachCommand::FindSpot() const {
    const GridGraph* graph = _aiCharacter2DControl->AIPath().Graph();
    const Vec3 goal = _destinationPosition;
    // Without a graph no path can be tested, so the start position is taken as it is, or else the
    // goal.
    if (!graph) return _startPosition.value_or(goal);

    // Without a start the search runs around four diagonal neighbours of the goal: for (5, 5)
    // these are (6, 6), (4, 6), (6, 4) and (4, 4).
    const std::vector<Vec3> centres = _startPosition ? std::vector{*_startPosition}
                                                     : std::vector{goal + Vec3(1, 1, 0), goal + Vec3(-1, 1, 0),
                                                                   goal + Vec3(1, -1, 0), goal + Vec3(-1, -1, 0)};
    std::vector<Vec3> candidates;
    for (const Vec3 centre : centres) {
        for (const Vec3 point :
             CommonMath::GetPositionFromCenterBySpiral(centre, kSearchRadius, kSearchPoints, kSearchCoils, 1)) {
            // Both ends are snapped to the grid for the test, but the candidate kept is the point
            // itself, not its node.
            if (graph->IsPathPossible(graph->Nearest(point), graph->Nearest(goal))) candidates.push_back(point);
        }
    }
    if (candidates.empty()) return goal;
    // Even with a start position the winner is the candidate nearest the goal, not the one nearest
    // the start. Height in z is ignored, and the first of equals wins.
    return std::ranges::min(candidates, {}, [goal](Vec2 point) { return glm::distance(point, Vec2(goal)); });
}

CommandPtr PathDestinationCharacterReachCommand::StartMovement(Vec3 spot) {
    AICharacter2DControl* character = _aiCharacter2DControl.Get();
    const auto movement = Consecutive();
    if (!_isReverse && glm::distance(Vec2(character->Position()), Vec2(spot)) > kNearDistance) {
        movement->AddCommand({
            character->SetSkeletonAnimationColor(false, true),
            Action(character->Bind([character, spot] { character->TeleportToPosition(spot); })),
            character->SetSkeletonAnimationColor(true, false),
        });
    }
    movement->AddCommand({
        Delay(_waitDelay),
        std::make_shared<PathDestinationReachCommand>(character->AIPath(), _isReverse ? spot : _destinationPosition),
        Delay(kSettleSeconds),
        _isReverse ? character->SetSkeletonAnimationColor(false, false) : nullptr,
    });
    return movement;
}

}  // namespace Tidewater
