// The cells as rows and columns, and the cells around a cell. "Nearest" always means first in a square spiral that
// starts upwards and turns clockwise; distances, which are counted in cells, only filter.
#pragma once

#include "board/engine/cells/frames_manager.h"

namespace Tidewater {

class BoardMatrixManager final : public Object {
public:
    explicit BoardMatrixManager(const IFramesManager& framesManager) { GenerateFrameMatrix(framesManager); }

    // From the cells' positions, which must fill a grid; it throws otherwise.
    void GenerateFrameMatrix(const IFramesManager& framesManager);
    const IFramesManager& FramesManager() const { return *_framesManager; }
    // Null outside the grid.
    Frame* TryGetFrame(int row, int column) const;

    // Every cell, the target first.
    std::vector<Frame*> GetFramesBySpiral(const Frame& targetFrame) const;
    // The rest give either the free or the occupied cells, and never the target.
    std::vector<Frame*> GetFramesByDistance(const Frame& targetFrame, float maxDistance, bool needEmptyFrames,
                                            float minDistance = 0) const;
    std::vector<Frame*> GetNeighbourFrames(const Frame& targetFrame, bool needEmptyFrames) const;
    // As many rings as there are rows, from the inside out. Some may be empty.
    std::vector<std::vector<Frame*>> GetFramesByCircleType(const Frame& targetFrame, bool needEmptyFrames) const;
    // Null on a full board.
    Frame* GetNearestEmptyFrame(const Frame& targetFrame) const;

private:
    const IFramesManager* _framesManager = nullptr;
    std::vector<Frame*> _frameMatrix;  // Row by row.
    int _rows = 0;
    int _columns = 0;
};
using IBoardMatrixManager = BoardMatrixManager;

}  // namespace Tidewater
