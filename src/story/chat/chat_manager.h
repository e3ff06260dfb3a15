// Plays a chat of the sheet in the panel of the location on show. In the garden it also stages it: the camera goes to
// the speaker, those who take part turn to each other, and a caller lifts the phone.
#pragma once

#include <utility>
#include <vector>

#include "core/logger.h"
#include "platform/runtime/math.h"
#include "story/actions/payloads.h"

namespace Platform {
class Figure;
}

namespace Tidewater {

class AICharacter2DControl;
class CharactersContainer;
class ChatButtonAnimationFactory;
class ChatContainerItem;
class ChatDataManager;
class ChatServerDataContainer;
class IAnalyticsManager;
class ICameraController;
class ISoundManager;
class ToDoListServerData;
struct ChatData;

class IChatManager {
public:
    virtual ~IChatManager() = default;

    // Each location lends its panel, and the garden its people.
    virtual void SetChatItem(ChatContainerItem& chatContainerItem,
                             ChatButtonAnimationFactory& buttonAnimationFactory) = 0;
    virtual void DisposeChatItem() = 0;
    virtual void SetCharactersContainer(CharactersContainer& charactersContainer) = 0;
    virtual void RemoveCharactersContainer() = 0;
    // The garden's look-up of what a chat speaks of: the world bounds of what is drawn of it, or none.
    using FindSubject = Fn<std::optional<Rect>(const std::string&)>;
    virtual void SetSubjects(FindSubject findSubject) = 0;
    // And of what carries words in view, which the camera keeps whole where it can: their world bounds as drawn now.
    using FindSigns = Fn<std::vector<Rect>()>;
    virtual void SetSigns(FindSigns findSigns) = 0;
    // Completes when the chat has closed, or its location has gone. The chat is reported as started at once.
    virtual CommandPtr GetChatCommand(const IdRemoteCommandData& data) = 0;
    // The same, over a picture that covers the screen: its bubbles, and those of the chats that its answers lead to,
    // rise no higher than `roof`, a height on the screen's canvases, so that the picture's people stay in view.
    virtual CommandPtr GetChatCommandUnder(const IdRemoteCommandData& data, float roof) = 0;
    // The same, with a scene's figure that stands in for one of its speakers while the garden hides them: the camera
    // frames it with the speakers who stand there.
    virtual CommandPtr GetChatCommandBeside(const IdRemoteCommandData& data, Figure& standIn) = 0;
    // The same, where a scene's figures play speakers whom the garden hides meanwhile: the camera frames them as it
    // would those speakers, and the bubbles keep below their feet.
    using StandIns = std::vector<std::pair<CharactersName, Ref<Figure>>>;
    virtual CommandPtr GetChatCommandAmong(const IdRemoteCommandData& data, StandIns standIns) = 0;
};

class ChatManager final : public Object, public IChatManager, public IRemoteCommandSupportable {
public:
    struct Services {
        ISoundManager& sound;
        IAnalyticsManager& analytics;
        ChatDataManager& data;
        ICameraController& camera;
        Fn<CharactersName()> getMainCharacter;
        const ChatServerDataContainer& sheet;
        const ToDoListServerData& tasks;
        // On the screen: where an accepted task flies to.
        Fn<Vec2()> getPlayButtonPosition;
    };

    explicit ChatManager(Services services);

