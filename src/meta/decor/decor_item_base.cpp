/*
 * Keeps a decor's models in step with its saved record. Init subscribes to the record's
 * availability, look and visibility; each change then runs as a flow of remove animation, switch
 * and place animation. Look changes and visibility changes have a command each, and a new one
 * first skips its predecessor. Derived classes supply the saved look, the way to show it and the
 * animations, while this code decides when they run. Switching a look may replace the models
 * themselves, so later steps are built only when they are reached.
 */
#include "meta/decor/decor_item_base.h"

#include "core/commands/flow.h"
#include "meta/decor/decor_models.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/tween/tweens.h"
#include "story/characters/navigation_items.h"

namespace Tidewater {

// Gathers active and inactive renderers in separate boxes and never mixes them. If anything active
// has a sprite, its box is the answer whatever `orHidden` says; the inactive box serves only when
// there is no active one.
std::optional<Rect> DrawnBounds(const Node& node, bool orHidden) {
    std::optional<Rect> shown;
    std::optional<Rect> any;
    for (const SpriteRenderer* renderer : node.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->GetSprite()) continue;
        const Rect box = renderer->GetNode().LocalToWorld().Apply(renderer->OpaqueLocalBounds());
        std::optional<Rect>& into = renderer->GetNode().IsActiveInHierarchy() ? shown : any;
        into = into ? Rect{glm::min(into->min, box.min), glm::max(into->max, box.max)} : box;
    }
    return shown || !orHidden ? shown : any;
}

std::optional<Rect> MetaSceneDecorItemBase::DrawnModels() const {
    std::optional<Rect> drawn;
    for (const DecorBaseModel* model : _decorModels) {
        const Node& node = model->GetNode();
        const std::optional<Rect> box = node.IsActiveInHierarchy() ? DrawnBounds(node, false) : std::nullopt;
        if (box) drawn = drawn ? Rect{glm::min(drawn->min, box->min), glm::max(drawn->max, box->max)} : *box;
    }
    return drawn;
}

void MetaSceneDecorItemBase::Awake() {
    _decorNavigationHandler = &Require<Tidewater::DecorNavigationHandler>();
    _decorParticleHolderItem = &Require<DecorParticleHolderItem>();
    _decorModels = GetNode().GetComponentsInChildren<DecorBaseModel>();
}

void MetaSceneDecorItemBase::Init(DecorItemServices services, DecorPackPtr pack, Callback onPressed) {
    _services.emplace(services);
    _pack = std::move(pack);
    _onPressed = std::move(onPressed);
    _reference = services.references.GetData(_pack->DecorID());
    GetNode().SetName(TypeName(typeid(*this)) + " DecorId " + _pack->DecorID());
    _decorNavigationHandler->Init();
    // Taken from the first model before any look is applied, because applying one may switch the
    // models on or off.
    _isModelDisabledInDefaultState = !_decorModels.empty() && !_decorModels.front()->IsActiveSelf();

    MetaSceneZoneItemData().IsAvailable.Subscribe(Bind(&MetaSceneDecorItemBase::OnVariationChanged));
    OnSavedLookChanged().Subscribe(Bind(&MetaSceneDecorItemBase::OnVariationChanged));
    MetaSceneZoneItemData().IsVisible.Subscribe(Bind([this] { ChangeVisibility(false); }));

    // Forced, so it passes the early return even while the decor is not restored; ChangeVariation
    // then turns the look into kNoLook.
    ChangeVariation(SavedLook(), true, false);
    InitDecors();
    ChangeVisibility(true);
    _isInitialized = true;
}

// Does nothing before Init or on a second call. The subscriptions go first, so no later change of
// the record reaches models that are disposed.
void MetaSceneDecorItemBase::Dispose() {
    if (!_isInitialized) return;
    MetaSceneZoneItemData().IsAvailable.UnsubscribeAll(*this);
    OnSavedLookChanged().UnsubscribeAll(*this);
    MetaSceneZoneItemData().IsVisible.UnsubscribeAll(*this);
    for (DecorBaseModel* model : _decorModels) {
        if (model->DecorSpriteItem()) model->Dispose();
    }
    _isInitialized = false;
}

