/*
 * Enables or disables the pill's two images to match whether its label has text, acting only when
 * that changes.
 */
#include "ui/widgets/timer_pill.h"

#include "platform/render/image.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(TimerPill);

void TimerPill::Awake() {
    _label = &Require<Label>("Label");
    _pictures = {&Require<Image>(), &Require<Image>("Icon")};
}

void TimerPill::Refresh() {
    const bool isShown = !_label->Text().empty();
    if (isShown == _isShown) return;
    _isShown = isShown;
    // Only the images are switched off; the node stays active, so LateUpdate goes on watching the
    // text.
    for (Image* picture : _pictures) picture->SetEnabled(isShown);
}

}  // namespace Tidewater
