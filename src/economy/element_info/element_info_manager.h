// Opens the right information popup for a unit: its chain's roadmap, or what it contains. Levels are zero-based.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tidewater {

// A scoped enum declared without its members has int beneath it, which is enough to pass it by
// value here; the definition has to keep int.
enum class UnitType;
class BoardDataManagersContainer;
class BoardElementsDataManagersContainer;
class ElementViewAssetsManager;
class IPopupManager;
class KeystoneLastUnlockedElementsDataManager;
struct MergeCoreGameSettingsContainer;

class IElementInfoManager {
public:
    virtual ~IElementInfoManager() = default;

    virtual void ShowCorrectInfoPopup(UnitType unitType, int level) = 0;
    virtual ElementViewAssetsManager& ItemViewAssetsManager() = 0;
    virtual std::string GetBoardElementName(UnitType unitType, int level) const = 0;
};

class ElementInfoManager final : public Object, public IElementInfoManager {
public:
    // Apart from the callback these are references, so what they name has to outlive the manager.
    struct Services {
        IPopupManager& popups;
        BoardElementsDataManagersContainer& boardElements;
        ElementViewAssetsManager& elementViews;
        BoardDataManagersContainer& boards;
        KeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
        const MergeCoreGameSettingsContainer& gameSettings;
        // Handed on to WhatContainPopup, whose daily task button runs it.
        Callback openDailyTasks;
    };

    explicit ElementInfoManager(Services services) : _services(std::move(services)) {}

    void ShowCorrectInfoPopup(UnitType unitType, int level) override;
    ElementViewAssetsManager& ItemViewAssetsManager() override { return _services.elementViews; }
    std::string GetBoardElementName(UnitType unitType, int level) const override;

    // Outside the interface: these three are reached through the concrete class. They skip the
    // choice, and the closing of other popups, that ShowCorrectInfoPopup does for a box.
    void ShowWhatContainPopup(UnitType unitType, int level);
    void ShowMergeRoadmapPopup(UnitType unitType, int level);
    void ShowWhereToFindPopup(UnitType unitType, int level);

private:
    Services _services;
};

}  // namespace Tidewater
