// The small popups that many features open: each says one thing, or asks one question.
#pragma once

#include "ui/popups/popup.h"

namespace Tidewater {

class IVibrationManager;

struct MessagePopupData : BasePopupData {
    std::string Message;
    Ref<IVibrationManager> VibrationManager;
};

class MessagePopup final : public PopupWith<MessagePopupData> {
    void StartUp() override;
    void OnOpeningComplete() override;
};

struct SellConfirmationPopupData : BasePopupData {
    Callback SellAction;
};

class SellConfirmationPopup final : public PopupWith<SellConfirmationPopupData> {
    void StartUp() override;
};

// For testers.
struct SkipTutorialsPopupData : BasePopupData {
    Callback CompleteAllTutorials;
};

class SkipTutorialsPopup final : public PopupWith<SkipTutorialsPopupData> {
    void StartUp() override;
};

class NoPlacePopup final : public Popup {};

struct LoaderPopupData : BasePopupData {
    // With 0 it stays until its opener closes it.
    float SecondsBeforeClosing = 0;
};

class LoaderPopup final : public PopupWith<LoaderPopupData> {
public:
    bool IsCloseButtonActive() const override { return false; }

private:
    void StartUp() override;
    void Dispose() override { _showing.BeginNewLife(); }

    // The timer of one showing must not close the next.
    Object _showing;
};

}  // namespace Tidewater
