// Tells where popups, chats and tutorial overlays go. The template "Ui/Elements" has them all, each on its canvas.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ITutorialBlocker;
class TutorialHandController;

// The accessors are templates so that only their callers need the tutorials' types.
class TutorialContainer final : public Component {
public:
    template <class T = ITutorialBlocker>
    T& TutorialBlocker() const {
        return Require<T>("TutorialBlocker");
    }
    template <class T = TutorialHandController>
    T& Hand() const {
        return Require<T>("Hand");
    }
};

class UiElementsContainer final : public Component {
public:
    Node& PopupContainer() const { return Require("PopupContainer"); }
    Node& ChatContainer() const { return Require("ChatContainer"); }
    TutorialContainer& ContainerUnderPopups() const { return Require<TutorialContainer>("ContainerUnderPopups"); }
    TutorialContainer& ContainerOverPopups() const { return Require<TutorialContainer>("ContainerOverPopups"); }
};

}  // namespace Tidewater
