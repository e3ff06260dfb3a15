/*
 * Draws a generator's drops by weight and answers questions about its drop table. A full drop
 * takes two draws, both through DrawWeighted: GetRandomDropElementData picks the entry, and
 * GetRandomLevel on that entry picks the level. The other methods read the same table without
 * drawing.
 */
#include "board/engine/elements/drops_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {
namespace {

// The draw runs to one past the total, and that extra share goes to the first entry. The sheets' weights allow for it.
template <class Entry, class Weight>
const Entry& DrawWeighted(const std::vector<Entry>& entries, Weight weightOf) {
    if (entries.empty()) throw std::out_of_range("Nothing to draw from");
    float total = 0;
    for (const Entry& entry : entries) total += weightOf(entry);
    // Weights 1 and 3 make a total of 4 and a draw from 0 to 5. Up to 1 is the first entry, up to
    // 4 the second, and the rest falls through to the first again, so the shares are 2/5 and 3/5.
    const float draw = Random::Range(0.f, total + 1);
    float sum = 0;
    for (const Entry& entry : entries) {
        sum += weightOf(entry);
        if (draw <= sum) return entry;
    }
    return entries.front();
}

}  // namespace

std::string NextUnitData::ToString() const {
    return Format("\nUnitType: {0}\nLevel: {1}\nRechargeCount: {2}", UnitType, OneBasedUnitLevel, RechargeCount);
}

// Turns the sheet's one-based level into a zero-based one: 3 gives 2, and a level of 0 stays at 0
// instead of going negative.
int DropElementData::GetRandomLevel() const {
    const auto& drawn =
        DrawWeighted(DropElementLevelsData, [](const ElementLevelData& level) { return level.Possibility; });
    return std::max(0, drawn.Level - 1);
}

std::string StackData::ToString() const {
    return Format("\nStackCount: {0}\nStackInterval: {1}\nStackDropIterationCount: {2}\nHasStack: {3}", StackCount,
                  StackInterval, StackDropIterationCount, HasStack());
}

// A stack count below 1 counts as one recharge. With 5 drops per recharge, a count of 0 gives 5,
// and 2.5 gives 12, as the cast drops the fraction.
int DropsData::MaxDropCount() const {
    return static_cast<int>(std::max(1.f, StackData.StackCount) * DropsPerRecharge);
}

bool DropsData::HasGenerator(UnitType targetUnitType, int targetLevel, bool isIgnoreLevel) const {
    return std::ranges::any_of(DropElementsData, [&](const DropElementData& entry) {
        if (entry.CurrentType != targetUnitType) return false;
        if (isIgnoreLevel) return true;
        // Needed before minmax, which must not be given an empty range. A search that ignores
        // levels has returned by now and does not throw.
        if (entry.DropElementLevelsData.empty()) throw std::out_of_range("A drop entry has no levels");
        const auto [lowest, highest] = std::ranges::minmax(entry.DropElementLevelsData, {}, &ElementLevelData::Level);
        return lowest.Level <= targetLevel && targetLevel <= highest.Level;
    });
}

// Uses the first entry of the type that has a level at or above the target, but divides by the
// significance of the whole table. With entries of 1 and 3, the second has a share of 0.75.
float DropsData::GetSignificanceValue(UnitType unitType, int targetLevel) const {
    const auto found = std::ranges::find_if(DropElementsData, [&](const DropElementData& entry) {
        return entry.CurrentType == unitType &&
               std::ranges::any_of(entry.DropElementLevelsData,
                                   [&](const auto& level) { return level.Level >= targetLevel; });
    });
    float total = 0;
    for (const DropElementData& entry : DropElementsData) total += entry.Significance;
    return found == DropElementsData.end() || total == 0 ? 0 : found->Significance / total;
}

// The multiplier is called once for the total and again while summing, so it has to give the same
// answer within one draw. A multiplier of 0 removes a type, except that the first entry still gets
// the extra share. The reference points into DropElementsData and lasts no longer than it.
const DropElementData& DropsData::GetRandomDropElementData(const DifficultyMultiplier& getDifficultyMultiplier) const {
    const DropElementData& drawn = DrawWeighted(DropElementsData, [&](const DropElementData& entry) {
        return (getDifficultyMultiplier ? getDifficultyMultiplier(entry.CurrentType) : 1.f) * entry.Significance;
    });
    // A type that is listed twice always drops by its first entry.
    return *std::ranges::find(DropElementsData, drawn.CurrentType, &DropElementData::CurrentType);
}

std::string DropsData::ToString() const {
    std::string text = Format(
        "\nDropType: {0}\nDropsPerRecharge: {1}\nRechargeTime: {2}\nFastRechargeTime: {3}\nSpeedUpCost: {4}"
        "\n---StackData---{5}\n---------\nMaxDropCount: {6}\nIsGenerator: {7}\nIsRechargeable: {8}",
        DropType, DropsPerRecharge, RechargeTime, FastRechargeTime, SpeedUpCost, StackData, MaxDropCount(),
        IsGenerator(), IsRechargeable());
    if (NextUnitData.IsValid()) text += Format("\nNextUnitData: {0}", NextUnitData);
    return text;
}

}  // namespace Tidewater
