// The popups that tell about a unit. Levels are zero-based.
#pragma once

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/element_item_counting.h"
#include "economy/element_info/unit_info_popup_item.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IBoardDataManagersContainer;
class IItemViewAssetsManager;
class KeystoneLastUnlockedElementsDataManager;
class WhatContainPopupItem;
class WhereToFindPanelItem;
struct MergeCoreGameSettingsContainer;

// Where the popups look a unit up.
struct ElementCatalogue {
    const IItemViewAssetsManager& views;
    const IBoardElementsDataManagersContainer& elements;
    const MergeCoreGameSettingsContainer& settings;
};

struct MergeRoadmapPopupData : BasePopupData {
    ElementCatalogue Catalogue;
    KeystoneLastUnlockedElementsDataManager& LastUnlockedElements;
    Tidewater::UnitType UnitType;
    int CurrentLevel = 0;
    Fn<void(Tidewater::UnitType, int)> OnInfoPressed;
};

// The units that produce a chain's first level.
class WhereToFindPanel final : public Component {
public:
    void Init(const MergeRoadmapPopupData& data, Fn<void(UnitType, int)> onInfoPressed);

private:
    void Awake() override;

    ViewList<WhereToFindPanelItem> _items;
};

// Every level of a chain, one of them described, and where the chain comes from.
class MergeRoadmapPopup final : public PopupWith<MergeRoadmapPopupData> {
private:
    void Awake() override;
    void StartUp() override;
    void SetPopupItems();
    void Select(int level);
    void SetBoosterDescription();

    ViewList<UnitInfoPopupItem> _cells;
    int _selectedLevel = 0;
};

struct WhatContainPopupData : BasePopupData {
    ElementCatalogue Catalogue;
    Tidewater::UnitType UnitType;
    int Level = 0;
    Callback OpenDailyTaskAction;
};

// All that a box or a chest can drop.
class WhatContainPopup final : public PopupWith<WhatContainPopupData> {
private:
    void Awake() override;
    void StartUp() override;

    ViewList<WhatContainPopupItem> _items;
};

struct WhereToFindPopupData : BasePopupData {
    ElementCatalogue Catalogue;
    const IBoardDataManagersContainer& Boards;
    ElementItemCountingServerData UnitData;
};

// Up to two steps back along the production chain.
class WhereToFindPopup final : public PopupWith<WhereToFindPopupData> {
private:
    void StartUp() override;
    std::optional<ElementSource> TryGetGeneratorData(UnitType unitType, int level) const;
};

}  // namespace Tidewater
