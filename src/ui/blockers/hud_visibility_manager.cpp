#include "ui/blockers/hud_visibility_manager.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "ui/widgets/safe_area.h"

namespace Tidewater {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(HudVisibilityManager);

void HudVisibilityManager::Load(const Json& properties) {
    for (const HudPanelType side : EnumValues<HudPanelType>()) {
        for (const auto& name : PropertyOr(properties, ToLower(EnumName(side)), std::vector<std::string>())) {
            if (std::ranges::count(_panels, name, &Panel::name) > 0) throw JsonError(name + " is listed twice");
            _panels.push_back({side, name});
        }
    }
}

void HudVisibilityManager::Awake() {
    for (Panel& panel : _panels) panel.node = &Require(panel.name);
    _safeArea = GetNode().GetComponentInChildren<SafeArea>();
    if (!_safeArea) _safeArea = GetNode().GetComponentInParent<SafeArea>();
}

void HudVisibilityManager::Init(IBlocker& blocker) {
    _blocker = blocker;
    for (Panel& panel : _panels) panel.restingPosition = panel.node->AnchoredPosition();
}

void HudVisibilityManager::ChangePanelsVisibilityByType(const std::vector<HudPanelType>& panelTypes, bool state) {
    for (const HudPanelType panelType : panelTypes) {
        if (!IsEnumMember(panelType)) throw std::out_of_range("panelType");
        for (const Panel& panel : _panels) {
            if (panel.side == panelType) panel.node->SetActive(state);
        }
    }
}

CommandPtr HudVisibilityManager::GetVisibilityCommand(const std::string& source) {
    const Sequence slide(*this);
    for (const Panel& panel : _panels) {
        const Vec2 to = IsBlocked().Value() ? HiddenPosition(panel) : panel.restingPosition;
        const bool isVertical = panel.side == HudPanelType::Top || panel.side == HudPanelType::Bottom;
        slide.Insert(0, isVertical ? Tweens::AnchoredMoveY(*panel.node, to.y, kSlideSeconds)
                                   : Tweens::AnchoredMoveX(*panel.node, to.x, kSlideSeconds));
    }
    return Consecutive({_blocker->Increase(source), Tween(slide), _blocker->Decrease(source)});
}

Vec2 HudVisibilityManager::HiddenPosition(const Panel& panel) const {
    const Vec2 size = panel.node->Size();
    if (panel.side == HudPanelType::Top) return {0, size.y + (_safeArea ? _safeArea->GetTopDeviation() : 0)};
    if (panel.side == HudPanelType::Bottom) return {0, -size.y - (_safeArea ? _safeArea->GetBottomDeviation() : 0)};
    return {panel.side == HudPanelType::Right ? size.x : -size.x, 0};
}

}  // namespace Tidewater
