// Collects what the player pressed outside popups, for the scene's analytics.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tidewater {

class IPopupBaseManager;

class ICommonButtonsManager {
public:
    virtual ~ICommonButtonsManager() = default;
    // Oldest first.
    virtual std::vector<std::string> PressedButtons() const = 0;
    // The names joined with commas: the last 1024 characters at most.
    std::string PressedReport() const;
    virtual void ClearData() = 0;
};

class CommonButtonsManager final : public Object, public ICommonButtonsManager {
public:
    explicit CommonButtonsManager(IPopupBaseManager& popupManager);
    void Dispose();

    std::vector<std::string> PressedButtons() const override { return _pressedButtons; }
    void ClearData() override { _pressedButtons.clear(); }

private:
    void OnButtonPressed(const std::string& name);

    IPopupBaseManager& _popupManager;
    std::vector<std::string> _pressedButtons;
};

}  // namespace Tidewater
