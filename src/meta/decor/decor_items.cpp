/*
 * Puts a decor item's chosen look on its models, animates their coming and going, and keeps the
 * HUD that stands over the item. Looks travel as plain integers: a preview passes one to
 * ChangeVariation, and ShowLook turns the integer into a material, model or sprite. AddDecorHud
 * takes a unit from the HUD factory and RemoveDecorHud gives it back, leaving the reference null.
 * Starred items also follow two shared flags, a running story and a look being chosen, and fade
 * their star through a single tween handle, so that a new fade replaces the one in progress.
 */
#include "meta/decor/decor_items.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_selection_button.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_models.h"
#include "meta/decor/to_do_star_button.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

constexpr float kStoryFadeSeconds = 0.3f;

}  // namespace

void MetaSceneDecorItem::Init(DecorItemServices services, DecorPackPtr pack, Callback onPressed) {
    // The game was closed, or the garden left, between the task's completion and the placing.
    Tidewater::MetaSceneZoneItemData& state = *pack->MetaSceneZoneItemData;
    // Available with Default becomes First; an unavailable decor keeps Default, and any other
    // variation is kept as saved.
    if (state.IsAvailable.Value() && state.ItemVariation.Value() == MetaSceneZoneItemVariation::Default) {
        state.ItemVariation = MetaSceneZoneItemVariation::First;
    }
    // The pack is moved away here, so the repair above has to come first. The subscriptions below
    // read _services and therefore follow this call, which takes the services in.
    MetaSceneDecorItemBase::Init(services, std::move(pack), std::move(onPressed));
    _services->hasAnyStartedStory.Subscribe(Bind([this] { FollowStory(kStoryFadeSeconds); }));
    // isLookChosen may be null; then a story alone hides the star.
    if (_services->isLookChosen) _services->isLookChosen->Subscribe(Bind([this] { FollowStory(kStoryFadeSeconds); }));
}

// A star is of no use while a story plays, which ignores its press: it leaves the scene to the story, and comes back
// after it. So it does while a decor's look is chosen, where it would stand among the adviser and her words.
void MetaSceneDecorItem::FollowStory(float seconds) {
    // Killed before anything else, or an older fade would go on writing its alpha against the new
    // one.
    _storyFade.Kill();
    if (!_decorHud) return;
    CanvasGroup* group = _decorHud->GetNode().GetComponent<CanvasGroup>();
    // The group is added on first need, and later calls find it on the node.
    if (!group) group = &_decorHud->GetNode().AddComponent<CanvasGroup>();
    const bool isLookChosen = _services->isLookChosen && _services->isLookChosen->Value();
    // The condition is the whole "or": a story, a look choice or both give 0, and neither gives 1.
    const float alpha = _services->hasAnyStartedStory.Value() || isLookChosen ? 0 : 1;
    // With no time to fade, the alpha is set at once and no tween is left in the handle.
    if (seconds <= 0) return group->SetAlpha(alpha);
    _storyFade = Tweens::Fade(*group, alpha, seconds);
}

void MetaSceneDecorItem::ShowLook(int look) {
    const auto variation = static_cast<MetaSceneZoneItemVariation>(look);
    switch (_settings.referenceType) {
        case DecorReferenceType::Materials: return SetDecorMaterial(_reference.GetDecorMaterial(variation));
        case DecorReferenceType::Models: return SetDecorModel(_reference.GetDecorModel(variation));
        case DecorReferenceType::Sprites: return SetDecorSprite(_reference.GetDecorSprite(variation));
        // Selections have nothing to put on here. Returning keeps them from the throw below, which
        // is reached only by a value outside these four cases.
        case DecorReferenceType::Selections: return;
    }
    throw std::out_of_range("_decorReferenceType");
}

// The models stay active while the preview runs or the decor is owned. An unavailable decor thus
// appears in its first look and is hidden again with kNoLook, while an available one goes back to
// its saved look.
void MetaSceneDecorItem::ShowDecorPreview(bool isEnabled, int) {
    const bool isAvailable = MetaSceneZoneItemData().IsAvailable.Value();
    SetModelsActive(isEnabled || isAvailable);
    const int lookAfterwards = isAvailable ? SavedLook() : kNoLook;
    ChangeVariation(isEnabled ? static_cast<int>(MetaSceneZoneItemVariation::First) : lookAfterwards, true, true);
}

