#include "ui/popups/popup.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/popups/popup_blocker.h"
#include "ui/popups/popup_visibility_updater.h"
#include "ui/sound/sound.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {
namespace {

constexpr float kShowLoaderSeconds = 0.3f;
constexpr float kHideLoaderSeconds = 0.2f;

PopupBlocker* FindBlocker(const Node& popup, std::string_view name) {
    const auto child = std::ranges::find(popup.Children(), name, &Node::Name);
    return child == popup.Children().end() ? nullptr : &(*child)->Require<PopupBlocker>();
}

struct PopupInstances {
    std::vector<Ref<Popup>> popups;

    void ForgetDestroyed() {
        std::erase_if(popups, [](const Ref<Popup>& popup) { return !popup; });
    }
};

void RaiseOnce(SafeAction<>& action) {
    Guard([&action] { action.Invoke(); });
    action.Clear();
}

}  // namespace

void Popup::Init(ISoundManager* soundManager, int skipLevel) {
    if (_id.empty()) {
        auto& instances = Runtime::Get<PopupInstances>();
        instances.ForgetDestroyed();
        instances.popups.emplace_back(*this);
    }
    _id = NewGuid();
    _type = TypeName(typeid(*this));
    _soundManager = soundManager;
    _skip.level = skipLevel;
    _lastCloseDateTime = Clock::Now();
    _visibilityUpdater = GetNode().GetComponent<PopupVisibilityUpdater>();
    if (!_visibilityUpdater) _visibilityUpdater = &GetNode().AddComponent<ScalePopupVisibilityUpdater>();
    _blocker = FindBlocker(GetNode(), "Blocker");
    _loader = FindBlocker(GetNode(), "Loader");
    if (!_touchBlocker) _touchBlocker = &AddCover("PopupTouchBlocker");
    if (!_uiBlocker) _uiBlocker = &AddCover("UIBlocker");
    SetUIBlockerVisibility(false);
}

std::vector<Popup*> Popup::Instances() {
    auto& instances = Runtime::Get<PopupInstances>();
    instances.ForgetDestroyed();
    std::vector<Popup*> popups;
    for (const Ref<Popup>& popup : instances.popups) popups.push_back(popup.Get());
    return popups;
}

Node& Popup::AddCover(std::string name) {
    Node& cover = Node::Create(std::move(name), &GetNode());
    cover.Stretch();
    cover.AddComponent<Image>();
    return cover;
}

void Popup::StartCommand() {
    // What is left of the last showing plays out at once, so that it cannot land on this one.
    if (_animation) std::exchange(_animation, nullptr)->TrySkip(0);
    _isRunning = true;
    _isCanceled = false;
    Open();
}

void Popup::Open() {
    _isClosing = false;
    // A popup closed while another stood on it comes back whole; a fading opening starts from its own alpha.
    if (std::exchange(_isSteppedBack, false)) {
        _stepBack.Kill();
        GetNode().Require<CanvasGroup>().SetAlpha(1);
    }
    BindClosers();
    _isStartingUp = true;
    bool isFilled = true;
    try {
        StartUp();
    } catch (const std::exception& error) {
        isFilled = false;
        Log::Error("Popup " + _type + " could not start up and stays closed: " + error.what());
    }
    _isStartingUp = false;
    const bool closedInStartUp = std::exchange(_isClosing, false);
    if (!isFilled) return AbandonOpening();
    SetActive(true);
    // Laid out before it opens, so that a window that fits what it shows is placed by the size that it has now, not by
    // that of its last showing.
    RebuildLayout(GetNode());
    PlayOpenSound();
    ShowBlocker();
    ShowTouchBlocker();
    _openDateTime = Clock::Now();
    _animation = _visibilityUpdater->Open(*this);
    StartFlow(_animation, Bind(&Popup::FinishOpening));
    if (closedInStartUp) Close();
}

void Popup::AbandonOpening() {
    // Shown half filled, it would act on what it lacks. It stays shut and completes on the next frame, once whoever
    // asked for it has had the chance to wait for it, so that a queue or a flow behind it goes on.
    _isAbandoned = true;
    Schedule::NextFrame(Bind([this] {
        _isAbandoned = false;
        OpeningCompleteAction.Clear();
        RaiseOnce(ClosingStartedAction);
        HandBack();
        FinishClosing();
    }));
}

void Popup::BindClosers() {
    if (auto* backdrop = dynamic_cast<CustomPopupBlocker*>(_blocker)) {
        backdrop->SetBackgroundCloseAction(Bind([this] {
            if (IsCloseButtonActive()) Close();
        }));
    }
    const Node* closeButton = GetNode().Find("CloseButton");
    if (auto* button = closeButton ? closeButton->GetComponent<Button>() : nullptr) {
        button->SetOnClick(Bind([this] {
            if (IsCloseButtonActive()) CloseWithSound();
        }));
    }
}

void Popup::FinishOpening() {
    _animation = nullptr;
    OnOpeningComplete();
}

void Popup::OnOpeningComplete() {
    RecordPresses();
    _isOpen = true;
    RaiseOnce(OpeningCompleteAction);
    if (!_isClosing) HideTouchBlocker();
}

void Popup::RecordPresses() {
    _pressedButtons.clear();
    for (Button* button : GetNode().GetComponentsInChildren<Button>()) {
        button->OnClickObserved().UnsubscribeAll(*this);
        if (!button->IsActiveAndEnabled()) continue;
        button->OnClickObserved().Subscribe(
            Bind([this, button] { _pressedButtons.push_back(button->GetNode().Name()); }));
    }
}