void MetaSceneDecorItemBase::InitDecors() {
    // The look is checked at the time of the hold, so one callback stays right as the decor is
    // restored or changed.
    const Callback onHeld = Bind([this] {
        if (SavedLook() != kNoLook && HasVariation()) _onPressed();
    });
    for (DecorBaseModel* model : _decorModels)
        model->Init(_pack->MetaSceneZoneItemData, HasVariation(), onHeld, _services->hasAnyStartedStory);
}

void MetaSceneDecorItemBase::OnVariationChanged() {
    ChangeVariation(MetaSceneZoneItemData().IsAvailable.Value() ? SavedLook() : kNoLook, false, false);
}

void MetaSceneDecorItemBase::ChangeVariation(int look, bool isForce, bool isPreview) {
    // Against the wanted look, so that going back to the one on show cancels a change that has only just begun.
    if (!isForce && (look == _wantedLook || !MetaSceneZoneItemData().IsAvailable.Value())) return;
    // Comes before _wantedLook moves: the old apply step reads that field when it runs, so if
    // skipping runs it, it must still find the old target.
    if (_changeVariationCommand) _changeVariationCommand->TrySkip(1);

    _wantedLook = MetaSceneZoneItemData().IsAvailable.Value() || isPreview ? look : kNoLook;
    // _currentLook changes only in this step, so ShownLook gives the old look while the remove
    // animation plays.
    const CommandPtr apply = Action(Bind([this] { ShowLook(_currentLook = _wantedLook); }));
    if (isForce) {
        _changeVariationCommand = Consecutive({apply}, 1);
    } else {
        // GetModelsAppearCommand walks the list of models, which ShowLook may have replaced
        // through SetDecorModel. Lazy puts that walk after the apply step; done earlier, it would
        // hold destroyed models.
        _changeVariationCommand =
            Consecutive({GetRemoveAnimation(), apply, Lazy(Bind(&MetaSceneDecorItemBase::GetModelsAppearCommand)),
                         GetPlaceAnimation()},
                        1);
    }
    StartFlow(_changeVariationCommand);
}

// Visibility is read when the middle step runs, so the models get the value of that moment and not
// of the call. Forced, both animations are left out.
void MetaSceneDecorItemBase::ChangeVisibility(bool isForce) {
    if (_changeVisibilityCommand) _changeVisibilityCommand->TrySkip(1);
    _changeVisibilityCommand = Consecutive(
        {
            isForce ? nullptr : GetRemoveAnimation(),
            Action(Bind([this] { SetModelsActive(MetaSceneZoneItemData().IsVisible.Value()); })),
            isForce ? nullptr : GetPlaceAnimation(),
        },
        1);
    StartFlow(_changeVisibilityCommand);
}

void MetaSceneDecorItemBase::SetModelsActive(bool active) {
    for (DecorBaseModel* model : _decorModels) model->SetActive(active);
}

// Concerns only decors whose first model began inactive: they show while they have a look and are
// visible. For other decors the call changes nothing.
void MetaSceneDecorItemBase::TryChangeDecorVisibility() {
    if (_isModelDisabledInDefaultState)
        SetModelsActive(_currentLook != kNoLook && MetaSceneZoneItemData().IsVisible.Value());
}

void MetaSceneDecorItemBase::SetDecorSprite(const Sprite& sprite) {
    for (DecorBaseModel* model : _decorModels) {
        if (model->DecorSpriteItem()) model->SetSprite(sprite);
    }
}

void MetaSceneDecorItemBase::SetDecorMaterial(const Sprite& material) {
    // A null material keeps the present one, but the visibility below is still brought up to date.
    if (material) {
        for (DecorBaseModel* model : _decorModels) model->SetMaterial(material);
    }
    TryChangeDecorVisibility();
}

