/*
 * Runs the countdown banner and the break screen of a commercial break. One timer serves all the
 * countdowns: it is made at the first banner, paused when a count runs out, and resumed for the
 * next.
 */
#include "monetization/ads/commercial_break.h"

#include <cmath>

#include "core/commands/timed.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kBannerSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CommercialBreakController);

void CommercialBreakController::Awake() {
    _commercialBreakMainObject = &GetNode().Require("BreakScreen");
    _commercialBreakBannerObject = &GetNode().Require("Banner");
    _commercialBreakBannerText = &_commercialBreakBannerObject->Require<Label>("Countdown");
}

void CommercialBreakController::Init() {
    _commercialBreakMainObject->SetActive(false);
    // The banner is hidden by its scale while its node stays as it is, which lets the tweens grow
    // and shrink it.
    _commercialBreakBannerObject->SetLocalScale(0);
}

void CommercialBreakController::SetMainObjectState(bool state) {
    if (state) HideBannerObject();
    _commercialBreakMainObject->SetActive(state);
}

void CommercialBreakController::StartShowBannerObject(float countdown) {
    if (_isBannerShowed) return;
    _countdown = countdown;
    if (!_countdownTimer) {
        _countdownTimer = std::make_shared<TimerCommand>(Bind(&CommercialBreakController::OnTick), 1);
        _countdownTimer->StartCommand();
    } else {
        _countdownTimer->Resume();
    }
    _isBannerShowed = true;
    _commercialBreakBannerObject->SetLocalScale(0);
    Tweens::Scale(*_commercialBreakBannerObject, Vec2(1), kBannerSeconds).Play();
}

void CommercialBreakController::HideBannerObject() {
    if (!_isBannerShowed) return;
    _isBannerShowed = false;
    // Set to full size first, so that the shrinking starts from there even if the growing had not
    // finished. The timer is not touched here.
    _commercialBreakBannerObject->SetLocalScale(1);
    Tweens::Scale(*_commercialBreakBannerObject, Vec2(0), kBannerSeconds).Play();
}

void CommercialBreakController::PauseProgressTimer() {
    if (_countdownTimer && _countdownTimer->IsRunning()) _countdownTimer->Pause();
}

void CommercialBreakController::OnTick() {
    // A count of 3 shows 3, 2, 1 and 0, and the tick after that finds -1 and pauses. Fractions are
    // cut off: 2.5 shows 2, 1 and 0.
    if (_countdown < 0) return _countdownTimer->Pause();
    _commercialBreakBannerText->SetText(std::to_string(static_cast<int>(std::trunc(_countdown))));
    _countdown -= 1;
}

}  // namespace Tidewater
