// Applies the rules of ftue_drop_data_container.h: during the first tasks, chosen generators drop prepared units, and
// their charges can follow what is prepared. It also fills every generator once in a player's first session.
#pragma once

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

class FTUEDropDataManager;
class IFramesManager;
class IRemoteConfigData;
class KeystoneUnit;
class Mergeable;
struct FTUEDropDataContainer;
struct FTUEGeneratorData;

class IFTUEDropManager {
public:
    virtual ~IFTUEDropManager() = default;
    // Takes the generator's next prepared unit, if there is one.
    virtual std::optional<ElementItemCountingServerData> GetDropElementData(KeystoneUnit& generator,
                                                                            DropType dropType) = 0;
};

class FTUEDropManager final : public Object, public IFTUEDropManager {
public:
    struct Services {
        FTUEDropDataManager& data;
        IFramesManager& frames;
        const FTUEDropDataContainer& rules;
        const IRemoteConfigData& remoteConfig;
        // Of the to-do list.
        Fn<std::vector<std::string>()> getOnProcessIds;
        Fn<std::vector<std::string>()> getCompletedIds;
        // Of the experiments.
        Fn<bool()> isRechargeModeActive;
    };

    explicit FTUEDropManager(Services services) : _services(std::move(services)) {}

    std::optional<ElementItemCountingServerData> GetDropElementData(KeystoneUnit& generator,
                                                                    DropType dropType) override;
    // Acts once for each number of completed tasks, however often it is called.
    void TryRefillGeneratorsAfterTaskComplete();
    // The source is the result, already at its new level.
    void OnUnitMerge(Mergeable& source, const Mergeable& donor);
    void TryRechargeGeneratorsFullStack();

private:
    std::vector<const FTUEGeneratorData*> CurrentRules() const;
    std::vector<const FTUEGeneratorData*> TryGetGeneratorData(const KeystoneUnit& generator) const;
    std::vector<KeystoneUnit*> AvailableUnits() const;
    // False when the whole refill is to end.
    bool Refill(const FTUEGeneratorData& rule);
    void SetDropData(const FTUEGeneratorData& rule, KeystoneUnit& generator);

    Services _services;
};

}  // namespace Tidewater
