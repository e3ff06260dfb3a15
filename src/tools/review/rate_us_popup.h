// Five stars to rate the game with. A star fills those up to it, waits a moment under the loader, and reports the
// count; closing reports 0.
#pragma once

#include "platform/tween/tween.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Tidewater {

struct RateUsPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    Fn<void(int)> StarCountCheckCallback;
    // Given the first star's position; the game gives none.
    Fn<void(Vec3)> RateUsRewardAction;
};

class RateUsStarButton final : public Component {
public:
    static constexpr const char* kEmptySprite = "Icons/StarEmpty";
    static constexpr const char* kFilledSprite = "Icons/Star";

    void Init(ISoundManager& soundManager, int index, Fn<void(int)> onPressed, float animationDuration);
    void UpdateView(bool isFilled);
    void Dispose();

private:
    void Awake() override;
    void StartAnimation(float delay);

    Button* _innerButton = nullptr;
    Image* _starImage = nullptr;
    Node* _view = nullptr;
    float _duration = 0.15f;
    TweenHandle _sequence;
};

class RateUsPopup final : public PopupWith<RateUsPopupData> {
public:
    // How long the loader shows before the rating counts.
    static constexpr float kRatingDelay = 2.5f;

private:
    void StartUp() override;
    void OnClosingStarted() override;
    void Dispose() override;
    void OnStarPressed(int index);
    void Report(int starCount);

    std::vector<RateUsStarButton*> _stars;
    bool _hasReported = false;
    CommandPtr _rating;
};

}  // namespace Tidewater
