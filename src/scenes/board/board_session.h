// One visit to a board: all of its managers, in the order in which they are built. They reach each other through the
// three flows, which say what follows each event of play:
//
//   BoardUnitsFlow   a unit is placed, flies in, moves or leaves
//   GeneratorFlow    a unit is dragged or tapped, and generators drop
//   MergeFlow        two units have merged
#pragma once

#include <memory>

#include "board/gameplay/session/board_services.h"

namespace Platform {
class Node;
}

namespace Tidewater {

class BoardDataManager;
class ICombinedMarketEventManager;
class BoardMatrixManager;
class BoardUnitsFlow;
class AutoPlayManager;
class BoosterAffectManager;
class BoostersManager;
class BoxLayersManager;
class BubblingDataManager;
class BubblingManager;
class BubblingRules;
class CustomMergeController;
class DropGeneratorManager;
class ElementAffectManager;
class FTUEDropDataManager;
class FTUEDropManager;
class FTUEDropStackDataManager;
class GeneratorFlow;
class InputManager;
class InventoryManager;
class KSUnitFactory;
class KeystoneBoardManager;
class KeystoneFtueGeneratorManager;
class KeystoneGameplayTutorialStepController;
class KeystoneHud;
class KeystoneUnitMerger;
class KeystoneWorldHud;
class MergeCoreAnalyticsManager;
class MergeCoreFramesManager;
class MergeFlow;
class MergeSoundManager;
class Mergeable;
class TargetUnitManager;
class TaskDifficultyManager;
class UnitAnimationSynchronizingManager;
class UnitCollectingManager;
class UnitGenerator;
class UnitHintManager;
class UnitPreyManager;
class UnitUnlockingManager;
class UnitsInteractableChangeManager;
class UnitsOrderManager;
struct FTUEDropDataContainer;
struct MergeEventTracker;

class BoardSession final : public Object {
public:
    // Builds the managers around the nodes of the board's template. The board is still empty afterwards.
    BoardSession(Node& root, const BoardServices& services, BoardVisit visit);
    ~BoardSession() override;
    // Saves the board, takes its units off and lets go of everything that outlives the visit.
    void Dispose();

    const BoardServices game;
    const BoardVisit visit;
    BoardDataManager& boardData;

    // Of the template.
    Node& root;
    KSUnitFactory& unitFactory;
    KeystoneWorldHud& worldHud;
    KeystoneHud& screenHud;

    // Null while nothing is dragged.
    UpdatingValue<Ref<Mergeable>> currentDraggedUnit;

    std::unique_ptr<BoardUnitsFlow> units;
    std::unique_ptr<GeneratorFlow> generators;
    std::unique_ptr<MergeFlow> merges;

    // Cells.
    std::unique_ptr<BoostersManager> boosters;
    std::unique_ptr<MergeEventTracker> events;
    std::unique_ptr<MergeSoundManager> mergeSound;
    std::unique_ptr<MergeCoreFramesManager> frames;
    std::unique_ptr<UnitUnlockingManager> unlocking;
    std::unique_ptr<UnitsOrderManager> order;
    std::unique_ptr<KeystoneBoardManager> board;
    std::unique_ptr<BoardMatrixManager> matrix;

    // Where units come from.
    std::unique_ptr<UnitsInteractableChangeManager> interactableChange;
    std::unique_ptr<FTUEDropStackDataManager> dropStacks;
    std::unique_ptr<UnitGenerator> unitGenerator;
    std::unique_ptr<FTUEDropDataContainer> ftueDropRules;
    std::unique_ptr<FTUEDropDataManager> ftueDropData;
    std::unique_ptr<FTUEDropManager> ftueDrops;
    std::unique_ptr<DropGeneratorManager> drops;
    std::unique_ptr<KeystoneFtueGeneratorManager> ftueGenerators;

    // Touching and merging.
    std::unique_ptr<KeystoneUnitMerger> merger;
    std::unique_ptr<UnitHintManager> hints;
    std::unique_ptr<TargetUnitManager> target;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<UnitPreyManager> prey;
    std::unique_ptr<CustomMergeController> mergeController;
    std::unique_ptr<MergeCoreAnalyticsManager> analytics;
    std::unique_ptr<BoxLayersManager> boxes;
    std::unique_ptr<UnitAnimationSynchronizingManager> animationSync;

    // What else the player can do with a unit.
    std::unique_ptr<InventoryManager> inventory;
    std::unique_ptr<KeystoneGameplayTutorialStepController> tutorials;
    std::unique_ptr<TaskDifficultyManager> difficulty;
    std::unique_ptr<BubblingDataManager> bubblingData;
    std::unique_ptr<BubblingRules> bubblingRules;
    std::unique_ptr<BubblingManager> bubbling;
    std::unique_ptr<UnitCollectingManager> collecting;
    std::unique_ptr<ElementAffectManager> elementAffect;
    std::unique_ptr<BoosterAffectManager> boosterAffect;
    std::unique_ptr<AutoPlayManager> autoPlay;
    // An event's board has a shop of its own; the main board has none.
    std::unique_ptr<ICombinedMarketEventManager> eventMarket;

private:
    void BuildCells();
    void InitUnitFactory();
    void BuildDrops();
    void BuildHints();
    void BuildTouchAndMerge();
    void BuildInventoryAndHud();
    void BuildTutorials();
    void BuildTaskDifficulty();
    void BuildBubbles();
    void BuildCollecting();
    void BuildUnitActions();
    void BuildBoosterEffects();
    void Connect();

    void AttachUnitsQueue();
    // The short event's board takes this one's place while it is open.
    void SetBoardVisibilityState();
};

}  // namespace Tidewater
