// Sends touches to the UI components under them. Private to this folder.
#pragma once

#include <map>

#include "platform/input/pointer.h"
#include "platform/runtime/object.h"

namespace Platform {

class PointerDispatcher {
public:
    void Dispatch(const std::vector<Touch>& touches);
    // Whether the UI took it.
    bool DispatchWheel(Vec2 position, float notches);
    bool IsOverUi(int finger) const;

    Node* Selected() const { return _selected.Get(); }
    void Select(Node* node);
    IKeyboardHandler* Keyboard() const;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool isOverUi = false;
        bool hasMoved = false;
    };

    void Press(Pointer& pointer, Node* hit);
    void Move(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> _pointers;
    std::vector<int> _lifted;
    Ref<Node> _selected;
};

}  // namespace Platform
