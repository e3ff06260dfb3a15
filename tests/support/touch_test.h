// The fixture of tests that touch things: a canvas to put them on, and a finger.
#pragma once

#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/scene/template.h"
#include "support/runtime_test.h"

namespace Tidewater {

class TouchTest : public RuntimeTest {
protected:
    TouchTest() { canvas.AddComponent<Canvas>(); }

    static Node& AddBox(std::string name, Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
        Node& node = Node::Create(std::move(name), &parent);
        node.SetSize(size);
        node.SetAnchoredPosition(position);
        return node;
    }
    static Vec2 Middle(const Node& node) { return ScreenRect(node).Center(); }

    void Tap(Vec2 point) {
        Input::FingerDown(0, point);
        Input::FingerUp(0, point);
        RunFrames(2);
    }
    void Tap(const Node& node) { Tap(Middle(node)); }

    // Over ten frames; the finger rests that long before it lifts.
    void Drag(Vec2 from, Vec2 by, double restSeconds = 0) {
        Input::FingerDown(0, from);
        for (int i = 0; i <= 10; ++i) {
            Input::FingerMove(0, from + by * (i / 10.f));
            RunFrames();
        }
        if (restSeconds > 0) RunSeconds(restSeconds);
        Input::FingerUp(0, from + by);
        RunFrames();
    }

    Node& canvas = Node::Create("Canvas");
};

}  // namespace Tidewater
