// The main board with real touches, a small element table that a test may change before it places units, and the least
// of a session around it.
#pragma once

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/merge/merge_controller.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/units/units_order_manager.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "support/runtime_test.h"
#include "ui/sound/sound.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {

// Keeps the names of the effects that were played.
class HeardSounds final : public ISoundManager {
public:
    // In the order they were played, repeats included.
    std::vector<std::string> names;

    // Only sounds played by name are kept; the overload that takes a clip records nothing.
    void PlaySfx(const ClipName& name, float, bool, float) override { names.push_back(name.text); }

private:
    // Both volumes read as 1 whatever was set, because the setters do nothing.
    float SfxVolume() const override { return 1; }
    void SetSfxVolume(float) override {}
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override {}
    void SetMute(bool) override {}
    void PlayMusic(MusicText, float, bool, bool) override {}
    void StopMusic(MusicText) override {}
    void PlaySfx(const AudioClip*, float, bool, float) override {}
    void PlayTypeSfx() override {}
    void StopSfx(const ClipName&) override {}
    float GetClipDuration(const ClipName&) override { return 0; }
    CommandPtr GetPlayCommand(SfxText) override { return nullptr; }
    CommandPtr SmoothChangeVolume(bool, bool, float) override { return nullptr; }
    CommandPtr SmoothChangeVolume(const ClipName&, bool, bool, float) override { return nullptr; }
    CommandPtr SmoothChangePitch(bool, float, float) override { return nullptr; }
    CommandPtr SetPitchToDefault(bool) override { return nullptr; }
};

// A test first changes the table with Define or DefineGenerator, then places units and moves them
// with Hold, MoveFinger and Release, which go through the same input as a player's finger. The
// callbacks read isFastRule and wantedType anew at each call, so a test may change these at any
// time.
class BoardFixture : public RuntimeTest {
protected:
    // The middle cell, and those around it.
    static constexpr int kMiddle = 31, kUp = 24, kUpRight = 25, kRight = 32, kLeft = 30, kFar = 0;

    BoardFixture() {
        for (const UnitType type : {UnitType::Wood, UnitType::Tools, UnitType::Toolbox, UnitType::BlueChest,
                                    UnitType::BrownChest, UnitType::TimeChargeBooster, UnitType::EnergyChest}) {
            _table.push_back({type, std::vector<BoardElementData>(2)});
        }
        factory.Init(board.Require("Units"),
                     {.boardMatrix = &matrix,
                      .viewChangerData = {.Elements = &elements,
                                          .IsValidForToDoTask = Bind([this](const KeystoneUnit& unit) {
                                              return unit.Data().UnitType == wantedType;
                                          }),
                                          .IsAnyUnitInUnlockProcess = isAnyUnlocking},
                      .isOnGameplayExperiment = Bind([this] { return isFastRule; }),
                      .setUnitUnlockProcessState = Bind([this] { isAnyUnlocking->Set(false); }),
                      .returnUnitAction = Bind(&BoardFixture::Remove),
                      .orderChangeAction = order.Bind(&UnitsOrderManager::SetUnitOrder),
                      .forceDropCurrentDraggable = input.Bind(&InputManager::ForceDropCurrentDraggable)});
    }

    // `type` must be one of those the constructor lists, as the search result is dereferenced
    // directly. Levels are 0 and 1; a higher one makes at() throw.
    BoardElementData& Define(UnitType type, int level = 0) {
        return std::ranges::find(_table, type, &BoardElementsDataArray::CurrentType)->Elements.at(level);
    }
    // Both levels of the toolbox become that generator.
    void DefineGenerator(DropsData drops) {
        // Replaces the caller's drop list with one of Tools; the other fields of `drops` stay as
        // given.
        drops.DropElementsData = {{UnitType::Tools, 1, {{1, 1}}}};
        for (const int level : {0, 1}) Define(UnitType::Toolbox, level).DoubleClickDropsData = drops;
    }

