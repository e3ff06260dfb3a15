/*
 * Registers a level table for each of two boards and reads its three columns, which share one
 * index: the zero-based level.
 */
#include "economy/levels/user_progress_server_data.h"

namespace Tidewater {
namespace {

const RegisterSheet<UserProgressServerData> kMainLevels("UserProgress_DefaultGame", "DefaultGame");
const RegisterSheet<UserProgressServerData> kEventLevels("UserProgress_Event1", "Event1");

}  // namespace

// The sheet holds percentages and callers get a share: 25 becomes 0.25.
double UserProgressServerData::GetProgressPercent(ProgressType type, int level) const {
    if (type != ProgressType::Star) throw std::out_of_range("type");
    return _percentageRatioFromStar.at(level) / 100;
}

void UserProgressServerData::OnLoadComplete(const SheetTable& table) {
    _xpForLevel = table.GetList<double>("XP for level");
    _percentageRatioFromStar = table.GetList<double>("Star percentage");
    _rewardsList = table.GetList<ElementItemCountingDataArray>("Rewards");
    // The experience column sets the number of levels. The others may be longer, but with 10
    // levels and 9 rewards loading throws.
    if (_xpForLevel.empty() || std::min(_percentageRatioFromStar.size(), _rewardsList.size()) < _xpForLevel.size())
        throw std::invalid_argument("Every level needs its experience, its star percentage and its rewards");
}

}  // namespace Tidewater
