// Random drags, taps and absences on random boards. RANDOM_PLAY_STEPS and RANDOM_PLAY_SEED change the run.
#include <deque>
#include <set>

#include "board/engine/merge/unit_merger.h"
#include "board/gameplay/board_game_test.h"
#include "hud/screen/hud_manager.h"
#include "platform/render/canvas.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

int FromEnvironment(const char* name, int fallback) {
    // An unset variable gives the fallback; a set one must begin with a number, since std::stoi
    // throws otherwise.
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// Each unit gives one line at its place in the list, so two boards compare equal only when their
// units come in the same order. Charges of empty-cell drops are not written and stay outside the
// comparison.
std::vector<std::string> Describe(const MergeableStorableDataList& units) {
    std::vector<std::string> lines;
    for (const auto& unit : units) {
        lines.push_back(Format("cell {0}: {1} {2} layer {3} box {4} bubble {5} charges {6} id {7}",
                               unit->FrameId.Value(), unit->UnitType, unit->Level, unit->HasLayer.Value(),
                               unit->IsInBox.Value(), unit->IsInBubble(), unit->DoubleClickMergeableDropData.DropsCount,
                               unit->UniqueId));
    }
    return lines;
}

// Deal lays out a random board and opens its accounts, Act makes one random move, and CheckUnits
// compares the cells with the accounts. CheckRest waits until motion has died down. A failed
// ASSERT leaves just the helper it stands in, so the test's loop looks at HasFailure to stop.
class RandomPlay : public BoardGameTest {
protected:
    static constexpr int kCells = 63, kStepsPerBoard = 200, kStepsBetweenRests = 25;
    // These leave the board only by merging, so their worth is kept: a unit is worth two of the level below.
    static constexpr std::array kItems{Wood, Screws, GardeningGloves};

    void SetUp() override {
        Begin();
        driver.OnLog().Subscribe(Bind([this](const LogLine& line) {
            // Keeps the last 12 matching lines with their times, to be printed by Unrested when a
            // board does not settle.
            if (line.text.find("Source:") == std::string::npos) return;
            _blockerLines.push_back(Format("{0}: {1}", Time::Now(), line.text));
            if (_blockerLines.size() > 12) _blockerLines.pop_front();
        }));
        CompleteTask("83");  // Bubbles.
        // One generator that fills its neighbours for ever, and one that is used up by it.
        for (const int level : {0, 1}) {
            Define(Bench, level).EmptyCellDropsData = {.DropElementsData = {{Wood, 1, {{1, 1}}}},
                                                       .NextUnitData = {.RechargeCount = level},
                                                       .DropType = DropType::EmptyCell,
                                                       .DropsPerRecharge = 3,
                                                       .RechargeTime = level ? 0.f : 5.f};
        }
    }

    void Deal() {
        // Repeated entries act as weights: Wood of level 0 holds two of the 15 places.
        static constexpr std::pair<UnitType, int> kKinds[] = {
            {Wood, 0},        {Wood, 0},        {Wood, 1},   {Screws, 0},          {Screws, 1},
            {Screws, 0},      {Bench, 0},       {Bench, 1},  {GardeningGloves, 0}, {GardeningToolbox, 4},
            {EnergyChest, 0}, {BronzeCoins, 0}, {Energy, 0}, {TimeSkipBooster, 0}, {TimeChargeBooster, 0}};
        MergeableStorableDataList units;
        for (int cell = 0; cell < kCells; ++cell) {
            if (_chance.Range(0, 3) == 0) continue;
            const auto [type, level] = kKinds[_chance.Range(0, std::ssize(kKinds))];
            // A covering is drawn for items alone, and a box for covered items alone, so about one
            // item in eight is boxed. The draws are short-circuited, so a changed condition shifts
            // the later draws of the same seed.
            const bool isCovered = IsItem(type) && _chance.Range(0, 4) == 0;
            units.push_back(isCovered ? Covered(cell, type, level) : Unit(cell, type, level));
            units.back()->IsInBox = isCovered && _chance.Range(0, 2) == 0;
        }
        Open(std::move(units));
        Game().energy->IncreaseEnergy(kStepsPerBoard);
        Board().events->OnUnitGenerate().Subscribe(Bind([this] { ++_drops; }));
        Board().events->OnMergeComplete().Subscribe(Bind([this] { ++_merges; }));
        // The accounts start after Open, so units dropped while the board was opening belong to
        // the starting worth and need no drop to explain them.
        _worth = Worth();
        _newItems = 0;
        _seen.clear();
        for (const auto& unit : Shown()) _seen.insert(unit->UniqueId);
        _dropsAtDeal = _drops;
    }

    void Act() {
        const int cell = _chance.Range(0, kCells);
        // Out of 100: 25 drags to a random cell, 30 to a cell of the same kind, 10 single taps, 15
        // double taps on the cell, 16 on the next generator and 4 absences.
        const int draw = _chance.Range(0, 100);
        if (draw < 25) {
            driver.Drag(Cell(cell), Cell(_chance.Range(0, kCells)));
        } else if (draw < 55) {
            driver.Drag(Cell(cell), Cell(PartnerOf(cell)));
        } else if (draw < 65) {
            driver.Tap(Cell(cell));
        } else if (draw < 96) {
            const std::string place = Cell(draw < 80 ? cell : GeneratorAfter(cell));
            driver.Tap(place);
            driver.Tap(place);
        } else {
            // Taken before the absence, since time away may change the board; the save must match
            // what was shown on leaving.
            const auto shown = Describe(Shown());
            driver.Away(_chance.Range(1.f, 3600.f));
            const Json saved = Json::Parse(Preferences::GetString("BoardDataManager_DefaultGame"));
            ASSERT_EQ(Describe(FromJson<StorableAssetDataContainer>(saved).StorableAssetData), shown);
        }
    }

    void CheckUnits() {
        std::set<std::string> ids;
        for (int cell = 0; cell < kCells; ++cell) {
            if (!At(cell)) continue;
            const MergeableStorableData& unit = At(cell)->Data();
            ASSERT_EQ(unit.FrameId.Value(), cell);
            ASSERT_TRUE(ids.insert(unit.UniqueId).second) << "doubled in cell " << cell;
            // The insert comes first so that units of other kinds are marked too. A merge's result
            // has to keep an id already seen: a new id would add its worth again, although two
            // units of level 0 and their level 1 result are both worth 2.
            if (_seen.insert(unit.UniqueId).second && Counts(unit)) {
                _worth += 1 << unit.Level;
                ++_newItems;
            }
        }
        ASSERT_EQ(Worth(), _worth) << "an item was lost or doubled";
        // Not an equality, because a drop can be something other than an item, such as the chest's
        // Energy.
        ASSERT_LE(_newItems, _drops - _dropsAtDeal) << "an item came from nowhere";
        const auto objects = Board().root.Require("Units").GetComponentsInChildren<KeystoneUnit>();
        // An active unit object beyond those found in the cells belongs to no cell.
        ASSERT_EQ(std::ranges::count_if(objects, &KeystoneUnit::IsActiveSelf), std::ssize(ids)) << "no cell";
    }

    // Left alone, the blocker comes down and every unit comes to stand in its cell.
    void CheckRest() {
        const auto isAtRest = [this] {
            return !Game().hud->Blocker().IsBlocked().Value() &&
                   std::ranges::all_of(Board().frames->GetAllUnits<KeystoneUnit>(), [](const KeystoneUnit* unit) {
                       const Vec2 home = unit->GetFrame()->AnchorPos->Position();
                       // Unrested repeats this test in reverse, so the distance of 0.1 must stay
                       // the same in both.
                       return !unit->ReadyToMerge && glm::distance(Vec2(unit->GetNode().Position()), home) < 0.1f;
                   });
        };
        // The message is built after the wait has failed, so it describes the board as it got
        // stuck.
        ASSERT_TRUE(driver.WaitUntil(isAtRest, 10)) << Unrested();
    }

    int _merges = 0;
    int _drops = 0;

private:
    // What keeps the board from coming to rest, with the blocker's last changes.
    std::string Unrested() const {
        std::string text = Format("blocked: {0}", Game().hud->Blocker().IsBlocked().Value());
        for (const KeystoneUnit* unit : Board().frames->GetAllUnits<KeystoneUnit>()) {
            const float away =
                glm::distance(Vec2(unit->GetNode().Position()), Vec2(unit->GetFrame()->AnchorPos->Position()));
            if (unit->ReadyToMerge || away >= 0.1f)
                text += Format("\ncell {0}: {1} {2} ready {3} away {4}", unit->GetFrame()->UniqueId(),
                               unit->Data().UnitType, unit->Data().Level, unit->ReadyToMerge, away);
        }
        for (const std::string& line : _blockerLines) text += "\n" + line;
        return text;
    }

    static bool IsItem(UnitType type) { return std::ranges::count(kItems, type) > 0; }
    static bool Counts(const MergeableStorableData& unit) { return IsItem(unit.UnitType) && !unit.IsInBubble(); }

    // Without the units that have been collected and are only leaving, as the saved board is.
    MergeableStorableDataList Shown() const {
        MergeableStorableDataList records;
        for (const auto* unit : Board().frames->GetAllUnits<KeystoneUnit>()) {
            if (!unit->IsCollectInProcess()) records.push_back(unit->SharedData());
        }
        return records;
    }
    int Worth() const {
        int worth = 0;
        for (const auto& unit : Shown()) worth += Counts(*unit) ? 1 << unit->Level : 0;
        return worth;
    }
    // The next cell that passes the test, or else the same one.
    static int Next(int cell, const std::function<bool(int)>& isWanted) {
        // Wraps past the last cell, so 62 is followed by 0, and looks at the 62 other cells.
        for (int step = 1; step < kCells; ++step) {
            if (const int other = (cell + step) % kCells; isWanted(other)) return other;
        }
        return cell;
    }
    int PartnerOf(int cell) const {
        // Empty cells share an empty kind, so an empty cell is paired with another empty one.
        return Next(cell, [&](int other) { return Kind(other) == Kind(cell); });
    }
    int GeneratorAfter(int cell) const {
        return Next(cell,
                    [&](int other) { return At(other) && At(other)->Element().DoubleClickDropsData.IsGenerator(); });
    }

    std::deque<std::string> _blockerLines;
    RandomSource _chance{static_cast<uint64_t>(FromEnvironment("RANDOM_PLAY_SEED", 1))};
    std::set<std::string> _seen;
    int _worth = 0;
    // The items that are new since the deal, for which the generators' drops must account.
    int _newItems = 0;
    int _dropsAtDeal = 0;
};

TEST_F(RandomPlay, LosesAndDoublesNothingAndSavesWhatIsShown) {
    const int steps = FromEnvironment("RANDOM_PLAY_STEPS", 400);
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE(Format("step {0}", step));
        if (step % kStepsPerBoard == 0) Deal();
        Act();
        // Checked straight after the move, while units may still be in motion, so nothing may be
        // lost or doubled even for a moment.
        CheckUnits();
        // A collected star can bring a new level.
        while (driver.TopPopup()) {
            Player(driver).Act();
            CheckUnits();
        }
        // With 400 steps there are two deals, at steps 0 and 200, and 16 rests.
        if ((step + 1) % kStepsBetweenRests == 0) {
            CheckRest();
            CheckUnits();
        }
    }
    // Guards against a run that passes because little happened: 400 steps need at least nine
    // merges and nine drops.
    EXPECT_GT(_merges, steps / 50);
    EXPECT_GT(_drops, steps / 50);
    std::cout << steps << " steps: " << _merges << " merges, " << _drops << " drops\n";
}

}  // namespace
}  // namespace Tidewater
