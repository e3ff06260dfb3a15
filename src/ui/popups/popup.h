// A popup is a window over the screen, and a command: starting it opens it, and it completes when it has closed.
// choice_popup.h is the example to copy, and docs/screens.md the guide.
//
// Its flags follow its turn on the screen: IsRunning and IsComplete are both true from the start to the end of the
// closing, so a group never starts an open popup and can start a closed one again.
#pragma once

#include "core/commands/command.h"
#include "core/events/safe_action.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "ui/popups/popup_data.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class ISoundManager;
class PopupBlocker;
class PopupVisibilityUpdater;

class Popup : public Component, public ICommand {
public:
    // Each is raised once and then emptied.
    SafeAction<> OpeningCompleteAction;
    SafeAction<> ClosingStartedAction;

    // Once, before the first start. Without a sound manager it is silent.
    void Init(ISoundManager* soundManager, int skipLevel = 0);
    // Every popup that has been initialised and is not destroyed, shown or not, in no order: what looks at the screen
    // finds them here rather than in every node of the scene.
    static std::vector<Popup*> Instances();
    void SetDependencies(AnyPopupData data) { _popupData = std::move(data); }
    template <class T>
    T* GetPopupData() const {
        return _popupData.As<T>();
    }

    // Does nothing unless it is opening or open.
    void Close();
    void CloseWithSound();
    // On top of this one, past any queue.
    void OpenModalPopup(Popup& popup);
    // Whether the close button and the backdrop may close it now: by default, unless the backdrop is fading.
    virtual bool IsCloseButtonActive() const;

    void ShowBlocker();
    void HideBlocker();
    void ShowTouchBlocker() { _touchBlocker->SetActive(true); }
    void HideTouchBlocker() { _touchBlocker->SetActive(false); }
    // A spinner over the content, for a purchase or a download.
    void ShowLoader();
    void HideLoader();
    void SetLoaderVisibility(bool isVisible) { isVisible ? ShowLoader() : HideLoader(); }
    // Locks the content during an inner transition.
    void SetUIBlockerVisibility(bool isVisible) { _uiBlocker->SetActive(isVisible); }

    const PopupType& Type() const { return _type; }
    // From the end of the opening to the start of the closing.
    bool IsOpen() const { return _isOpen; }
    // Opening or open, not closing.
    bool IsShowing() const;
    // The node "Frame", which the opening and the closing animate.
    Node& PopupContent() const { return Require("Frame"); }
    Popup* ModalPopup() const { return _modalPopup.Get(); }
    const std::vector<std::string>& PressedButtons() const { return _pressedButtons; }
    float DurationSeconds() const;
    DateTime LastCloseDateTime() const { return _lastCloseDateTime; }

    std::string ID() const override { return _id; }
    void StartCommand() override;
    void SetCompleteCallback(CompleteCallback callback) override { _callbacks.push_back(std::move(callback)); }
    void CancelCommand() override { _isCanceled = true; }
    bool IsRunning() const override { return _isRunning; }
    bool IsComplete() const override { return _isRunning; }
    bool IsCanceled() const override { return _isCanceled; }
    bool IsSkipped() const override { return _skip.isSkipped; }
    int SkipLevel() const override { return _skip.level; }
    int SkippedLevel() const { return _skip.skippedLevel; }
    void TryActivateSkip(int skipLevel) override { _skip.level = std::max(_skip.level, skipLevel); }
    // Only sets the flags.
    bool TrySkip(int skipLevel, bool isForce = false) override;

protected:
    // At every opening, while the node is still inactive: read the data, fill the nodes, bind the buttons. If it
    // throws, the error is logged and the popup is not shown: it closes on the next frame without opening.
    virtual void StartUp() {}
    // An override of these three calls the base.
    virtual void OnOpeningComplete();
    virtual void OnClosingStarted();
    virtual void Shutdown() { Dispose(); }
    // After every closing, and when the popup is destroyed while it is shown: unsubscribe and stop timers.
    virtual void Dispose() {}
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();
    void OnDestroy() override;

    // Shorthands for StartUp. The first writes to the label on or under that node.
    void SetText(std::string_view node, std::string text) const;
    void SetSprite(std::string_view node, std::string_view sprite) const;
    // Replaces the button's listeners with the click sound and then the action. A "CloseButton" is bound already.
    void BindButton(std::string_view node, Callback action);
    void BindButton(Button& button, Callback action);
    void PlayClickSound() const;

    ISoundManager* _soundManager = nullptr;

private:
    void Open();
    void AbandonOpening();
    void FinishOpening();
    void FinishClosing();
    void BindClosers();
    void RecordPresses();
    Node& AddCover(std::string name);

    std::string _id;
    PopupType _type;
    AnyPopupData _popupData;
    std::vector<CompleteCallback> _callbacks;
    Ref<Popup> _modalPopup;
    std::vector<std::string> _pressedButtons;

    PopupVisibilityUpdater* _visibilityUpdater = nullptr;
    PopupBlocker* _blocker = nullptr;
    PopupBlocker* _loader = nullptr;
    Node* _touchBlocker = nullptr;
    Node* _uiBlocker = nullptr;
    CommandPtr _animation;

    SkipState _skip;
    DateTime _openDateTime;
    DateTime _lastCloseDateTime;
    bool _isRunning = false;
    bool _isOpen = false;
    bool _isCanceled = false;
    bool _isStartingUp = false;
    bool _isAbandoned = false;
    bool _isClosing = false;
    // While a popup is open on top of this one, this one steps back out of sight. A modal knows the window it opened
    // over, which comes back as the modal starts to close, unless another still stands on that one.
    TweenHandle _stepBack;
    bool _isSteppedBack = false;
    Ref<Popup> _beneath;
    Ref<Popup> _above;
    void StepBack(bool isBack);
    // As it starts to close: gives the window beneath back, or hands it to the one over this.
    void HandBack();
};

// A popup with a data record, which Data() gives from StartUp on.
template <class TData, class Base = Popup>
class PopupWith : public Base {
public:
    using DataType = TData;

protected:
    TData& Data() const {
        TData* data = this->template GetPopupData<TData>();
        if (!data) ThrowDeadReference(typeid(TData*));
        return *data;
    }
};

}  // namespace Tidewater
