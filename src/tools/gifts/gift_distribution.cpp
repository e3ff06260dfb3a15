/*
 * Plans gifts in three independent ways. For sizes, the generator turns a level's budget into a
 * list and the manager walks along it: GetNextGiftUnitCount names the size due, the caller then
 * reports it with GiftGiven and moves on with SelectNextGift, and the status goes back to its
 * container. For types, a row of slots is filled with the largest shares first, and the gaps in
 * its two halves are evened out afterwards. The last way looks a level up in a fixed table.
 */
#include "tools/gifts/gift_distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Tidewater {
namespace {

int64_t Sum(const std::vector<int64_t>& values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// The powers of two that make up the number, from 2 upward: its bit of 1 is left out.
std::vector<int64_t> PowersFromTwo(int64_t number) {
    // 13 is 8 + 4 + 1 and gives {4, 8}; 0, 1 and negative numbers give an empty list.
    std::vector<int64_t> powers;
    for (int64_t power = 2; power > 0 && power <= number; power *= 2) {
        if (number & power) powers.push_back(power);
    }
    return powers;
}

// One walk from the back: equal neighbours merge into the left one, doubled, and the walk goes on from it.
bool MergeEqualNeighbours(std::vector<int64_t>& sizes) {
    // Needs a non-empty list, since size() - 1 would wrap on an empty one. One walk may leave
    // equal neighbours behind: {2, 2, 4} becomes {4, 4} and needs a second walk to become {8}.
    bool merged = false;
    for (size_t i = sizes.size() - 1; i >= 1; --i) {
        if (sizes[i] == sizes[i - 1]) {
            sizes[i - 1] *= 2;
            sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
        }
        if (i == 1) break;
    }
    return merged;
}

std::shared_ptr<const IGiftType> GiftTypeGift() {
    return std::make_shared<VelvikGiftType>(VelvikGiftTypeName::Gift);
}

}  // namespace

const std::map<int, GiftDistributionData>& GiftDistributionDataContainer::GetLevelToDistributionData() const {
    static const std::map<int, GiftDistributionData> kTable = [] {
        std::map<int, GiftDistributionData> table = {{11, {70, 11}}, {12, {80, 11}}, {13, {85, 13}}, {14, {90, 13}}};
        // The largest odd number not above the level.
        for (int level = 15; level <= 39; ++level) table[level] = {95, level % 2 == 1 ? level : level - 1};
        return table;
    }();
    return kTable;
}

GiftDistributionGenerator::GiftDistributionGenerator(const IGiftDistributionDataContainer& dataContainer)
    : _levels(dataContainer.GetLevelToDistributionData()) {}

void GiftDistributionGenerator::CreateDistributionData(double rewardMultiplier) {
    for (const auto& [level, data] : _levels) _distributions[level] = GetGiftSizes(level, data, rewardMultiplier);
}

const std::vector<int64_t>* GiftDistributionGenerator::GetDistributionForTargetLevel(int targetLevel) const {
    const auto found = _distributions.find(targetLevel);
    return found == _distributions.end() ? nullptr : &found->second;
}

std::vector<int64_t> GiftDistributionGenerator::GetGiftSizes(int level, const GiftDistributionData& data,
                                                             double rewardMultiplier) {
    // Level 11 with 70 percent and a multiplier of 1 gives 1024 * 0.5 * 0.7, floored to 358, which
    // is 256 + 64 + 32 + 4 + 2.
    const auto budget =
        static_cast<int64_t>(std::floor(std::pow(2.0, level - 1) * 0.5 * data.Percents / 100.0 * rewardMultiplier));
    std::vector<int64_t> half;
    for (const int64_t power : PowersFromTwo(budget)) {
        int64_t runSum = 0;
        // A power from 8 up becomes a run 2, 4, 8 and so on that adds up to half the power less 2:
        // 32 gives 2 + 4 + 8 = 14. For 2 and 4 the test for a zero sum still lets one 2 through.
        for (int64_t size = 2; runSum == 0 || runSum < power / 2 - 2; size *= 2) {
            half.push_back(size);
            runSum += size;
        }
    }
    if (half.empty()) return {};
    half.insert(half.begin(), half.front());
    // In the example the runs and the extra 2 add up to 176 against 179, so 3 is missing: one more
    // 2 goes in and the odd 1 is dropped.
    if (const int64_t missing = budget / 2 - Sum(half); missing > 0) {
        for (const int64_t power : PowersFromTwo(missing)) half.push_back(power);
    }
    // Equal sizes must lie side by side to merge. The merges keep the order, which is why the last
    // element is the peak.
    std::ranges::sort(half);
    // With a gift count of 11 the half may hold 5 sizes: the example's 17 shrink to 11, to 7 and
    // then to {2, 16, 32, 128}. Distinct sizes cannot merge, so the loop may also stop above the
    // limit.
    while (std::ssize(half) > data.GiftCount / 2 && half.size() > 1) {
        if (!MergeEqualNeighbours(half)) break;
    }
    const int64_t peak = half.back();
    // The peak stands once in the middle with half of it on either side, so the total stays twice
    // the half: {2, 16, 32, 64, 128, 64, 32, 16, 2} adds up to 356.
    half.back() = peak / 2;
    std::vector<int64_t> sizes = half;
    sizes.push_back(peak);
    sizes.insert(sizes.end(), half.rbegin(), half.rend());
    return sizes;
}

GiftDistributionManager::GiftDistributionManager(IGiftStatusDataContainer& dataContainer,
                                                 const IGiftDistributionDataContainer& distributionDataContainer,
                                                 double rewardMultiplier)
    : _dataContainer(dataContainer), _generator(distributionDataContainer) {
    _generator.CreateDistributionData(rewardMultiplier);
    _status = _dataContainer.ReadGiftStatusData();
}

void GiftDistributionManager::SetRewardMultiplier(double rewardMultiplier) {
    _generator.CreateDistributionData(rewardMultiplier);
}

int64_t GiftDistributionManager::GetNextGiftUnitCount(int64_t currentUnitCount, int targetLevel) {
    const std::vector<int64_t>* sizes = _generator.GetDistributionForTargetLevel(targetLevel);
    if (!sizes || sizes->empty()) return 0;
    // The average size is also the number of units to wait between gifts, 356 / 9 = 39 for the
    // example in GetGiftSizes. The check above keeps the divisor from being zero.
    const int64_t between = Sum(*sizes) / std::ssize(*sizes);
    if (_status.LastTargetLevel < targetLevel) {
        // An unfinished earlier level keeps giving.
        const std::vector<int64_t>* earlier = _generator.GetDistributionForTargetLevel(_status.LastTargetLevel);
        // Returned without the wait below. The size is signed, so an empty earlier list gives -1
        // here instead of wrapping. A level whose index has reached its last size counts as
        // finished.
        if (earlier && _status.CurrentGiftIndex < std::ssize(*earlier) - 1) return (*earlier)[_status.CurrentGiftIndex];
        // LastUnitCount starts at the average, so with 39 the first gift of the new level is due
        // from a count of 78.
        LevelUp(targetLevel, between);
    }
    if (currentUnitCount - _status.LastUnitCount < between) return 0;
    if (_status.CurrentGiftIndex >= std::ssize(*sizes)) return 0;
    Write();
    // The index stays put, so asking again with the same count before SelectNextGift names the
    // same size.
    return (*sizes)[_status.CurrentGiftIndex];
}

void GiftDistributionManager::GiftGiven(int64_t currentUnitCount, int64_t giftUnitCount) {
    // The gift's own units are counted in, so they do not shorten the wait for the next gift.
    _status.LastUnitCount = currentUnitCount + giftUnitCount;
    Write();
}

void GiftDistributionManager::SelectNextGift() {
    ++_status.CurrentGiftIndex;
    Write();
}

void GiftDistributionManager::LevelUp(int targetLevel, int64_t countToBeforeFirstGift) {
    _status.CurrentGiftIndex = 0;
    _status.LastTargetLevel = targetLevel;
    _status.LastUnitCount = countToBeforeFirstGift;
    Write();
}

bool GiftDistributionManager::IsDistributionForTargetLevelDefined(int targetLevel) const {
    return _generator.GetDistributionForTargetLevel(targetLevel) != nullptr;
}

namespace {

// The free slot nearest to the position: away from it towards the nearer end first, and back the other way once the
// next step would leave the slots.
int FitIndex(const HomogeneousGiftGenerator::Slots& slots, int position) {
    const int count = static_cast<int>(slots.size());
    // A position past the middle is searched downwards first, the others upwards: in 100 slots a
    // taken 70 leads to 69 and a taken 30 to 31.
    int step = count * 0.5 < position ? -1 : 1;
    int probe = std::clamp(position, 0, count - 1);
    // Twice the count is enough to reach one end, turn and pass over the whole row. When no slot
    // is free, the last probe is returned after the error and the caller overwrites that slot.
    for (int tries = 0; tries < 2 * count; ++tries) {
        if (!slots[probe]) return probe;
        if (probe + step < 0 || probe + step >= count) step = -step;
        probe += step;
    }
    ConsoleOutDebugLogUtil("HomogeneousGiftGenerator").LogError("Getting fitted index failed");
    return probe;
}

// Moves each gift towards the start into the middle of the gap before it, when that gap is the wider.
void EqualiseLeft(HomogeneousGiftGenerator::Slots& slots) {
    const int count = static_cast<int>(slots.size());
    int bound = 0;
    for (int i = 0; i < count; ++i) {
        if (!slots[i]) continue;
        int next = i + 1;
        while (next < count && !slots[next]) ++next;
        if (next >= count) next = count - 1;
        // With the bound at 0, a gift at 10 and the next at 14, the difference is 6 and the gift
        // moves to 7, seven from both. A difference of 1 halves to 0, so the target is the gift's
        // own slot and it stays.
        const int difference = (i - bound) - (next - i);
        if (difference <= 0) continue;
        const int target = i - difference / 2;
        if (target < 0 || target >= count || slots[target]) continue;
        slots[target] = std::move(slots[i]);
        slots[i] = nullptr;
        bound = std::max(bound, target);
    }
}

}  // namespace

HomogeneousGiftGenerator::Slots HomogeneousGiftGenerator::GetDistribution(const Probabilities& probabilities,
                                                                          int size) {
    Slots slots(std::max(0, size));
    Probabilities ordered = probabilities;
    std::ranges::stable_sort(ordered, std::greater{}, [](const auto& entry) { return entry.second; });
    for (const auto& [type, probability] : ordered) {
        if (probability <= 0) continue;
        if (probability < 1 || size < 100) throw std::out_of_range("probability");
        // Rounded up, and at least 1 after the checks above, so the step below has a divisor.
        const int count = static_cast<int>(std::ceil(static_cast<float>(probability) * size / 100));
        const int step = size / count;
        const int middle = size / 2;
        std::vector<int> positions;
        // Five gifts in 100 slots have a step of 20 and stand at 10, 30, 50, 70 and 90. Four have
        // a step of 25, straddle the middle and stand at 13, 38, 62 and 87.
        if (count % 2 == 1) {
            positions.push_back(middle);
            for (int k = 1; k <= count / 2; ++k) {
                positions.push_back(middle + step * k);
                positions.push_back(middle - step * k);
            }
        } else {
            for (int k = 0; k < count / 2; ++k) {
                const double offset = step / 2.0 + static_cast<double>(step) * k;
                positions.push_back(static_cast<int>(std::floor(middle + offset)));
                positions.push_back(static_cast<int>(std::ceil(middle - offset)));
            }
        }
        std::ranges::sort(positions);
        // Positions count from 1, slots from 0.
        for (const int position : positions) slots[FitIndex(slots, position - 1)] = type;
    }
    // Each half evens out its gaps towards its own outer end.
    const auto half = static_cast<std::ptrdiff_t>(slots.size() / 2);
    Slots first(slots.begin(), slots.begin() + half);
    // Taken back to front, so that moving towards its start means moving outwards; it is turned
    // round again when joined. With an odd size this half has the extra slot.
    Slots second(slots.rbegin(), slots.rend() - half);
    EqualiseLeft(first);
    EqualiseLeft(second);
    first.insert(first.end(), second.rbegin(), second.rend());
    return first;
}

std::vector<std::pair<int, std::vector<PredefinedGiftData>>> PredefinedGiftDistribution::GetDataForLevel(
    int level) const {
    static const std::map<int, std::vector<std::pair<int64_t, int>>> kTable = {
        {6, {{58, 2}}},
        {7, {{74, 3}, {108, 4}}},
        {8, {{128, 4}, {140, 5}, {164, 3}, {230, 2}}},
        {9, {{260, 4}, {300, 5}, {350, 7}, {390, 5}, {450, 4}}},
    };
    std::vector<std::pair<int, std::vector<PredefinedGiftData>>> result;
    const auto found = kTable.find(level);
    if (found == kTable.end()) return result;
    std::vector<PredefinedGiftData> gifts;
    // Level 7 yields one entry with two gifts, level 3 at 74 units and level 4 at 108. A level
    // outside the table has already returned an empty list.
    for (const auto& [count, giftedLevel] : found->second) gifts.push_back({count, giftedLevel, GiftTypeGift()});
    result.emplace_back(level, std::move(gifts));
    return result;
}

}  // namespace Tidewater
