/*
 * Converts the collection book between its save format and the form used in play, and fills it up
 * to the full layout. Saves name sections and chains by their enum names, so renaming an
 * enumerator makes older entries unreadable, and the constructor drops them. Loading may thus
 * leave gaps, which MergeDefaultLayout closes; it has to run before code that expects every
 * section to be present.
 */
#include "economy/collection/element_collection_data.h"

#include "core/util/text_parsing.h"

namespace Tidewater {
namespace {

// What a section holds when the save has nothing for it. The order of the chains is the order in
// which missing ones are appended.
struct SectionLayout {
    ElementItemCountingServerData icon;
    std::vector<UnitType> chains;
};

SectionLayout DefaultLayout(ElementCollectionSectionType sectionType) {
    using enum UnitType;
    using Section = ElementCollectionSectionType;
    switch (sectionType) {
        case Section::Garden:
            return {{OrangeFlower, 6, 0},
                    {GardeningGloves, GardeningToolbox, GardeningTools, Flowerpot, SeedBag, EmptySeedBag, OrangeFlower,
                     Butterfly, Tree, Wood}};
        case Section::Renovation: return {{BroomCabinet, 5, 0}, {Drawer, BroomCabinet, Detergent, CleaningTools}};
        case Section::Kitchen: return {{ToyCar, 8, 0}, {Vase, Toolbox, PaintCan, ToyCar, Screws, Tools, Lamp, Moth}};
        case Section::Mysteries:
            return {{TheBeginning, 11, 0},
                    {PeonyFlower, Bottle, PlantedBush, TheBeginning, Bench, Shrapnel, Locket, Mosaic}};
        case Section::Special:
            return {{Energy, 5, 0},
                    {Energy, BronzeCoins, Star, BrownChest, BlueChest, PiggyBank, SplitBoosterShard, SplitBooster,
                     TimeSkipBoosterShard, TimeSkipBooster, TimeChargeBoosterShard, TimeChargeBooster, GreenCardBooster,
                     PurpleCardBooster}};
        case Section::Event1: return {{TheNewBeginning_108, 13, 0}, {GardenStatue_107, TheNewBeginning_108}};
    }
    // Reached only by a value outside the enum. A new section type needs a case above, since
    // MergeDefaultLayout asks for the layout of every type.
    throw std::out_of_range("sectionType");
}

}  // namespace

ElementCollectionData::ElementCollectionData(const ElementCollectionDataSaveFormat& saved) {
    for (const auto& savedSection : saved.ElementsCollectionSectionData) {
        const auto sectionType =
            EnumParserUtil::TryParseEnumFromString<ElementCollectionSectionType>(savedSection.SectionType);
        // What is skipped here or among the chains below is not kept anywhere, so the next save is
        // written without it.
        if (!sectionType) continue;
        // A section saved without an icon takes the one from the default layout; a saved icon wins
        // over it.
        ElementCollectionSectionData section{*sectionType,
                                             savedSection.ElementViewData.value_or(DefaultLayout(*sectionType).icon)};
        for (const auto& item : savedSection.Elements) {
            if (const auto unitType = UnitTypeUtil::TryParse(item.UnitType))
                section.Elements.push_back({*unitType, item.LastUnlockedLevel, UpdatingValue(item.IsRewardClaimed)});
        }
        ElementsSectionData.push_back(std::move(section));
    }
}

ElementCollectionDataSaveFormat ElementCollectionData::ToSaveFormat() const {
    ElementCollectionDataSaveFormat saved;
    for (const auto& section : ElementsSectionData) {
        ElementCollectionSectionDataSaveFormat savedSection{EnumName(section.SectionType), section.ElementViewData};
        for (const auto& item : section.Elements)
            savedSection.Elements.push_back(
                {EnumName(item.UnitType), item.LastUnlockedLevel, item.IsRewardClaimed.Value()});
        saved.ElementsCollectionSectionData.push_back(std::move(savedSection));
    }
    return saved;
}

void ElementCollectionData::MergeDefaultLayout() {
    for (const auto sectionType : EnumValues<ElementCollectionSectionType>()) {
        const SectionLayout layout = DefaultLayout(sectionType);
        // Sections are matched by type and not by position, so a save may hold them in another
        // order.
        auto section = std::ranges::find(ElementsSectionData, sectionType, &ElementCollectionSectionData::SectionType);
        // Inserting may move the whole vector to new memory, so the iterator must be replaced by
        // the one that insert returns before the chains are added through it.
        if (section == ElementsSectionData.end())
            section = ElementsSectionData.insert(section, {sectionType, layout.icon});
        for (UnitType chain : layout.chains) {
            // Only this section is searched. If Garden was saved with Tree alone, Tree stays first
            // with its progress, and the other nine chains follow it in layout order.
            if (std::ranges::count(section->Elements, chain, &ElementCollectionSectionItemData::UnitType) == 0)
                section->Elements.push_back({chain});
        }
    }
}

}  // namespace Tidewater
