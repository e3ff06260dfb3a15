// What the info banner and its parts are given: once for a board session, and anew at every refresh.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/saves/mergeable_storable_data.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class BoardElementsData;
class IGeneratorUnitSpeedUpManager;
class IItemViewAssetsManager;
class IMonetizationManager;
class IRemoteConfigData;
class ISoundManager;
class ITutorialManager;
class IUnitSellManager;
class KeystoneUnit;
struct MergeCoreGameSettingsData;

NAMED_ENUM(InfoBannerPanelType, Default, LayerAndBubble, Undo, Lock, TimeChargeBooster, Prey, Stackable)

// The banner spends nothing itself: it hands a price to one of these actions. An empty one does nothing.
struct InfoBannerServices {
    const MergeCoreGameSettingsData& settings;
    ISoundManager& sound;
    IMonetizationManager& monetization;
    IUnitSellManager& unitSell;
    IGeneratorUnitSpeedUpManager& unitSpeedUp;
    const IItemViewAssetsManager& itemViews;
    const BoardElementsData& boardElements;
    const IRemoteConfigData& remoteConfig;
    const ITutorialManager& tutorial;

    Fn<void(UnitType, int level)> openInfoAction;
    Fn<void(KeystoneUnit&, Currency price)> removeLayerAction;
    Fn<void(KeystoneUnit&, Currency price)> bubbleBlowAction;
    Callback undoAction;
    Fn<Currency(const MergeableStorableData&)> getBubbleCost;
    // Whether the unlocking has begun.
    Fn<bool(KeystoneUnit&)> changeUnlockProcess;
    // Whether the price was paid.
    Fn<bool(KeystoneUnit&, Currency price)> speedUpLockAction;
    Fn<void(KeystoneUnit&)> playSpeedUpAnimation;

    // For developers. Without the switch, their buttons never show.
    const IUpdatingValue<bool>* isDevButtonsVisible = nullptr;
    Fn<void(KeystoneUnit&)> openDevInfoAction;
    Callback tryStartAutoPlay;
};

struct InfoBannerPanelData {
    InfoBannerPanelData(KeystoneUnit* currentUnit, const MergeableStorableData* removedUnit, bool isUnlockAvailable);

    bool HasRemovedUnit() const { return RemovedUnit != nullptr; }
    bool HasAnyElement() const { return CurrentUnit || RemovedUnit; }

    KeystoneUnit* CurrentUnit;
    // The unit sold last, while the sale can be undone.
    const MergeableStorableData* RemovedUnit;
    // In a bubble, or under cobwebs that can be paid away.
    bool IsUnitInBlockedState;
};

}  // namespace Tidewater