    void SetChatItem(ChatContainerItem& chatContainerItem, ChatButtonAnimationFactory& buttonAnimationFactory) override;
    void DisposeChatItem() override { _chatContainerItem = nullptr; }
    void SetCharactersContainer(CharactersContainer& charactersContainer) override;
    void RemoveCharactersContainer() override {
        _charactersContainer = nullptr;
        _findSubject = nullptr;
        _findSigns = nullptr;
    }
    void SetSubjects(FindSubject findSubject) override { _findSubject = std::move(findSubject); }
    void SetSigns(FindSigns findSigns) override { _findSigns = std::move(findSigns); }
    CommandPtr GetChatCommand(const IdRemoteCommandData& data) override;
    CommandPtr GetChatCommandUnder(const IdRemoteCommandData& data, float roof) override;
    CommandPtr GetChatCommandBeside(const IdRemoteCommandData& data, Figure& standIn) override;
    CommandPtr GetChatCommandAmong(const IdRemoteCommandData& data, StandIns standIns) override;

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::Chat; }
    CommandPtr GetRemoteCommand(const std::string& json) override;

private:
    // Those of a chat's speakers who stand in the garden, in the order they first speak, and the one the camera is on;
    // and the scene's figures that play those who do not, the first of whom the camera is on when nobody else is.
    struct Speakers {
        std::vector<AICharacter2DControl*> inOrder;
        AICharacter2DControl* focus = nullptr;
        std::vector<Ref<Figure>> standIns;
    };
    Speakers FindSpeakers(const ChatData& chat) const;
    // Everyone of the garden whom the view shows now joins those over whom the chat's bubbles give way.
    void AddThoseInView(Speakers& speakers) const;
    // The lines that its bubbles stand as high as.
    static int LineCount(const ChatData& chat);
    // The chats that its answers add to the column, and the most lines that the column can hold through them.
    std::vector<const ChatData*> FindAppendedByAnswers(const ChatData& chat) const;
    int LineCountWithAnswers(const ChatData& chat, int depth) const;
    // On the speakers, and on `subject`, a chat's subject, where the garden has it; as wide as the framing for
    // `coveredLater` would be, where more is to cover later.
    CommandPtr GetFramingCommand(const Speakers& speakers, float covered, float seconds, float coveredAbove = 0,
                                 const std::string& subject = {}, float coveredLater = 0);
    // Once the camera rests on the speakers of the chat on the screen (of any, with no id): its bubbles rise no higher
    // than the lowest of their feet in view.
    CommandPtr GetRoofOverSpeakersCommand(const Speakers& speakers, const std::string& chatId);
    // Outside the garden, where a chat speaks of a thing of the place.
    CommandPtr GetRoofUnderSubjectCommand(const ChatData& chat);
    // On the speakers of a chat that begins a column, as its bubbles stack up.
    CommandPtr GetChatFramingCommand(const Speakers& speakers, const ChatData& chat);
    // Once the first shot's lines are shown, if more are to come: the framing for all that the column will stack up.
    CommandPtr GetStepUpCommand(const Speakers& speakers);
    // An answer that starts another chat in a fresh column: the camera frames its speakers anew.
    void ReframeForAnswer(const ChatData& answer);
    CommandPtr GetOrdinaryChatCommand(const ChatData& chat);
    CommandPtr GetPhoneCallCommand(const ChatData& chat);
    CommandPtr GetChatStartingCommand(const ChatData& chat);
    // Null unless the character stands in the garden.
    AICharacter2DControl* FindActiveCharacter(CharactersName name) const;
    void HangUp();

    bool OnChatBlockButtonPressed(const std::string& data);
    bool FollowAnswer(const std::string& data);
    void OnChatComplete(const std::string& id, int seenBlocksCount);
    void SendAnalytics(const std::string& id, bool isCompleted);

    Services _services;
    Ref<ChatContainerItem> _chatContainerItem;
    Ref<CharactersContainer> _charactersContainer;
    FindSubject _findSubject;
    FindSigns _findSigns;
    // The one on the phone, during a call.
    Ref<AICharacter2DControl> _caller;
    // A scene's figure framed with the speakers, during its chat.
    Ref<Figure> _standIn;
    // A scene's figures that play speakers, during its chat.
    StandIns _standIns;
    DateTime _dialogStartDateTime;
    ConsoleOutDebugLogUtil _debugLogUtil{"ChatManager"};
};

}  // namespace Tidewater
