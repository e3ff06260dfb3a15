// Where the art of each decor's looks is: in the settings asset "DecorReferenceDataContainer", or else in the folders
// MetaScene/Decors/<id>/<type>/<variation>/. A material is a picture that is swapped on a model's surface, and a
// model is a template.
#pragma once

#include <map>

#include "locations/meta_enums.h"
#include "platform/json/mapper.h"
#include "platform/render/sprite.h"

namespace Tidewater {

NAMED_ENUM(DecorReferenceType, Materials = 0, Models, Sprites, Selections)

struct DecorReferenceData {
    MetaSceneZoneItemVariation Variation = MetaSceneZoneItemVariation::Default;
    // The resource's name.
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(DecorReferenceData, (), (Variation, Data))

struct AlternativeDecorModelData {
    int VariationIndex = 0;
    // The model's template, and the picture for the popup.
    std::string Data;
    std::string VariationItemView;
};
BOOST_DESCRIBE_STRUCT(AlternativeDecorModelData, (), (VariationIndex, Data, VariationItemView))

// Every look-up gives an empty sprite or name when there is no such entry.
struct DecorReferenceDataItem {
    static DecorReferenceDataItem FromFolders(const std::string& id);

    Sprite GetDecorSprite(MetaSceneZoneItemVariation variation) const;
    Sprite GetDecorMaterial(MetaSceneZoneItemVariation variation) const;
    Sprite GetDecorSelection(MetaSceneZoneItemVariation variation) const;
    std::string GetDecorModel(MetaSceneZoneItemVariation variation) const;
    std::string GetDecorModelByIndex(int index) const;
    Sprite GetVariationItemViewByIndex(int index) const;

    std::string ID;
    std::vector<DecorReferenceData> MaterialsData;
    std::vector<DecorReferenceData> ModelsData;
    std::vector<DecorReferenceData> SpritesData;
    std::vector<DecorReferenceData> SelectionsData;
    std::vector<AlternativeDecorModelData> AlternativeDecorsData;
};
BOOST_DESCRIBE_STRUCT(DecorReferenceDataItem, (),
                      (ID, MaterialsData, ModelsData, SpritesData, SelectionsData, AlternativeDecorsData))

class DecorReferenceDataContainer final : public Object {
public:
    // Reads the shipped asset.
    DecorReferenceDataContainer();

    DecorReferenceDataItem GetData(const std::string& decorId) const;

private:
    std::vector<DecorReferenceDataItem> _decorReferenceDataItems;
    // What the shipped folders hold for the decors that the asset leaves out, looked up once each.
    mutable std::map<std::string, DecorReferenceDataItem, std::less<>> _fromFolders;
};

}  // namespace Tidewater
