// The starter pack's state, as the vault reads it: the vault opens only once the pack has left its main offer.
#pragma once

#include "core/events/updating_value.h"
#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(StarterPackOfferState, None = 0, Main = 1, Delayed = 2, Discount = 3, Bought = 4, Expired = 5)

// The starter pack's saved state. Its previous value is the state before the last change.
class IStarterPackData {
public:
    virtual ~IStarterPackData() = default;
    virtual const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const = 0;
};

}  // namespace Tidewater
