/*
 * Registers the two container components, whose accessors are in the header.
 */
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

REGISTER_COMPONENT(TutorialContainer);
REGISTER_COMPONENT(UiElementsContainer);

}  // namespace Tidewater
