/*
 * Searches the container's cells one by one, keeping no index of its own, so answers follow each
 * cell's current Unit. It also numbers the cells in container order, and the merge variant hands
 * each cell its extra merge test at the same time.
 */
#include "board/engine/cells/frames_manager.h"

#include "board/engine/packages/package.h"
#include "board/engine/units/mergeable.h"
#include "platform/runtime/random.h"

namespace Tidewater {
namespace {

Frame* FindFirst(const std::vector<Frame*>& frames, auto condition) {
    const auto found = std::ranges::find_if(frames, condition);
    return found == frames.end() ? nullptr : *found;
}

}  // namespace

Frame* IFramesManager::GetFrame(const FrameUnit& unit) const {
    // Compares identity, not type or level, so two equal units are told apart.
    return FindFirst(Frames(), [&unit](const Frame* frame) { return frame->Unit.Get() == &unit; });
}

Frame* IFramesManager::GetFrameById(int id) const {
    return FindFirst(Frames(), [id](const Frame* frame) { return frame->UniqueId() == id; });
}

Frame* IFramesManager::GetFrameIfAvailable() const {
    return FindFirst(Frames(), &Frame::IsAvailable);
}

Frame* IFramesManager::GetRandomFrameIfAvailable() const {
    auto free = GetFramesWithCondition(&Frame::IsAvailable);
    // Shuffles a filtered copy, so the container's order, on which the ids rest, is untouched.
    Random::Shuffle(free);
    return free.empty() ? nullptr : free.front();
}

std::vector<Frame*> IFramesManager::GetFramesWithCondition(const std::function<bool(const Frame&)>& condition) const {
    std::vector<Frame*> frames = Frames();
    std::erase_if(frames, [&condition](const Frame* frame) { return !condition(*frame); });
    return frames;
}

std::vector<FrameUnit*> IFramesManager::GetUnitsBelowLevel(int level) const {
    std::vector<FrameUnit*> units;
    for (const Frame* frame : Frames()) {
        const auto* unit = frame->UnitAs<Mergeable>();
        const auto* box = frame->UnitAs<PackageBox>();
        // The comparison is strict: for level 3, units of level 2 are listed and those of level 3
        // are not. On a free cell both casts give null.
        if ((unit && unit->Data().Level < level) || (box && box->Level < level)) units.push_back(frame->Unit.Get());
    }
    return units;
}

void IFramesManager::DisableAllFrames() {
    for (Frame* frame : Frames()) frame->SetIsActive(false);
}

void IFramesManager::RemoveUnitReferenceFromAllFrames() {
    // Drops the references and nothing more; the units are neither moved nor told.
    for (Frame* frame : Frames()) frame->Unit = nullptr;
}

void FramesManager::SetFrameIds() {
    int index = 0;
    for (Frame* frame : Frames()) frame->Init(index++);
}

MergeCoreFramesManager::MergeCoreFramesManager(FrameContainer& frameContainer, UnitPairTest isAdditionalMergeAvailable)
    : FramesManager(frameContainer), _isAdditionalMergeAvailable(std::move(isAdditionalMergeAvailable)) {
    // Called here rather than in the base constructor, where the override and the stored test
    // would not be available yet.
    SetFrameIds();
}

void MergeCoreFramesManager::SetFrameIds() {
    int index = 0;
    // The cast is needed because Frame's own Init takes an index alone. A cell of another class
    // throws std::bad_cast, leaving the earlier cells numbered.
    for (Frame* frame : Frames()) dynamic_cast<KeystoneFrame&>(*frame).Init(index++, _isAdditionalMergeAvailable);
}

}  // namespace Tidewater
