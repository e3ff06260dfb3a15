/*
 * Builds the commands that give a decor its look, either at once from its data or through a popup
 * in which the player tries looks. Looks, availability and visibility live in the shared meta
 * scene data, which is changed first and then saved; the view of a decor is found through the
 * bridge and may be absent, so the steps that touch it test for null. Steps that depend on what
 * earlier ones did are wrapped in Lazy or Action, so that they read the state when they run and
 * not when the command is built.
 */
#include "meta/decor/decors_manager.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_item_base.h"
#include "meta/decor/decor_variation_popups.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/screen.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// In canvas units from the bottom of the screen: the look popup would hide a decor whose foot is lower.
constexpr float kLowestUncoveredFoot = 720;
// In canvas units: the sea of the scene that a look popup leaves between itself and the decor it shows.
constexpr float kClearOfThePanel = 8;
constexpr float kClearingSeconds = 0.35f;
// In canvas units: the least that a look popup that moves keeps from the screen's edge.
constexpr float kPanelMargin = 16;

// Default counts as no look at all. A decor for which this is false wears a look that the
// automatic paths below must not overwrite.
bool HasNoLook(const MetaSceneZoneItemData& decor) {
    return decor.ItemVariation.Value() == MetaSceneZoneItemVariation::Default;
}

}  // namespace

// The immediate route only writes the state: no popup, character animation, particles, sound or
// completion event.
CommandPtr DecorsManager::GetCheckVariationCommand(const MetaSceneZoneItemData& decor, CheckVariationOptions options) {
    const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decor.Id);
    if (options.isImmediately) {
        return Consecutive(
            {Action(Bind([this, pack, options] { SetDecorDefaultVariation(*pack, true, options.visibility); }))}, 1);
    }
    // Decided while the command is built, from the look worn then. A decor with variations and no
    // look opens the popup even when isForce is set; one that already has a look opens it only
    // without isForce; one without variations is simply placed.
    const bool isVariationPopupNeeded =
        pack->MetaSceneDecorServerData.HasVariation && (HasNoLook(decor) || !options.isForce);
    return Consecutive(
        {
            isVariationPopupNeeded ? OpenChangeDecorVariationPopup(pack, options.hasStoryline)
                                   : GetPlacingCommand(pack, options.visibility),
            Action(Bind([this, pack] { HideEmojis(*pack); })),
        },
        1);
}

// The characters act first, then the look appears with its particles, and listeners hear of the
// completion only after the decor's own animations have had time to end.
CommandPtr DecorsManager::GetPlacingCommand(const DecorPackPtr& pack,
                                            const std::optional<DecorsVisibilityServerData>& visibility) {
    return Consecutive({
        PlayCharactersAnimations(pack, true, true),
        Action(Bind([this, pack, visibility] {
            SetDecorDefaultVariation(*pack, false, visibility);
            if (auto* item = _services.bridge.GetMetaSceneDecorBaseItem(pack->DecorID())) item->PlayDecorParticles();
        })),
        Lazy(Bind([this, pack]() -> CommandPtr {
            // Looked up as the step runs, after the look is set. Durations of 0.4 and 0.6 seconds
            // give a wait of 1.1, a tenth more than both together; without a view there is nothing
            // to wait for.
            const auto* item = _services.bridge.GetMetaSceneDecorBaseItem(pack->DecorID());
            return item ? Delay((item->GetAnimationDuration(true) + item->GetAnimationDuration(false)) * 1.1f, 1)
                        : nullptr;
        })),
        Action(Bind([this, pack] { _onVariationChoseCompleted.Invoke(pack->DecorID()); })),
    });
}

