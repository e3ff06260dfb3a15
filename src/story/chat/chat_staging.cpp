// What the people in the garden do around a chat.
#include <algorithm>
#include <optional>

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "story/actions/remote_command.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_container_item.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kChatCameraSeconds = 1;
constexpr float kCallCameraSeconds = 2;
constexpr float kSettleCameraSeconds = 0.5f;
// How many answers deep a chat's column is reckoned to grow.
constexpr int kDeepestAnswers = 3;
// The lines whose bubbles a chat's first shot makes room for.
constexpr int kFirstShotLines = 3;
// The share of the screen's height that the bubbles of a chat of that many lines will cover once all are shown, so that
// the camera stands the speakers above them.
float CoveredShare(const ChatContainerItem* panel, int lines) {
    if (!panel) return ICameraController::kChatPanelShare;
    const float canvasHeight = Screen::Height() / Canvas::ScaleFactor();
    return std::max(panel->GetStackHeight(lines) / canvasHeight, ICameraController::kChatPanelShare);
}

Rect FigureBounds(const AICharacter2DControl& character) {
    const auto* figure = character.GetNode().GetComponentInChildren<Figure>();
    const Vec2 feet = character.GetNode().Position();
    return figure ? figure->WorldBounds() : Rect{feet, feet};
}

// Of those who are still in the garden, and of a scene's figures that stand in for those whom it hides.
Rect CastBounds(const std::vector<Ref<AICharacter2DControl>>& cast, Rect bounds,
                const std::vector<Ref<Figure>>& standIns) {
    const auto add = [&bounds](const Rect& figure) {
        bounds = {glm::min(bounds.min, figure.min), glm::max(bounds.max, figure.max)};
    };
    for (const Ref<AICharacter2DControl>& one : cast) {
        if (one && one->IsActiveSelf()) add(FigureBounds(*one));
    }
    for (const Ref<Figure>& standIn : standIns) {
        if (standIn && standIn->GetNode().IsActiveInHierarchy()) add(standIn->WorldBounds());
    }
    return bounds;
}

// The figures drawn for the cast: their own, or those that a scene shows in their place.
std::vector<const Figure*> DrawnFigures(const std::vector<AICharacter2DControl*>& cast,
                                        const std::vector<Ref<Figure>>& standIns = {}) {
    std::vector<const Figure*> figures;
    for (const AICharacter2DControl* one : cast) {
        const auto* figure =
            one && one->GetNode().IsActiveInHierarchy() ? one->GetNode().GetComponentInChildren<Figure>() : nullptr;
        if (figure) figures.push_back(figure);
    }
    for (const Ref<Figure>& standIn : standIns) {
        if (standIn && standIn->GetNode().IsActiveInHierarchy()) figures.push_back(standIn.Get());
    }
    return figures;
}

// Of a figure, what the bubbles are to leave in view above them: from its waist up, or the whole figure.
enum class Clear { Waist, Whole };

