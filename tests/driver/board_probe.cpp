/*
 * Finds the board that is open in the running game and reads it for the driver. FindOpenBoard
 * looks through the scene's children for a live board controller; RequireFrames turns its null
 * into an exception, which both Driver methods rely on. The search is made anew for each call and
 * its result is not kept here, so a board that closes between two commands leaves no stale pointer
 * behind.
 */
#include "driver/board_probe.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/mergeable.h"
#include "board/gameplay/merge_core_scene_controller.h"
#include "board/gameplay/session/board_session.h"
#include "driver/driver.h"
#include "platform/render/canvas.h"
#include "startup/composition/managers.h"

namespace Tidewater {
namespace {

const IFramesManager& RequireFrames(const Driver& driver) {
    const BoardSession* board = FindOpenBoard(driver);
    if (!board) throw std::runtime_error("No board is open");
    return *board->frames;
}

}  // namespace

BoardSession* FindOpenBoard(const Driver& driver) {
    const Managers* game = driver.TryGame();
    if (!game) return nullptr;
    for (const Node* child : game->scene.Children()) {
        // A controller that is no longer alive is passed over, so a board on its way out does not
        // count as open.
        const auto* location = child->GetComponent<MergeCoreSceneController>();
        if (location && location->IsAlive()) return &location->Session();
    }
    return nullptr;
}

Json Driver::DescribeBoard() const {
    Json units = Json::Array();
    for (const Frame* frame : RequireFrames(*this).Frames()) {
        const Mergeable* unit = frame->UnitAs<Mergeable>();
        // Cells that are empty or hold something that is not a Mergeable are left out, so the list
        // can be shorter than the board.
        if (!unit) continue;
        const MergeableStorableData& data = unit->Data();
        Json entry = Json::Object();
        entry.Set("cell", frame->UniqueId());
        entry.Set("type", EnumName(data.UnitType));
        entry.Set("level", data.Level);
        entry.Set("layer", data.HasLayer.Value());
        entry.Set("box", data.IsInBox.Value());
        entry.Set("bubble", data.IsInBubble());
        units.Append(std::move(entry));
    }
    Json board = Json::Object();
    board.Set("units", std::move(units));
    return board;
}

Vec2 Driver::LocateCell(int id) const {
    const Frame* frame = RequireFrames(*this).GetFrameById(id);
    if (!frame) throw std::runtime_error("The board has no cell " + std::to_string(id));
    return ScreenPosition(frame->GetNode());
}

}  // namespace Tidewater