void DecorsManager::SetDecorDefaultVariation(const DecorInformationPack& pack, bool isImmediately,
                                             const std::optional<DecorsVisibilityServerData>& visibility) {
    // Comes before the early return below, so the visibility change is applied and saved even when
    // the look is left alone.
    SetDecorsVisibilities(visibility);
    const MetaSceneDecorServerData& row = pack.MetaSceneDecorServerData;
    if (!row.CharactersData.empty() && !_charactersContainer) return;

    // A seasonal decor goes back to its own look whatever it wore, while an ordinary one takes its
    // default only if it has none, which keeps a look chosen earlier.
    if (AlternativeDecorZoneItemData* seasonal = pack.AsAlternative()) {
        seasonal->AlternativeItemVariation = AlternativeDecorZoneItemData::kOwnLook;
    } else if (HasNoLook(*pack.MetaSceneZoneItemData)) {
        _services.metaSceneData.SetVariationWithRelated(row.ID, row.OnActiveVariation);
    }
    if (!isImmediately) _services.sound.PlaySfx(SfxText::TaskComplete, 0.5f);
    _services.metaSceneData.SaveMetaSceneZoneItemChanges();
}

// Overwrites whatever look is worn and saves at once. A caller that wants to keep an existing look
// must check first, as PrepareChoice does.
void DecorsManager::ForceChangeDecorVariation(const DecorInformationPack& pack) {
    _services.metaSceneData.SetVariationWithRelated(pack.DecorID(), pack.MetaSceneDecorServerData.OnActiveVariation);
    _services.metaSceneData.SaveMetaSceneZoneItemChanges();
}

// The text is moved into the action and parsed only when that runs; empty text makes the step do
// nothing.
CommandPtr DecorsManager::GetDecorsVisibilitiesChangeSimpleCommand(std::string json) {
    return Action(Bind([this, json = std::move(json)] {
        if (!json.empty()) SetDecorsVisibilities(FromJsonText<std::optional<DecorsVisibilityServerData>>(json));
    }));
}

void DecorsManager::SetDecorsVisibilities(const std::optional<DecorsVisibilityServerData>& visibility) {
    if (!visibility) return;
    for (const DecorVisibilityData& group : visibility->Visibilities) {
        for (const std::string& id : group.Ids) {
            // An id that is not found is skipped and the others are still applied, with one save
            // after all groups.
            const DecorPackPtr pack = _services.metaSceneData.FindOrReport(id);
            if (!pack) continue;
            MetaSceneZoneItemData& decor = *pack->MetaSceneZoneItemData;
            decor.IsVisible = group.IsVisible;
            // A decor that follows another takes its leader's look, and must do so before the
            // availability test below: a follower that had no look may get one here and so become
            // available.
            if (const DecorPackPtr leader = _services.metaSceneData.GetRelatingDecorInformationPack(id)) {
                decor.ItemVariation = leader->MetaSceneZoneItemData->ItemVariation.Value();
            }
            // Showing a decor makes it available only if it has a look. Hiding one never takes its
            // availability away.
            if (group.IsVisible && !decor.IsAvailable.Value() && !HasNoLook(decor)) decor.IsAvailable = true;
        }
    }
    _services.metaSceneData.SaveMetaSceneZoneItemChanges();
}

// PrepareChoice has to run before the popup's data is made, hence the Lazy: the popup notes the
// look worn at its start as the one its close button restores, and its place at top or bottom is
// measured then too. With a storyline the blocker is raised only around the characters'
// animations, under one source name for both calls.
CommandPtr DecorsManager::OpenChangeDecorVariationPopup(const DecorPackPtr& pack, bool hasStoryline) {
    constexpr const char* kSource = "OpenChangeDecorVariationPopup";
    return Consecutive({
        Action(Bind([this, pack] { PrepareChoice(*pack); })),
        Lazy(Bind([this, pack] {
            return _services.popups.GetShowCommand<ChangeDecorVariationPopup>({
                .TutorialBaseManager = _services.tutorial,
                .CameraController = _services.camera,
                .MetaSceneDataManager = _services.metaSceneData,
                .References = _services.references,
                .DecorInformationPack = pack,
                .SaveChangeAction = _services.metaSceneData.Bind(&MetaSceneDataManager::SaveMetaSceneZoneItemChanges),
                .IsAtTop = IsUnderLookPopup(pack->DecorID()),
                .PreviewedArea = Bind([this, pack] { return PreviewedArea(*pack); }),
                .KeepDecorClearOf = Bind([this, pack](Node& panel) { return GetKeepDecorClearCommand(pack, panel); }),
            });
        })),
        Action(Bind([this, pack] { FinishChoice(*pack); })),
        hasStoryline ? _services.blocker.Increase(kSource) : nullptr,
        PlayCharactersAnimations(pack, false, false),
        hasStoryline ? _services.blocker.Decrease(kSource) : nullptr,
    });
}