// On the screen, in pixels from its foot: the lowest waist, or feet, of those whom the screen shows between a call's
// header (or the screen's top) and the foot of the bubbles' column, so that the bubbles leave them in view. None when
// nobody stands there.
std::optional<float> LowestInView(const std::vector<const Figure*>& cast, float foot, float header, Clear clear) {
    std::optional<float> lowest;
    const Rect screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
    for (const Figure* figure : cast) {
        const Affine toScreen = WorldToScreenFor(figure->GetNode());
        const Rect drawn = toScreen.Apply(figure->WorldBounds());
        // One without a waist, the dog, keeps its middle clear.
        const float waist = figure->HasBone("hips") ? toScreen.Apply(figure->BonePosition("hips")).y : drawn.Center().y;
        const float kept = clear == Clear::Waist ? waist : drawn.min.y;
        if (drawn.max.x <= screen.min.x || drawn.min.x >= screen.max.x || kept <= foot || kept >= header) continue;
        lowest = std::min(lowest.value_or(kept), kept);
    }
    return lowest;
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

int ChatManager::LineCount(const ChatData& chat) {
    int lines = 0;
    // A picture stands as high as two lines.
    for (const ChatBlockData& block : chat.ChatBlockDataArray.ChatBlocksData)
        lines += block.BlockType == BlockType::Text ? 1 : block.BlockType == BlockType::Image ? 2 : 0;
    return lines;
}

std::vector<const ChatData*> ChatManager::FindAppendedByAnswers(const ChatData& chat) const {
    std::vector<const ChatData*> appended;
    for (const ChatBlockData& block : chat.ChatBlockDataArray.ChatBlocksData) {
        if (block.BlockType != BlockType::Button) continue;
        try {
            const auto buttons = ParsePayload<ChatButtonBlockData>(block.BlockData);
            for (const ChatButtonData& button : buttons ? buttons->ButtonsData : std::vector<ChatButtonData>{}) {
                const auto answer = ParsePayload<ChatButtonRemoteCommandData>(button.RemoteCommandData);
                const auto command =
                    answer ? ParsePayload<ChatBlockRemoteCommandData>(answer->CommandData) : std::nullopt;
                if (!command || command->CommandType != ChatBlockCommandType::AddBlock) continue;
                if (const ChatData* next = _services.sheet.Find(command->Id)) appended.push_back(next);
            }
        } catch (const JsonError&) {
            // The panel reports a block that it cannot read.
        }
    }
    return appended;
}

int ChatManager::LineCountWithAnswers(const ChatData& chat, int depth) const {
    int most = 0;
    if (depth > 0) {
        for (const ChatData* next : FindAppendedByAnswers(chat))
            most = std::max(most, LineCountWithAnswers(*next, depth - 1));
    }
    return LineCount(chat) + most;
}

ChatManager::Speakers ChatManager::FindSpeakers(const ChatData& chat) const {
    Speakers found;
    std::vector<ChatBlockData> blocks = chat.ChatBlockDataArray.ChatBlocksData;
    // Those who may speak in the lines that an answer adds stand in the same view.
    for (const ChatData* next : FindAppendedByAnswers(chat)) {
        const auto& more = next->ChatBlockDataArray.ChatBlocksData;
        blocks.insert(blocks.end(), more.begin(), more.end());
    }
    for (const ChatBlockData& block : blocks) {
        if (block.BlockType != BlockType::Text) continue;
        AICharacter2DControl* speaker = FindActiveCharacter(block.CharacterName);
        const auto standIn = std::ranges::find(_standIns, block.CharacterName, &StandIns::value_type::first);
        if (!speaker && standIn != _standIns.end() && std::ranges::count(found.standIns, standIn->second) == 0)
            found.standIns.push_back(standIn->second);
        if (!speaker || std::ranges::count(found.inOrder, speaker) > 0) continue;
        found.inOrder.push_back(speaker);
        if (!found.focus || block.CharacterName == _services.getMainCharacter()) found.focus = speaker;
    }
    return found;
}

void ChatManager::AddThoseInView(Speakers& speakers) const {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!_charactersContainer || !camera) return;
    const Rect view = camera->WorldRect();
    for (AICharacter2DControl* one : _charactersContainer->Created()) {
        if (one->IsActiveSelf() && view.Overlaps(FigureBounds(*one)) && std::ranges::count(speakers.inOrder, one) == 0)
            speakers.inOrder.push_back(one);
    }
}

