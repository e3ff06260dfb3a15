/*
 * Turns two flags into a state of the TheButton it requires, which does the switching and takes
 * the click.
 */
#include "ui/buttons/rewarded_ads_button.h"

#include "ui/buttons/the_button.h"

namespace Tidewater {

REGISTER_COMPONENT(RewardedAdsButton);

void RewardedAdsButton::Init(ISoundManager& soundManager, Callback onPressed) {
    Require<TheButton>().Init(TheButton::State::Disabled, soundManager, std::move(onPressed));
}

void RewardedAdsButton::UpdateButtonState(bool isLoaded, bool isProActive) {
    using enum TheButton::State;
    // The pro pack wins: with it, the look is Custom even when nothing is loaded.
    Require<TheButton>().SetState(isProActive ? Custom : isLoaded ? Default : Disabled);
}

}  // namespace Tidewater
