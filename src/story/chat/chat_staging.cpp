// What the people in the garden do around a chat.
#include <algorithm>

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kChatCameraSeconds = 1;
constexpr float kCallCameraSeconds = 2;
constexpr float kSettleCameraSeconds = 0.5f;
// How high a chat's stack of bubbles reaches, in canvas units from the screen's bottom: the bar under it, and a bubble
// of a line or two with its portrait for each line said.
constexpr float kStackFoot = 204;
constexpr float kStackPerLine = 304;
// However long the chat, the camera leaves this much of the screen's height above it for the people: a longer chat's
// later bubbles pass over them.
constexpr float kMostCoveredShare = 0.74f;

// The share of the screen's height that the chat's bubbles will cover once all its lines are shown, so that the camera
// stands the speakers above them from the first line on.
float CoveredShare(const ChatData& chat) {
    const auto lines =
        std::ranges::count(chat.ChatBlockDataArray.ChatBlocksData, BlockType::Text, &ChatBlockData::BlockType);
    const float canvasHeight = Screen::Height() / Canvas::ScaleFactor();
    const float covered = (kStackFoot + kStackPerLine * static_cast<float>(lines)) / canvasHeight;
    return std::clamp(covered, ICameraController::kChatPanelShare, kMostCoveredShare);
}

Rect FigureBounds(const AICharacter2DControl& character) {
    const auto* figure = character.GetNode().GetComponentInChildren<Figure>();
    const Vec2 feet = character.GetNode().Position();
    return figure ? figure->WorldBounds() : Rect{feet, feet};
}

// Of those who are still in the garden.
Rect CastBounds(const std::vector<Ref<AICharacter2DControl>>& cast, const AICharacter2DControl& focus) {
    Rect bounds = FigureBounds(focus);
    for (const Ref<AICharacter2DControl>& one : cast) {
        if (!one || !one->IsActiveSelf()) continue;
        const Rect figure = FigureBounds(*one);
        bounds = {glm::min(bounds.min, figure.min), glm::max(bounds.max, figure.max)};
    }
    return bounds;
}

}  // namespace

void ChatManager::SetCharactersContainer(CharactersContainer& charactersContainer) {
    _charactersContainer = charactersContainer;
}

AICharacter2DControl* ChatManager::FindActiveCharacter(CharactersName name) const {
    if (!_charactersContainer) return nullptr;
    AICharacter2DControl* character = _charactersContainer->FindCreated(name);
    return character && character->IsActiveSelf() ? character : nullptr;
}

CommandPtr ChatManager::GetOrdinaryChatCommand(const ChatData& chat) {
    std::vector<AICharacter2DControl*> speakers;
    Ref<AICharacter2DControl> focus;
    for (const ChatBlockData& block : chat.ChatBlockDataArray.ChatBlocksData) {
        AICharacter2DControl* speaker =
            block.BlockType == BlockType::Text ? FindActiveCharacter(block.CharacterName) : nullptr;
        if (!speaker || std::ranges::count(speakers, speaker) > 0) continue;
        speakers.push_back(speaker);
        if (!focus || block.CharacterName == _services.getMainCharacter()) focus = speaker;
    }

    const ParallelPtr turns = Parallel();
    if (speakers.size() > 1) {
        std::ranges::stable_sort(speakers, {},
                                 [](const AICharacter2DControl* one) { return one->GetNode().Position().x; });
        for (AICharacter2DControl* speaker : speakers) {
            const auto side = speaker == speakers.front() ? StandingDirection::Right : StandingDirection::Left;
            turns->AddCommand(Lazy(speaker->Bind([speaker, side] {
                speaker->GetChatStartingAnimationCommand();
                return speaker->GetFocusingSideCommand(side);
            })));
        }
    }
    const std::vector<Ref<AICharacter2DControl>> cast(speakers.begin(), speakers.end());
    // On the speaker, as far as keeps everyone who speaks in view, above the bubbles that the chat will stack up, and
    // everyone else whom that view would show in part.
    const auto frame = [this, focus, cast](float covered, float seconds) {
        return If(Bind([focus] { return focus && focus->IsActiveSelf(); }), Bind([this, focus, cast, covered, seconds] {
                      return _services.camera.DOFrameKeepingWhole(focus->GetNode().Position(), CastBounds(cast, *focus),
                                                                  seconds, covered);
                  }));
    };
    const float covered = CoveredShare(chat);
    return Consecutive({
        Delay(0, 4),
        Parallel({turns, frame(covered, kChatCameraSeconds), GetChatStartingCommand(chat)}),
        // Once a long chat's bubbles are gone, the camera settles where a short one leaves it, with the speakers in
        // the middle of the screen rather than at its top.
        covered > ICameraController::kChatPanelShare ? frame(ICameraController::kChatPanelShare, kSettleCameraSeconds)
                                                     : nullptr,
    });
}

CommandPtr ChatManager::GetPhoneCallCommand(const ChatData& chat) {
    for (const ChatCallerData& record : chat.ChatBlockDataArray.AnimatedUnitsData) {
        const Ref<AICharacter2DControl> caller = FindActiveCharacter(record.CharactersName);
        if (!caller) continue;
        return Consecutive({
            Action(Bind([this, caller] { _caller = caller; })),
            Parallel({
                _services.camera.DOMove(caller->GetNode().Position(), kCallCameraSeconds),
                caller->GetPhoneCallAnimationCommand(true),
            }),
            GetChatStartingCommand(chat),
        });
    }
    return GetChatStartingCommand(chat);
}

void ChatManager::HangUp() {
    if (const auto caller = std::exchange(_caller, nullptr)) StartFlow(caller->GetPhoneCallAnimationCommand(false));
}

}  // namespace Tidewater
