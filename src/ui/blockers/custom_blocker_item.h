// The HUD's blocker, template "Ui/Blocker". On the board it covers the top and the bottom of the screen; elsewhere,
// and for a full-screen holder, all of it.
#pragma once

#include "locations/game_location.h"
#include "ui/blockers/blocker_item.h"

namespace Tidewater {

class BottomBlockersContainer final : public Component {
public:
    void ChangeActiveState(GameLocation gameLocation);
};

class CustomBlockerItem final : public BlockerItem, public ICustomBlocker {
public:
    using BlockerItem::Decrease;
    using BlockerItem::GetDelayBlocker;
    using BlockerItem::Increase;

    // In QA mode a lock with the number of holders shows while it is raised.
    void Init(bool isQaModeActive);
    void Dispose();

    CommandPtr Increase(std::string source, bool isFullScreen) override;
    CommandPtr Decrease(std::string source, bool isFullScreen) override;
    CommandPtr GetDelayBlocker(std::string source, float delay, bool isFullScreen) override;
    bool IsFullBlocked() const override { return _allBlocker->IsActiveSelf(); }

    void SetBlockerByLocation(GameLocation gameLocation);
    // Puts the covers back to the location's own.
    void UpdateViewMode();
    void ChangeFullScreenBlocker(bool state) { _allBlocker->SetActive(state); }

private:
    void Awake() override;
    void UpdateBlockCountText();
    void RemoveFullScreenHolder(const std::string& source);

    Node* _allBlocker = nullptr;
    GameLocation _gameLocation = GameLocation::MergeCoreGame;
    int _fullScreenBlockerCounter = 0;
};

}  // namespace Tidewater
