// The starter pack and the special offers, as the rest of the game sees them.
#pragma once

#include "core/prelude.h"

namespace Tidewater {

class IStarterPackManager {
public:
    virtual ~IStarterPackManager() = default;

    virtual bool IsOfferActive() const = 0;
    virtual void TryStartOffer() = 0;
    virtual void ShowStarterPackOfferPopup() = 0;
};

class ISpecialOffersManager {
public:
    virtual ~ISpecialOffersManager() = default;

    virtual bool HasAnyActiveOffer() const = 0;
    virtual void TryShowLastOfferPopup() = 0;
};

}  // namespace Tidewater
