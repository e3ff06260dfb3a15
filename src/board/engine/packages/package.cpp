/*
 * Takes a package from touch to pool. A drag activates it, and a box that is no gift opens at
 * once. Opening empties the cell, generates the unit there out of sight, reveals it part way
 * through the animation, and returns the box to the factory when the animation ends.
 */
#include "board/engine/packages/package.h"

#include "board/engine/units/unit_factory.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(PackageBox);
REGISTER_COMPONENT(PackageFactory);

void Package::Init(PackageFactory& packageFactory, UnitGenerator& unitGenerator) {
    _packageFactory = &packageFactory;
    _unitGenerator = &unitGenerator;
}

// The class reacts before the listener does. For a plain box that reaction is to open, so OnOpen
// is called before OnActivate.
void Package::Activate() {
    Activated();
    OnActivate();
}

void Package::OnDrag(const InputData* inputData) {
    Activate();
    FrameUnit::OnDrag(inputData);
}

void Package::OnReturnUnit() {
    FrameUnit::OnReturnUnit();
    // The object will be used again from the pool, and must not call the listener of its last use.
    OnActivate = nullptr;
}

void OpeningPackage::Open() {
    Opened();
    OnOpen();
}

void OpeningPackage::OnReturnUnit() {
    Package::OnReturnUnit();
    OnOpen = nullptr;
}

void PackageBox::Awake() {
    _animation = &Require<BoxSimpleAnimation>("Animation");
    SetCanDrag(false);
}

// Undoes what the last opening left behind on a pooled box: a hidden animation and interaction
// switched off.
void PackageBox::OnEnable() {
    _animation->SetActive(true);
    IsInteractable().Set(true);
}

void PackageBox::SetAnimationState(PackageSource source) {
    _animationState = source;
    _animation->IdleAnimation(source, 1);
}

bool PackageBox::IsGift() const {
    return _animationState == PackageSource::Gift || _animationState == PackageSource::GiftFromMarket ||
           _animationState == PackageSource::GoldBox;
}

void PackageBox::Activated() {
    IsInteractable().Set(false);
    if (!IsGift()) Open();
}

void PackageBox::Opened() {
    Frame* frame = GetFrame();
    if (!frame) return;  // It is open already.
    // The cell is emptied first, because the new unit is generated into this same cell.
    frame->Unit = nullptr;
    const Ref<Mergeable> unit =
        _unitGenerator->GenerateUnitAt(std::make_shared<MergeableStorableData>(UnitType, Level, frame->UniqueId()));
    // The unit already holds the cell but stays hidden and fixed until the box has opened far
    // enough.
    unit->SetActive(false);
    unit->SetCanDrag(false);

    const Callback putAway = BindToLife([this] {
        _packageFactory->Return(*this);
        _animation->SetActive(false);
    });
    const float seconds = _animation->OpenAnimation(_animationState, putAway, 1);
    // An opening of 2 seconds reveals the unit after 1 second for a gift and after 0.7 for other
    // boxes.
    Schedule::After(seconds * (IsGift() ? 0.5f : 0.35f), Bind([unit] {
                        // The unit may be gone by the time the delay is over.
                        if (!unit) return;
                        unit->SetActive(true);
                        unit->SetCanDrag(true);
                    }));
}

void PackagePool::ReturnPackage(Package& package) {
    package.OnReturnUnit();
    // A package returned unopened still sits in a cell, which has to be freed.
    if (Frame* frame = package.GetFrame()) frame->Unit = nullptr;
    ReturnObject(package);
}

void PackageFactory::Load(const Json& properties) {
    ReadProperty(properties, "templates", _templates);
}

// Pools are made at the first request for a class. Return looks up the runtime class, so a package
// passed as a plain Package still reaches the pool it came from.
PackagePool& PackageFactory::GetPool(const std::type_info& type) {
    if (const auto known = _pools.find(type); known != _pools.end()) return *known->second;
    const auto source = _templates.find(TypeName(type));
    if (source == _templates.end()) throw std::runtime_error("No template for the package " + TypeName(type));
    auto& pool = Node::Create(source->first + "Pool", &GetNode()).AddComponent<PackagePool>();
    pool.SetTemplate(source->second, 1);
    pool.Init(_container.Get());
    return *(_pools[type] = &pool);
}

void PackageFactory::Return(Package& package) {
    GetPool(typeid(package)).ReturnPackage(package);
    OnPackageReturned();
}

// Goes straight to the pools, so OnPackageReturned is not called here as it is in Return.
void PackageFactory::ReturnAllPackages() {
    for (const auto& [type, pool] : _pools) pool->ReturnAllObjects();
}

}  // namespace Tidewater
