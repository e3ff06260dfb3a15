// The locations of the game scene, the record that asks for one, and the two faces of the location change.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(GameLocation, MergeCoreGame = 0 ENUM_TEXT("Gameplay"), Meta = 1 ENUM_TEXT("Meta"),
           Building = 2 ENUM_TEXT("Building"))

// A subclass carries what its location needs.
struct GameLocationData {
    explicit GameLocationData(GameLocation location) : Location(location) {}
    virtual ~GameLocationData() = default;
    std::string ToString() const { return "Location: " + EnumName(Location); }

    const GameLocation Location;
};
using GameLocationDataPtr = std::shared_ptr<GameLocationData>;

// For those who follow location changes without starting any.
class ILocationChangeBaseManager {
public:
    virtual ~ILocationChangeBaseManager() = default;

    // The target of the latest change; null before the first.
    virtual const IUpdatingValue<GameLocationDataPtr>& LocationData() const = 0;
    // The new data is set, and the old location still stands.
    virtual const ISafeAction<>& OnLocationChangeStarted() const = 0;
    // The new location stands, behind the curtain.
    virtual const ISafeAction<>& OnLocationChangeFinished() const = 0;
    // The curtain is gone and input is free.
    virtual const ISafeAction<>& OnLocationChangeCallback() const = 0;

    bool IsAt(GameLocation location) const {
        const GameLocationDataPtr& data = LocationData().Value();
        return data && data->Location == location;
    }
};

class ILocationChangeManager : public ILocationChangeBaseManager {
public:
    // A request for the location on show does nothing. An auto change, which a story makes, shows no ad and skips
    // no running flow.
    virtual CommandPtr GetLocationChangeCommand(GameLocationDataPtr locationData, bool isAutoChange = false) = 0;
    void LocationChangeAction(GameLocationDataPtr locationData) {
        GetLocationChangeCommand(std::move(locationData))->StartCommand();
    }
};

}  // namespace Tidewater
