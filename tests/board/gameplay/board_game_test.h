// The whole game with its tutorials behind it, on a board that the test lays out. Levels are zero-based.
#pragma once

#include <gmock/gmock.h>

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/merge_core_location_data.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "platform/runtime/format.h"
#include "scenes/board/board_session.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {

// Drives the running game from a test: starts it, lays units out on a board, plays with taps and
// drags, and reads the result back from the cells. Begin comes first, since the other helpers go
// through Game(). Open saves the units as the board's state and enters the location, and from then
// on Board, At and Kind look into the live session. Cell ids run along rows of seven, so the cell
// above 31 is 24 and the one below it is 38.
class BoardGameTest : public GameTest {
protected:
    using enum UnitType;
    using Step = KeystoneTutorialStepName;

    // The middle cell, those around it, and two far corners.
    static constexpr int kMiddle = 31, kUp = 24, kUpRight = 25, kRight = 32, kDown = 38, kLeft = 30, kFirst = 0,
                         kLast = 62;

    // The remote values are to be set before this.
    void Begin(const std::vector<Step>& stepsLeft = {}) {
        Managers& game = StartGame();
        for (const Step step : EnumValues<Step>()) {
            // Begin({Step::Bubble1}) skips every step but Bubble1; with no argument the whole
            // tutorial is skipped.
            if (std::ranges::find(stepsLeft, step) == stepsLeft.end()) game.tutorial->SkipStep(step);
        }
    }
    void CompleteTask(const std::string& id) const { Game().todoListData->AddCompletedId(id); }

    // For a test to change before it opens the board.
    BoardElementData& Define(UnitType type, int level) const {
        // The cast gives write access to the game's own definition, not to one unit's, so a change
        // holds for later units of that type and level too.
        return const_cast<BoardElementData&>(Game().boardElements->GetBoardElementData(type, level));
    }
    MergeableStorableDataPtr Unit(int cell, UnitType type, int level = 0) const {
        return std::make_shared<MergeableStorableData>(type, level, cell, Define(type, level));
    }
    MergeableStorableDataPtr Covered(int cell, UnitType type, int level = 0) const {
        auto unit = Unit(cell, type, level);
        unit->HasLayer = true;
        return unit;
    }
    MergeableStorableDataPtr Bubbled(int cell, UnitType type, int level = 0) const {
        auto unit = Unit(cell, type, level);
        unit->BubbleLocalData = BubbleLocalData(true);
        return unit;
    }

    void Open(MergeableStorableDataList units) {
        // A board that is already open is left first, so the new state is saved while no session
        // is playing the old one. This lets a test call Open repeatedly.
        if (OpenBoard(driver)) Leave();
        Game().boards->GetDataManagerLocal(kDefaultGameName).UpdateBoardState(std::move(units), true);
        Enter();
    }
    void Enter(const std::string& gameName = kDefaultGameName) {
        GoTo(std::make_shared<MergeCoreLocationData>(GameLocation::MergeCoreGame, gameName));
    }
    void Leave() { GoTo(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr)); }

    BoardSession& Board() const {
        BoardSession* board = OpenBoard(driver);
        // Fails with a message when a test forgot Open. The session is looked up on each call, so
        // it is better not to keep the reference across a Leave or another Open.
        if (!board) throw std::runtime_error("No board is open");
        return *board;
    }
    // Null for a free cell, which Kind turns into an empty string. The id itself must exist on the
    // board, as the frame is not checked.
    KeystoneUnit* At(int cell) const { return Board().frames->GetFrameById(cell)->UnitAs<KeystoneUnit>(); }
    // "Wood 2", or nothing for a free cell.
    std::string Kind(int cell) const {
        return At(cell) ? Format("{0} {1}", At(cell)->Data().UnitType, At(cell)->Data().Level) : "";
    }
    int UnitCount() const { return static_cast<int>(Board().frames->GetAllUnits().size()); }

    void Tap(int cell) { Press(Cell(cell)); }
    void Press(const std::string& place) {
        driver.Tap(place);
        driver.Wait(0.4);
    }
    void TapTwice(int cell) {
        Tap(cell);
        Tap(cell);
    }
    void Drag(int from, int to) {
        driver.Drag(Cell(from), Cell(to));
        driver.Wait(1);
    }
    static std::string Cell(int id) { return "cell:" + std::to_string(id); }

    int Coins() const { return Game().currencies->Balance(CurrencyType::SoftCurrency).Value().ToInt(); }
    int Crystals() const { return Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt(); }
    int EnergyLeft() const { return Game().energy->EnergyCount().ToInt(); }

    // One parameter of each such event since the last call.
    std::vector<std::string> TakeReported(const std::string& eventName, const char* parameter) {
        std::vector<std::string> values;
        // TakeEvents empties the driver's list, so events of other names are lost here as well: a
        // test gets one call for a stretch of play. Matching events must carry the parameter,
        // since the result of Find is used unchecked.
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name == eventName) values.push_back(event.parameters.Find(parameter)->ToString());
        }
        return values;
    }

private:
    void GoTo(GameLocationDataPtr location) {
        const CommandPtr change = Game().locations->GetLocationChangeCommand(std::move(location));
        change->StartCommand();
        // The change runs over several frames, so the frames have to be driven until the command
        // completes. The waits after it let the new scene come to rest before a test touches it.
        if (!driver.WaitUntil([&] { return change->IsComplete(); }))
            throw std::runtime_error("The location did not change");
        driver.Wait(0.5);
        driver.Settle(5);
    }
};

}  // namespace Tidewater
