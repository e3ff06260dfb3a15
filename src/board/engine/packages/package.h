// Things in a cell that are no merge units. A package reacts when it is touched; a closed box then opens into a unit in
// its own cell. The factory keeps one pool for each class of package.
#pragma once

#include <map>
#include <typeindex>

#include "board/engine/cells/frame.h"
#include "board/engine/packages/box_animations.h"
#include "board/engine/unit_type.h"
#include "core/object_pool.h"

namespace Tidewater {

class PackageFactory;
class UnitGenerator;

NAMED_ENUM(PackageType, Unlocked, Locked)

class Package : public FrameUnit {
public:
    Callback OnActivate;

    virtual void Init(PackageFactory& packageFactory, UnitGenerator& unitGenerator);
    void Activate();

    void OnDrag(const InputData* inputData) override;
    void DropFailed() override { ResetPos(true); }
    void OnReturnUnit() override;

protected:
    virtual void Activated() = 0;

    PackageFactory* _packageFactory = nullptr;
    UnitGenerator* _unitGenerator = nullptr;
};

class OpeningPackage : public Package {
public:
    Callback OnOpen;

    void Open();
    void OnReturnUnit() override;

protected:
    virtual void Opened() = 0;
};

// Gifts and gold boxes do not open at a touch, but only through Open.
class PackageBox final : public OpeningPackage {
public:
    // What it holds. The level is zero-based.
    int Level = 0;
    Tidewater::UnitType UnitType = UnitType::BrownChest;

    PackageSource AnimationState() const { return _animationState; }
    void SetAnimationState(PackageSource source);

private:
    void Awake() override;
    void OnEnable() override;
    void Activated() override;
    void Opened() override;
    bool IsGift() const;

    BoxSimpleAnimation* _animation = nullptr;
    PackageSource _animationState = PackageSource::Default;
};

class PackagePool final : public ObjectPool<Package> {
public:
    Package& GetPackage() { return Get(); }
    void ReturnPackage(Package& package);
};

// "PackageFactory": {"templates": {"PackageBox": "Board/PackageBox"}}
class PackageFactory final : public Component {
public:
    Callback OnPackageReturned;

    void Init(Node& container) { _container = container; }
    // Throws for a class that has no template.
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(GetPool(typeid(T)).GetPackage());
    }
    void Return(Package& package);
    void ReturnAllPackages();

private:
    void Load(const Json& properties) override;
    PackagePool& GetPool(const std::type_info& type);

    std::map<std::string, std::string> _templates;
    Ref<Node> _container;
    std::map<std::type_index, PackagePool*> _pools;
};

}  // namespace Tidewater
