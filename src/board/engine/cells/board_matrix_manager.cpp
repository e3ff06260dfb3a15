/*
 * Turns the cells' world positions into a row-major table and answers searches around a cell.
 * GenerateFrameMatrix must succeed first, since it gives the cells the coordinates that the
 * searches start from. The spiral walk sets the order of results, and the distance, neighbour,
 * ring and nearest-cell searches are filters on top of it.
 */
#include "board/engine/cells/board_matrix_manager.h"

#include <limits>
#include <set>

namespace Tidewater {
namespace {

// Reaches the diagonal neighbours, and nothing beyond them.
constexpr float kNeighbourDistance = 1.5f;

// In thousandths, with y counting downwards as rows do.
Vec2i GridKey(const Frame& frame) {
    // The conversion to whole numbers lets positions serve as set keys: (1.5, 3) becomes (1500,
    // -3000). Negating y makes the topmost row sort first.
    const Vec3 position = frame.GetNode().Position();
    return Vec2i(position.x * 1000, -position.y * 1000);
}

// The rank of a value in the sorted set is its row or column number. The value must be in the set,
// or the result is the set's size.
int IndexIn(const std::set<int>& values, int value) {
    return static_cast<int>(std::distance(values.begin(), values.find(value)));
}

}  // namespace

void BoardMatrixManager::GenerateFrameMatrix(const IFramesManager& framesManager) {
    _framesManager = &framesManager;
    std::set<int> rows, columns;
    for (const Frame* frame : framesManager.Frames()) {
        columns.insert(GridKey(*frame).x);
        rows.insert(GridKey(*frame).y);
    }
    _rows = static_cast<int>(rows.size());
    _columns = static_cast<int>(columns.size());
    _frameMatrix.assign(_rows * _columns, nullptr);
    for (Frame* frame : framesManager.Frames()) {
        const Vec2i place(IndexIn(rows, GridKey(*frame).y), IndexIn(columns, GridKey(*frame).x));
        frame->SetCoordinates(place);
        _frameMatrix[place.x * _columns + place.y] = frame;
    }
    // Three cells in an L span 2 by 2 places, so the sizes differ. Two cells on one spot can leave
    // the sizes equal, but then a place stays null.
    if (_frameMatrix.size() != framesManager.Frames().size() || std::ranges::count(_frameMatrix, nullptr) > 0) {
        throw std::runtime_error("The board's cells do not fill a grid");
    }
}

Frame* BoardMatrixManager::TryGetFrame(int row, int column) const {
    // The column needs its own check, because column -1 would otherwise index the last cell of the
    // row above.
    const bool isInside = row >= 0 && row < _rows && column >= 0 && column < _columns;
    return isInside ? _frameMatrix[row * _columns + column] : nullptr;
}

std::vector<Frame*> BoardMatrixManager::GetFramesBySpiral(const Frame& targetFrame) const {
    static const Vec2i kUpRightDownLeft[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    Vec2i place = targetFrame.Coordinates();
    std::vector<Frame*> frames;
    if (Frame* first = TryGetFrame(place.x, place.y)) frames.push_back(first);
    // Segments run 1, 1, 2, 2, 3, 3 steps and so on. Places outside the grid are walked but not
    // added, so a corner target works too. The loop can end because the table has no holes and the
    // spiral meets each place once.
    for (int segment = 0; frames.size() < _frameMatrix.size(); ++segment) {
        for (int step = 0; step <= segment / 2; ++step) {
            place += kUpRightDownLeft[segment % 4];
            if (Frame* frame = TryGetFrame(place.x, place.y)) frames.push_back(frame);
        }
    }
    return frames;
}

std::vector<Frame*> BoardMatrixManager::GetFramesByDistance(const Frame& targetFrame, float maxDistance,
                                                            bool needEmptyFrames, float minDistance) const {
    std::vector<Frame*> frames = GetFramesBySpiral(targetFrame);
    // Erasing keeps the spiral order of what remains. Both distance limits are inclusive.
    std::erase_if(frames, [&](const Frame* frame) {
        const float distance = glm::distance(Vec2(frame->Coordinates()), Vec2(targetFrame.Coordinates()));
        return frame == &targetFrame || frame->IsAvailable() != needEmptyFrames || distance > maxDistance ||
               distance < minDistance;
    });
    return frames;
}

std::vector<Frame*> BoardMatrixManager::GetNeighbourFrames(const Frame& targetFrame, bool needEmptyFrames) const {
    return GetFramesByDistance(targetFrame, kNeighbourDistance, needEmptyFrames);
}

std::vector<std::vector<Frame*>> BoardMatrixManager::GetFramesByCircleType(const Frame& targetFrame,
                                                                           bool needEmptyFrames) const {
    std::vector<std::vector<Frame*>> rings;
    for (int ring = 0; ring < _rows; ++ring) {
        // Ring 0 spans 0.5 to 1.5 and ring 1 spans 1.5 to 2.5. A cell two rows and one column
        // away, at about 2.24, is in ring 1, and one two by two away, at about 2.83, in ring 2. No
        // distance between cells is exactly a half, so no cell falls into two rings.
        rings.push_back(GetFramesByDistance(targetFrame, ring + kNeighbourDistance, needEmptyFrames, ring + 0.5f));
    }
    return rings;
}

Frame* BoardMatrixManager::GetNearestEmptyFrame(const Frame& targetFrame) const {
    const auto free = GetFramesByDistance(targetFrame, std::numeric_limits<float>::max(), true);
    return free.empty() ? nullptr : free.front();
}

}  // namespace Tidewater
