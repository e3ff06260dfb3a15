// The two pages of the collection popup: the sections as tiles, and the chains of one section as rows.
#pragma once

#include "core/commands/command.h"
#include "core/object_pool.h"
#include "economy/collection/element_collection_data.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/element_info/unit_info_popup_item.h"

namespace Platform {
class Button;
class ScrollView;
}  // namespace Platform

namespace Tidewater {

// A tile. A spare one has no section, and stays locked.
class ElementCollectionSectionItem final : public Component {
public:
    void Init(const ElementCollectionManager::Services& services, const ElementCollectionSectionData* data,
              Callback onPressed);
    void CheckState();
    void Dispose();

    const ElementCollectionSectionData* Data() const { return _data; }
    // Some of its chains are known: its tile shows it, with its progress and its rewards.
    bool IsFound() const;
    Button& InnerButton() const;

private:
    const ElementCollectionManager::Services* _services = nullptr;
    const ElementCollectionSectionData* _data = nullptr;
    UpdatingValue<float> _progress;
};

// A row: the chain's roadmap, and under it the reward or, once that is claimed, its notes.
class ElementCollectionProgressItem final : public Component {
public:
    void Init(ElementCollectionManager& collection, const ElementCollectionSectionItemData& data);

    const ElementCollectionSectionItemData& Data() const { return *_data; }
    Button& RewardButton() const;

private:
    void Awake() override;
    void CheckRoadMapItems(const ElementCollectionManager::Services& services);
    void CheckState(bool isMaxLevelUnlocked);
    void PlayClaimAnimation();

    const ElementCollectionSectionItemData* _data = nullptr;
    ViewList<UnitInfoPopupItem> _cells;
};

class ElementCollectionProgressItemFactory final : public ObjectPool<ElementCollectionProgressItem> {
public:
    ElementCollectionProgressItemFactory() : ObjectPool(kTemplate) {}
    // Rows a tablet's window wide, their reward beside their levels, or a phone's, their reward under them. Asked
    // while no row is in use.
    void UseWideRows(bool isWide) { SetTemplate(isWide ? kWideTemplate : kTemplate); }

private:
    static constexpr const char* kTemplate = "Economy/ElementCollectionProgressItem";
    static constexpr const char* kWideTemplate = "Economy/ElementCollectionProgressItemWide";
};

// A progress bar over a list.
class ElementCollectionTab : public Component {
public:
    ScrollView& Scroll() const;
    virtual void Dispose();

protected:
    void InitTab(ElementCollectionManager& collection);
    void ScrollToTop() const;

    ElementCollectionManager* _collection = nullptr;
    UpdatingValue<float> _progress;
};

class ElementCollectionSectionsTab final : public ElementCollectionTab {
public:
    void Init(ElementCollectionManager& collection, Fn<void(const ElementCollectionSectionData&)> openSection);
    void CheckState();
    void Dispose() override;
    ElementCollectionSectionItem& GetSectionItem(ElementCollectionSectionType sectionType) const;

private:
    void Awake() override;

    ViewList<ElementCollectionSectionItem> _tiles;
};

class ElementCollectionInfoTab final : public ElementCollectionTab {
public:
    void Init(ElementCollectionManager& collection, Callback onBack);
    void SetData(const ElementCollectionSectionData& section);
    // From the next section on, rows as wide as a tablet's window or a phone's.
    void SetWideRows(bool isWide) { _hasWideRows = isWide; }
    // Null when the chain has no row on show.
    ElementCollectionProgressItem* GetElementCollectionProgressItem(UnitType unitType) const;

private:
    void Awake() override;
    std::vector<ElementCollectionProgressItem*> VisibleRows() const;
    CommandPtr MoveListToFirstNotClaimedRewardSection();

    bool _hasWideRows = false;
};

}  // namespace Tidewater
