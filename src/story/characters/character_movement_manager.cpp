/*
 * Builds the commands that walk characters about, and keeps the camera, the thought balloon and
 * the skip button in step with them. A story movement first brings the camera to the primary
 * character, then starts the thoughts beside the walks, and finally clears the shared state in
 * FinishMovement. That state is the current movement data, the walks command and the thought
 * command, and OnSkipPressed uses it to cut everything short. Most work is wrapped in Lazy or
 * Action, so characters and positions are looked up when a step runs, by which time the garden may
 * be gone.
 */
#include "story/characters/character_movement_manager.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "core/util/geometry.h"
#include "platform/runtime/format.h"
#include "platform/text/translations.h"
#include "story/actions/storyline_hud.h"
#include "story/characters/characters_container.h"
#include "story/characters/custom_ai_path.h"
#include "story/characters/navigation_items.h"
#include "story/characters/walk_commands.h"
#include "ui/camera/camera.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kCameraSeconds = 0.45f;
constexpr float kSkipCameraSeconds = 0.2f;
// Long enough for the control to notice that the walk is over, or it would turn the character back.
constexpr float kTurnDelaySeconds = 0.1f;
constexpr float kGatherRadius = 1.8f;
constexpr float kGatherCoils = 5;

// The point is narrowed to two dimensions, so a difference in depth does not count.
bool IsHeadingTo(const AICharacter2DControl& character, Vec2 point) {
    return glm::distance(character.AIPath().Destination(), point) < 0.00001f;
}

// Empty when the decor has no such point for this character, which lets the caller fall back to
// another spot.
std::optional<Vec3> FindDecorSpot(const DecorNavigationHandler& handler, CharactersName name,
                                  DecorNavigationPoint point) {
    const DecorNavigationItem* item = handler.GetNavigationItem(name, point);
    return item ? std::optional(item->GetNode().Position()) : std::nullopt;
}

}  // namespace

void CharacterMovementManager::SetMetaSceneData(CharactersContainer& characters,
                                                CustomNavigationItemsContainer& navigationItems, StorylineHud& hud) {
    _charactersContainer = characters;
    _customNavigationItemsContainer = navigationItems;
    _hud = hud;
}

// Releases the camera and ends the thoughts before the characters are let go. Steps of a movement
// that is still running find the container null and do nothing.
void CharacterMovementManager::RemoveMetaSceneData() {
    SetPrimaryCharacter(CharactersName::None);
    EndThoughts();
    _currentMovementData.reset();
    _charactersContainer = nullptr;
}

AICharacter2DControl* CharacterMovementManager::FindCharacter(CharactersName name) const {
    AICharacter2DControl* character = _charactersContainer ? _charactersContainer->GetCharacter(name) : nullptr;
    // Logged only while there is a garden; without one, a missing character is expected.
    if (!character && _charactersContainer) _debugLogUtil.LogError(Format("{0} is not founded!", EnumName(name)));
    return character;
}

CharacterMovementManager::CharacterMovementManager(Services services) : _services(std::move(services)) {
    _currentPrimaryCharacterName.Subscribe(Bind(&CharacterMovementManager::OnCurrentPrimaryCharacterNameChanged));
}

void CharacterMovementManager::SetPrimaryCharacter(CharactersName name) {
    // None is tested first, so that clearing the primary character does not log a missing one. A
    // name that cannot be found is stored as None.
    const bool isThere = name != CharactersName::None && FindCharacter(name);
    _currentPrimaryCharacterName = isThere ? name : CharactersName::None;
}

void CharacterMovementManager::OnCurrentPrimaryCharacterNameChanged() {
    const CharactersName name = _currentPrimaryCharacterName.Value();
    AICharacter2DControl* character =
        name == CharactersName::None || !_charactersContainer ? nullptr : _charactersContainer->FindCreated(name);
    _services.camera.SetFollowTargetData(
        character ? std::optional(CommonCameraFollowTargetData{character->GetNode(), _followDiff}) : std::nullopt);
}

CommandPtr CharacterMovementManager::GetRemoteCommand(const std::string& json) {
    const auto data = ParsePayload<MovementPositionsDataArray>(json);
    // Thrown while the command is being made, before any of its steps run.
    if (!data) throw std::invalid_argument("Cant parse <" + json + "> to MovementPositionsDataArray");
    return Consecutive({
        Action(Bind([this] {
            // Outside the garden the button stays hidden, and the walk flow then logs a warning
            // and yields no command.
            if (!_charactersContainer) return;
            _hud->SetSkipAction(Bind([this] {
                _services.sound.PlaySfx(SfxText::ButtonClick);
                OnSkipPressed();
            }));
            _hud->SetSkipButtonState(true);
        })),
        GetNavFlowRemoteCommand(*data, false),
        Action(Bind([this] {
            if (_hud) _hud->SetSkipButtonState(false);
        })),
    });
}

