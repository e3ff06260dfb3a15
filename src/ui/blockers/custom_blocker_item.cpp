/*
 * Covers part or all of the screen by switching child nodes on and off. UpdateViewMode sets the
 * covers that belong to the stored location, and full-screen requests switch the full cover on top
 * of that. Those requests have a counter of their own beside the inherited one, so an Increase and
 * its Decrease must pass the same isFullScreen.
 */
#include "ui/blockers/custom_blocker_item.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(BottomBlockersContainer);
REGISTER_COMPONENT(CustomBlockerItem);

void BottomBlockersContainer::ChangeActiveState(GameLocation gameLocation) {
    Require("GameplayBlocker").SetActive(gameLocation == GameLocation::MergeCoreGame);
    Require("MetaBlocker").SetActive(gameLocation != GameLocation::MergeCoreGame);
}

void CustomBlockerItem::Awake() {
    // ChangeFullScreenBlocker and IsFullBlocked use this pointer unchecked, so Awake has to come
    // before them.
    _allBlocker = &Require("AllBlocker");
}

void CustomBlockerItem::Init(bool isQaModeActive) {
    Require("LockIcon").SetActive(isQaModeActive);
    _numOfBlockers.Subscribe(Bind(&CustomBlockerItem::UpdateBlockCountText));
    // Fills in the count as it stands, without waiting for a change.
    UpdateBlockCountText();
}

void CustomBlockerItem::Dispose() {
    _numOfBlockers.UnsubscribeAll(*this);
}

void CustomBlockerItem::UpdateBlockCountText() {
    Require<Label>("BlockCount").SetText(std::to_string(_numOfBlockers.Value()));
}

CommandPtr CustomBlockerItem::Increase(std::string source, bool isFullScreen) {
    const auto addHolder = Bind([this] {
        ++_fullScreenBlockerCounter;
        ChangeFullScreenBlocker(true);
    });
    // The full cover goes up before the count rises and, in Decrease, is released after it falls,
    // so it spans the whole hold.
    return Consecutive({isFullScreen ? Action(addHolder) : nullptr, Increase(source)});
}

CommandPtr CustomBlockerItem::Decrease(std::string source, bool isFullScreen) {
    const auto removeHolder = Bind([this, source] { RemoveFullScreenHolder(source); });
    return Consecutive({Decrease(source), isFullScreen ? Action(removeHolder) : nullptr});
}

void CustomBlockerItem::RemoveFullScreenHolder(const std::string& source) {
    if (--_fullScreenBlockerCounter < 0) {
        throw std::logic_error("Full Screen Blocker Decreased before it Increased -> source : " + source);
    }
    // Two full-screen holders take the counter from 2 through 1 to 0, and only 0 switches the
    // cover off.
    if (_fullScreenBlockerCounter == 0) ChangeFullScreenBlocker(false);
}

CommandPtr CustomBlockerItem::GetDelayBlocker(std::string source, float delay, bool isFullScreen) {
    // The timed cover stays out of _fullScreenBlockerCounter; the closing UpdateViewMode sets the
    // covers by location again.
    return Consecutive({
        OneFrame(),
        isFullScreen ? Action(Bind([this] { ChangeFullScreenBlocker(true); })) : nullptr,
        GetDelayBlocker(source, delay),
        Action(Bind(&CustomBlockerItem::UpdateViewMode)),
    });
}

void CustomBlockerItem::SetBlockerByLocation(GameLocation gameLocation) {
    _gameLocation = gameLocation;
    UpdateViewMode();
}

void CustomBlockerItem::UpdateViewMode() {
    const bool isOnBoard = _gameLocation == GameLocation::MergeCoreGame;
    Require("TopBlocker").SetActive(isOnBoard);
    Require<BottomBlockersContainer>("BottomBlocker").ChangeActiveState(_gameLocation);
    // The board alone goes without the full cover by default.
    ChangeFullScreenBlocker(!isOnBoard);
}

}  // namespace Tidewater
