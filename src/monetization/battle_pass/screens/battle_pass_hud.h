// The battle pass on the HUD: the garden's two pass buttons (the running season's, and the next one's announcement)
// and the progress panel of the board, with the level, the bar and the countdown.
#pragma once

#include <optional>

#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/scene/component.h"

namespace Tidewater {

class TweenCommand;

class BattlePassButton final : public Component, public IBattlePassButtonView {
public:
    void Init(ISoundManager& soundManager, IBattlePassManager& battlePassManager, BattlePassButtonType type) override;
    void Dispose() override;

private:
    void CheckTimer(TimeSpan remaining);

    IBattlePassManager* _manager = nullptr;
    BattlePassButtonType _type = BattlePassButtonType::Main;
    Node* _icon = nullptr;
    bool _isIconMade = false;
    std::optional<Object> _showing;
};

class BattlePassProgressPanel final : public Component, public IBattlePassProgressPanelView {
public:
    void Init(IBattlePassManager& battlePassManager) override;
    void Dispose() override;

private:
    void CheckBar();

    IBattlePassManager* _manager = nullptr;
    // The bar's tween: a new value stops the one before.
    std::shared_ptr<TweenCommand> _barTween;
    std::optional<Object> _showing;
};

}  // namespace Tidewater
