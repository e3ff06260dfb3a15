/*
 * Writes a counted unit as text, with a compact form for analytics, and adjusts its count.
 */
#include "board/engine/elements/element_item_counting.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {

std::string ElementItemCountingServerData::ToString() const {
    return Format("Type: {0}| OneBasedLevel: {1}| Count: {2}", UnitType, OneBasedUnitLevel, UnitCount);
}

std::string ElementItemCountingServerData::GetAnalyticsReportText() const {
    return Format("{0}({1})<{2}>", UnitType, OneBasedUnitLevel, UnitCount);
}

// Takes a signed change, not a new total: from 3, 2 gives 5 and -5 gives 0.
void ElementItemCountingCalculableData::ChangeCount(int count) {
    UnitCount = std::max(0, UnitCount + count);
}

}  // namespace Tidewater
