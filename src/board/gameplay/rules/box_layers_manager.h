// A merge opens the boxes above, below and beside it. The chain goes on through each opened unit that has no layer.
#pragma once

namespace Tidewater {

class BoardMatrixManager;
class Frame;
class MergeCoreAnalyticsManager;

class BoxLayersManager final {
public:
    BoxLayersManager(const BoardMatrixManager& boardMatrixManager, const MergeCoreAnalyticsManager& analytics)
        : _boardMatrixManager(boardMatrixManager), _mergeCoreAnalyticsManager(analytics) {}

    void TryRemoveNearBoxes(const Frame& mergedFrame) const;

private:
    bool HasAnyBox() const;

    const BoardMatrixManager& _boardMatrixManager;
    const MergeCoreAnalyticsManager& _mergeCoreAnalyticsManager;
};

}  // namespace Tidewater
