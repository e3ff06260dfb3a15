// Where board units come from: the factory pools them, and the generator puts one into the cell that its record names.
#pragma once

#include "board/engine/units/keystone_unit.h"
#include "core/object_pool.h"

namespace Tidewater {

class IFramesManager;

class UnitFactory : public ObjectPool<Mergeable> {
public:
    Mergeable& GetUnit(const UnitContext& context, MergeableStorableDataPtr data);
    // Frees its cell too. Null is ignored.
    void ReturnUnit(Mergeable* unit);
    const ISafeAction<>& OnUnitReturned() const { return _onUnitReturned; }

protected:
    virtual void InitUnit(Mergeable& unit, const UnitContext& context, MergeableStorableDataPtr data);

private:
    SafeAction<> _onUnitReturned;
};

class KSUnitFactory final : public UnitFactory {
public:
    void Init(Node& unitsContainer, KeystoneUnitServices services);

private:
    void InitUnit(Mergeable& unit, const UnitContext& context, MergeableStorableDataPtr data) override;

    KeystoneUnitServices _services;
};

class UnitGenerator final : public Object {
public:
    // May swap a record for the one that a script wants in its place.
    using CheckDropData = Fn<MergeableStorableDataPtr(MergeableStorableDataPtr)>;

    // The context's frame getter is filled in here.
    UnitGenerator(IFramesManager& framesManager, UnitFactory& factory, UnitContext context,
                  CheckDropData checkDropData = {});

    // Null when no cell has the record's id. Throws when the cell is taken.
    Mergeable* GenerateUnitAt(MergeableStorableDataPtr data, UnitFactory* factory = nullptr);
    const ISafeAction<Mergeable&>& OnUnitGenerated() const { return _onUnitGenerated; }

private:
    IFramesManager& _framesManager;
    UnitFactory& _factory;
    UnitContext _context;
    CheckDropData _checkDropData;
    SafeAction<Mergeable&> _onUnitGenerated;
};

}  // namespace Tidewater