// On the speaker, as far as keeps everyone who speaks in view, above the bubbles that the chat will stack up, and
// everyone else whom that view would show in part.
CommandPtr ChatManager::GetFramingCommand(const Speakers& speakers, float covered, float seconds, float coveredAbove,
                                          const std::string& subject, float coveredLater) {
    const Ref<AICharacter2DControl> focus = speakers.focus;
    // Found as the camera sets off: a decor that the story has just put up is drawn by then.
    const auto findSubject = [this, subject] { return subject.empty() ? std::nullopt : _findSubject(subject); };
    const std::vector<Ref<AICharacter2DControl>> cast(speakers.inOrder.begin(), speakers.inOrder.end());
    std::vector<Ref<Figure>> standIns = speakers.standIns;
    if (_standIn) standIns.push_back(_standIn);
    if (!focus && !speakers.standIns.empty()) {
        // Nobody of the garden speaks: the camera is on the figure that plays the first who does.
        const Ref<Figure> first = speakers.standIns.front();
        return If(Bind([first] { return first && first->GetNode().IsActiveInHierarchy(); }),
                  Bind([this, first, standIns, covered, seconds, coveredAbove, findSubject, coveredLater] {
                      return _services.camera.DOFrameKeepingWhole(
                          first->GetNode().Position(), CastBounds({}, first->WorldBounds(), standIns), seconds, covered,
                          coveredAbove, findSubject(), coveredLater, _findSigns ? _findSigns() : std::vector<Rect>{});
                  }));
    }
    return If(Bind([focus] { return focus && focus->IsActiveSelf(); }),
              Bind([this, focus, cast, covered, seconds, coveredAbove, standIns, findSubject, coveredLater] {
                  return _services.camera.DOFrameKeepingWhole(
                      focus->GetNode().Position(), CastBounds(cast, FigureBounds(*focus), standIns), seconds, covered,
                      coveredAbove, findSubject(), coveredLater, _findSigns ? _findSigns() : std::vector<Rect>{});
              }));
}

// A long chat's older bubbles then give way rather than cover those who speak, where the camera could not stand them
// above all that the chat would stack up. Not over a scene's picture or in a call, whose chats have a roof of their
// own.
CommandPtr ChatManager::GetRoofOverSpeakersCommand(const Speakers& speakers, const std::string& chatId) {
    const std::vector<Ref<AICharacter2DControl>> cast(speakers.inOrder.begin(), speakers.inOrder.end());
    return Action(Bind([this, cast, standIns = speakers.standIns, chatId] {
        const Ref<ChatContainerItem> panel = _chatContainerItem;
        if (!panel || !panel->IsActiveSelf() || (!chatId.empty() && panel->CurrentId() != chatId)) return;
        // A room has nobody of the garden in it, and keeps the roof over what its chat speaks of.
        if (!_charactersContainer) return;
        std::vector<AICharacter2DControl*> standing;
        for (const Ref<AICharacter2DControl>& one : cast) {
            if (one) standing.push_back(one.Get());
        }
        panel->SetRoofOverSpeakers(
            LowestInView(DrawnFigures(standing, standIns), panel->GetColumnFoot(), Screen::Height(), Clear::Whole));
    }));
}