void DecorsManager::PrepareChoice(const DecorInformationPack& pack) {
    // A decor without a look gets its default, saved, before the popup opens, so that closing
    // without a choice returns to a real look and not to Default.
    if (HasNoLook(*pack.MetaSceneZoneItemData)) {
        ForceChangeDecorVariation(pack);
        _buildNavMesh();
    }
    ShowThinker(pack);
    // The hidden panels and the scene state set here last until FinishChoice undoes them, so the
    // two must run as a pair.
    SetHudPanelsVisible(false);
    _services.sceneState.SetLookChoiceSceneState(true);
}

// Runs whether the player kept the new look or went back. The HUD and the scene state are restored
// and the nav mesh rebuilt before listeners are told that the choice is complete.
void DecorsManager::FinishChoice(const DecorInformationPack& pack) {
    if (auto* item = _services.bridge.GetMetaSceneDecorBaseItem(pack.DecorID())) item->PlayDecorParticles();
    SetHudPanelsVisible(true);
    _services.sceneState.SetLookChoiceSceneState(false);
    _buildNavMesh();
    _onVariationChoseCompleted.Invoke(pack.DecorID());
    HideEmojis(pack);
}

void DecorsManager::SetHudPanelsVisible(bool state) {
    using enum HudPanelType;
    _services.hud.HudVisibilityManager().ChangePanelsVisibilityByType({Bottom, Left, Right, Top}, state);
}

// What the decor and those that take its look with it draw of themselves, without their stars, and without the
// clear margins of their pictures.
std::optional<Rect> DecorsManager::PreviewedArea(const DecorInformationPack& pack) const {
    // The decor itself comes first, then those related to it; ids without a view in the scene are
    // passed over below.
    std::vector<std::string> ids{pack.DecorID()};
    for (const DecorPackPtr& related : _services.metaSceneData.GetRelatedDecorsInformationPack(pack.DecorID()))
        ids.push_back(related->DecorID());
    std::optional<Rect> area;
    for (const std::string& id : ids) {
        const auto* item = _services.bridge.GetMetaSceneDecorBaseItem(id);
        if (!item) continue;
        for (const VisibleItem& drawn : ListVisible(&item->GetNode())) {
            const auto* picture = dynamic_cast<const SpriteRenderer*>(drawn.drawable);
            if (!picture || drawn.sprite.empty()) continue;
            const Node& node = picture->GetNode();
            // The opaque part of the picture goes from local to world to screen space, and is then
            // cut to the rectangle in which it is drawn.
            const Rect opaque = WorldToScreenFor(node)
                                    .Apply(node.LocalToWorld().Apply(picture->OpaqueLocalBounds()))
                                    .Intersection(drawn.rect);
            if (opaque.IsEmpty()) continue;
            // Grows the area to hold both rectangles: (100,200)-(300,400) with (250,150)-(500,350)
            // gives (100,150)-(500,400). If nothing is drawn the result stays empty, and the popup
            // then hides its light.
            area = area ? Rect{glm::min(area->min, opaque.min), glm::max(area->max, opaque.max)} : opaque;
        }
    }
    return area;
}