CommandPtr CharacterMovementManager::GetNavFlowRemoteCommand(const MovementPositionsDataArray& data, bool ignoreDelay) {
    return Lazy(Bind([=, this]() -> CommandPtr {
        if (!_charactersContainer) {
            _debugLogUtil.LogWarning("Nobody can walk outside the garden");
            return nullptr;
        }
        const AICharacter2DControl* primary = FindCharacter(data.PrimaryCharacter);
        return Consecutive({
            primary ? _services.camera.DOMove(primary->Position() + _followDiff, ignoreDelay ? 0 : kCameraSeconds)
                    : nullptr,
            Action(Bind([this, data, name = primary ? data.PrimaryCharacter : CharactersName::None] {
                // Checked again because the garden can be removed while the camera is moving.
                if (!_charactersContainer) return;
                SetPrimaryCharacter(name);
                // From here on OnSkipPressed has something to skip; until then it returns at once.
                _currentMovementData = data;
                if (data.ThoughtsData.empty()) return;
                // The closing step of an older sequence clears _thoughtCommand too, so that
                // sequence is ended before the new one is stored.
                EndThoughts();
                _thoughtCommand = TryGetCharacterThoughtsCommand(data.ThoughtsData, name);
                // Started as a flow of its own, so the walks do not wait for the thoughts.
                StartFlow(_thoughtCommand);
            })),
            Lazy(Bind([this, data] { return _walksCommand = GetWalksCommand(data); })),
            Action(Bind(&CharacterMovementManager::FinishMovement)),
        });
    }));
}

// Each entry gets a command, even if it cannot be walked: that one is an empty action and does not
// hold up the others.
CommandPtr CharacterMovementManager::GetWalksCommand(const MovementPositionsDataArray& data) {
    const auto walks = Parallel();
    for (const MovementPositionsData& entry : data.CharactersMovementData)
        walks->AddCommand(NavigateCharacterToCustomPosition(entry));
    return walks;
}

// Takes the walks out of the member before calling OnSkipPressed, which then has none to skip a
// second time. After a press of the button the movement data is already gone, so that call returns
// at once.
void CharacterMovementManager::FinishMovement() {
    // A skip of the flow around this one has cut the walks short; the thoughts and the camera have yet to catch up.
    if (const CommandPtr walks = std::exchange(_walksCommand, nullptr); walks && walks->IsSkipped()) OnSkipPressed();
    _currentMovementData.reset();
    // Cleared after OnSkipPressed, which needs the primary character to choose where the camera
    // goes.
    SetPrimaryCharacter(CharactersName::None);
}

CommandPtr CharacterMovementManager::NavigateCharacterToCustomPosition(const MovementPositionsData& entry) {
    AICharacter2DControl* character = FindCharacter(entry.CharacterName);
    if (!character || entry.EndPointId.empty()) return Action();
    const std::optional<Vec3> end = _customNavigationItemsContainer->FindPosition(entry.EndPointId);
    if (!end || IsHeadingTo(*character, *end)) return Action();
    // An empty start id means the walk begins where the character stands now. A start id that is
    // given but not found drops the whole walk.
    const std::optional<Vec3> start = entry.StartPointId.empty()
                                          ? character->Position()
                                          : _customNavigationItemsContainer->FindPosition(entry.StartPointId);
    if (!start) return Action();
    return Consecutive({
        std::make_shared<PathDestinationCharacterReachCommand>(*character, *end, start, false, entry.WaitingDelay),
        Delay(kTurnDelaySeconds, 1),
        character->GetFocusingSideCommand(entry.StandingDirection),
    });
}

// Each start delay counts from the end of the thought before it. With delays of 1 and 0.5 s and
// durations of 3 and 2 s, the first shows at 1 s, the second at 4.5 s, and the balloon is hidden
// at 6.5 s.
CommandPtr CharacterMovementManager::TryGetCharacterThoughtsCommand(const std::vector<MovementThoughtData>& thoughts,
                                                                    CharactersName primary) {
    if (thoughts.empty()) return Action();
    const auto sequence = Consecutive({}, 1);
    for (const MovementThoughtData& thought : thoughts) {
        sequence->AddCommand({
            Delay(thought.StartDelay),
            Action(Bind([this, thought, primary] { ShowThought(thought, primary); })),
            Delay(thought.Duration),
        });
    }
    sequence->AddCommand(Action(Bind([this] {
        _thoughtCommand = nullptr;
        _services.hideThought();
    })));
    return sequence;
}

