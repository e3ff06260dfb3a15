// Things in the garden that no task restores: a story scene only takes them away or brings them back.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class MetaSceneDataManager;

class FixedDecorItem final : public Component {
public:
    explicit FixedDecorItem(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    void SetItemVisibility(bool state) { SetActive(state); }

private:
    std::string _id;
};

class FixedDecorsController final : public Component {
public:
    void Init(MetaSceneDataManager& dataManager);
    void ChangeDecorVisibility(const std::string& id, bool isVisible);

private:
    MetaSceneDataManager* _dataManager = nullptr;
    std::vector<FixedDecorItem*> _fixedDecorItems;
};

}  // namespace Tidewater
