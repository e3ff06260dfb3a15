/*
 * Ties a decor's button to its click handler and shows it only when asked to and while the pack
 * lists more than one collected look; SetState reads the pack, so Init has to come first.
 */
#include "meta/decor/alternative_decor_selection_button.h"

#include "meta/decor/to_do_star_button.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {

void AlternativeDecorSelectionButton::Init(ISoundManager& sound, DecorPackPtr pack, Callback onClick) {
    _pack = std::move(pack);
    Require<Button>().SetOnClick(Bind([this, sound = &sound, onClick] {
        PlayDecorButtonClickAnimation(GetNode());
        onClick();
        sound->PlaySfx(SfxText::ToDoPressed);
    }));
}

void AlternativeDecorSelectionButton::SetState(bool state) {
    SetActive(state && _pack->AsAlternative()->CollectedVariationIndexes.size() > 1);
}

REGISTER_COMPONENT(AlternativeDecorSelectionButton);

}  // namespace Tidewater
