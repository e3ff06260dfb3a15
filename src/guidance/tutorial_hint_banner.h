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
    // A banner shown at the bottom takes the box on the screen that this gives, when it gives one: on a board, the
    // room of the bottom row between its buttons, whose info banner it stands in for.
    void SetBottomRoom(Fn<Rect()> bottomRoom) { _bottomRoom = std::move(bottomRoom); }
    // Takes that box on the screen, whatever its place was.
    void FitTo(const Rect& screenBox);

protected:
    void Load(const Json& properties) override;
    void Awake() override;

private:
    void Place(TutorialHintBannerPosition position);
    CommandPtr Play(TweenHandle tween, const char* name);

    Label* _hintText = nullptr;
    Color _hintTextColor;
    // A template sets them: "topDistance", "bottomDistance".
    float _topDistance = -272.5f;
    float _bottomDistance = 272.5f;
    Fn<void(bool)> _onShowHintBanner;
    Fn<Rect()> _bottomRoom;
    // As the template has it, for its places other than a given box.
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
    void SetUpCharacter();

    Figure* _characterSkeleton = nullptr;
    CanvasGroup* _characterWindow = nullptr;
    TweenHandle _characterSlide;
    const IHintSpeaker* _speaker = nullptr;
    bool _isFirstShow = true;
};

}  // namespace Tidewater