// Unlike PreviewedArea, this does not cut pictures to their drawn rectangles, so the camera can be
// moved by the decor's full extent. `anchor`, if given, must point to a null pointer; it receives
// the node of the first active decor, possibly even when no area is found.
std::optional<Rect> DecorsManager::WholeArea(const DecorInformationPack& pack, const Node** anchor) const {
    std::vector<std::string> ids{pack.DecorID()};
    for (const DecorPackPtr& related : _services.metaSceneData.GetRelatedDecorsInformationPack(pack.DecorID()))
        ids.push_back(related->DecorID());
    std::optional<Rect> area;
    for (const std::string& id : ids) {
        const auto* item = _services.bridge.GetMetaSceneDecorBaseItem(id);
        if (!item || !item->GetNode().IsActiveInHierarchy()) continue;
        if (anchor && !*anchor) *anchor = &item->GetNode();
        for (const SpriteRenderer* picture : item->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
            if (!picture->GetNode().IsActiveInHierarchy() || picture->GetSprite().Name().empty()) continue;
            const Rect drawn = WorldToScreenFor(picture->GetNode())
                                   .Apply(picture->GetNode().LocalToWorld().Apply(picture->OpaqueLocalBounds()));
            area = area ? Rect{glm::min(area->min, drawn.min), glm::max(area->max, drawn.max)} : drawn;
        }
    }
    return area;
}

namespace {
// What a panel draws on the screen, its speaker and her words included.
std::optional<Rect> DrawnArea(const Node& panel) {
    std::optional<Rect> area;
    const auto add = [&area](const Rect& rect) {
        // An empty rectangle is left out, since its corners would stretch the union to a place
        // where nothing is drawn.
        if (!rect.IsEmpty()) area = area ? Rect{glm::min(area->min, rect.min), glm::max(area->max, rect.max)} : rect;
    };
    for (const VisibleItem& drawn : ListVisible(&panel)) add(drawn.rect);
    for (const Figure* figure : panel.GetComponentsInChildren<Figure>()) {
        if (figure->GetNode().IsActiveInHierarchy())
            add(WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds()));
    }
    return area;
}
}  // namespace