// Puts one new model where each old one stood, so three models give three. An empty name only
// removes them, and their places are not kept: the next model then appears once, at the item's own
// position.
void MetaSceneDecorItemBase::SetDecorModel(const std::string& templateName) {
    std::vector<Vec3> places;
    for (DecorBaseModel* model : std::exchange(_decorModels, {})) {
        places.push_back(model->CenterPosition());
        model->Dispose();
        model->GetNode().Destroy();
    }
    if (!templateName.empty()) {
        if (places.empty()) places.push_back(GetNode().Position());
        for (const Vec3 place : places) {
            _decorModels.push_back(&Instantiate<DecorBaseModel>(templateName, &GetNode()));
            _decorModels.back()->GetNode().SetPosition(place);
        }
        // The new models have not had Init yet, and without it they would lack the hold callback
        // and the record.
        InitDecors();
    }
    TryChangeDecorVisibility();
}

// Hides all models, then shows them one by one. With a placingDelay of 0.2 and three models they
// appear at 0, 0.2 and 0.4 seconds, and the steps end at 0.6, as a delay follows the last one too.
CommandPtr MetaSceneDecorItemBase::GetModelsAppearCommand() {
    if (_settings.referenceType != DecorReferenceType::Models) return nullptr;
    const ConsecutivePtr steps = Consecutive({Action(Bind([this] { SetModelsActive(false); }))});
    for (DecorBaseModel* model : _decorModels) {
        steps->AddCommand(Action(model->Bind([model, isChange = !IsSameVariation()] {
            model->SetActive(true);
            model->TryPlayPlaceAnimation(isChange);
        })));
        if (_settings.placingDelay > 0) steps->AddCommand(Delay(_settings.placingDelay));
    }
    return steps;
}

CommandPtr MetaSceneDecorItemBase::GetRemoveAnimation() {
    return Lazy(Bind([this]() -> CommandPtr {
        switch (_settings.animationType) {
            case DecorAnimationType::Scale: return GetDecorRemoveWithScaleAnimation();
            case DecorAnimationType::Fade: return GetDecorRemoveWithFadeAnimation();
            case DecorAnimationType::None: return nullptr;
        }
        throw std::out_of_range("_animationType");
    }));
}

// Built only when its step is reached, so that it works on the models that the new look brought
// and GetPopInCommand does not shrink the old ones early.
CommandPtr MetaSceneDecorItemBase::GetPlaceAnimation() {
    return Lazy(Bind([this]() -> CommandPtr {
        switch (_settings.animationType) {
            case DecorAnimationType::Scale: return UpdateDecorPlaceWithScaleAnimation();
            case DecorAnimationType::Fade: return UpdateDecorPlaceWithFadeAnimation();
            case DecorAnimationType::None: return nullptr;
        }
        throw std::out_of_range("_animationType");
    }));
}

float MetaSceneDecorItemBase::GetAnimationDuration(bool isShow) const {
    switch (_settings.animationType) {
        case DecorAnimationType::Scale: return isShow ? 0.5f : 0.3f;
        case DecorAnimationType::Fade: return isShow ? 0.5f : 1.5f;
        case DecorAnimationType::None: return 0;
    }
    throw std::out_of_range("_animationType");
}

// Calling this shrinks the models to 0.8 at once, before the returned command starts. All tweens
// are inserted at 0, so the models grow together, and OutBack carries them slightly past 1 before
// they settle.
CommandPtr MetaSceneDecorItemBase::GetPopInCommand() {
    const Sequence sequence(*this);
    for (DecorBaseModel* model : _decorModels) {
        model->GetNode().SetLocalScale(0.8f);
        sequence.Insert(0, Tweens::Scale(model->GetNode(), 1, GetAnimationDuration(true)).SetEase(Ease::OutBack));
    }
    return Tween(sequence, 0, "UpdateDecorPlaceWithScaleAnimation");
}

void MetaSceneDecorItemBase::PlayDecorParticles() {
    _decorParticleHolderItem->PlayDecorPlaceParticle(_decorModels);
}

void MetaSceneDecorItemBase::OnVariationChoseCompleted() {
    for (DecorBaseModel* model : _decorModels) model->OnVariationChoseCompleted();
}

}  // namespace Tidewater
