// A bar, its child "Fill", that eases towards a target, and a marker, the fill's child "Tip", that keeps to its edge.
#pragma once

#include "core/prelude.h"
#include "platform/render/image.h"

namespace Tidewater {

class DecreasingProgressImage final : public Component {
public:
    Image& FillingImage() const { return *_fillingImage; }
    float FillRatio() const { return _fillingImage->FillAmount(); }
    void SetFillRatio(float ratio) { _fillingImage->SetFillAmount(ratio); }
    void SetTargetFillRatio(float ratio) { _targetFillRatio = ratio; }
    // An empty bar is hidden.
    void UpdateState(float ratio, bool isImmediate);

private:
    void Awake() override { _fillingImage = &Require<Image>("Fill"); }
    void Update() override;

    Image* _fillingImage = nullptr;
    float _targetFillRatio = 0;
};

class DecreasingProgressImageTipController final : public Component {
    void Awake() override;
    void LateUpdate() override;

    Node* _tip = nullptr;
    DecreasingProgressImage* _progressImage = nullptr;
};

}  // namespace Tidewater
