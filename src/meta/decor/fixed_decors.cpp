/*
 * Keeps fixed decors in step with their saved visibility: Init applies the saved state to the
 * items under this node, and later changes go to the data manager and the item together. Init has
 * to run first, since it stores the data manager that changes go through.
 */
#include "meta/decor/fixed_decors.h"

#include "meta/data/meta_scene_data_manager.h"

namespace Tidewater {

void FixedDecorsController::Init(MetaSceneDataManager& dataManager) {
    _dataManager = &dataManager;
    _fixedDecorItems = GetNode().GetComponentsInChildren<FixedDecorItem>();
    for (FixedDecorItem* item : _fixedDecorItems) {
        const auto& saved = dataManager.Data().FixedDecors;
        if (const auto entry = std::ranges::find(saved, item->Id(), &FixedDecorData::Id); entry != saved.end()) {
            item->SetItemVisibility(entry->IsVisible);
        } else {
            dataManager.ChangeFixedDecorVisibility(item->Id(), true);
        }
    }
}

void FixedDecorsController::ChangeDecorVisibility(const std::string& id, bool isVisible) {
    _dataManager->ChangeFixedDecorVisibility(id, isVisible);
    const auto item = std::ranges::find(_fixedDecorItems, id, &FixedDecorItem::Id);
    // An id with no item under this node has still gone to the data manager.
    if (item != _fixedDecorItems.end()) (*item)->SetItemVisibility(isVisible);
}

REGISTER_COMPONENT(FixedDecorsController);

}  // namespace Tidewater
