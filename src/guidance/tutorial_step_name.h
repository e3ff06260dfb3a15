// The steps of the tutorials. Saves hold their names.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// A renamed value no longer matches the saves that hold its old name, so a finished step could
// come back as not done. CompleteAllTutorials goes through the whole list, so a step added here is
// completed by it too. IsFtueTutorialsPassed looks at ThirdTaskComplete alone, not at the steps
// before it.
NAMED_ENUM(KeystoneTutorialStepName, Intro, FirstMerge, FirstDrop, SecondMerge, FirstExit, FirstTaskComplete,
           SecondDrop, ThirdMerge, SecondExit, SecondTaskComplete, ChooseVariation, ThirdDrop, FourthMerge, ThirdExit,
           ThirdTaskComplete, Bubble1, Bubble2, RoomTask1, RoomTask2, RoomTask3, Sell, ChestDrop, OpenChest1,
           OpenChest2, EnterRoomButton1, EnterRoomButton2, SpeedUp, EnergyRefill, StarMerge, PlainBoxDrop,
           PlainBoxGenerate, CollectionBook, FifthTaskComplete, PermanentEventStart, PermanentEventEnter, EventDrop,
           EventMerge, EventPrey, LevelUp)

// The single merges of a merge tutorial.
NAMED_ENUM(KeystoneTutorialSubStepName, GardeningToolBox1, GardeningToolBox2, GardeningToolBox3, GardeningGloves1,
           GardeningGloves2, GardeningTools1, GardeningTools2, GardeningTools3, EventNumbers)

}  // namespace Tidewater
