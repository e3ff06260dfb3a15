// Shows that a list goes on: at each end of a scroll view's axis beyond which its content runs on, a band of the colour
// behind the list fades what lies under the edge out, and the band goes as the content's end comes into view. It
// goes on the node of the `ScrollView`, and draws over its content.
// Properties: `length` (the band's depth, in canvas units), `color` (the colour behind the list: the panel's),
// `overCutOnly` (a band shows only while an item of the list is cut at its edge, so that a list that rests with a
// whole item at an edge, as one opened at a section does, shows that item clear).
#pragma once

#include "core/prelude.h"
#include "platform/render/image.h"
#include "platform/scene/component.h"
#include "platform/scene/properties.h"
#include "platform/widgets/scroll_view.h"

namespace Tidewater {

class ScrollFade final : public Component {
public:
    // The band at the start (the top, or the left) and at the end (the bottom, or the right).
    const Image& StartBand() const { return *_start; }
    const Image& EndBand() const { return *_end; }
    // How far the content runs on beyond the start and the end, in the view's units; none is 0.
    std::pair<float, float> Beyond() const;
    // The band's depth.
    float Length() const { return _length; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void LateUpdate() override;
    Image& MakeBand(std::string name, bool isStart);
    // Whether an item of the content reaches over the view's edge at the start or the end.
    bool IsItemCut(bool atStart) const;

    float _length = 96;
    Color _color = ThemeColor("panel");
    bool _overCutOnly = false;
    const ScrollView* _scroll = nullptr;
    Image* _start = nullptr;
    Image* _end = nullptr;
};

}  // namespace Tidewater
