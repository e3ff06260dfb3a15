/*
 * Fills the given cells from a generator, asking three sources in turn for each cell: the stack,
 * the scripted queue, then the random table. Whichever source answers, Place puts the unit on the
 * board, records its level as unlocked and tells the generator. That last step can change the
 * generator or use it up, so the loop checks it after each random drop, and the drop table is read
 * afresh for each cell.
 */
#include "board/gameplay/drops/drop_generator_manager.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/unit_factory.h"
#include "board/gameplay/drops/ftue_drop_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "core/logger.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const ConsoleOutDebugLogUtil kLog("DropGeneratorManager");

}  // namespace

void DropGeneratorManager::GenerateUnit(KeystoneUnit& generator, const std::vector<Frame*>& frames, DropType dropType) {
    // A drop can use the generator up. Its pooled object may then be another unit, and the other cells taken.
    const Ref<KeystoneUnit> onBoard = generator;
    for (Frame* frame : frames) {
        // A scripted unit ends the whole call. With three cells, a random unit in the first and a
        // scripted one in the second leave the third empty.
        if (TryGenerateUnitFromStackFTUE(generator, *frame, dropType) ||
            TryGenerateUnitFromFTUE(generator, *frame, dropType))
            return;
        GenerateRandomUnit(generator, *frame, dropType);
        if (!onBoard) return;
    }
}

bool DropGeneratorManager::TryGenerateUnitFromStackFTUE(KeystoneUnit& generator, Frame& frame, DropType dropType) {
    const auto unit = _services.dropStacks.GetStackGeneratorData(generator.Data(), dropType);
    if (!unit) return false;
    const auto [type, level] = *unit;
    // Levels are zero-based in the code and one-based in the log: level 2 is logged as 3.
    kLog.Log(Format("Drop from Stack -> {0} -> {1}", type, level + 1));
    Place(generator, frame, dropType, type, level);
    return true;
}

bool DropGeneratorManager::TryGenerateUnitFromFTUE(KeystoneUnit& generator, Frame& frame, DropType dropType) {
    const auto unit = _services.ftueDrops.GetDropElementData(generator, dropType);
    if (!unit) return false;
    kLog.Log(Format("FTUEDropItem: {0}", *unit));
    // The unit has already left its saved queue, so it must be placed now or it would be lost.
    Place(generator, frame, dropType, unit->UnitType, unit->UnitLevel());
    return true;
}

void DropGeneratorManager::GenerateRandomUnit(KeystoneUnit& generator, Frame& frame, DropType dropType) {
    const DropsData& drops = generator.Element().GetDropsData(dropType);
    // Halfway through a fill, the generator may have turned into something that drops nothing.
    if (!drops.IsGenerator()) return;
    const DropElementData& entry = drops.GetRandomDropElementData(_services.getDifficultyMultiplier);
    Place(generator, frame, dropType, entry.CurrentType, entry.GetRandomLevel());
}

void DropGeneratorManager::Place(KeystoneUnit& generator, Frame& frame, DropType dropType, UnitType unitType,
                                 int level) {
    const BoardElementsData& elements = _services.elements;
    // Taken before OnGenerateElement, which can turn this generator into the next unit.
    const NextUnitData& next = generator.Element().GetDropsData(dropType).NextUnitData;
    const bool hasLayer = _services.settings.IsGeneratorDropHaveLayer(generator.Data().UnitType);

    _services.unitGenerator.GenerateUnitAt(std::make_shared<MergeableStorableData>(
        unitType, level, frame.UniqueId(), elements.GetBoardElementData(unitType, level), hasLayer));
    _services.lastUnlockedElements.TryIncreaseLastUnlockedLevel(unitType, level);

    // This stays last because it can use the generator up, and nothing after it may touch the
    // generator. The callback captures no unit for the same reason; it notes the level of what the
    // generator became as unlocked too.
    generator.UnitSubmodulesContainer().GeneratorSubmodule().OnGenerateElement(
        next.IsValid() ? &elements.GetBoardElementData(next.UnitType, next.UnitLevel()) : nullptr, dropType,
        Bind([this](const NextUnitData& became) {
            _services.lastUnlockedElements.TryIncreaseLastUnlockedLevel(became.UnitType, became.UnitLevel());
        }));
}

}  // namespace Tidewater
