// Frames are places in the world that hold one unit each.
#pragma once

#include "core/events/updating_value.h"
#include "ui/touch/draggable.h"

namespace Tidewater {

class HittableFrame;

// Something that a frame carries while the game runs.
class FrameProperty {
public:
    virtual ~FrameProperty() = default;
};

class IHittableUnit {
public:
    // Finds the frame that holds the unit.
    Fn<HittableFrame*(IHittableUnit&)> FrameGetter;

    virtual ~IHittableUnit() = default;
    virtual HittableFrame* GetFrame() { return FrameGetter(*this); }
    // Back onto its frame, keeping its own z.
    virtual void ResetPos() = 0;
    virtual void OnReturnUnit() = 0;
};

// What the two kinds of frame share.
struct UnitHolder {
    // Where the unit sits.
    Node* AnchorPos = nullptr;
    Ref<IHittableUnit> HittableUnit;
    UpdatingList<std::shared_ptr<FrameProperty>> RuntimeProperties;

    bool IsAvailable() const { return !HittableUnit; }
};

// For both, AnchorPos is the child "AnchorPos", or else the frame's own node.
class DroppableFrame : public Droppable, public UnitHolder {
public:
    int uniqueId = 0;

protected:
    void Awake() override;
};

class HittableFrame : public Hittable, public UnitHolder {
public:
    std::string UniqueId;

protected:
    void Awake() override;
};

class DraggableFrameHittableUnit : public Draggable, public IHittableUnit {
public:
    void ResetPos() override;
    void OnReturnUnit() override { DropTargets.clear(); }
};

class HittableFrameHittableUnit : public Hittable, public IHittableUnit {
public:
    void ResetPos() override;
    void OnReturnUnit() override {}
};

}  // namespace Tidewater
