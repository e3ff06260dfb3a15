// Several data managers of one kind, one for each named item (a board, its progress, its queue), made on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tidewater {

class IItemNameHandler {
public:
    virtual ~IItemNameHandler() = default;
    virtual const std::string& ItemName() const = 0;
};

// An empty item name means the default item.
template <class TManager, class TInterface = TManager>
class DataManagersContainer : public Object {
public:
    TManager& GetDataManagerLocal(const std::string& itemName = {}) {
        const std::string& name = itemName.empty() ? _defaultItemName : itemName;
        for (const auto& manager : DataManagers) {
            if (manager->ItemName() == name) return *manager;
        }
        return *DataManagers.emplace_back(GetNewDataManager(name));
    }

    TInterface& GetDataManager(const std::string& itemName = {}) { return GetDataManagerLocal(itemName); }

    // Those made so far, in that order.
    std::vector<TInterface*> All() const {
        std::vector<TInterface*> all;
        for (const auto& manager : DataManagers) all.push_back(manager.get());
        return all;
    }

protected:
    explicit DataManagersContainer(std::string defaultItemName) : _defaultItemName(std::move(defaultItemName)) {}

    virtual std::unique_ptr<TManager> GetNewDataManager(const std::string& itemName) = 0;

    std::vector<std::unique_ptr<TManager>> DataManagers;

private:
    std::string _defaultItemName;
};

}  // namespace Tidewater
