// A decor in the scene. Once initialised it follows its saved state, with a remove and a place animation at every
// change, until it is disposed.
#pragma once

#include "core/commands/command.h"
#include "locations/estate/decor_state.h"
#include "locations/estate/estate_layout.h"
#include "meta/data/decor_references.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IHudVisibilityManager;

class DecorBaseModel;
class DecorHudFactory;
class DecorNavigationHandler;
class DecorParticleHolderItem;
class ISoundManager;
class MetaSceneDataManager;
class ITodoListDataManager;

// What the layout says of an item.
struct DecorItemSettings {
    std::string id;
    DecorReferenceType referenceType = DecorReferenceType::Sprites;
    DecorAnimationType animationType = DecorAnimationType::Scale;
    Sprite taskIconSprite;
    // Between models that appear one after another.
    float placingDelay = 0;
};

// In the world, the opaque part of what the node and its children draw now; with `orHidden`, of what they would draw
// where nothing is drawn now, such as a light that shows only at night. None where they draw nothing.
std::optional<Rect> DrawnBounds(const Node& node, bool orHidden);

struct DecorItemServices {
    ISoundManager& sound;
    const IUpdatingValue<bool>& hasAnyStartedStory;
    const ITodoListDataManager& todoListData;
    const MetaSceneDataManager& metaSceneData;
    const DecorReferenceDataContainer& references;
    DecorHudFactory& hudFactory;
    // A star keeps clear of what it draws.
    const IHudVisibilityManager* hud = nullptr;
    // While a decor's look is chosen, the stars leave the scene to it.
    const IUpdatingValue<bool>* isLookChosen = nullptr;
};

class MetaSceneDecorItemBase : public Component {
public:
    explicit MetaSceneDecorItemBase(DecorItemSettings settings) : _settings(std::move(settings)) {}

    // `onPressed` is the place's answer to a press on the item's HUD, or to a hold on the decor.
    virtual void Init(DecorItemServices services, DecorPackPtr pack, Callback onPressed);
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

    const std::string& ID() const { return _settings.id; }
    std::string FullID() const { return EnumName(_pack->MetaSceneZoneName) + "_" + ID(); }
    const DecorPackPtr& DecorInformationPack() const { return _pack; }
    Tidewater::MetaSceneZoneItemData& MetaSceneZoneItemData() const { return *_pack->MetaSceneZoneItemData; }
    bool HasVariation() const { return _pack->MetaSceneDecorServerData.HasVariation; }
    Tidewater::DecorNavigationHandler& DecorNavigationHandler() const { return *_decorNavigationHandler; }
    const std::vector<DecorBaseModel*>& DecorModels() const { return _decorModels; }
    // In the world, the opaque part of what its models draw now, without the sparkles of a change; none where they
    // draw nothing.
    std::optional<Rect> DrawnModels() const;

    // In seconds: of the place animation, or else of the remove animation.
    float GetAnimationDuration(bool isShow) const;
    void PlayDecorParticles();
    void OnVariationChoseCompleted();
    virtual void ShowDecorPreview(bool isEnabled, int index) = 0;
    // Shows at once the look that its record holds, restored or not: for whoever has put the record back as it was,
    // which a decor's own view follows only while it stays restored.
    void ShowSavedLook() {
        ChangeVariation(MetaSceneZoneItemData().IsAvailable.Value() ? SavedLook() : kNoLook, true, false);
    }
    // The look on show: a variation's number or a season's index, 0 while the decor is not restored.
    int ShownLook() const { return _currentLook; }

protected:
    // A look is a variation's number or a season's index. This one means that the decor is not restored.
    static constexpr int kNoLook = 0;

    virtual const ISafeAction<>& OnSavedLookChanged() const = 0;
    virtual int SavedLook() const = 0;
    virtual bool IsSameVariation() const = 0;
    virtual void ShowLook(int look) = 0;
    virtual void ChangeVariation(int look, bool isForce, bool isPreview);

    // Null is no animation.
    virtual CommandPtr UpdateDecorPlaceWithScaleAnimation() { return nullptr; }
    virtual CommandPtr UpdateDecorPlaceWithFadeAnimation() { return nullptr; }
    virtual CommandPtr GetDecorRemoveWithScaleAnimation() { return nullptr; }
    virtual CommandPtr GetDecorRemoveWithFadeAnimation() { return nullptr; }
    CommandPtr GetPopInCommand();

    void SetDecorSprite(const Sprite& sprite);
    void SetDecorMaterial(const Sprite& material);
    void SetDecorModel(const std::string& templateName);
    void SetModelsActive(bool active);

    const DecorItemSettings _settings;
    std::optional<DecorItemServices> _services;
    DecorReferenceDataItem _reference;
    Callback _onPressed;

private:
    void Awake() override;

    void OnVariationChanged();
    void ChangeVisibility(bool isForce);
    void TryChangeDecorVisibility();
    void InitDecors();
    CommandPtr GetPlaceAnimation();
    CommandPtr GetRemoveAnimation();
    CommandPtr GetModelsAppearCommand();

    DecorPackPtr _pack;
    std::vector<DecorBaseModel*> _decorModels;
    Tidewater::DecorNavigationHandler* _decorNavigationHandler = nullptr;
    DecorParticleHolderItem* _decorParticleHolderItem = nullptr;
    CommandPtr _changeVariationCommand;
    CommandPtr _changeVisibilityCommand;
    // The one on show, and the one that the running change leads to.
    int _currentLook = kNoLook;
    int _wantedLook = kNoLook;
    bool _isModelDisabledInDefaultState = false;
    bool _isInitialized = false;
};

}  // namespace Tidewater
