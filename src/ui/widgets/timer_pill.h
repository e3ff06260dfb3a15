// The dark pill of a countdown, with its stopwatch ("Icon") and its time ("Label"). A countdown's text is empty when
// no time is left, and before its first tick: the pill then hides, stopwatch and all, rather than stand empty.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class TimerPill final : public Component {
public:
    bool IsShown() const { return _isShown; }

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    // The pill's owner writes its time whenever it likes, so the pill looks at the text once a frame, before drawing.
    void LateUpdate() override { Refresh(); }
    void Refresh();

    Label* _label = nullptr;
    std::vector<Image*> _pictures;
    bool _isShown = true;
};

}  // namespace Tidewater
