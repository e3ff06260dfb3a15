// A ribbon that widens for a title too long for it ("Title", one line), before the title shrinks: the band grows
// evenly at both ends, from the width it was made with up to its parent's sides less `least` units (0) on each (a
// window's ribbon, with a negative `least`, may fold its ends past the window's sides), and no further than keeps the
// title clear of a "CloseButton" beside the ribbon, when one shows. A short title leaves it as made. A title longer
// than that is worded shorter: a shrunk title reads as another style beside the other windows' titles.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Tidewater {

class RibbonFit final : public Component {
public:
    // The width that the ribbon grows to for its title, within the parent's box.
    static float FittedWidth(float titleWidth, float madeWidth, float titleMargins, float parentWidth, float least);
    // The widest the ribbon may grow to so that its title ends `gap` units before a button whose nearest side stands
    // `buttonSide` units from the ribbon's middle.
    static float WidestBeside(float buttonSide, float titleMargins, float gap);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    // The title is written by the ribbon's owner whenever it likes, and the parent may be laid out anew: looked at
    // once a frame, before drawing.
    void LateUpdate() override { Refit(); }
    void Refit();

    Label* _title = nullptr;
    float _least = 0;
    float _madeSizeDelta = 0;
};

}  // namespace Tidewater
