// Hands each manager the data object of its table, in the player's variant.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/sheets/data_asset.h"

namespace Tidewater {

class DataLoadController;

class ServerDataContainer final {
public:
    // Over the runtime's own DataLoadController.
    ServerDataContainer();
    explicit ServerDataContainer(DataLoadController& controller) : _controller(controller) {}
    // The tables as they would be with these in place of some of those in use: a downloaded set on trial.
    using Replacements = std::map<const DataAssetBaseData*, DataAssetBaseData*>;
    ServerDataContainer(DataLoadController& controller, Replacements replacements)
        : _controller(controller), _replacements(std::move(replacements)) {}

    void Init(GoogleSheetType sheetType) { _sheetType = sheetType; }

    // An empty name matches every item. A table that lacks the variant gives its first one; no table at all throws.
    template <class T>
    T& GetData(const std::string& targetItemName = {}, std::optional<GoogleSheetType> sheetType = {}) const {
        return static_cast<T&>(Find(&Is<T>, targetItemName, sheetType.value_or(_sheetType)));
    }

    // Every item in every variant.
    template <class T>
    std::vector<T*> GetDataArray() const {
        std::vector<T*> result;
        for (DataAssetBaseData* asset : FindAll(&Is<T>)) result.push_back(static_cast<T*>(asset));
        return result;
    }

private:
    using Filter = bool (*)(const DataAssetBaseData&);

    template <class T>
    static bool Is(const DataAssetBaseData& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }

    DataAssetBaseData& Find(Filter filter, const std::string& itemName, GoogleSheetType sheetType) const;
    std::vector<DataAssetBaseData*> FindAll(Filter filter) const;

    DataAssetBaseData& Replaced(DataAssetBaseData& asset) const;

    DataLoadController& _controller;
    Replacements _replacements;
    GoogleSheetType _sheetType = GoogleSheetType::A;
};

}  // namespace Tidewater