DecorHud& MetaSceneDecorItem::AddDecorHud() {
    // Always a new one: a disabled star that it had is still on the to-do list's books, and is hidden from there.
    _decorHud = dynamic_cast<DecorHud&>(_services->hudFactory.GetUnit(GetNode()));
    const DecorPackPtr& pack = DecorInformationPack();
    _decorHud->Init(ID(), pack->MetaSceneZoneItemData);
    // The star counts as a main task's unless the quest's task data is marked IsNotBelongDay.
    const bool isMainTask = !_services->metaSceneData.GetToDoTaskDataByQuestId(pack->QuestID).IsNotBelongDay;
    // The flag is read at the press, not when the star is made, because stories can start and end
    // during the star's life.
    const Callback onStarPressed = Bind([this] {
        if (!_services->hasAnyStartedStory.Value()) _onPressed();
    });
    _decorHud->ToDoStarButton().Init(_services->sound, pack, _services->todoListData, onStarPressed,
                                     _settings.taskIconSprite, isMainTask);
    _decorHud->ToDoStarButton().KeepClearOf(_services->hud);
    // Zero seconds, so that a star added during a story starts out invisible instead of fading
    // away in view.
    FollowStory(0);
    return *_decorHud;
}

// The fade is killed while the HUD is still held, since it would otherwise go on changing a unit
// that is back with the factory.
void MetaSceneDecorItem::RemoveDecorHud() {
    _storyFade.Kill();
    _services->hudFactory.ReturnUnit(_decorHud.Get());
    _decorHud = nullptr;
}

CommandPtr MetaScene2DDecorItem::GetDecorRemoveWithScaleAnimation() {
    const Sequence sequence(*this);
    // Each tween is inserted at 0, so the models shrink together and not one after another.
    for (DecorBaseModel* model : DecorModels())
        sequence.Insert(0, Tweens::Scale(model->GetNode(), 0, GetAnimationDuration(false)));
    return Tween(sequence, 1);
}

// In both fades a tile map takes the short duration and a sprite the long one.
CommandPtr MetaScene2DDecorItem::UpdateDecorPlaceWithFadeAnimation() {
    const Sequence sequence(*this);
    for (DecorBaseModel* model : DecorModels()) {
        if (CanvasGroup* tileMap = model->TileMap()) {
            tileMap->SetAlpha(0);
            sequence.Insert(0, Tweens::Fade(*tileMap, 1, GetAnimationDuration(true)));
            continue;
        }
        for (SpriteRenderer* sprite : model->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
            // The fade-out moves models that have sprites along their local y; this brings them
            // back to zero before they are seen again.
            model->GetNode().SetLocalPosition(Vec2(0));
            sprite->SetColor(Color::White().WithAlpha(0));
            sequence.Insert(0, Tweens::Fade(*sprite, 1, GetAnimationDuration(false)));
        }
    }
    return Tween(sequence);
}

CommandPtr MetaScene2DDecorItem::GetDecorRemoveWithFadeAnimation() {
    const Sequence sequence(*this);
    const float seconds = GetAnimationDuration(false);
    for (DecorBaseModel* model : DecorModels()) {
        if (CanvasGroup* tileMap = model->TileMap()) {
            sequence.Insert(0, Tweens::Fade(*tileMap, 0, GetAnimationDuration(true)));
            continue;
        }
        const auto sprites = model->GetNode().GetComponentsInChildren<SpriteRenderer>();
        // The move takes 0.6 of the fade: with a fade of 1 second it ends at 0.6, while the sprite
        // is still partly visible. A model without sprites is not moved, just as the placing fade
        // does not reset one.
        if (!sprites.empty()) sequence.Insert(0, Tweens::LocalMoveY(model->GetNode(), 0.5f, 0.6f * seconds));
        for (SpriteRenderer* sprite : sprites) sequence.Insert(0, Tweens::Fade(*sprite, 0, seconds));
        model->RestartParticles();
    }
    return Tween(sequence, 1);
}

void MetaAlternativeDecorItem::ShowLook(int look) {
    // Other reference types keep what they show.
    if (_settings.referenceType == DecorReferenceType::Models) SetDecorModel(_reference.GetDecorModelByIndex(look));
}

void MetaAlternativeDecorItem::ShowDecorPreview(bool isEnabled, int index) {
    // Afterwards a decor that is not yet available is away again, as it was when the garden was built.
    ChangeVariation(isEnabled ? index : SavedLook(), true, isEnabled);
}

AlternativeDecorHud& MetaAlternativeDecorItem::AddDecorHud() {
    // A second call keeps the HUD it has and initialises it again, unlike a starred item, which
    // takes a new one.
    if (!_decorHud) _decorHud = dynamic_cast<AlternativeDecorHud&>(_services->hudFactory.GetUnit(GetNode()));
    _decorHud->Init(ID(), DecorInformationPack()->MetaSceneZoneItemData);
    _decorHud->SelectButton().Init(_services->sound, DecorInformationPack(), _onPressed);
    return *_decorHud;
}

void MetaAlternativeDecorItem::RemoveDecorHud() {
    // The button's state is cleared first, while the HUD is still this item's.
    if (_decorHud) _decorHud->SelectButton().SetState(false);
    _services->hudFactory.ReturnUnit(_decorHud.Get());
    _decorHud = nullptr;
}

}  // namespace Tidewater
