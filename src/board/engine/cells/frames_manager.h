// Answers what the rest of the board asks about cells. Every list is in the order of the cells' ids, and a search that
// finds nothing gives null.
#pragma once

#include <functional>

#include "board/engine/cells/merge_frame.h"

namespace Tidewater {

// It has one family of implementations, so the interface carries the searches itself.
class IFramesManager : public Object {
public:
    virtual const std::vector<Frame*>& Frames() const = 0;

    Frame* GetFrame(const FrameUnit& unit) const;
    Frame* GetFrameById(int id) const;
    bool IsAnyFrameAvailable() const { return GetFrameIfAvailable() != nullptr; }
    Frame* GetFrameIfAvailable() const;
    Frame* GetRandomFrameIfAvailable() const;
    std::vector<Frame*> GetFramesWithCondition(const std::function<bool(const Frame&)>& condition) const;

    // The units of one class that stand on the board now: GetAllUnits<KeystoneUnit>().
    template <class T = FrameUnit>
    std::vector<T*> GetAllUnits() const {
        std::vector<T*> units;
        for (const Frame* frame : Frames()) {
            if (T* unit = frame->UnitAs<T>()) units.push_back(unit);
        }
        return units;
    }
    // Board units and closed boxes.
    std::vector<FrameUnit*> GetUnitsBelowLevel(int level) const;

    void DisableAllFrames();
    void RemoveUnitReferenceFromAllFrames();
};

// The container must outlive its manager.
class FramesManager : public IFramesManager {
public:
    explicit FramesManager(FrameContainer& frameContainer) : _frameContainer(frameContainer) {}

    const std::vector<Frame*>& Frames() const override { return _frameContainer.Frames(); }
    virtual void SetFrameIds();

private:
    FrameContainer& _frameContainer;
};

// Numbers the cells at once. They must all be KeystoneFrames.
class MergeCoreFramesManager final : public FramesManager {
public:
    explicit MergeCoreFramesManager(FrameContainer& frameContainer, UnitPairTest isAdditionalMergeAvailable = {});

    void SetFrameIds() override;

private:
    UnitPairTest _isAdditionalMergeAvailable;
};

}  // namespace Tidewater