// The first shot makes room for the bubbles of the chat's first few lines, rather than stand those who speak high above
// all that the chat will stack up; once those lines are shown and more are to come, the camera steps up, once, as far
// as the rest of the column needs.
CommandPtr ChatManager::GetChatFramingCommand(const Speakers& speakers, const ChatData& chat) {
    const int lines = LineCountWithAnswers(chat, kDeepestAnswers);
    const float covered = CoveredShare(_chatContainerItem.Get(), lines);
    const float first = CoveredShare(_chatContainerItem.Get(), std::min(lines, kFirstShotLines));
    const std::string& subject = chat.ChatBlockDataArray.Subject;
    const auto& blocks = chat.ChatBlockDataArray.ChatBlocksData;
    // A picture does not give way for what the chat speaks of, as older bubbles do: those who speak stand above it
    // while it shows, and the view takes in what they speak of once it has gone.
    if (!subject.empty() && !blocks.empty() && blocks.front().BlockType == BlockType::Image) {
        constexpr int kPictureLines = 2;
        const float rest = CoveredShare(_chatContainerItem.Get(), std::max(lines - kPictureLines, 1));
        const Ref<ChatContainerItem> panel = _chatContainerItem;
        const auto isShown = [panel, chatId = chat.Id] {
            return panel && panel->IsActiveSelf() && panel->CurrentId() == chatId;
        };
        // Made now, while those who speak are surely there.
        const CommandPtr reframe = Consecutive({
            GetFramingCommand(speakers, rest, kChatCameraSeconds, 0, subject),
            Delay(0, 2),
            GetRoofOverSpeakersCommand(speakers, chat.Id),
            // The older bubbles that the new view has brought over them give way at once, not with the next line.
            Lazy(Bind([isShown, panel] { return isShown() ? panel->GetGiveWayCommand() : nullptr; })),
        });
        return Consecutive({
            GetFramingCommand(speakers, first, kChatCameraSeconds, 0, {}, covered),
            Delay(0, 2),
            GetRoofOverSpeakersCommand(speakers, chat.Id),
            WaitWhile(Bind([isShown, panel] { return isShown() && panel->ShowsPicture(); }), 0),
            If(Bind([isShown, panel] { return isShown() && panel->HasBlocksToCome(); }),
               Bind([reframe] { return reframe; })),
        });
    }
    return Consecutive({
        GetFramingCommand(speakers, first, kChatCameraSeconds, 0, subject, covered),
        Delay(0, 2),
        GetRoofOverSpeakersCommand(speakers, chat.Id),
        covered > first ? GetStepUpCommand(speakers) : nullptr,
    });
}

// A room's view stands still for a chat: its bubbles rise no higher than the foot of what it speaks of, or its middle
// where that stands lower than the newest bubble, and older ones give way for it.
CommandPtr ChatManager::GetRoofUnderSubjectCommand(const ChatData& chat) {
    const std::string& subject = chat.ChatBlockDataArray.Subject;
    if (subject.empty()) return nullptr;
    return Consecutive({
        Delay(0, 2),
        Action(Bind([this, subject, chatId = chat.Id] {
            const Ref<ChatContainerItem> panel = _chatContainerItem;
            if (!panel || !panel->IsActiveSelf() || panel->CurrentId() != chatId || !_findSubject) return;
            const std::optional<Rect> drawn = _findSubject(subject);
            if (!drawn) return;
            // One standing lower than the newest bubble keeps its upper half clear.
            const Rect shown = Platform::Camera::MainView().Apply(*drawn);
            for (const float roof : {shown.min.y, shown.Center().y}) {
                if (roof <= panel->GetColumnFoot() || roof >= Screen::Height()) continue;
                panel->SetRoofOverSpeakers(roof);
                break;
            }
        })),
    });
}

CommandPtr ChatManager::GetStepUpCommand(const Speakers& speakers) {
    // Made now, while those who speak are surely there.
    const CommandPtr step = Consecutive({
        _services.camera.DOMoveToLaterFraming(kChatCameraSeconds),
        Delay(0, 2),
        GetRoofOverSpeakersCommand(speakers, {}),
    });
    return Lazy(Bind([this, step] {
        const Ref<ChatContainerItem> panel = _chatContainerItem;
        // The column that the chat began, until the panel closes or starts another afresh.
        const auto isShown = [panel, column = panel ? panel->ColumnNumber() : 0] {
            return panel && panel->IsActiveSelf() && panel->ColumnNumber() == column;
        };
        return Consecutive({
            WaitWhile(Bind([isShown, panel] { return isShown() && panel->ShownLineCount() < kFirstShotLines; }), 0),
            If(Bind([isShown, panel] { return isShown() && panel->HasBlocksToCome(); }), Bind([step] { return step; })),
        });
    }));
}

