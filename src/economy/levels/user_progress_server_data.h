// The level table of one board: a row for each zero-based level, with the experience that fills it and the units paid
// on leaving it.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "config/sheets/sheet_data.h"
#include "economy/levels/progress_data_manager.h"

namespace Tidewater {

class UserProgressServerData final : public SheetData, public IUserProgressServerData {
public:
    double GetXpByLevel(int level) const override { return _xpForLevel.at(level); }
    double GetProgressPercent(ProgressType type, int level) const override;
    int MaxLevel() const override { return static_cast<int>(_xpForLevel.size()); }
    const ElementItemCountingDataArray& GetRewardForLevel(int level) const { return _rewardsList.at(level); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<double> _xpForLevel;
    std::vector<double> _percentageRatioFromStar;
    std::vector<ElementItemCountingDataArray> _rewardsList;
};

}  // namespace Tidewater
