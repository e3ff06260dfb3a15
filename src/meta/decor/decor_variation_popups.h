// The popups in which the player chooses a decor's look. Each changes the saved state as the player tries a look, so
// that the decor shows it at once. None closes by a tap beside it.
#pragma once

#include <optional>

#include "locations/estate/decor_state.h"
#include "platform/render/sprite.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class DecorReferenceDataContainer;
class ICameraController;
class ITutorialManager;
class MetaSceneDataManager;

// One look to choose from: a button with a "Picture" and a "Chosen" mark.
class DecorVariationItem : public Component {
public:
    void Init(ISoundManager* sound, int look, const Sprite& picture, Fn<void(int)> onPressed);
    // A variation's number, or a season's index.
    int Look() const { return _look; }
    void SetChooseView(bool state) { Require("Chosen").SetActive(state); }

private:
    int _look = 0;
};

// It also shows which season its look came from.
class AlternativeDecorVariationItem final : public DecorVariationItem {
public:
    void Init(ISoundManager* sound, const AlternativeDecorInfoManager& info, const std::string& decorId, int index,
              Fn<void(int)> onPressed);
};

class DecorLookPopup : public Popup {
public:
    bool IsCloseButtonActive() const override { return false; }

protected:
    void PlayOpenSound() override;
    // Fills the three items under "Variations".
    void OfferVariations(const DecorReferenceDataContainer& references, const std::string& decorId,
                         Fn<void(int)> onPressed);
    void SetCurrentChoseItemView(int look);
    // Stands at the bottom, or at the top when the decor would be under it there.
    void PlaceBesideTheDecor(bool isAtTop);
    // On the screen's foot, the panel runs down past the edge, a sheet rising from it with nothing of the scene under
    // it; lifted off the foot, or hung from the top, beside a decor that the foot would hide, it is a window of its own
    // height.
    void RestOnTheFoot();
    // "CloseButton" goes back to the look that the decor had, and "ConfirmButton" keeps the new one.
    void BindChoiceButtons(Callback restore, Callback saveChange);
    // The looks are tried on the decor itself: once the panel stands in its place, and again when a look is tried,
    // which may be larger, the decor is taken out from under the panel; then `then`.
    void KeepTheDecorClear(const Fn<CommandPtr(Node& panel)>& keepClearOf, Callback then = {});

private:
    // Where the panel's bottom stands in its window, as its template made it.
    std::optional<float> _windowBottom;
};

struct ChangeDecorVariationPopupData : BasePopupData {
    ITutorialManager& TutorialBaseManager;
    ICameraController& CameraController;
    Tidewater::MetaSceneDataManager& MetaSceneDataManager;
    const DecorReferenceDataContainer& References;
    DecorPackPtr DecorInformationPack;
    Callback SaveChangeAction;
    // For a decor that the popup would cover in its usual place.
    bool IsAtTop = false;
    // Where the decor and those that change with it are drawn, in screen pixels; nothing when none is in view.
    Fn<std::optional<Rect>()> PreviewedArea;
    // Moves the camera, and the panel if need be, so that they keep clear of the panel.
    Fn<CommandPtr(Node& panel)> KeepDecorClearOf;
};

class ChangeDecorVariationPopup final : public PopupWith<ChangeDecorVariationPopupData, DecorLookPopup> {
    void StartUp() override;
    void OnOpeningComplete() override;
    void Dispose() override;
    void LightThePreview();
    void OnVariationPressed(int look);
    void ChangeVariation(MetaSceneZoneItemVariation variation);
};

struct DecorVariationSelectionPopupData : BasePopupData {
    Tidewater::MetaSceneDataManager& MetaSceneDataManager;
    const DecorReferenceDataContainer& References;
    DecorPackPtr DecorInformationPack;
    bool IsAtTop = false;
    Fn<CommandPtr(Node& panel)> KeepDecorClearOf;
};

// A story's choice: there is no way back, and it holds for every decor that the task names. It looks as the other
// choice does, so the decor shows each look as it is tried, and the adviser speaks of it.
class DecorVariationSelectionPopup final : public PopupWith<DecorVariationSelectionPopupData, DecorLookPopup> {
    void StartUp() override;
    void OnOpeningComplete() override;
    void ChangeVariation(int look);
};

struct ChangeAlternativeDecorVariationPopupData : BasePopupData {
    Tidewater::MetaSceneDataManager& MetaSceneDataManager;
    const Tidewater::AlternativeDecorInfoManager& AlternativeDecorInfoManager;
    DecorPackPtr DecorInformationPack;
    Callback SaveChangeAction;
    // The look to mark. The decor's own stands for whichever is saved.
    int PredictIndex = AlternativeDecorZoneItemData::kOwnLook;
};

class ChangeAlternativeDecorVariationPopup final
    : public PopupWith<ChangeAlternativeDecorVariationPopupData, DecorLookPopup> {
    void StartUp() override;
    void Dispose() override { Require("Variations").DestroyChildren(); }
    void ChangeVariation(int index);
};

}  // namespace Tidewater
