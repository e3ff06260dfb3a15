/*
 * Turns presses into box drops, with movement, particles and a sound. The drop comes with the
 * release; while the button is held under a booster, Update adds more. Awake finds the nodes, and
 * Init has to follow before any press, as the callbacks it stores are called unchecked. The press
 * and the release share one tween handle, so that each cuts the other short.
 */
#include "hud/board/drop_box_button.h"

#include "board/engine/packages/box_animations.h"
#include "core/commands/flow.h"
#include "core/view/fades.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/sound/sound.h"

namespace Tidewater {

namespace {
constexpr float kRepeatSeconds = 0.1f;
constexpr float kPressSeconds = 0.1f;
// The cap on particles starts at 10 with the press and grows by 10 at each repeat, so it reaches
// 100 at the ninth, after about 0.9 seconds of holding.
constexpr int kHoldParticlesStep = 10;
constexpr int kMostHoldParticles = 100;
}  // namespace

REGISTER_COMPONENT(DropBoxButton);

void DropBoxButton::Awake() {
    _button = &Require<Platform::Button>("Button");
    _boxTapParticlePool = &Require<BoxTapParticlePool>("TapParticles");
    _particleSystem = &Require<ParticleSystem>("HoldParticles");
}

// These getters look their node up at each call, unlike the three that Awake keeps.
LayoutElement& DropBoxButton::Container() const {
    return Require<LayoutElement>();
}
Image& DropBoxButton::TutorialHoleImage() const {
    return Require<Image>("TutorialHole");
}
Label& DropBoxButton::CountText() const {
    return Require<Label>("Count");
}
Label& DropBoxButton::FullText() const {
    return Require<Label>("Full");
}
Image& DropBoxButton::BoxShadowImage() const {
    return Require<Image>("BoxShadow");
}
Image& DropBoxButton::DecreasingProgressImage() const {
    return Require<Image>("DecreasingProgress");
}

void DropBoxButton::Init(ISoundManager& soundManager, Callback dropBox, Callback onPointerDown, Callback onPointerUp) {
    _soundManager = &soundManager;
    _dropBox = std::move(dropBox);
    _onPointerDown = std::move(onPointerDown);
    _onPointerUp = std::move(onPointerUp);
    _boxTapParticlePool->Init();
    // Cleared first, so that a second Init does not leave two handlers and drop two boxes with one
    // release.
    _button->OnUp.Clear();
    _button->OnUp.Subscribe(Bind(&DropBoxButton::OnPointerUp));
    _button->OnDown.Clear();
    _button->OnDown.Subscribe(Bind(&DropBoxButton::OnPointerDown));
    _isBoxPressed = false;
    _boxPressedTimer = 0;
    _particleSystem->SetActive(false);
    _isInitialized = true;
}

void DropBoxButton::Dispose() {
    // Does nothing before Init or when called a second time.
    if (!std::exchange(_isInitialized, false)) return;
    _button->OnUp.Clear();
    _button->OnDown.Clear();
    _isBoxPressed = false;
    CountText().SetText({});
    BoxShadowImage().SetFillAmount(0);
}

void DropBoxButton::Update() {
    if (!_isBoxPressed) return;
    _boxPressedTimer += Time::Delta();
    if (_boxPressedTimer < kRepeatSeconds) return;
    // Back to zero, not less the interval, so a frame drops one box at most, however long it was.
    // With frames of 0.04 seconds, a repeat comes every 0.12.
    _boxPressedTimer = 0;
    // Without a booster, holding adds nothing, and the one box comes with the release.
    if (!IsAnyBoosterActive()) return;
    DropBoxButtonReleased();
    int& particles = _particleSystem->Settings().maxParticles;
    particles = std::min(particles + kHoldParticlesStep, kMostHoldParticles);
    // Only the particles stop while the full label shows; `_dropBox` is still called at each
    // repeat.
    if (FullText().IsActiveSelf()) _particleSystem->SetActive(false);
}

void DropBoxButton::OnPointerDown() {
    _boxPressedTimer = 0;
    _isBoxPressed = true;
    _onPointerDown();
    DropBoxButtonClicked();
    if (!IsAnyBoosterActive() || FullText().IsActiveSelf()) return;
    _particleSystem->Settings().maxParticles = kHoldParticlesStep;
    _particleSystem->SetActive(true);
}

void DropBoxButton::OnPointerUp() {
    _isBoxPressed = false;
    _onPointerUp();
    // Comes on top of the repeats: a hold with three of them drops four times in all.
    DropBoxButtonReleased();
    _particleSystem->SetActive(false);
}

void DropBoxButton::DropBoxButtonClicked(Callback callback) {
    Node& rect = _button->GetNode();
    _sequence.Kill();
    // A release cut short may have left the button shrunk, and the press moves it without scaling
    // it.
    rect.SetLocalScale(1);
    _sequence = Tweens::AnchoredMoveY(rect, -20, kPressSeconds).OnComplete(std::move(callback));
    StartFlow(Tween(_sequence));
}

void DropBoxButton::DropBoxButtonReleased() {
    DropBoxButtonRelease();
    _dropBox();
    _soundManager->PlaySfx(SfxText::ButtonClick);
}

void DropBoxButton::DropBoxButtonRelease() {
    Node& rect = _button->GetNode();
    _sequence.Kill();
    rect.SetLocalScale(1);
    // The button rises in 0.1 seconds while its scale goes from 1 to 0.9 and back in 0.2. The yoyo
    // returns to where it began, hence the reset to 1 above.
    _sequence = Sequence(*this)
                    .Append(Tweens::AnchoredMoveY(rect, 0, kPressSeconds))
                    .Join(Tweens::Scale(rect, 0.9f, kPressSeconds).SetLoops(2, LoopType::Yoyo));
    StartFlow(Tween(_sequence));
    _boxTapParticlePool->PlayBoxParticleAnimation();
}

void DropBoxButton::ActivateView(bool isActivate) {
    Node& rect = _button->GetNode();
    Require("Highlight").SetActive(isActivate);
    // Has its own handle, so a new call replaces the last activation without killing a press or
    // release.
    _activationSequence.Kill();
    _activationSequence = Sequence(*this)
                              .Append(Tweens::Scale(rect, isActivate ? 1.f : 0.7f, 0.3f))
                              .Join(Tweens::AnchoredMove(rect, {0, isActivate ? 0 : -30}, 0.3f));
    StartFlow(Tween(_activationSequence));
}

Button& DropBoxButton::GetClone() {
    Node& clone = _button->GetNode().Clone(_button->GetNode().Parent());
    TransparencySetter::SetDialogElementTransparency(clone, true);
    auto& button = clone.Require<Platform::Button>();
    // Goes straight to the drop, without the pointer callbacks or the repeats of a hold. The
    // animation plays on the original button, not on the copy.
    button.SetOnClick(Bind(&DropBoxButton::DropBoxButtonReleased));
    return button;
}

}  // namespace Tidewater