// Moves the camera first and then, if the panel still overlaps the decor, the panel. Each step
// measures both afresh, and holds the panel by a Ref that it tests, because the popup may be gone
// by the time the step runs.
CommandPtr DecorsManager::GetKeepDecorClearCommand(const DecorPackPtr& pack, Node& panel) {
    const float clear = kClearOfThePanel * Canvas::ScaleFactor();
    const Vec2 screen(Screen::Size());
    // Screen pixels, y up: a panel above the decor sends it down the screen, one below sends it up.
    const auto overlapOf = [clear](const Rect& area, const Rect& drawn) {
        // The result is how far the decor must move. With a gap of 8, a decor at 300 to 700 and a
        // panel at 0 to 500 below it give 500 + 8 - 300 = 208, upwards; a panel at 600 to 1200
        // gives 600 - 8 - 700 = -108, downwards. Zero means no overlap, even if the gap is
        // narrower than 8.
        if (!area.Overlaps(drawn)) return 0.f;
        return drawn.Center().y > area.Center().y ? drawn.min.y - clear - area.max.y : drawn.max.y + clear - area.min.y;
    };
    const auto moveCamera = [this, pack, panel = Ref(panel), clear, screen, overlapOf]() -> CommandPtr {
        const Node* anchor = nullptr;
        const std::optional<Rect> area = WholeArea(*pack, &anchor);
        const std::optional<Rect> drawn = panel ? DrawnArea(*panel) : std::nullopt;
        if (!area || !anchor || !drawn) return nullptr;
        // Across the middle of the screen where it fits, as far as the place lets the camera go: the decor and those
        // that take its look with it, as the flower bed and its twin across the path, are what the choice is about.
        Vec2 shift(0, overlapOf(*area, *drawn));
        // Centring happens even without an overlap. On a screen 1080 wide with a gap of 8, an area
        // 900 wide centred at 400 fits within 1064 and shifts by 140; a wider one keeps its
        // horizontal place.
        if (area->Width() <= screen.x - 2 * clear) shift.x = screen.x / 2 - area->Center().x;
        if (glm::length(shift) < 1) return nullptr;
        const Affine toWorld = WorldToScreenFor(*anchor).Inverse();
        // Subtracting the converted origin drops the translation and leaves a pure offset in world
        // units.
        const Vec2 worldShift = toWorld.Apply(shift) - toWorld.Apply(Vec2(0));
        const Vec3 from = _services.camera.Camera().GetNode().Position();
        // The camera moves against the shift, since the picture goes right when the camera goes
        // left. Its depth is unchanged.
        return _services.camera.DOMove(from - Vec3(worldShift, 0), kClearingSeconds, {}, 10, Ease::OutQuad);
    };
    // Where the place keeps the camera from going as far, the panel goes to whichever side of the decor has room for
    // it, its own first, and else towards its own edge of the screen as far as that has room.
    const auto movePanel = [this, pack, panel = Ref(panel), screen, clear, overlapOf] {
        const std::optional<Rect> area = WholeArea(*pack);
        const std::optional<Rect> drawn = panel ? DrawnArea(*panel) : std::nullopt;
        if (!area || !drawn) return;
        const float overlap = overlapOf(*area, *drawn);
        // An exact comparison is enough: any overlap yields at least the gap in size, so only the
        // literal zero for no overlap gets here as zero.
        if (overlap == 0) return;
        const float margin = kPanelMargin * Canvas::ScaleFactor();
        // Both are signed moves of the panel. For a decor at 300 to 700, a panel at 0 to 500 and a
        // gap of 8, toAbove is 708 and toBelow is -208. On a screen 1920 high with a margin of 16,
        // below does not fit, but above does, as 500 + 708 is under 1904, so the panel goes up.
        const float toAbove = area->max.y + clear - drawn->min.y;
        const float toBelow = area->min.y - clear - drawn->max.y;
        const bool fitsAbove = drawn->max.y + toAbove <= screen.y - margin;
        const bool fitsBelow = drawn->min.y + toBelow >= margin;
        const bool isAbove = overlap < 0;
        float move = 0;
        if (isAbove ? fitsAbove : fitsBelow) {
            move = isAbove ? toAbove : toBelow;
        } else if (isAbove ? fitsBelow : fitsAbove) {
            move = isAbove ? toBelow : toAbove;
        } else {
            // Neither side has room, so the move stops at the margin: a panel whose top is at 1800
            // on a screen 1920 high, with a margin of 16, rises by at most 104. The inner max with
            // zero keeps a panel already past the margin, as one on the screen's foot, from being
            // pulled back.
            move = isAbove ? std::min(toAbove, std::max(0.f, screen.y - margin - drawn->max.y))
                           : std::max(toBelow, -std::max(0.f, drawn->min.y - margin));
        }
        if (std::abs(move) >= 1) SetScreenPosition(*panel, ScreenPosition(*panel) + Vec2(0, move));
    };
    return Consecutive({Lazy(Bind(moveCamera)), Action(Bind(movePanel))});
}

bool DecorsManager::IsUnderLookPopup(const std::string& decorId) const {
    const auto* item = _services.bridge.GetMetaSceneDecorBaseItem(decorId);
    // At a canvas scale of 1.5 the limit is 1080 pixels, so a decor positioned at a height of 1000
    // sends the popup to the top. A decor without a view leaves it at the bottom.
    return item && ScreenPosition(item->GetNode()).y < kLowestUncoveredFoot * Canvas::ScaleFactor();
}

