/*
 * Searches the data objects of all the controller's loaders and gives a match its built-in values,
 * if it has none, before handing it out. A replacement, where one is set, is returned instead,
 * which lets CheckSet look at trial tables through the same lookup.
 */
#include "config/sheets/server_data_container.h"

#include "config/sheets/data_load_controller.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {

ServerDataContainer::ServerDataContainer() : _controller(Runtime::Get<DataLoadController>()) {}

DataAssetBaseData& ServerDataContainer::Find(Filter filter, const std::string& itemName,
                                             GoogleSheetType sheetType) const {
    // The first pass wants the exact variant and the second takes any, in loader order: a search
    // for B finds a Generic object only when no B one fits.
    for (const bool anyVariant : {false, true}) {
        for (const auto& loader : _controller.Loaders()) {
            for (const auto& asset : loader->DataAssets()) {
                // An empty name on either side fits every name.
                const bool nameFits = itemName.empty() || asset->ItemName().empty() || asset->ItemName() == itemName;
                if (nameFits && filter(*asset) && (anyVariant || asset->SheetType() == sheetType))
                    return Replaced(loader->WithValues(*asset));
            }
        }
    }
    throw std::out_of_range(
        Format("GetData <{0}> from sheet type ({1}) for target name <{2}> is not declared!", "T", sheetType, itemName));
}

DataAssetBaseData& ServerDataContainer::Replaced(DataAssetBaseData& asset) const {
    const auto found = _replacements.find(&asset);
    return found == _replacements.end() ? asset : *found->second;
}

std::vector<DataAssetBaseData*> ServerDataContainer::FindAll(Filter filter) const {
    std::vector<DataAssetBaseData*> found;
    for (const auto& loader : _controller.Loaders()) {
        for (const auto& asset : loader->DataAssets()) {
            if (filter(*asset)) found.push_back(&Replaced(loader->WithValues(*asset)));
        }
    }
    return found;
}

}  // namespace Tidewater
