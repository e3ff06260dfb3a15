// The kinds of decor item: those with three looks and a task's star, and those whose looks come from seasons.
#pragma once

#include "meta/decor/decor_item_base.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class AlternativeDecorHud;
class DecorHud;

// The saved look is a MetaSceneZoneItemVariation that SavedLook casts to int and ShowLook casts
// back, so the base class can handle it in the same form as the alternative items' index.
class MetaSceneDecorItem : public MetaSceneDecorItemBase {
public:
    using MetaSceneDecorItemBase::MetaSceneDecorItemBase;

    void Init(DecorItemServices services, DecorPackPtr pack, Callback onPressed) override;
    // Always shows the first look.
    void ShowDecorPreview(bool isEnabled, int index) override;

    // Null unless one has been added.
    DecorHud* Hud() const { return _decorHud.Get(); }
    // Its star stays hidden until the first ChangeView.
    DecorHud& AddDecorHud();
    // Hud() is null afterwards, until the next AddDecorHud.
    void RemoveDecorHud();

private:
    // These three read the pack's own state and keep no copy here, so a change made to the data
    // elsewhere is what they report.
    const ISafeAction<>& OnSavedLookChanged() const override { return MetaSceneZoneItemData().ItemVariation; }
    int SavedLook() const override { return static_cast<int>(MetaSceneZoneItemData().ItemVariation.Value()); }
    bool IsSameVariation() const override { return MetaSceneZoneItemData().ItemVariation.IdPreviousSame(); }
    void ShowLook(int look) override;
    void FollowStory(float seconds);

    Ref<DecorHud> _decorHud;
    // Kept so that the next fade, or the removal of the HUD, can stop the one in progress.
    TweenHandle _storyFade;
};

// Placing by scale is the shared pop-in; the two removals and the placing fade work on this item's
// own models.
class MetaScene2DDecorItem final : public MetaSceneDecorItem {
public:
    using MetaSceneDecorItem::MetaSceneDecorItem;

private:
    CommandPtr UpdateDecorPlaceWithScaleAnimation() override { return GetPopInCommand(); }
    CommandPtr UpdateDecorPlaceWithFadeAnimation() override;
    CommandPtr GetDecorRemoveWithScaleAnimation() override;
    CommandPtr GetDecorRemoveWithFadeAnimation() override;
};

// Its look is an index into the reference's models, saved in the alternative part of the pack.
class MetaAlternativeDecorItem final : public MetaSceneDecorItemBase {
public:
    using MetaSceneDecorItemBase::MetaSceneDecorItemBase;

    void ShowDecorPreview(bool isEnabled, int index) override;

    // Null before AddDecorHud and after RemoveDecorHud.
    AlternativeDecorHud* Hud() const { return _decorHud.Get(); }
    AlternativeDecorHud& AddDecorHud();
    void RemoveDecorHud();

private:
    // The pack has to be an alternative one, as the result of AsAlternative() is dereferenced. The
    // value is returned by reference, so callers work on the saved index itself.
    UpdatingValue<int>& SavedIndex() const { return DecorInformationPack()->AsAlternative()->AlternativeItemVariation; }
    const ISafeAction<>& OnSavedLookChanged() const override { return SavedIndex(); }
    int SavedLook() const override { return SavedIndex().Value(); }
    bool IsSameVariation() const override { return SavedIndex().IdPreviousSame(); }
    void ShowLook(int look) override;
    CommandPtr UpdateDecorPlaceWithScaleAnimation() override { return GetPopInCommand(); }

    Ref<AlternativeDecorHud> _decorHud;
};

}  // namespace Tidewater
