// Decides what a generator drops, and places it: the next unit of its first-time stack, else of its scripted queue,
// else a draw from its drop table. The caller has checked that the generator may drop, and has paid for it.
#pragma once

#include "board/engine/elements/drops_data.h"

namespace Tidewater {

class BoardElementsData;
class Frame;
class IFTUEDropManager;
class IFTUEDropStackDataManager;
class IKeystoneLastUnlockedElementsDataManager;
class KeystoneUnit;
class UnitGenerator;
struct MergeCoreGameSettingsData;

class IDropGeneratorManager {
public:
    virtual ~IDropGeneratorManager() = default;
    // One unit for each free cell, in order. It stops after a scripted drop, and when the generator is used up, in
    // which case the generator is back in its pool on return.
    virtual void GenerateUnit(KeystoneUnit& generator, const std::vector<Frame*>& frames, DropType dropType) = 0;
};

class DropGeneratorManager final : public Object, public IDropGeneratorManager {
public:
    struct Services {
        const MergeCoreGameSettingsData& settings;
        IFTUEDropStackDataManager& dropStacks;
        UnitGenerator& unitGenerator;
        const BoardElementsData& elements;
        IKeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
        IFTUEDropManager& ftueDrops;
        DifficultyMultiplier getDifficultyMultiplier;
    };

    explicit DropGeneratorManager(Services services) : _services(std::move(services)) {}

    void GenerateUnit(KeystoneUnit& generator, const std::vector<Frame*>& frames, DropType dropType) override;

private:
    bool TryGenerateUnitFromStackFTUE(KeystoneUnit& generator, Frame& frame, DropType dropType);
    bool TryGenerateUnitFromFTUE(KeystoneUnit& generator, Frame& frame, DropType dropType);
    void GenerateRandomUnit(KeystoneUnit& generator, Frame& frame, DropType dropType);
    void Place(KeystoneUnit& generator, Frame& frame, DropType dropType, UnitType unitType, int level);

    Services _services;
};

}  // namespace Tidewater