void CharacterMovementManager::ShowThought(const MovementThoughtData& thought, CharactersName primary) {
    // During a skip the remaining thoughts are passed over, or each could flash up on the way to
    // the end.
    if (primary == CharactersName::None || (_thoughtCommand && _thoughtCommand->IsSkipped())) return;
    if (const AICharacter2DControl* character = FindCharacter(primary)) {
        _services.showThought(Translate("Thoughts/" + thought.LocalizationKey), thought.Duration,
                              character->CharacterReferencesHolder().SpeechTransform(), primary);
    }
}

void CharacterMovementManager::EndThoughts() {
    // The local copy keeps the command alive while its own last step sets _thoughtCommand to null.
    if (const CommandPtr thoughts = _thoughtCommand) thoughts->TrySkip(kSkipAllLevel);
}

void CharacterMovementManager::OnSkipPressed() {
    if (!_currentMovementData) return;
    // Taken out before anything else happens, so a second press, or a call from inside the skip,
    // returns at the check above.
    const MovementPositionsDataArray data = *std::exchange(_currentMovementData, std::nullopt);
    EndThoughts();
    _hud->SetSkipButtonState(false);

    // Has to come before the walks are skipped, since finishing them leads to FinishMovement,
    // which clears the primary character.
    const auto primary = std::ranges::find(data.CharactersMovementData, _currentPrimaryCharacterName.Value(),
                                           &MovementPositionsData::CharacterName);
    // The camera moves only if the primary character has somewhere to go: the same id for start
    // and end gives no move, while an empty start with a named end does.
    if (primary != data.CharactersMovementData.end() && !primary->EndPointId.empty() &&
        primary->StartPointId != primary->EndPointId) {
        if (const auto end = _customNavigationItemsContainer->FindPosition(primary->EndPointId))
            StartFlow(_services.camera.DOMove(*end, kSkipCameraSeconds));
    }
    // Last, since the story goes on from inside this call.
    if (const CommandPtr walks = _walksCommand) walks->TrySkip(kSkipAllLevel);
}

CommandPtr CharacterMovementManager::NavigateCharactersToDecorPosition(std::vector<CharactersName> names,
                                                                       DecorNavigationHandler& handler, bool isReverse,
                                                                       bool isImmediate,
                                                                       Fn<void(CharactersName)> callback) {
    return Lazy(Bind([=, this, decor = Ref(handler)]() -> CommandPtr {
        // The decor is held by a reference that can turn null, as the command may run long after
        // it was made.
        if (!decor || names.empty()) return nullptr;
        // One fallback spot per name, matched by index. If the second of three characters is
        // hidden, the others still use spots 0 and 2.
        const std::vector<Vec3> spots = CommonMath::GetPositionFromCenterBySpiral(
            decor->PlayerTargetPosition(), kGatherRadius, static_cast<int>(names.size()), kGatherCoils, 1);
        const auto walks = Parallel();
        for (size_t i = 0; i < names.size(); ++i) {
            const CharactersName name = names[i];
            const Vec3 target = FindDecorSpot(*decor, name, DecorNavigationPoint::Target).value_or(spots[i]);
            AICharacter2DControl* character = FindCharacter(name);
            // In reverse, a character already at the target is the usual case, so being there must
            // not rule out the walk.
            if (!character || !character->IsVisible() || (!isReverse && IsHeadingTo(*character, target))) continue;

            // A reverse walk prefers the End point and falls back to Start; a forward walk looks
            // only at Start. Either may leave it empty.
            std::optional<Vec3> start =
                isReverse ? FindDecorSpot(*decor, name, DecorNavigationPoint::End) : std::nullopt;
            if (!start) start = FindDecorSpot(*decor, name, DecorNavigationPoint::Start);
            // Overrides whichever point was found, so that start and target coincide and no
            // distance is left to walk.
            if (isImmediate) start = target;
            walks->AddCommand(Consecutive({
                std::make_shared<PathDestinationCharacterReachCommand>(*character, target, start, isReverse),
                Action(character->Bind([character, decor, callback, name] {
                    // The decor may have gone during the walk; the callback is still made for the
                    // character.
                    if (decor) character->SetFocusingSide(decor->GetNode());
                    callback(name);
                })),
            }));
        }
        return walks;
    }));
}

}  // namespace Tidewater
