/*
 * Finds the art for a decor's look by variation or by index. GetData takes the decor's entry from
 * the settings asset when there is one, and otherwise builds it from the folders and keeps it for
 * later calls. The look-ups on that entry search its lists and turn the names they find into
 * sprites, while models stay names.
 */
#include "meta/data/decor_references.h"

#include <algorithm>

#include "platform/scene/template.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

// The first match wins if a variation is listed twice.
std::string NameIn(const std::vector<DecorReferenceData>& entries, MetaSceneZoneItemVariation variation) {
    const auto found = std::ranges::find(entries, variation, &DecorReferenceData::Variation);
    return found == entries.end() ? std::string() : found->Data;
}

// No match gives a default entry, whose index is 0 like that of a real one, so tell it by its
// empty texts.
AlternativeDecorModelData EntryIn(const std::vector<AlternativeDecorModelData>& entries, int index) {
    const auto found = std::ranges::find(entries, index, &AlternativeDecorModelData::VariationIndex);
    return found == entries.end() ? AlternativeDecorModelData() : *found;
}

std::vector<DecorReferenceData> FindInFolders(const std::string& id, DecorReferenceType type) {
    std::vector<DecorReferenceData> entries;
    for (const MetaSceneZoneItemVariation variation : MetaSceneZoneItemVariationUtil::Variations()) {
        const std::string folder = "MetaScene/Decors/" + id + "/" + EnumName(type) + "/" + EnumText(variation) + "/";
        const auto names = type == DecorReferenceType::Models ? TemplateNames(folder) : Sprite::Names(folder);
        // One resource stands for the folder: the first name listed. An empty folder adds no
        // entry, so its variation is later not found.
        if (!names.empty()) entries.push_back({variation, names.front()});
    }
    return entries;
}

}  // namespace

// AlternativeDecorsData stays empty, so the look-ups by index find nothing for a decor read from
// the folders.
DecorReferenceDataItem DecorReferenceDataItem::FromFolders(const std::string& id) {
    return {.ID = id,
            .MaterialsData = FindInFolders(id, DecorReferenceType::Materials),
            .ModelsData = FindInFolders(id, DecorReferenceType::Models),
            .SpritesData = FindInFolders(id, DecorReferenceType::Sprites),
            .SelectionsData = FindInFolders(id, DecorReferenceType::Selections)};
}

Sprite DecorReferenceDataItem::GetDecorSprite(MetaSceneZoneItemVariation variation) const {
    return Sprite::Named(NameIn(SpritesData, variation));
}

Sprite DecorReferenceDataItem::GetDecorMaterial(MetaSceneZoneItemVariation variation) const {
    return Sprite::Named(NameIn(MaterialsData, variation));
}

Sprite DecorReferenceDataItem::GetDecorSelection(MetaSceneZoneItemVariation variation) const {
    return Sprite::Named(NameIn(SelectionsData, variation));
}

std::string DecorReferenceDataItem::GetDecorModel(MetaSceneZoneItemVariation variation) const {
    return NameIn(ModelsData, variation);
}

std::string DecorReferenceDataItem::GetDecorModelByIndex(int index) const {
    return EntryIn(AlternativeDecorsData, index).Data;
}

Sprite DecorReferenceDataItem::GetVariationItemViewByIndex(int index) const {
    return Sprite::Named(EntryIn(AlternativeDecorsData, index).VariationItemView);
}

DecorReferenceDataContainer::DecorReferenceDataContainer() {
    ReadJsonField(LoadSettings<Json>("DecorReferenceDataContainer"), "DecorReferenceDataItems",
                  _decorReferenceDataItems);
}

DecorReferenceDataItem DecorReferenceDataContainer::GetData(const std::string& decorId) const {
    const auto found = std::ranges::find(_decorReferenceDataItems, decorId, &DecorReferenceDataItem::ID);
    // An entry in the asset wins even if its lists are empty: the folders are then neither
    // searched nor mixed in.
    if (found != _decorReferenceDataItems.end()) return *found;
    if (const auto known = _fromFolders.find(decorId); known != _fromFolders.end()) return known->second;
    // A decor with nothing in its folders is stored as well, so it is not searched for again.
    return _fromFolders.emplace(decorId, DecorReferenceDataItem::FromFolders(decorId)).first->second;
}

}  // namespace Tidewater
