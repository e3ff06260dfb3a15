/*
 * Registers EventTrigger as a component; its handlers stand inline in the header.
 */
#include "platform/widgets/event_trigger.h"

namespace Platform {

REGISTER_COMPONENT(EventTrigger);

}  // namespace Platform
