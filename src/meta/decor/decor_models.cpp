/*
 * Runs the pieces of a decor that the player sees and touches: models with a picture, surface or
 * figure, the ring that shows a hold, and the particles of a placing. A model's Init passes the
 * decor's state to the ring, which subscribes to the model's HoldProgress; Dispose ends that
 * subscription. Touches reach the model through OnDrag and FollowTarget, which give up the hold
 * once the finger strays. The receptionist's model builds on this but listens to two decors, whose
 * variations together name one skin.
 */
#include "meta/decor/decor_models.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/random.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"

namespace Tidewater {
namespace {

// In canvas units. A finger that has gone further is moving the camera.
constexpr float kHoldSlack = 40;
// The ring shows this far above the finger, in world units.
constexpr Vec2 kRingOffset{0, 1.4f};
constexpr float kPlaceParticleSeconds = 4;

}  // namespace

void DecorHoldInteractionItem::Init(DecorStatePtr state, bool hasVariation, Holdable& holdable) {
    // A repeated Init must drop the subscription to the earlier holdable before _holdable is
    // overwritten.
    Dispose();
    _metaSceneZoneItemData = std::move(state);
    _hasVariation = hasVariation;
    _holdable = &holdable;
    SetActive(false);
    holdable.HoldProgress.Subscribe(Bind(&DecorHoldInteractionItem::OnHoldProgressChanged));
}

void DecorHoldInteractionItem::Dispose() {
    // _holdable is null until the first Init, which itself calls Dispose.
    if (_holdable) _holdable->HoldProgress.UnsubscribeAll(*this);
}

void DecorHoldInteractionItem::OnHoldProgressChanged() {
    const MetaSceneZoneItemData& decor = *_metaSceneZoneItemData;
    // Holding leads to a new choice of look, so the ring is for decors that have variations, are
    // available and already wear one.
    if (!_hasVariation || decor.ItemVariation.Value() == MetaSceneZoneItemVariation::Default ||
        !decor.IsAvailable.Value())
        return;
    const float progress = _holdable->HoldProgress.Value();
    // Both ends are left out: at 0 no hold is under way and at 1 it is complete. At 0.5 the ring
    // shows half filled.
    SetActive(progress > 0 && progress < 1);
    Require<Image>("Fill").SetFillAmount(progress);
}

void DecorBaseModel::Awake() {
    _decorSpriteItem = GetNode().GetComponent<SpriteRenderer>();
    _decorModelHud = GetNode().GetComponentInChildren<DecorModelHud>();
    // Setting the sprite it already has fits the collider to the picture from the start.
    if (_decorSpriteItem) SetSprite(_decorSpriteItem->GetSprite());
}

void DecorBaseModel::Init(DecorStatePtr state, bool hasVariation, Callback holdAction,
                          const IUpdatingValue<bool>& isHoldBlocked) {
    if (_decorModelHud) {
        // The state is copied here because the next line moves it. A model without a DecorModelHud
        // stores none, so its DecorID() is empty unless overridden and TryPlayPlaceAnimation does
        // nothing.
        _metaSceneZoneItemData = state;
        _decorModelHud->HoldInteractionItem().Init(std::move(state), hasVariation, *this);
    }
    // Particles stay off until RestartParticles wakes them.
    for (Node* particles : ParticleObjects()) particles->SetActive(false);
    // The flag is held by address and read at each check, so it has to outlive the model's use of
    // it.
    Holdable::Init(std::move(holdAction), Bind([blocked = &isHoldBlocked] { return blocked->Value(); }));
}

void DecorBaseModel::Dispose() {
    if (!IsInitialized()) return;
    if (_decorModelHud) _decorModelHud->HoldInteractionItem().Dispose();
    Holdable::Dispose();
}

// Needs a SpriteRenderer on the node; Awake calls it only when there is one.
void DecorBaseModel::SetSprite(const Sprite& sprite) {
    _decorSpriteItem->SetSprite(sprite);
    auto* collider = GetNode().GetComponent<Collider>();
    if (!collider) return;
    // Without a picture the collider is switched off, so that an empty model takes no touches.
    collider->SetEnabled(static_cast<bool>(sprite));
    if (!sprite) return;
    // Measured after the new sprite is set. Bounds from (0, 0) to (2, 4) give a size of 2 by 4 and
    // an offset of (1, 2).
    const Rect bounds = _decorSpriteItem->LocalBounds();
    collider->SetSize(bounds.Size());
    collider->SetOffset(bounds.Center());
    // The rectangle is only the coarse area; the hit test then rejects points where the picture is
    // transparent.
    collider->SetHitTest(Bind([this](Vec2 point) { return _decorSpriteItem->IsOpaqueAt(point); }));
}

void DecorBaseModel::SetMaterial(const Sprite& material) {
    if (const Node* surface = GetNode().Find("Surface")) surface->Require<SpriteRenderer>().SetSprite(material);
}

CanvasGroup* DecorBaseModel::TileMap() const {
    return GetNode().GetComponent<CanvasGroup>();
}

std::vector<Node*> DecorBaseModel::ParticleObjects() const {
    const Node* particles = GetNode().Find("Particles");
    return particles ? particles->Children() : std::vector<Node*>();
}

void DecorBaseModel::RestartParticles() {
    for (Node* particles : ParticleObjects()) {
        // Switched off first, because activating a node that is already active would not start its
        // effect again.
        particles->SetActive(false);
        particles->SetActive(true);
    }
}

void DecorBaseModel::TryPlayPlaceAnimation(bool isValid) {
    auto* animator = GetNode().GetComponent<Animator>();
    if (_metaSceneZoneItemData && isValid && animator) animator->SetTrigger("Placing");
}

void DecorBaseModel::OnDrag(const InputData* inputData) {
    Holdable::OnDrag(inputData);
    if (!inputData) return;
    // The starting point from which FollowTarget measures how far the finger has gone.
    _touchDownPosition = inputData->Touch.Position;
    // A floor or a facade is larger than the screen, so the ring goes to the finger.
    if (_decorModelHud) _decorModelHud->GetNode().SetPosition(Vec2(inputData->Position) + kRingOffset);
}

// The target is ignored, as a decor does not move with the finger. The slack grows with the
// canvas: at a scale factor of 1.5 it is 40 * 1.5 = 60, so a distance of 59 keeps the hold and 60
// ends it.
void DecorBaseModel::FollowTarget(Vec3) {
    const std::vector<Touch> touches = TouchManager().GetTouches();
    if (!_touchDownPosition || touches.empty()) return;
    if (glm::distance(*_touchDownPosition, touches.front().Position) < kHoldSlack * Canvas::ScaleFactor()) return;
    // Cleared before the drop, so that further calls return early until OnDrag sets a new point.
    _touchDownPosition.reset();
    OnDrop(nullptr);
}

void ReceptionistDecorModel::Load(const Json& properties) {
    ReadProperty(properties, "person", _personID);
    ReadProperty(properties, "clothes", _clothesID);
}

void ReceptionistDecorModel::Init(const IUpdatingValue<bool>& hasAnyStartedStory,
                                  const MetaSceneDataManager& metaSceneData, HoldAction holdAction) {
    const DecorPackPtr person = metaSceneData.FindOrReport(_personID);
    const DecorPackPtr clothes = metaSceneData.FindOrReport(_clothesID);
    // Leaving before the base Init matters to Dispose, whose IsInitialized check keeps it from the
    // two states that are still null.
    if (!person || !clothes) return SetActive(false);

    _person = person->MetaSceneZoneItemData;
    _clothes = clothes->MetaSceneZoneItemData;
    // Holding the figure concerns the clothes: their state and HasVariation are passed on, while
    // the person only affects the view. The position is read when the hold action runs, not now.
    DecorBaseModel::Init(_clothes, clothes->MetaSceneDecorServerData.HasVariation,
                         Bind([this, holdAction] { holdAction(_clothes, GetNode().Position()); }), hasAnyStartedStory);
    for (const DecorStatePtr& decor : {_person, _clothes}) {
        decor->IsAvailable.Subscribe(Bind(&ReceptionistDecorModel::CheckView));
        decor->ItemVariation.Subscribe(Bind(&ReceptionistDecorModel::CheckView));
    }
    // Sets the view for the present values; the subscriptions serve later changes.
    CheckView();
}

void ReceptionistDecorModel::Dispose() {
    if (!IsInitialized()) return;
    for (const DecorStatePtr& decor : {_person, _clothes}) {
        decor->IsAvailable.UnsubscribeAll(*this);
        decor->ItemVariation.UnsubscribeAll(*this);
    }
    DecorBaseModel::Dispose();
}

void ReceptionistDecorModel::CheckView() {
    // Read before SetActive changes it, to tell a figure that has just appeared from one that only
    // changes its skin.
    const bool wasActive = IsActiveSelf();
    auto& figure = Require<Figure>("Figure");
    // The person's text comes before the clothes': texts A and B make "Skin_A_B".
    const std::string skin =
        "Skin_" + EnumText(_person->ItemVariation.Value()) + "_" + EnumText(_clothes->ItemVariation.Value());
    // The availability of the clothes is not asked for; a pair of variations without a skin hides
    // the figure instead.
    SetActive(_person->IsAvailable.Value() && figure.HasSkin(skin));
    if (!IsActiveSelf()) return;

    figure.SetSkin(skin);
    if (wasActive) {
        figure.Play("Idle", true);
    } else {
        Perform("Surprised", "AppearingSparkles");
    }
}

void ReceptionistDecorModel::Perform(std::string_view clip, std::string_view particles) {
    auto& figure = Require<Figure>("Figure");
    figure.Play(clip);
    // Queued behind the clip, so that the figure goes on to idle when the clip ends.
    figure.Queue("Idle", true);
    for (ParticleSystem* system : Require(particles).GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void TreeDecorModel::Start() {
    Animator& animator = *GetNode().GetComponentInChildren<Animator>();
    // At this speed a clip of 1 second lasts 2.5.
    animator.SetSpeed(0.4f);
    animator.SetTrigger("StartAnimation");
}

SpriteRenderer& DecorSpriteItem::GFX() const {
    return Require<SpriteRenderer>("GFX");
}

void DecorSpriteItem::ChangeSprite(MetaSceneZoneItemVariation variation, const Sprite& sprite, bool isActive) {
    // _variation is empty at first, so the first call passes even for Default. A repeated
    // variation changes nothing, not even isActive.
    if (_variation == variation) return;
    _variation = variation;
    GFX().SetSprite(sprite);
    GFX().SetActive(isActive);
}

void DecorParticleHolderItem::Load(const Json& properties) {
    ReadProperty(properties, "templates", _particleObjectTemplates);
    ReadProperty(properties, "ignore", _ignoreDecorParticle);
    ReadProperty(properties, "scale", _particleScaler);
}

void DecorParticleHolderItem::PlayDecorPlaceParticle(const std::vector<DecorBaseModel*>& models) {
    if (_particleObjectTemplates.empty() || _ignoreDecorParticle) return;
    // Drawn once per call, so models placed together share the same effect.
    const std::string& chosen =
        _particleObjectTemplates[Random::Cosmetic().Range(0, static_cast<int>(_particleObjectTemplates.size()))];
    for (DecorBaseModel* model : models) {
        // Beside the model, which meanwhile shrinks to nothing or is replaced.
        Node& particles = Instantiate(chosen, model->GetNode().Parent());
        particles.SetPosition(model->CenterPosition());
        // Zero, the default, keeps the template's own scale, where multiplying would make the
        // particles vanish; 2 doubles it.
        if (_particleScaler != 0) particles.SetLocalScale(particles.LocalScale() * _particleScaler);
        // The particles hang under the model's parent and do not go with the model, so each
        // instance gets its own timed removal.
        StartFlow(Delayed(Action(particles.Bind(&Node::Destroy)), kPlaceParticleSeconds));
    }
}

REGISTER_COMPONENT(DecorHoldInteractionItem);
REGISTER_COMPONENT(DecorModelHud);
REGISTER_COMPONENT(DecorBaseModel);
REGISTER_COMPONENT(Decor3DModel);
REGISTER_COMPONENT(ReceptionistDecorModel);
REGISTER_COMPONENT(TreeDecorModel);
REGISTER_COMPONENT(DecorSpriteItem);
REGISTER_COMPONENT(DecorParticleHolderItem);

}  // namespace Tidewater
