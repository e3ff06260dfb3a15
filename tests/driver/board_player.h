// One move of the scripted player on an open board. It is made afresh for each, from what lies there.
#pragma once

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/unit_type.h"
#include "driver/player.h"
#include "economy/energy/energy_manager.h"

namespace Tidewater {

class KeystoneUnit;
struct ElementItemCountingServerData;

// Energy, stars, coins and diamonds, which a tap collects.
bool IsCollectable(UnitType type);

class BoardPlayer final {
public:
    // On an event's board it drops nothing once the bar holds less than the story's share.
    BoardPlayer(Driver& driver, BoardSession& board, Player::Tally& tally, std::set<UnitType>& unsaleable,
                bool seeksTheLevelUpLesson = false, int energyForTheStory = EnergyManager::EnergyMaxCount / 2);

    // Whether there was anything to do.
    bool Act();
    // Does what the tutorial hand shows.
    void Follow(Vec2 from, Vec2 to);

private:
    struct Need {
        UnitType type;
        int level;
    };

    void Want(const ElementItemCountingServerData& item, int count);
    void WantFoodFor(UnitType type);
    bool Drops(const KeystoneUnit& generator, UnitType type, bool byTap) const;
    // Whether something on the board, in the bag or in the queue drops the need's type, now or once it is recharged or
    // unlocked. A generator sold or lost leaves only its lower levels, which must first be found and merged up.
    bool IsInReach(const Need& need) const;
    // A lower level of a chain that drops what a task lacks, while nothing that drops it is left.
    bool IsPieceOfLostMaker(UnitType type, int level) const;
    // What drops the type, valid or not, from the first level of each chain that does. The sheets do not change within
    // a move, and each question looks through all of them.
    const std::vector<ElementSource>& GeneratorsOf(UnitType type) const;

    // Each of these says whether it did anything.
    bool ClaimTask();
    bool ClaimEventTask();
    bool Feed();
    bool CanMerge(const KeystoneUnit& unit) const;
    bool Merge();
    bool Collect();
    // Until the player has levelled up by its own hand, the stars it keeps are collected once together they fill the
    // bar, before a task pays what is missing: the level's popup then waits for its press, with its lesson.
    bool CollectLevelsLastStars();
    bool TakeFromQueue();
    bool OpenChest();
    bool Generate();
    bool TakeFromInventory();
    bool TakeDailyDeal();
    bool MakeRoom();
    bool ClearCobweb();

    // What losing the unit would cost, roughly; nothing for one that must stay.
    std::optional<int> Worth(const KeystoneUnit& unit) const;
    void TapUnit(KeystoneUnit& unit);
    bool Select(KeystoneUnit& unit);
    bool PressNode(const Node* node);

    Driver& _driver;
    BoardSession& _board;
    Player::Tally& _tally;
    std::set<UnitType>& _unsaleable;
    Managers& _game;
    // Counts the merges and drops of this move.
    Object _listener;
    std::vector<KeystoneUnit*> _units;
    int _freeCells = 0;
    mutable std::map<UnitType, std::vector<ElementSource>> _generators;
    // What the tasks still lack, the most pressing first; and the units that they can already count on.
    std::vector<Need> _needs;
    std::set<const KeystoneUnit*> _reserved;
    bool _isEvent = false;
    bool _seeksTheLevelUpLesson = false;
    int _energyForTheStory = 0;
};

}  // namespace Tidewater
