// A thought in a room: a chain of bubbles that grow one after another from the thinker, the last one holding the text.
// The bubbles are the node's children, in that order. Keys are under "Thoughts/".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class BalloonThoughtsItem final : public Component {
public:
    void ResetItem();
    void ShowThoughtBalloon();
    void HideThoughtBalloon();
    void SetThoughtText(const std::string& key);
    // Fades over to the new text.
    void ChangeText(const std::string& key);

private:
    void ScaleBubbles(const std::vector<Node*>& bubbles, float scale, Ease ease);

    TweenHandle _balloonSequence;
};

}  // namespace Tidewater
