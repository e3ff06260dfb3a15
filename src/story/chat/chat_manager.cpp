/*
 * Builds the commands that play a chat, and acts on what the panel reports back. GetChatCommand
 * looks the id up, reports the start and picks a phone call or an ordinary chat; its three
 * variants wrap it in steps that first set a roof or figures. SetChatItem has to lend a panel
 * before a chat can show. The panel's two callbacks bring control back here: an answer leads to
 * another chat in the same panel, and a closed chat is saved, then measured for analytics.
 */
#include "story/chat/chat_manager.h"

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/runtime/clock.h"
#include "story/chat/chat_container_item.h"

namespace Tidewater {
namespace {

// Negative when answers have added more blocks than the chat itself has.
float SkipRate(int blocks, int seen) {
    // With 10 blocks and 7 seen this gives 30; with 4 blocks and 6 seen, -50. A chat without
    // blocks gives 0 instead of a division by zero.
    return blocks == 0 ? 0 : static_cast<float>((blocks - seen) * 100) / static_cast<float>(blocks);
}

}  // namespace

ChatManager::ChatManager(Services services) : _services(std::move(services)), _dialogStartDateTime(Clock::Now()) {}

void ChatManager::SetChatItem(ChatContainerItem& chatContainerItem,
                              ChatButtonAnimationFactory& buttonAnimationFactory) {
    buttonAnimationFactory.Init(_services.getPlayButtonPosition());
    _chatContainerItem = chatContainerItem;
    chatContainerItem.Init({_services.sound, _services.tasks, buttonAnimationFactory,
                            Bind(&ChatManager::OnChatBlockButtonPressed), Bind(&ChatManager::OnChatComplete)});
}

CommandPtr ChatManager::GetRemoteCommand(const std::string& json) {
    return GetChatCommand(FromJsonText<IdRemoteCommandData>(json));
}

CommandPtr ChatManager::GetChatCommand(const IdRemoteCommandData& data) {
    const ChatData* found = _services.sheet.Find(data.Id);
    if (!found) {
        _debugLogUtil.Log("Data not contains ID " + data.Id);
        return Action();
    }
    // Sent while the command is built, not when it runs, so the duration reported at the end can
    // include a wait in between.
    SendAnalytics(data.Id, false);
    // The chat is captured by value because this runs later, when the sheet's vector may have been
    // replaced.
    return Lazy(Bind([this, chat = *found] {
        return chat.ChatBlockDataArray.AnimatedUnitsData.empty() ? GetOrdinaryChatCommand(chat)
                                                                 : GetPhoneCallCommand(chat);
    }));
}

CommandPtr ChatManager::GetChatCommandUnder(const IdRemoteCommandData& data, float roof) {
    // The roof is set as a step of the sequence, so it reaches the panel that is on show when the
    // chat is about to start.
    return Consecutive({
        Action(Bind([this, roof] {
            if (const Ref<ChatContainerItem> panel = _chatContainerItem) panel->SetRoof(roof);
        })),
        GetChatCommand(data),
    });
}

CommandPtr ChatManager::GetChatCommandBeside(const IdRemoteCommandData& data, Figure& standIn) {
    // The last step lets go of the figure, so that the next chat is not framed with it.
    return Consecutive({
        Action(Bind([this, standIn = Ref<Figure>(standIn)] { _standIn = standIn; })),
        GetChatCommand(data),
        Action(Bind([this] { _standIn = nullptr; })),
    });
}

CommandPtr ChatManager::GetChatCommandAmong(const IdRemoteCommandData& data, StandIns standIns) {
    return Consecutive({
        Action(Bind([this, standIns = std::move(standIns)] { _standIns = standIns; })),
        GetChatCommand(data),
        Action(Bind([this] { _standIns.clear(); })),
    });
}

CommandPtr ChatManager::GetChatStartingCommand(const ChatData& chat) {
    return Lazy(Bind([this, chat]() -> CommandPtr {
        const Ref<ChatContainerItem> panel = _chatContainerItem;
        if (!panel) {
            _debugLogUtil.LogWarning("No location can show the chat " + chat.Id);
            return nullptr;
        }
        return WaitFor(*panel, Bind([panel, chat](Callback done) {
            // Subscribed before the start, so that a chat which closes within StartChat is still
            // heard.
            panel->OnChatComplete().Subscribe(std::move(done));
            panel->StartChat(chat.ChatBlockDataArray, chat.Id);
        }));
    }));
}

bool ChatManager::OnChatBlockButtonPressed(const std::string& data) {
    // Errors in an answer's data are logged here and become false, on which the panel goes on with
    // the chat.
    try {
        return FollowAnswer(data);
    } catch (const std::exception& error) {
        _debugLogUtil.LogError(error.what());
        return false;
    }
}

bool ChatManager::FollowAnswer(const std::string& data) {
    // The command is JSON inside JSON: the outer text gives the kind of command, and its
    // CommandData is parsed again for the chat's id and the way to show it.
    const auto answer = ParsePayload<ChatButtonRemoteCommandData>(data);
    if (!answer) throw std::invalid_argument("ChatButtonRemoteCommandData deserialize object exception.");
    if (!IsEnumMember(answer->CommandType)) throw std::out_of_range("CommandType");
    const auto command = ParsePayload<ChatBlockRemoteCommandData>(answer->CommandData);
    if (!command) throw std::invalid_argument("ChatBlockRemoteCommandData deserialize object exception.");
    const ChatData* chat = _services.sheet.Find(command->Id);
    if (!chat) {
        _debugLogUtil.LogWarning("Data is not contain data with ID " + command->Id);
        return false;
    }
    switch (command->CommandType) {
        case ChatBlockCommandType::AddBlock:
            _chatContainerItem->AddBlocks(chat->ChatBlockDataArray, chat->Id);
            return true;
        case ChatBlockCommandType::StartNewBlock:
            _chatContainerItem->ReplaceChat(*chat);
            ReframeForAnswer(*chat);
            return true;
    }
    throw std::out_of_range("CommandType");
}

void ChatManager::OnChatComplete(const std::string& id, int seenBlocksCount) {
    // Saved first, since SendAnalytics relies on this chat's record being there and counts it in
    // the lifetime rate.
    _services.data.AddCompletedChat(id, seenBlocksCount);
    SendAnalytics(id, true);
    HangUp();
}

void ChatManager::SendAnalytics(const std::string& id, bool isCompleted) {
    using Event = DialogAnalyticsUtil::EventAnalyticsText;
    using Key = DialogAnalyticsUtil::ParameterAnalyticsText;
    using State = DefaultAnalyticsUtil::ParameterAnalyticsText;

    // Each report restarts the clock, so a duration runs from the report before it, whichever chat
    // that was for.
    const DateTime previous = std::exchange(_dialogStartDateTime, Clock::Now());
    double duration = 0;
    float skipRate = 0;
    float lifetimeSkipRate = 0;
    AnalyticsParameters summary{{Key::ID, id}};
    if (isCompleted) {
        const auto countBlocks = [this](const std::string& chatId) {
            const ChatData* chat = _services.sheet.Find(chatId);
            return chat ? static_cast<int>(chat->ChatBlockDataArray.ChatBlocksData.size()) : 0;
        };
        int blocks = 0;
        int seen = 0;
        // Blocks are pooled over all records, repeats included, not averaged per chat: 5 of 10
        // seen and 2 of 2 seen make 7 of 12, a skip rate of about 41.7.
        for (const ChatItemData& record : _services.data.Data().CompletedChatsData) {
            blocks += countBlocks(record.Id);
            seen += record.SeenBlocksCount;
        }
        duration = (_dialogStartDateTime - previous).TotalSeconds();
        skipRate = SkipRate(countBlocks(id), _services.data.GetChatLocalData(id)->SeenBlocksCount);
        lifetimeSkipRate = SkipRate(blocks, seen);
        // The read rate passes 100 when answers have added enough blocks: a skip rate of -50 gives
        // 150.
        summary.Merge({{Key::Duration, duration},
                       {Key::ReadRate, 100 - skipRate},
                       {Key::ReadRateLifetime, 100 - lifetimeSkipRate}});
    }
    _services.analytics.LogAppEvent(Event::Dialog, {{Key::DialogId, id},
                                                    {Key::DialogState, isCompleted ? State::Completed : State::Started},
                                                    {Key::DialogType, DialogType::Chat},
                                                    {Key::DialogDuration, duration},
                                                    {Key::DialogSkipRate, skipRate},
                                                    {Key::DialogSkipRateLifeTime, lifetimeSkipRate}});
    _services.analytics.LogAppEvent(isCompleted ? Event::Completed : Event::Started, summary,
                                    {.source = AnalyticsSource::Amplitude});
}

}  // namespace Tidewater
