// Turns a drag into one of four sides, and a release without one into a click.
#pragma once

#include "ui/touch/drag_side.h"
#include "ui/touch/draggable.h"

namespace Tidewater {

class Swipeable : public Draggable {
public:
    // At every move, also while there is no side yet.
    Fn<void(std::optional<DragSide>)> OnObjectDrag;
    Callback OnObjectClicked;

    virtual std::optional<DragSide> CheckSwipeSide(Vec3 targetPosition);
    void OnDrop(const InputData* inputData) override { OnObjectClicked(); }
};

}  // namespace Tidewater
