/*
 * Collects registered checks and runs them in order of registration until one throws.
 */
#include "config/sheets/sheet_set_check.h"

namespace Tidewater {
namespace {

std::vector<SheetSetCheck>& Checks() {
    // Created on first use, because other files register during static initialization.
    static std::vector<SheetSetCheck> checks;
    return checks;
}

}  // namespace

RegisterSheetSetCheck::RegisterSheetSetCheck(SheetSetCheck check) {
    Checks().push_back(check);
}

void CheckSheetSet(const ServerDataContainer& set, const ServerDataContainer& inUse) {
    for (const SheetSetCheck check : Checks()) check(set, inUse);
}

}  // namespace Tidewater
