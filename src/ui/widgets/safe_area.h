// Keeps a full-screen box clear of notches and system bars.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class SafeArea final : public Component {
public:
    // What was cut off, in the box's own units.
    float GetTopDeviation() const { return FullHeight() * (1 - GetNode().AnchorMax().y); }
    float GetBottomDeviation() const { return FullHeight() * GetNode().AnchorMin().y; }
    Platform::Rect Rect() const { return GetNode().LocalRect(); }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void Apply();
    float FullHeight() const;

    bool _conformX = true;
    bool _conformY = true;
    bool _logging = false;
};

}  // namespace Tidewater