void Popup::Close() {
    if (!_isRunning || _isAbandoned || std::exchange(_isClosing, true) || _isStartingUp) return;
    if (_animation) std::exchange(_animation, nullptr)->TrySkip(0);
    ShowTouchBlocker();
    Guard([this] { OnClosingStarted(); });
    // A listener may have gone so far as to destroy it.
    if (!IsAlive()) return;
    HandBack();
    PlayCloseSound();
    HideBlocker();
    SetUIBlockerVisibility(false);
    _animation = _visibilityUpdater->Close(*this);
    StartFlow(_animation, Bind(&Popup::FinishClosing));
}

void Popup::CloseWithSound() {
    PlayClickSound();
    Close();
}

void Popup::OnClosingStarted() {
    RaiseOnce(ClosingStartedAction);
    _isOpen = false;
}

void Popup::FinishClosing() {
    _animation = nullptr;
    _isRunning = false;
    Guard([this] { Shutdown(); });
    _lastCloseDateTime = Clock::Now();
    // Shutdown may have asked for this very popup again.
    if (_isRunning) return;
    SetActive(false);
    HideTouchBlocker();
    if (_loader) _loader->SetActive(false);
    for (const CompleteCallback& callback : std::exchange(_callbacks, {})) Guard([&] { callback(*this); });
}

void Popup::OnDestroy() {
    if (std::exchange(_isRunning, false)) Dispose();
    // Whoever waits for it goes on, once the destruction is over.
    for (CompleteCallback& callback : std::exchange(_callbacks, {})) {
        const auto finish = [callback, self = AsCommand(*this)] { callback(*self); };
        Schedule::NextFrame(Bound<decltype(finish)>{ImmortalToken(), finish});
    }
}

void Popup::OpenModalPopup(Popup& popup) {
    // It opens over the modal still shown on this one, if any: only the window on top is seen.
    Popup* beneath = this;
    if (Popup* shown = _modalPopup.Get(); shown && shown != &popup && shown->IsShowing()) beneath = shown;
    popup.GetNode().SetAsLastSibling();
    popup.StartCommand();
    _modalPopup = popup;
    if (beneath != &popup) {
        popup._beneath = *beneath;
        beneath->_above = popup;
    }
    popup.SetCompleteCallback(Bind([this, modal = Ref<Popup>(popup)] {
        if (!modal) return;
        // The modal that it stood on, if that is still shown, is this one's modal again.
        Popup* under = std::exchange(modal->_beneath, nullptr).Get();
        if (_modalPopup == modal.Get()) _modalPopup = under && under != this && under->IsShowing() ? under : nullptr;
    }));
    if (!popup._isClosing && beneath != &popup) {
        beneath->HideBlocker();
        beneath->StepBack(true);
    }
}

bool Popup::IsShowing() const {
    return _isRunning && !_isClosing;
}

void Popup::HandBack() {
    Popup* beneath = _beneath.Get();
    Popup* above = std::exchange(_above, nullptr).Get();
    if (above && above->IsShowing() && above->_beneath == this) {
        // Still under another: what it stood on stays out of sight, under that one.
        above->_beneath = beneath;
        if (beneath) beneath->_above = *above;
        return;
    }
    if (!beneath || beneath->_above != this) return;
    beneath->_above = nullptr;
    if (beneath->IsShowing()) beneath->ShowBlocker();
    beneath->StepBack(false);
}

// Two windows of one width, one a little higher than the other, would show the edge of the one beneath.
void Popup::StepBack(bool isBack) {
    CanvasGroup* group = GetNode().GetComponent<CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<CanvasGroup>();
    _stepBack.Kill();
    _isSteppedBack = isBack;
    const float duration = _visibilityUpdater ? _visibilityUpdater->GetOpenDuration() : 0;
    if (duration <= 0 || !GetNode().IsActiveInHierarchy()) return group->SetAlpha(isBack ? 0 : 1);
    _stepBack = Tweens::Fade(*group, isBack ? 0 : 1, duration);
}

bool Popup::IsCloseButtonActive() const {
    return !_blocker || !_blocker->IsOnProcess();
}

bool Popup::TrySkip(int skipLevel, bool isForce) {
    return !IsComplete() && _skip.TryAccept(skipLevel, isForce);
}

float Popup::DurationSeconds() const {
    return (Clock::Now() - _openDateTime).TotalSeconds();
}

void Popup::ShowBlocker() {
    if (_blocker) _blocker->Show(_visibilityUpdater->GetOpenDuration());
}

void Popup::HideBlocker() {
    if (_blocker) _blocker->Hide(_visibilityUpdater->GetCloseDuration());
}

void Popup::ShowLoader() {
    if (!_loader) _loader = &Instantiate<PopupBlocker>("Ui/Loader", &GetNode());
    _loader->Show(kShowLoaderSeconds);
}

void Popup::HideLoader() {
    if (_loader) _loader->Hide(kHideLoaderSeconds);
}

void Popup::PlayOpenSound() {
    if (_soundManager) _soundManager->PlaySfx(SfxText::PopupAppear);
}

void Popup::PlayCloseSound() {
    if (_soundManager) _soundManager->PlaySfx(SfxText::PopupDisappear);
}

void Popup::PlayClickSound() const {
    if (_soundManager) _soundManager->PlaySfx(SfxText::ButtonClick);
}

void Popup::SetText(std::string_view node, std::string text) const {
    RequirePart<Label>(Require(node)).SetText(std::move(text));
}

void Popup::SetSprite(std::string_view node, std::string_view sprite) const {
    Require<Image>(node).SetSprite(sprite);
}

void Popup::BindButton(std::string_view node, Callback action) {
    BindButton(Require<Button>(node), std::move(action));
}

void Popup::BindButton(Button& button, Callback action) {
    button.SetOnClick(Bind(&Popup::PlayClickSound));
    button.OnClick.Subscribe(std::move(action));
}

}  // namespace Tidewater
