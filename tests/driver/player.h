// The scripted player. It may read any state, but changes it only by touches and by staying away. It follows the
// tutorial hand, reads chats, chooses decor, works towards the open tasks, clears a full board, and waits for energy.
// It never spends a crystal. It is thrifty: it watches every rewarded video it is offered, claims what the pass, the
// growth fund and the vault hold for it, and spends only what the driver's purse holds, on the cheapest pack of each
// offer, of the starter pack, the pass, the growth fund and a full vault, once each; every other purchase it declines.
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
class Popup;
class TutorialHandController;

// Null unless a board is open.
BoardSession* OpenBoard(const Driver& driver);
// Whether a finger on the middle of the node would reach it.
bool IsReachable(const Node& node);

class Player final {
public:
    struct Tally {
        int merges = 0;
        int drops = 0;
        // Spent on drops of the story's board, and of an event's. Chests, boxes and bushes drop for nothing.
        int energy = 0;
        int eventEnergy = 0;
        int crystals = 0;
        int sales = 0;
        int absences = 0;
        // Paid for from the purse, rewarded videos watched to their end, and rewards claimed from the pass, the growth
        // fund and the event boards.
        int purchases = 0;
        int videos = 0;
        int claims = 0;
        // Merges on the boards of the short and of the permanent event.
        int shortEventMerges = 0;
        int permanentEventMerges = 0;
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

    // Out of energy it opens the energy popup for its video, unless a test of the pace that energy sets says not to.
    void SetWatchesVideosForEnergy(bool watches) { _watchesVideosForEnergy = watches; }

    // Called whenever a story is on the screen, before the player reads on: a test looks at what it shows.
    void SetWatchesStory(std::function<void()> watch) { _watchStory = std::move(watch); }
    // Called whenever the player is about to follow a lesson's hand: a test looks at what it points at.
    void SetWatchesHand(std::function<void(const TutorialHandController&)> watch) { _watchHand = std::move(watch); }
    // Called whenever the player is about to act with no story, popup or blocker in the way: a test looks at the place.
    void SetWatchesRest(std::function<void()> watch) { _watchRest = std::move(watch); }

    // Plays at the pace it keeps when it leaves pictures (PLAYER_PICTURES), waiting for each to settle, without taking
    // them: a test meets the moments of a picture play as they were pictured.
    void SetPacedAsPicturing(bool paced) { _pacedAsPicturing = paced; }

    // Keeps the stars on the story's board until together they fill the level's bar, until it has levelled up by its
    // own hand once: the level's popup then waits for its press, with its lesson, whatever the story's pace. A test of
    // the lessons asks for it; other plays collect their stars as they come.
    void SetSeeksTheLevelUpLesson(bool seeks) { _seeksTheLevelUpLesson = seeks; }

    std::vector<std::string> CompletedTasks() const;
    const Tally& GetTally() const { return _tally; }

private:
    // Each of these says whether it did anything.
    // Watches an ad to its end, and buys what it meant to buy if the purse still holds its price; declines the rest.
    bool AnswerHostedScreens();
    bool FollowHand();
    bool AnswerPopup();
    // The thrifty buy of a selling screen: the cheapest of its packs, once a screen.
    bool Buy(const Popup& popup);
    bool WatchVideo(const Popup& popup);
    // A claim button that the popup's list holds out of sight is scrolled into it.
    bool ScrollToClaim(const Popup& popup);
    // In the garden: the buttons of the pass and the growth fund when a reward waits there, and of a full vault that
    // the purse can pay for. Out of energy, the energy button, for its video.
    bool OpenRewards();
    bool LooksAgain(std::string_view what, double minutes);
    // A running event's board, with energy to spend there and not looked in on for a while.
    bool IsEventBoardDue(const Managers& game) const;
    // The short event's board opens like a popup: it is played until nothing is left to do there, and closed.
    bool PlayShortEventBoard();
    // Items wait in its queue, or pairs and rewards on its board.
    bool HasShortEventMoves() const;
    bool OpenShortEventBoard(std::string_view button);
    bool ReadStory();
    bool Press(Platform::Button& button);
    // The button of a visible node.
    bool FindAndPress(std::string_view path);
    bool Press(const Node& within, std::initializer_list<std::string_view> names);

    bool IsAtRest() const;
    std::string Whereabouts() const;
    // With PLAYER_PICTURES naming a folder, leaves a numbered picture there of what the player is about to answer, or
    // of what plays meanwhile, at most one of each a second and a half. Settling first lets typing and fades end, and
    // a popup's opening: the longest, a list of five notes popping in one after another, takes 2.5 s.
    void Picture(std::string_view what, bool settle = true, double settleSeconds = 0.8);

    Driver& _driver;
    Tally _tally;
    // The completed tasks, and the drops and energy of the tally, when the last of them was completed.
    struct {
        size_t tasks = 0;
        int drops = 0;
        int energy = 0;
    } _atLastTask;
    std::function<double()> _absence;
    std::function<void()> _watchStory;
    std::function<void(const TutorialHandController&)> _watchHand;
    std::function<void()> _watchRest;
    // What it has tried to sell, and was offered no price for.
    std::set<UnitType> _unsaleable;
    RandomSource _chance{7};
    double _secondsWaitedForEventHand = 0;
    // The kinds on the short event's board that merge no further.
    std::set<std::pair<UnitType, int>> _topOfEventChain;
    // The product of the pack pressed last, until the store's dialog opens.
    bool _watchesVideosForEnergy = true;
    std::string _meantToBuy;
    std::string _meantToBuyOn;
    // The popups of this opening in which it bought, watched or scrolled; forgotten once none is open.
    std::set<const Popup*> _boughtIn;
    std::set<const Popup*> _watchedIn;
    std::map<const Popup*, int> _scrollsIn;
    // When it last looked at each button of OpenRewards, on the device's clock.
    std::map<std::string, double, std::less<>> _lastLooks;
    // While it is on the permanent event's board: the energy it keeps for the story's.
    std::optional<int> _eventBoardKeeps;
    bool _pacedAsPicturing = false;
    bool _seeksTheLevelUpLesson = false;
    int _pictures = 0;
    std::string _lastPicture;
    double _lastPictureTime = 0;
};

// Random touches, drags, waits, absences and changes of network.
void RunMonkey(Driver& driver, int actions);

}  // namespace Tidewater
