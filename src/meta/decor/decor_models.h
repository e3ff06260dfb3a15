// The visible pieces of a decor. The player holds one to choose the decor's look again.
#pragma once

#include "locations/estate/decor_state.h"
#include "platform/render/sprite.h"
#include "ui/touch/holdable.h"

namespace Platform {
class Animator;
class CanvasGroup;
class Figure;
class Image;
class SpriteRenderer;
}  // namespace Platform

namespace Tidewater {

class MetaSceneDataManager;

// The ring that fills while a decor is held.
class DecorHoldInteractionItem final : public Component {
public:
    void Init(DecorStatePtr state, bool hasVariation, Holdable& holdable);
    void Dispose();

private:
    void OnHoldProgressChanged();

    DecorStatePtr _metaSceneZoneItemData;
    bool _hasVariation = false;
    Holdable* _holdable = nullptr;
};

class DecorModelHud final : public Component {
public:
    DecorHoldInteractionItem& HoldInteractionItem() const { return Require<DecorHoldInteractionItem>("HoldRing"); }
};

// Every part is optional: a SpriteRenderer and an Animator of its own, a child "Surface" that takes the material, a
// child "Particles" whose children play when it fades out, and a DecorModelHud.
class DecorBaseModel : public Holdable {
public:
    void Init(DecorStatePtr state, bool hasVariation, Callback holdAction, const IUpdatingValue<bool>& isHoldBlocked);
    void Dispose() override;
    virtual std::string DecorID() const { return _metaSceneZoneItemData ? _metaSceneZoneItemData->Id : std::string(); }
    virtual void OnVariationChoseCompleted() {}

    SpriteRenderer* DecorSpriteItem() const { return _decorSpriteItem; }
    // The touch area follows the picture's outline.
    void SetSprite(const Sprite& sprite);
    void SetMaterial(const Sprite& material);
    // The group of a model that covers a floor or a wall, and so fades where it lies; else null.
    CanvasGroup* TileMap() const;
    void RestartParticles();
    void TryPlayPlaceAnimation(bool isValid);

    void OnDrag(const InputData* inputData) override;
    void FollowTarget(Vec3 targetPosition) override;

protected:
    void Awake() override;

private:
    std::vector<Node*> ParticleObjects() const;

    SpriteRenderer* _decorSpriteItem = nullptr;
    DecorModelHud* _decorModelHud = nullptr;
    DecorStatePtr _metaSceneZoneItemData;
    std::optional<Vec2> _touchDownPosition;
};

class Decor3DModel final : public DecorBaseModel {
public:
    Node& MainDecor() const { return Require("MainDecor"); }
    Node& DecorShadow() const { return Require("DecorShadow"); }
};

// One figure for two decors, whose ids are its properties "person" and "clothes".
class ReceptionistDecorModel final : public DecorBaseModel {
public:
    using HoldAction = Fn<void(DecorStatePtr state, Vec3 position)>;

    // It stays hidden when the sheet lacks either row.
    void Init(const IUpdatingValue<bool>& hasAnyStartedStory, const MetaSceneDataManager& metaSceneData,
              HoldAction holdAction);
    void Dispose() override;
    void OnVariationChoseCompleted() override { Perform("Clothing", "DressUpParticles"); }

private:
    void Load(const Json& properties) override;
    void CheckView();
    void Perform(std::string_view clip, std::string_view particles);

    std::string _personID;
    std::string _clothesID;
    DecorStatePtr _person;
    DecorStatePtr _clothes;
};

// Sways in the wind.
class TreeDecorModel final : public Component {
public:
    const std::string& TreeName() const { return GetNode().Name(); }

private:
    void Start() override;
};

class DecorSpriteItem final : public Component {
public:
    SpriteRenderer& GFX() const;
    void ChangeSprite(MetaSceneZoneItemVariation variation, const Sprite& sprite, bool isActive);

private:
    std::optional<MetaSceneZoneItemVariation> _variation;
};

// Properties: "templates", of which each placing picks one; "scale"; "ignore".
class DecorParticleHolderItem final : public Component {
public:
    void PlayDecorPlaceParticle(const std::vector<DecorBaseModel*>& models);

private:
    void Load(const Json& properties) override;

    std::vector<std::string> _particleObjectTemplates;
    bool _ignoreDecorParticle = false;
    float _particleScaler = 0;
};

}  // namespace Tidewater