// As the other choice does, the camera goes to the decor, which shows each look as it is tried beside the popup.
CommandPtr DecorsManager::GetDecorVariationSelectionPopupCommand(const std::string& json) {
    // The id is parsed as the command is built, but the pack and the view are looked up only when
    // it runs.
    return Lazy(Bind([this, decorId = FromJsonText<DecorVariationActionData>(json).DecorId] {
        const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decorId);
        // Only a decor of the scene shown is looked at: the story does not travel for a choice.
        const bool isShown = _services.bridge.GetMetaSceneDecorBaseItem(decorId) != nullptr;
        return Consecutive({
            isShown ? _services.bridge.FocusOnDecor(pack, false) : nullptr,
            Action(Bind([this] {
                SetHudPanelsVisible(false);
                _services.sceneState.SetLookChoiceSceneState(true);
            })),
            Lazy(Bind([this, pack] {
                // Made after the camera has reached the decor, because IsAtTop depends on where
                // the decor then stands on the screen.
                return _services.popups.GetShowCommand<DecorVariationSelectionPopup>({
                    .MetaSceneDataManager = _services.metaSceneData,
                    .References = _services.references,
                    .DecorInformationPack = pack,
                    .IsAtTop = IsUnderLookPopup(pack->DecorID()),
                    .KeepDecorClearOf =
                        Bind([this, pack](Node& panel) { return GetKeepDecorClearCommand(pack, panel); }),
                });
            })),
            Action(Bind([this] {
                SetHudPanelsVisible(true);
                _services.sceneState.SetLookChoiceSceneState(false);
                // This popup has no save action and only writes the looks into the state as they
                // are tried, so they are saved here.
                _services.metaSceneData.SaveMetaSceneZoneItemChanges();
                _buildNavMesh();
            })),
            PlayCharactersAnimations(pack, false, false),
        });
    }));
}

CommandPtr DecorsManager::OpenAlternativeDecorVariationPopup(const MetaSceneZoneItemData& decor,
                                                             AlternativeDecorInfoManager& info, int predictIndex) {
    // The popup's data is gathered at once, not lazily, and keeps a reference to `info`, which
    // must therefore outlive the popup. The event goes out with true before the popup and with
    // false after it.
    return Consecutive({
        Action(Bind([this] { _onAlternativeVariationPopupStateChange.Invoke(true); })),
        _services.popups.GetShowCommand<ChangeAlternativeDecorVariationPopup>({
            .MetaSceneDataManager = _services.metaSceneData,
            .AlternativeDecorInfoManager = info,
            .DecorInformationPack = _services.metaSceneData.GetDecorInformationPack(decor.Id),
            .SaveChangeAction = _services.metaSceneData.Bind(&MetaSceneDataManager::SaveMetaSceneZoneItemChanges),
            .PredictIndex = predictIndex,
        }),
        Action(Bind([this] { _onAlternativeVariationPopupStateChange.Invoke(false); })),
    });
}

void DecorsManager::ShowDecorPreview(const std::string& decorId, int variationIndex) {
    const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decorId);
    StartFlow(Consecutive({
        _services.blocker.Increase("ShowDecorPreview"),
        _services.bridge.FocusOnDecor(pack, false),
        Action(Bind([this, decorId, variationIndex] {
            MetaSceneDecorItemBase* item = _services.bridge.GetMetaSceneDecorBaseItem(decorId);
            // Without a view the preview state is not entered, so a later HideDecorPreview does
            // nothing; the blocker is still lowered by the next step.
            if (!item) return;
            _services.sceneState.SetDecorPreviewSceneState(true);
            item->ShowDecorPreview(true, variationIndex);
            _lastPreviewedDecor = item;
        })),
        _services.blocker.Decrease("ShowDecorPreview"),
    }));
}

void DecorsManager::HideDecorPreview() {
    if (!_services.sceneState.IsDecorPreviewScene()) return;
    _services.sceneState.SetDecorPreviewSceneState(false);
    // The remembered decor is cleared as it is read, so a preview is ended on it only once.
    if (const auto item = std::exchange(_lastPreviewedDecor, nullptr)) item->ShowDecorPreview(false, 1);
}

}  // namespace Tidewater
