// The pass as the energy and the inventory meet it: they show what its paid track adds, and sell it.
#pragma once

#include "core/events/updating_value.h"

namespace Tidewater {

class TimerHandlerUtil;

class IPassOffer {
public:
    virtual ~IPassOffer() = default;

    // The season started last is running.
    virtual bool IsPassActive() = 0;
    // The pass's record says the paid track is bought.
    virtual bool IsPassPurchased() = 0;
    // Whether the season started last is bought; null before the first season.
    virtual const IUpdatingValue<bool>* SeasonPurchased() = 0;
    // The countdown to the season's end, or null.
    virtual TimerHandlerUtil* SeasonTimer() = 0;
    virtual const ISafeAction<>& OnPassComplete() = 0;
    // The popup that sells the paid track, or that tells what it gives once bought.
    virtual void ShowPassPopup(bool isBought) = 0;
};

}  // namespace Tidewater
