// A repair for saves made before a task brought some of its decors with it, such as the presents under the Captain's
// Room's wheel or the finds on the pond's bank: each decor new to the save whose task the player has done is given
// as the task's end would have left it. Only decors the save lacked are touched, and only once, so nothing that the
// player placed or chose changes.
#pragma once

#include "core/prelude.h"

namespace Tidewater {

class MetaSceneDataManager;
class RemoteCommandServerDataContainer;
struct TasksBaseData;

// A new decor of a done task becomes available with the look of the decor it follows, or its own default look, and
// is shown or hidden as the stories of the done tasks did. Saves what it changed.
void GiveNewDecorsOfDoneTasks(MetaSceneDataManager& decors, const TasksBaseData& tasks,
                              const RemoteCommandServerDataContainer& storyBlocks);

}  // namespace Tidewater
