/*
 * Builds units from a pool and puts them into the cells that their records name. GenerateUnitAt
 * checks the cell first, then has the factory take and initialise a unit, links the two and
 * announces the result. ReturnUnit goes the other way: it empties the cell, then gives the unit
 * back. KSUnitFactory changes only the initialisation step, where it adds the services stored by
 * its Init.
 */
#include "board/engine/units/unit_factory.h"

#include "board/engine/cells/frames_manager.h"

namespace Tidewater {

REGISTER_COMPONENT(KSUnitFactory);

Mergeable& UnitFactory::GetUnit(const UnitContext& context, MergeableStorableDataPtr data) {
    Mergeable& unit = Get();
    unit.SetCanDrag(true);
    unit.IsInteractable().Set(true);
    try {
        InitUnit(unit, context, std::move(data));
    } catch (...) {
        // A record that the sheet no longer defines must not leave half a unit on the board.
        ReturnObject(unit);
        // The unit went back through ReturnObject, not ReturnUnit, so OnReturnUnit is not called
        // on it and OnUnitReturned stays silent.
        throw;
    }
    return unit;
}

void UnitFactory::InitUnit(Mergeable& unit, const UnitContext& context, MergeableStorableDataPtr data) {
    unit.Init(context, std::move(data));
}

void UnitFactory::ReturnUnit(Mergeable* unit) {
    if (!unit) return;
    // The cell is emptied first, so listeners to OnUnitReturned already find it free.
    if (Frame* frame = unit->GetFrame()) frame->Unit = nullptr;
    unit->OnReturnUnit();
    ReturnObject(*unit);
    _onUnitReturned.Invoke();
}

void KSUnitFactory::Init(Node& unitsContainer, KeystoneUnitServices services) {
    _services = std::move(services);
    ObjectPool::Init(&unitsContainer);
}

void KSUnitFactory::InitUnit(Mergeable& unit, const UnitContext& context, MergeableStorableDataPtr data) {
    dynamic_cast<KeystoneUnit&>(unit).Init(context, std::move(data), _services);
}

UnitGenerator::UnitGenerator(IFramesManager& framesManager, UnitFactory& factory, UnitContext context,
                             CheckDropData checkDropData)
    : _framesManager(framesManager),
      _factory(factory),
      _context(std::move(context)),
      _checkDropData(std::move(checkDropData)) {
    _context.frameGetter = framesManager.Bind(&IFramesManager::GetFrame);
}

Mergeable* UnitGenerator::GenerateUnitAt(MergeableStorableDataPtr data, UnitFactory* factory) {
    // The swap comes before the lookup, so the cell id of the final record decides where the unit
    // goes.
    if (_checkDropData) data = _checkDropData(data);
    Frame* frame = _framesManager.GetFrameById(data->FrameId.Value());
    if (!frame) return nullptr;
    if (!frame->IsAvailable()) {
        const auto* resident = frame->UnitAs<Mergeable>();
        throw std::logic_error(Format("Invalid Operation: Frame contains another Unit => {0} / {1} / {2}",
                                      frame->UniqueId(), EnumName(data->UnitType),
                                      EnumName(resident ? resident->Data().UnitType : UnitType::None)));
    }
    // No unit leaves the pool until the cell is known to exist and be free, and if this throws,
    // the cell stays empty.
    Mergeable& unit = (factory ? *factory : _factory).GetUnit(_context, std::move(data));
    frame->Unit = unit;
    unit.ResetPos(true);
    _onUnitGenerated.Invoke(unit);
    return &unit;
}

}  // namespace Tidewater
