// Decors that sit in tappable frames, and other scene pieces that the present estate does not use.
#pragma once

#include "core/object_pool.h"
#include "meta/decor/decor_models.h"
#include "ui/touch/frames.h"

namespace Tidewater {

class MetaFrame final : public HittableFrame {
public:
    bool IsValidForDecor(const std::string& decorItemName) const { return IsAvailable() && UniqueId == decorItemName; }
    void OnHit(const InputData&) override {}
};

struct MetaFrameProperties {
    bool IsSpecialFrame = false;
};

// Beside a MetaFrame.
class MetaFramePropertyApplier final : public Component {
public:
    const std::string& FrameId() const { return Require<MetaFrame>().UniqueId; }
    // No property depends on the decor yet.
    void Apply(const DecorPackPtr&) {}

    MetaFrameProperties Properties;
};

class FrameDataApplier final : public Component {
public:
    std::vector<MetaFramePropertyApplier*> Appliers() const {
        return GetNode().GetComponentsInChildren<MetaFramePropertyApplier>();
    }
    void Init(const Fn<DecorPackPtr(const std::string&)>& getPack);
};

struct DecorItem {
    DecorStatePtr MetaSceneZoneItemData;
    Ref<DecorSpriteItem> SpriteItem;
};

class DecorHittableUnit final : public HittableFrameHittableUnit {
public:
    void Init(DecorItem decorItem, Fn<void(const DecorItem&)> onDecorItemPressed);
    const DecorItem& Item() const { return _decorItem; }
    Vec2 GetTapAreaSize() const;

    void OnHit(const InputData& inputData) override;
    void ResetPos() override { GetNode().SetPosition(GetFrame()->AnchorPos->Position()); }

private:
    DecorItem _decorItem;
    Fn<void(const DecorItem&)> _onDecorItemPressed;
};

class ZoneDecorFactory final : public ObjectPool<DecorHittableUnit> {};

// What a plot of trees is made from. Its property "tree" names the template.
class TreesPlanter final : public Component {
public:
    std::vector<TreeDecorModel*> TreesData() const { return GetNode().GetComponentsInChildren<TreeDecorModel>(); }
    const std::string& TreeTemplate() const { return _treeTemplate; }
    const std::vector<Node*>& Blocks() const { return Require("Blocks").Children(); }

private:
    void Load(const Json& properties) override;

    std::string _treeTemplate;
};

}  // namespace Tidewater
