// The popup service as features see it. One queued popup is on the screen at a time; a modal one opens over it.
//
//     popups.Show<ChoicePopup>({.Title = title, .Message = question, .YesAction = Bind(&Lamp::Light)});
//     return Consecutive({popups.GetShowCommand<CreditsPopup>(), ...});  // Goes on when it has closed.
#pragma once

#include "locations/game_location.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IPopupBaseManager {
public:
    virtual ~IPopupBaseManager() = default;

    // Opening, open or closing.
    virtual bool IsAnyPopupShown() const = 0;
    // Both act at once when there is nothing to wait for.
    virtual void DoWhenLastPopupCloses(Callback action) = 0;
    virtual void DoWhenLastPopupStartClose(Callback action) = 0;
};

// The record that a popup takes; any at all for one that names none.
template <class T>
struct PopupDataOf {
    using Type = AnyPopupData;
};
template <class T>
    requires requires { typename T::DataType; }
struct PopupDataOf<T> {
    using Type = typename T::DataType;
};

class IPopupManager : public IPopupBaseManager {
public:
    template <class T>
    T& Show(typename PopupDataOf<T>::Type data = {}, bool isModal = false) {
        return static_cast<T&>(ShowPopup(PopupTypeOf<T>(), std::move(data), isModal));
    }
    // Null, with nothing done, when the type is queued already.
    template <class T>
    T* ShowExclusive(typename PopupDataOf<T>::Type data = {}, bool isModal = false) {
        return static_cast<T*>(ShowPopupExclusive(PopupTypeOf<T>(), std::move(data), isModal));
    }
    // Shows it when started, and completes when it has closed.
    template <class T>
    CommandPtr GetShowCommand(typename PopupDataOf<T>::Type data = {}, bool isModal = false) {
        return GetShowCommand(PopupTypeOf<T>(), std::move(data), isModal);
    }
    CommandPtr GetShowCommand(PopupType popupType, AnyPopupData data, bool isModal = false);

    // With the type that was asked for; after a closing, with the last one queued, or none.
    virtual const ISafeAction<const PopupType&>& OnAnyPopupShownChanged() const = 0;
    virtual bool HasAnyInterstitialImmunePopup() const = 0;
    virtual Popup& ShowPopup(const PopupType& popupType, AnyPopupData data, bool isModal = false) = 0;
    virtual Popup& ShowPopup(Popup& popup, AnyPopupData data, bool isModal = false) = 0;
    virtual Popup* ShowPopupExclusive(const PopupType& popupType, AnyPopupData data, bool isModal = false) = 0;
    // As an entry of the queue, or as a modal over one.
    virtual bool IsPopupQueued(const PopupType& popupType) const = 0;
    virtual Popup* GetLastPopup() const = 0;
    virtual void CloseAllActivePopups() = 0;

    // Around a location change: takes the popups out of the old container, and puts them into the new one.
    virtual void SavePopups() = 0;
    virtual void SetData(GameLocation gameLocation, Node& container) = 0;
};

class PopupOpenCommand final : public Command {
public:
    PopupOpenCommand(IPopupManager& popupManager, PopupType popupType, AnyPopupData data, bool isModal = false);

private:
    void Started() override;

    Ref<IPopupManager> _popupManager;
    PopupType _popupType;
    AnyPopupData _data;
    bool _isModal;
};

// Waits until a popup of the type is shown, and then until the last popup has closed.
class LastPopupCloseAwaiterCommand final : public Command {
public:
    LastPopupCloseAwaiterCommand(IPopupManager& popupManager, PopupType popupType);

private:
    void Started() override;
    void OnShownChanged(const PopupType& popupType);

    Ref<IPopupManager> _popupManager;
    PopupType _popupType;
};

}  // namespace Tidewater