    MergeableStorableDataPtr Record(int cell, UnitType type, int level = 0) {
        return std::make_shared<MergeableStorableData>(type, level, cell, Define(type, level));
    }
    KeystoneUnit& Place(MergeableStorableDataPtr record) {
        // The first placing hands the table to `elements` and later ones do not, so calls to
        // Define belong before it.
        if (!std::exchange(_isTableFixed, true)) elements.SetData(_table);
        // The cast throws std::bad_cast if the generated unit is of another class.
        return dynamic_cast<KeystoneUnit&>(*generator.GenerateUnitAt(std::move(record)));
    }
    KeystoneUnit& Place(int cell, UnitType type, int level = 0) { return Place(Record(cell, type, level)); }
    // Also the factory's callback for returning a unit and the merger's for its donor, so
    // afterRemove runs for those too, once the unit is back in the factory.
    void Remove(Mergeable& unit) {
        factory.ReturnUnit(&unit);
        afterRemove();
    }
    // Takes the unit off the board for that long, and builds it again from its record.
    KeystoneUnit& Rebuild(KeystoneUnit& unit, double minutesAway) {
        // Taken before Remove, so that the shared record outlives the unit. The new unit is built
        // from this same record; use the returned reference from then on, not the one passed in.
        const MergeableStorableDataPtr record = unit.SharedData();
        Remove(unit);
        Clock::PassVirtualTime(minutesAway * 60);
        return Place(record);
    }
    // The last two seconds are played, so that every countdown ticks.
    void Pass(double seconds) {
        // Pass(60) jumps 58 seconds at once and plays 2. `seconds` should be at least 2, or the
        // jump is negative.
        Clock::PassVirtualTime(seconds - 2);
        RunSeconds(2);
    }

    Frame& Cell(int id) const { return *frames.GetFrameById(id); }
    KeystoneUnit* At(int id) const { return Cell(id).UnitAs<KeystoneUnit>(); }
    Vec2 Where(int id) const { return Cell(id).GetNode().Position(); }
    static bool Shows(const Component& view, std::string_view node) { return view.Require(node).IsActiveInHierarchy(); }

    void Hold(int cell, Vec2 to) {
        // Frames run on both sides of the touch-down, so that newly placed units get a frame
        // before it and the press is handled before the finger moves.
        RunFrames();
        Input::FingerDown(0, camera.WorldToScreen(Where(cell)));
        RunFrames();
        MoveFinger(to);
    }
    void MoveFinger(Vec2 to) {
        // Stored in screen coordinates for Release, which lifts the finger where it last moved to.
        Input::FingerMove(0, _finger = camera.WorldToScreen(to));
        RunFrames(2);
    }
    void Release() {
        Input::FingerUp(0, _finger);
        RunFrames(2);
    }
    void Drag(int from, int to) {
        Hold(from, Where(to));
        Release();
    }

    HeardSounds sounds;
    ElementViewAssetsManager art;
    BoardElementsData elements;
    bool isFastRule = false;
    UnitType wantedType = UnitType::None;
    UpdatingValue<bool> isMergeAvailable{true};
    UpdatingValue<bool> isGeneratingAvailable{true};
    // Shared with the units' view data; the factory's unlock callback sets it to false.
    std::shared_ptr<UpdatingValue<bool>> isAnyUnlocking = std::make_shared<UpdatingValue<bool>>();
    Callback afterRemove;
    // The controller's lambda reads this at each call, so a test can set it after the fixture is
    // built.
    UnitPairTest feed;
    int drops = 0;
    int abandonedDrags = 0;

    // Members are built in the order they are declared, and those below take earlier ones:
    // `frames` needs the board, `matrix` the frames, `input` the board and the camera, `generator`
    // the frames and the factory. Moving one above what it uses would hand it something not built
    // yet.
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    Node& board = Instantiate("Board/Board");
    KSUnitFactory& factory = board.Require<KSUnitFactory>("UnitFactory");
    MergeCoreFramesManager frames{board.Require<FrameContainer>("Frames")};
    BoardMatrixManager matrix{frames};
    UnitsOrderManager order{board.Require("Units")};
    InputManager input{board, camera};
    UnitGenerator generator{frames,
                            factory,
                            {.sound = sounds,
                             .itemViewAssets = art,
                             .isGeneratingAvailable = &isGeneratingAvailable,
                             .onDrop = Bind([this] { ++drops; }),
                             .onDragAbandoned = Bind([this] { ++abandonedDrags; })}};
    HapticFeedbackManager haptics;
    UnitMerger merger{elements.Bind(&BoardElementsData::GetMaxLevel),
                      Bind([this](Mergeable&, Mergeable& donor) { Remove(donor); })};
    CustomMergeController controller{
        {frames, matrix, merger, haptics, elements, &isMergeAvailable},
        {.tryPreyUnit = Bind([this](Mergeable& dragged, Mergeable& resident) { return feed(dragged, resident); })}};

private:
    std::vector<BoardElementsDataArray> _table;
    bool _isTableFixed = false;
    Vec2 _finger{0};
};

}  // namespace Tidewater
