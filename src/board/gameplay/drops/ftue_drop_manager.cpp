/*
 * Applies the scripted drop rules to the generators on the board, using the saved queues as its
 * state. A drop takes from the generator's queue and refills it from repeating rules when it is
 * empty; a completed task and a merge push units in ahead of any drop. SetDropData is the shared
 * step that queues a rule's units and adjusts the generator's charges. Apart from the rules, a
 * single full recharge of the generators is given when recharge mode begins.
 */
#include "board/gameplay/drops/ftue_drop_manager.h"

#include <algorithm>

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/drops/ftue_drop_data_container.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "config/remote/remote_config_data.h"

namespace Tidewater {
namespace {

using enum FTUEGeneratingConditionType;

// Whether the charges left are whole recharges, and enough for all the units of the rule.
bool IsAtStartOfRecharge(int charges, int dropsPerRecharge, int unitsCount) {
    // With 10 drops per recharge and a rule of 5 units, 20 charges pass and 15 do not. Zero
    // charges fail too, since they cannot cover even one unit. The zero test must precede the
    // remainder, which would divide by zero.
    return unitsCount >= 1 && charges >= unitsCount && dropsPerRecharge != 0 && charges % dropsPerRecharge == 0;
}

}  // namespace

std::vector<const FTUEGeneratorData*> FTUEDropManager::CurrentRules() const {
    std::vector<const FTUEGeneratorData*> rules;
    for (const FTUEDropData* entry :
         _services.rules.GetCurrentTaskDropsData(_services.getOnProcessIds(), _services.getCompletedIds())) {
        // The pointers lead into the loaded rules, which have to outlive the returned list.
        for (const FTUEGeneratorData& rule : entry->GeneratorsData) rules.push_back(&rule);
    }
    return rules;
}

std::vector<const FTUEGeneratorData*> FTUEDropManager::TryGetGeneratorData(const KeystoneUnit& generator) const {
    auto rules = CurrentRules();
    std::erase_if(rules, [&](const auto* rule) { return rule->GeneratorType != generator.Data().UnitType; });
    return rules;
}

std::vector<KeystoneUnit*> FTUEDropManager::AvailableUnits() const {
    auto units = _services.frames.GetAllUnits<KeystoneUnit>();
    std::erase_if(units, [](const KeystoneUnit* unit) { return !unit->Data().IsAvailable(); });
    return units;
}

void FTUEDropManager::SetDropData(const FTUEGeneratorData& rule, KeystoneUnit& generator) {
    const MergeableStorableData& unit = generator.Data();
    _services.data.SetNewDropData(unit.UniqueId, rule.DropType, rule.Elements.ElementItems);
    // The record exists, as SetNewDropData has just added or found it. The count takes in units
    // queued earlier: 2 left over and 3 new give 5 charges. With nothing queued, 2 charges and 10
    // per recharge give 12.
    int charges = _services.data.Data().Find(unit.UniqueId)->QueuedCount(rule.DropType);
    // A rule without units adds one recharge.
    if (charges == 0)
        charges = unit.GetMergeableDropData(rule.DropType).DropsCount +
                  generator.Element().DoubleClickDropsData.DropsPerRecharge;
    // Without ControlsDropCount no number is passed on.
    generator.UnitSubmodulesContainer().GeneratorSubmodule().SetGeneratingStateByQueue(
        rule.DropType, rule.Has(ControlsDropCount) ? std::optional(charges) : std::nullopt, rule.Has(BlockedStack));
    generator.UpdateUnitView();
}

std::optional<ElementItemCountingServerData> FTUEDropManager::GetDropElementData(KeystoneUnit& generator,
                                                                                 DropType dropType) {
    const MergeableStorableData& unit = generator.Data();
    // Units already queued go first, and the rules are consulted when there are none.
    if (auto queued = _services.data.TryGetDropElement(unit.UniqueId, dropType)) return queued;

    for (const FTUEGeneratorData* rule : TryGetGeneratorData(generator)) {
        if (!rule->Has(Repetitive) || !rule->IsDataLevelValid(unit.Level) || rule->DropType != dropType) continue;
        const int charges = unit.GetMergeableDropData(dropType).DropsCount;
        const int unitsCount = static_cast<int>(rule->Elements.ElementItems.size());
        // This check demands at least as many charges as units, so a rule that passes it goes to
        // the plain queueing below.
        if (rule->Has(DropPerRecharge) &&
            !IsAtStartOfRecharge(charges, generator.Element().GetDropsData(dropType).DropsPerRecharge, unitsCount))
            continue;
        // Too few charges to drop the whole rule: SetDropData also updates the generating state.
        // With 5 units, 3 charges come here, while 5 charges just get the queue.
        if (charges < unitsCount) {
            SetDropData(*rule, generator);
        } else {
            _services.data.SetNewDropData(unit.UniqueId, dropType, rule->Elements.ElementItems);
        }
    }
    // Several matching rules may have queued units by now; the first is dropped and the rest wait
    // for later drops.
    return _services.data.TryGetDropElement(unit.UniqueId, dropType);
}

void FTUEDropManager::TryRefillGeneratorsAfterTaskComplete() {
    const int completedCount = static_cast<int>(_services.getCompletedIds().size());
    // The saved count starts at -1, so the first call goes through even with no task completed.
    // Further calls with the same count do nothing.
    if (_services.data.Data().LastCheckedTasksCount >= completedCount) return;
    _services.data.SetLastCheckedTasksCount(completedCount);
    for (const FTUEGeneratorData* rule : CurrentRules()) {
        // A refill that returns false ends the pass, and the rules behind it are not tried for
        // this count.
        if (rule->Has(RechargeInTaskComplete) && !Refill(*rule)) return;
    }
}

bool FTUEDropManager::Refill(const FTUEGeneratorData& rule) {
    auto generators = AvailableUnits();
    std::erase_if(generators, [&](const KeystoneUnit* unit) {
        return unit->Data().UnitType != rule.GeneratorType || !rule.IsDataLevelValid(unit->Data().Level);
    });
    // Highest level first; the stable sort keeps board order among equals, so the front is the
    // first of the highest.
    std::ranges::stable_sort(generators, std::greater(), [](const KeystoneUnit* unit) { return unit->Data().Level; });

    if (!rule.Has(SetForAllGenerators)) {
        if (!generators.empty()) SetDropData(rule, *generators.front());
        // Finding no generator still counts as done, so the next rule gets its turn.
        return true;
    }
    for (KeystoneUnit* generator : generators) {
        const UnitFTUEDropLocalData* queues = _services.data.Data().Find(generator->Data().UniqueId);
        if ((queues && !queues->QueuedItems.empty()) || !generator->Element().IsGenerator()) return false;
        SetDropData(rule, *generator);
    }
    return true;
}

void FTUEDropManager::OnUnitMerge(Mergeable& source, const Mergeable& donor) {
    // Done before the rules, so the units of a merge rule queue up behind those of both merged
    // generators.
    _services.data.MergeDropData(source.Data().UniqueId, donor.Data().UniqueId);
    auto& generator = dynamic_cast<KeystoneUnit&>(source);
    for (const FTUEGeneratorData* rule : TryGetGeneratorData(generator)) {
        // A rule for level 4 matches the zero-based 3. One for any level, written 0, becomes -1
        // and does not match here.
        if (rule->Has(FillInMerge) && rule->GeneratorOneBasedLevel - 1 == source.Data().Level)
            SetDropData(*rule, generator);
    }
}

void FTUEDropManager::TryRechargeGeneratorsFullStack() {
    if (_services.data.Data().HasRechargeModePassed || !_services.isRechargeModeActive()) return;
    const std::string& taskId =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::RechargeModeActivationTaskId).Value;
    // Leaves the flag unset, so a later call can still give the recharge once the task is
    // completed.
    if (std::ranges::count(_services.getCompletedIds(), taskId) == 0) return;

    for (KeystoneUnit* unit : AvailableUnits()) {
        if (!unit->Element().HasAnyDropsPerRecharge()) continue;
        for (DropType dropType : EnumValues<DropType>()) {
            const DropsData& drops = unit->Element().GetDropsData(dropType);
            // With 10 drops per recharge and a stack of 3, it asks for 30.
            unit->UnitSubmodulesContainer().GeneratorSubmodule().RechargeGenerator(
                dropType, drops.DropsPerRecharge * static_cast<int>(drops.StackData.StackCount));
        }
    }
    // Set after the loop even if no generator qualified, so generators that appear later do not
    // get this recharge.
    _services.data.SetRechargeModePassedState(true);
}

}  // namespace Tidewater
