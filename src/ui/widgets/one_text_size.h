// Texts that read as one list or one row ("labels", paths under the node; else every text under it when it wakes): each
// is shown at the least size that any of them is shrunk to in its own box, so that none stands out larger or smaller
// than its neighbours. Each starts again from the size it was made with whenever a text or a box changes, so a group
// that fits again in another language grows back.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Tidewater {

class OneTextSize final : public Component {
private:
    void Load(const Json& properties) override;
    void Awake() override;
    // The texts are written by their owner whenever it likes and their boxes may be laid out anew: looked at once a
    // frame, before drawing.
    void LateUpdate() override { Refit(); }
    void Refit();

    struct Member {
        Label* label = nullptr;
        float madeSize = 0;
    };
    std::vector<std::string> _paths;
    std::vector<Member> _members;
    // The texts and boxes the sizes were last settled for.
    std::string _settledFor;
};

}  // namespace Tidewater
