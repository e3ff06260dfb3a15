// The collection book: sections of unit chains, each with the highest level found and whether its reward was claimed.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "core/saves/record_conversion.h"

namespace Tidewater {

NAMED_ENUM(ElementCollectionSectionType, Garden, Renovation, Kitchen, Mysteries, Special, Event1)

struct ElementCollectionSectionItemDataSaveFormat {
    std::string UnitType;
    int LastUnlockedLevel = 0;
    bool IsRewardClaimed = false;
};
BOOST_DESCRIBE_STRUCT(ElementCollectionSectionItemDataSaveFormat, (), (UnitType, LastUnlockedLevel, IsRewardClaimed))

struct ElementCollectionSectionDataSaveFormat {
    std::string SectionType;
    std::optional<ElementItemCountingServerData> ElementViewData;
    std::vector<ElementCollectionSectionItemDataSaveFormat> Elements;
};
BOOST_DESCRIBE_STRUCT(ElementCollectionSectionDataSaveFormat, (), (SectionType, ElementViewData, Elements))

struct ElementCollectionDataSaveFormat {
    std::vector<ElementCollectionSectionDataSaveFormat> ElementsCollectionSectionData;
};
BOOST_DESCRIBE_STRUCT(ElementCollectionDataSaveFormat, (), (ElementsCollectionSectionData))

struct ElementCollectionSectionItemData {
    Tidewater::UnitType UnitType;
    // Zero-based; -1 while nothing is found. Every level below it counts as found too.
    int LastUnlockedLevel = -1;
    UpdatingValue<bool> IsRewardClaimed;
};

struct ElementCollectionSectionData {
    ElementCollectionSectionType SectionType;
    // The unit whose picture is the section's icon.
    ElementItemCountingServerData ElementViewData;
    std::vector<ElementCollectionSectionItemData> Elements;
};

struct ElementCollectionData {
    ElementCollectionData() = default;
    // Leaves out a section or a chain whose name it does not know, and keeps the rest.
    explicit ElementCollectionData(const ElementCollectionDataSaveFormat& saved);
    ElementCollectionDataSaveFormat ToSaveFormat() const;

    // Appends every section and chain of the book that is missing. Nothing is removed or moved.
    void MergeDefaultLayout();

    std::vector<ElementCollectionSectionData> ElementsSectionData;
};

}  // namespace Tidewater
