// Checks of a whole set of tables, across tables, made before a downloaded set replaces the tables in use: every unit,
// decor, task and day that the rest of the set or a saved record names must be there, and what they count must be
// in range. A check throws at what the game could not be played with; the set is then refused whole, as a table that
// cannot be parsed is, and the tables in use stay. Features register theirs beside their tables:
//
//     const RegisterSheetSetCheck kLampsCheck([](const ServerDataContainer& set, const ServerDataContainer&) {
//         for (const Lamp& lamp : set.GetData<LampServerData>().Lamps())
//             if (!set.GetData<RoomServerData>().Has(lamp.room)) throw std::invalid_argument(...);
//     });
#pragma once

#include "config/sheets/server_data_container.h"

namespace Tidewater {

// `set` holds the downloaded tables in place of those in use, and `inUse` the tables as they are.
using SheetSetCheck = void (*)(const ServerDataContainer& set, const ServerDataContainer& inUse);

struct RegisterSheetSetCheck {
    explicit RegisterSheetSetCheck(SheetSetCheck check);
};

// Runs every registered check, in turn; throws what the first that fails throws.
void CheckSheetSet(const ServerDataContainer& set, const ServerDataContainer& inUse);

}  // namespace Tidewater
