// A short hint, spoken by a character; template "Tutorials/HintBanner".
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/enum.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class Figure;
class Label;
}  // namespace Platform

namespace Tidewater {

class IHintSpeaker;
class TweenCommand;

NAMED_ENUM(TutorialHintBannerPosition, Top, Bottom, Center, Custom)

// On a board each place of a banner has a box on the screen, and what stands in it may make way for a banner there.
struct HintBannerRooms {
    // Empty where the place has none.
    Fn<Rect(TutorialHintBannerPosition)> box;
    // Told as a banner takes a place's box (true), and as it leaves it (false).
    Fn<void(TutorialHintBannerPosition, bool)> makeWay;
};

struct TutorialHintBannerData {
    // Under "TutorialHints/".
    std::string Key;
    // The speaker's emotion.
    std::string HintKey;
    TutorialHintBannerPosition Position = TutorialHintBannerPosition::Top;
};

class BasicTutorialHintBanner : public Component {
public:
    // The callback hears of every showing and hiding.
    void Init(Fn<void(bool)> onShowHintBanner = {});
    // A banner that is already shown only changes its text.
    virtual CommandPtr ShowHint(const std::string& localizationKey, const std::string& hintKey,
                                TutorialHintBannerPosition position);
    void HideHint();
    virtual CommandPtr HideHintWithAnimation();
    // On a board each place has a box on the screen, empty where it has none: a banner shown there fills it, its
    // speaker included, up to the template's width, so that it keeps clear of the board's cells and of the counters
    // above, and what stands there makes way while it does. Elsewhere, and with none set, it stands at its distance
    // from the screen's edge.
    void SetRooms(HintBannerRooms rooms);
    // For a banner shown at the Custom place: it fills a box on the screen, its speaker drawn smaller to keep within
    // it.
    void FillWithin(const Rect& screenBox) { FitTo(screenBox); }

protected:
    void Load(const Json& properties) override;
    void Awake() override;
    // A banner that fills a box of that height keeps what rises above it within it; 0 gives back the template's look.
    virtual void FitSpeakerTo(float) {}

    Label* _hintText = nullptr;

private:
    void OnDestroy() override { LeavePlace(); }
    void Place(TutorialHintBannerPosition position);
    // Gives the box it took back to what made way for it.
    void LeavePlace();
    void FitTo(const Rect& screenBox);
    // A box on the screen in the parent's own space.
    Rect InParent(const Rect& screenBox) const;
    CommandPtr Play(TweenHandle tween, const char* name);

    Color _hintTextColor;
    // A template sets them: "topDistance", "bottomDistance".
    float _topDistance = -272.5f;
    float _bottomDistance = 272.5f;
    Fn<void(bool)> _onShowHintBanner;
    HintBannerRooms _rooms;
    // The place whose box it fills.
    std::optional<TutorialHintBannerPosition> _takenPlace;
    // As the template has it.
    Vec2 _size{0};
    std::shared_ptr<TweenCommand> _sequence;
    // Tells a hiding that has been overtaken by a showing.
    int _showings = 0;
};

class TutorialHintBanner final : public BasicTutorialHintBanner {
public:
    static constexpr const char* kTemplate = "Tutorials/HintBanner";

    // Without a speaker the banner shows nobody.
    void Init(const IHintSpeaker* speaker, Fn<void(bool)> onShowHintBanner = {});
    CommandPtr ShowHint(const std::string& localizationKey, const std::string& hintKey,
                        TutorialHintBannerPosition position) override;
    CommandPtr HideHintWithAnimation() override;
    void SetHintEmotion(const std::string& hintKey);

private:
    void Awake() override;
    void FitSpeakerTo(float height) override;
    void SetUpCharacter();

    Figure* _characterSkeleton = nullptr;
    CanvasGroup* _characterWindow = nullptr;
    // The speaker's window as the template places it, and where the text begins beside it.
    Vec2 _windowPosition{0};
    float _windowTop = 0;
    float _textLeft = 0;
    // Below and above the text, as the template has them.
    Vec2 _textMargins{0};
    TweenHandle _characterSlide;
    const IHintSpeaker* _speaker = nullptr;
    bool _isFirstShow = true;
};

}  // namespace Tidewater
