// The scripted player. It may read any state, but changes it only by touches and by staying away. It follows the
// tutorial hand, reads chats, chooses decor, works towards the open tasks, clears a full board, and waits for energy.
// It never spends a crystal.
#pragma once

#include <set>

#include "board/engine/unit_type.h"
#include "driver/driver.h"
#include "platform/runtime/random.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class BoardSession;

// Null unless a board is open.
BoardSession* OpenBoard(const Driver& driver);
// Whether a finger on the middle of the node would reach it.
bool IsReachable(const Node& node);

class Player final {
public:
    struct Tally {
        int merges = 0;
        int drops = 0;
        // Spent on drops. Chests, boxes and bushes drop for nothing.
        int energy = 0;
        int crystals = 0;
        int sales = 0;
        int absences = 0;
        // In the foreground.
        double seconds = 0;
        // The most drops, and the most energy spent, between two completed tasks.
        int mostDropsForATask = 0;
        int mostEnergyForATask = 0;
    };

    explicit Player(Driver& driver) : _driver(driver) {}

    // Completes that many more tasks, or all that are left, and the story that follows the last. Throws, saying where,
    // when it is stuck.
    void Play(std::optional<int> taskCount = {});
    // Plays until the condition holds.
    void PlayUntil(const std::function<bool()>& isDone);
    // One thing that a player would do now; often only waiting.
    void Act();

    // How long the player stays away when the board holds nothing to do: half an hour unless this says otherwise.
    void SetAbsence(std::function<double()> seconds) { _absence = std::move(seconds); }

    std::vector<std::string> CompletedTasks() const;
    const Tally& GetTally() const { return _tally; }

private:
    // Each of these says whether it did anything.
    // Watches an ad to its end, and declines a purchase.
    bool AnswerHostedScreens();
    bool FollowHand();
    bool AnswerPopup();
    // The short event's board opens like a popup, and is closed again.
    bool CloseEventBoard();
    bool ReadStory();
    bool Press(Platform::Button& button);
    bool Press(const Node& within, std::initializer_list<std::string_view> names);

    bool IsAtRest() const;
    std::string Whereabouts() const;
    // With PLAYER_PICTURES naming a folder, leaves a numbered picture there of what the player is about to answer, or
    // of what plays meanwhile, at most one of each a second and a half. Settling first lets typing and fades end.
    void Picture(std::string_view what, bool settle = true);

    Driver& _driver;
    Tally _tally;
    std::function<double()> _absence;
    // What it has tried to sell, and was offered no price for.
    std::set<UnitType> _unsaleable;
    RandomSource _chance{7};
    double _secondsWaitedForEventHand = 0;
    int _pictures = 0;
    std::string _lastPicture;
    double _lastPictureTime = 0;
};

// Random touches, drags, waits, absences and changes of network.
void RunMonkey(Driver& driver, int actions);

}  // namespace Tidewater