CommandPtr ChatManager::GetOrdinaryChatCommand(const ChatData& chat) {
    Speakers speakers = FindSpeakers(chat);
    const ParallelPtr turns = Parallel();
    if (speakers.inOrder.size() > 1) {
        std::vector<AICharacter2DControl*> byPlace = speakers.inOrder;
        std::ranges::stable_sort(byPlace, {},
                                 [](const AICharacter2DControl* one) { return one->GetNode().Position().x; });
        for (AICharacter2DControl* speaker : byPlace) {
            const auto side = speaker == byPlace.front() ? StandingDirection::Right : StandingDirection::Left;
            turns->AddCommand(Lazy(speaker->Bind([speaker, side] {
                speaker->GetChatStartingAnimationCommand();
                return speaker->GetFocusingSideCommand(side);
            })));
        }
    }
    // A picture stands over the garden as high as two lines or more. With nobody of the garden speaking (a thought
    // from afar) the camera stays put, and the bubbles give way rather than cover those whom the view shows.
    if (!speakers.focus && speakers.standIns.empty() &&
        std::ranges::any_of(chat.ChatBlockDataArray.ChatBlocksData,
                            [](const ChatBlockData& block) { return block.BlockType == BlockType::Image; }))
        AddThoseInView(speakers);
    const float covered = CoveredShare(_chatContainerItem.Get(), LineCountWithAnswers(chat, kDeepestAnswers));
    const std::string& subject = chat.ChatBlockDataArray.Subject;
    return Consecutive({
        Delay(0, 4),
        Parallel({
            turns,
            // Once the panel shows the chat.
            GetChatFramingCommand(speakers, chat),
            GetChatStartingCommand(chat),
            _charactersContainer ? nullptr : GetRoofUnderSubjectCommand(chat),
        }),
        // Once a long chat's bubbles are gone, the camera settles where a short one leaves it, with the speakers in
        // the middle of the screen rather than at its top.
        covered > ICameraController::kChatPanelShare
            ? GetFramingCommand(speakers, ICameraController::kChatPanelShare, kSettleCameraSeconds, 0, subject)
            : nullptr,
    });
}

void ChatManager::ReframeForAnswer(const ChatData& answer) {
    if (!answer.ChatBlockDataArray.AnimatedUnitsData.empty()) return;
    StartFlow(GetChatFramingCommand(FindSpeakers(answer), answer));
}

CommandPtr ChatManager::GetPhoneCallCommand(const ChatData& chat) {
    for (const ChatCallerData& record : chat.ChatBlockDataArray.AnimatedUnitsData) {
        const Ref<AICharacter2DControl> caller = FindActiveCharacter(record.CharactersName);
        if (!caller) continue;
        // The caller, and whoever the view shows beside them, stand whole under the header's cards, above a line or
        // two; the view does not widen for more, which the cards leave no room for.
        const ChatContainerItem* panel = _chatContainerItem.Get();
        const float header = panel ? panel->GetHeaderHeight() / (Screen::Height() / Canvas::ScaleFactor()) : 0;
        return Consecutive({
            Action(Bind([this, caller] { _caller = caller; })),
            Parallel({
                GetFramingCommand({.inOrder = {caller.Get()}, .focus = caller.Get()},
                                  ICameraController::kChatPanelShare, kCallCameraSeconds, header),
                caller->GetPhoneCallAnimationCommand(true),
            }),
            // Once the camera rests: a long call lets its older bubbles go sooner rather than cover those it frames.
            Action(Bind([this] {
                const Ref<ChatContainerItem> panel = _chatContainerItem;
                if (!panel || !_charactersContainer) return;
                const float pixels = Canvas::ScaleFactor();
                if (const auto waist =
                        LowestInView(DrawnFigures(_charactersContainer->Created()), panel->GetColumnFoot(),
                                     Screen::Height() - panel->GetHeaderHeight() * pixels, Clear::Waist))
                    panel->SetRoof(*waist);
            })),
            GetChatStartingCommand(chat),
        });
    }
    return GetChatStartingCommand(chat);
}

void ChatManager::HangUp() {
    if (const auto caller = std::exchange(_caller, nullptr)) StartFlow(caller->GetPhoneCallAnimationCommand(false));
}

}  // namespace Tidewater
