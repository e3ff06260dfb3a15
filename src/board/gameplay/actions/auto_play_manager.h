// For testers: plays the board by itself, one step every 0.7 s, while the banner's auto-merge button is held. A step
// merges the hint's pair, or else taps a generator or collects a unit (collecting first when there is no energy). The
// board's input stays blocked while it plays.
#pragma once

#include "board/engine/elements/drops_data.h"
#include "core/commands/command.h"

namespace Tidewater {

class IBlocker;
class IEnergyManager;
class MergeController;
class KeystoneUnit;
class MergeCoreFramesManager;
class UnitHintManager;
struct MergeCoreGameSettingsData;

class IAutoPlayManager {
public:
    virtual ~IAutoPlayManager() = default;

    // Starts, or stops when it runs: the button calls it as the finger goes down and as it comes up.
    virtual void TryStartAutoPlay() = 0;
};

class AutoPlayManager final : public Object, public IAutoPlayManager {
public:
    static constexpr float kStepSeconds = 0.7f;

    struct Services {
        const MergeCoreGameSettingsData& settings;
        MergeController& mergeController;
        IBlocker& blocker;
        const UnitHintManager& hints;
        const MergeCoreFramesManager& frames;
        const IEnergyManager& energy;
        // A player's tap on a generator, and on a collectable unit.
        Fn<void(KeystoneUnit&, DropType)> checkGenerator;
        Fn<void(KeystoneUnit&)> itemCollect;
    };

    explicit AutoPlayManager(Services services) : _services(std::move(services)) {}

    void TryStartAutoPlay() override;
    bool IsOnProcess() const { return _isOnProcess; }

private:
    CommandPtr GetAutoPlayCommand();
    void Step();
    bool TryGenerate();
    bool TryCollect();

    Services _services;
    std::vector<KeystoneUnit*> _similarUnits;
    bool _isOnProcess = false;
    bool _isCanceled = false;
    CommandPtr _autoPlayCommand;
};

}  // namespace Tidewater
