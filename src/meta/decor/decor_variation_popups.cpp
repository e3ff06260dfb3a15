#include "meta/decor/decor_variation_popups.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/commands/flow.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_manager.h"
#include "meta/data/decor_references.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decor_item_base.h"
#include "meta/decor/decor_suggestion_item.h"
#include "meta/decor/variation_popup_tutorial.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/buttons/the_button.h"
#include "ui/camera/camera.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// In canvas units: how far a look popup's panel runs past the screen's foot where it stands on it, so that neither its
// rim nor its round corners show at the edge.
constexpr float kPastTheFoot = 60;

// The opener of a choice clears the screen of the HUD, all four sides of it.
const std::vector<HudPanelType> kHiddenForAChoice = {HudPanelType::Bottom, HudPanelType::Left, HudPanelType::Right,
                                                     HudPanelType::Top};

// The camera stands where it stood once the popup has closed.
void ReturnTheCamera(PopupSample& game) {
    auto& camera = game.Get<ICameraController>();
    game.AfterClose([&camera, stood = camera.Camera().GetNode().Position()] { StartFlow(camera.DOMove(stood, 0)); });
}

// As the flow that opens a choice leaves it: the decor restored, wearing the look it is offered in, and the camera on
// it; all three as they were once the popup has closed.
void ShowTheDecor(PopupSample& game, const DecorPackPtr& pack, MetaSceneZoneItemVariation look) {
    MetaSceneZoneItemData& state = *pack->MetaSceneZoneItemData;
    auto& bridge = game.Get<MetaSceneBridge>();
    game.AfterClose([&state, &bridge, id = pack->DecorID(), isAvailable = state.IsAvailable.Value(),
                     was = state.ItemVariation.Value()] {
        state.IsAvailable = isAvailable;
        state.ItemVariation = was;
        if (MetaSceneDecorItemBase* view = bridge.GetMetaSceneDecorBaseItem(id)) view->ShowSavedLook();
    });
    state.IsAvailable = true;
    state.ItemVariation = look;
    ReturnTheCamera(game);
    StartFlow(game.Get<MetaSceneBridge>().FocusOnDecor(pack, false));
}

}  // namespace

REGISTER_COMPONENT(DecorVariationItem);
REGISTER_COMPONENT(AlternativeDecorVariationItem);

REGISTER_POPUP(ChangeDecorVariationPopup, [](PopupSample& game) {
    auto& decors = game.Get<MetaSceneDataManager>();
    game.HideHudPanels(kHiddenForAChoice);
    // The bench and the decors that change with it take their looks back once the popup has closed, so that what opens
    // after it is seen before the garden as it was.
    std::vector<std::pair<MetaSceneZoneItemData*, MetaSceneZoneItemVariation>> looks;
    for (const DecorPackPtr& pack : decors.GetRelatedDecorsInformationPack("Bench")) {
        looks.emplace_back(&*pack->MetaSceneZoneItemData, pack->MetaSceneZoneItemData->ItemVariation.Value());
    }
    const DecorPackPtr bench = decors.GetDecorInformationPack("Bench");
    looks.emplace_back(&*bench->MetaSceneZoneItemData, bench->MetaSceneZoneItemData->ItemVariation.Value());
    decors.SetVariationWithRelated("Bench", MetaSceneZoneItemVariation::First);
    ShowTheDecor(game, bench, MetaSceneZoneItemVariation::First);
    game.AfterClose([looks] {
        for (const auto& [state, look] : looks) state->ItemVariation = look;
    });
    return ChangeDecorVariationPopupData{
        .TutorialBaseManager = game.Get<ITutorialManager>(),
        .CameraController = game.Get<ICameraController>(),
        .MetaSceneDataManager = decors,
        .References = game.Get<DecorReferenceDataContainer>(),
        .DecorInformationPack = decors.GetDecorInformationPack("Bench"),
    };
});

REGISTER_POPUP(DecorVariationSelectionPopup, [](PopupSample& game) {
    auto& decors = game.Get<MetaSceneDataManager>();
    game.HideHudPanels(kHiddenForAChoice);
    // As the story opens it: nothing is chosen yet, and the board wears its ruined look.
    ShowTheDecor(game, decors.GetDecorInformationPack("NameBoard"), MetaSceneZoneItemVariation::Default);
    return DecorVariationSelectionPopupData{
        .MetaSceneDataManager = decors,
        .References = game.Get<DecorReferenceDataContainer>(),
        .DecorInformationPack = decors.GetDecorInformationPack("NameBoard"),
    };
});

// As a season's look is claimed: the scene focused on the decor, which already wears the new look beside its own.
REGISTER_POPUP(ChangeAlternativeDecorVariationPopup, [](PopupSample& game) {
    constexpr int kSeasonLook = 2;
    auto& decors = game.Get<MetaSceneDataManager>();
    const DecorPackPtr pack = decors.GetDecorInformationPack("BP5");
    AlternativeDecorZoneItemData& state = *pack->AsAlternative();
    auto& bridge = game.Get<MetaSceneBridge>();
    game.AfterClose([&state, &bridge, id = pack->DecorID(), collected = state.CollectedVariationIndexes,
                     isAvailable = state.IsAvailable.Value(), look = state.AlternativeItemVariation.Value()] {
        state.CollectedVariationIndexes = collected;
        state.IsAvailable = isAvailable;
        state.AlternativeItemVariation = look;
        if (MetaSceneDecorItemBase* view = bridge.GetMetaSceneDecorBaseItem(id)) view->ShowSavedLook();
    });
    state.CollectedVariationIndexes = {AlternativeDecorZoneItemData::kOwnLook, kSeasonLook};
    state.IsAvailable = true;
    state.AlternativeItemVariation = kSeasonLook;
    auto& scene = game.Get<AlternativeDecorSceneManager>();
    StartFlow(scene.ShowDecorScene(true, pack->DecorID()));
    // The first lesson's finger follows the Play button, which the scene slides away with the HUD; a season's look is
    // claimed from the pass, never during a lesson, so the scene is seen without the lessons' layer.
    if (TutorialHandController* hand = game.Find<TutorialHandController>(); hand && hand->GetNode().Parent()) {
        Node& lessons = *hand->GetNode().Parent();
        const bool wasShown = lessons.IsActiveSelf();
        lessons.SetActive(false);
        game.AfterClose([lessons = Ref<Node>(lessons), wasShown] {
            if (lessons) lessons->SetActive(wasShown);
        });
    }
    game.AfterClose([&scene] { StartFlow(scene.CloseDecorScene()); });
    ReturnTheCamera(game);
    return ChangeAlternativeDecorVariationPopupData{
        .MetaSceneDataManager = decors,
        .AlternativeDecorInfoManager = game.Get<AlternativeDecorInfoManager>(),
        .DecorInformationPack = pack,
        .PredictIndex = kSeasonLook,
    };
});

void DecorVariationItem::Init(ISoundManager* sound, int look, const Sprite& picture, Fn<void(int)> onPressed) {
    _look = look;
    Require<Image>("Picture").SetSprite(picture);
    SetChooseView(false);
    Require<Button>().SetOnClick(Bind([this, sound, onPressed] {
        if (sound) sound->PlaySfx(SfxText::ButtonClick);
        onPressed(_look);
    }));
}

void AlternativeDecorVariationItem::Init(ISoundManager* sound, const AlternativeDecorInfoManager& info,
                                         const std::string& decorId, int index, Fn<void(int)> onPressed) {
    DecorVariationItem::Init(sound, index, info.GetViewByVariationIndex(decorId, index), std::move(onPressed));
    GetNode().SetName(Format("Variation{0}", index));
    auto& theme = Require<Image>("ThemeIcon");
    theme.SetActive(index > AlternativeDecorZoneItemData::kOwnLook);
    if (theme.IsActiveSelf()) theme.SetSprite(info.GetBattlePassThemeSprite(index));
}

void DecorLookPopup::PlayOpenSound() {
    if (_soundManager) _soundManager->PlaySfx(SfxText::DecorChoose);
}

void DecorLookPopup::OfferVariations(const DecorReferenceDataContainer& references, const std::string& decorId,
                                     Fn<void(int)> onPressed) {
    const DecorReferenceDataItem art = references.GetData(decorId);
    for (const MetaSceneZoneItemVariation variation : MetaSceneZoneItemVariationUtil::ValidVariations()) {
        Require<DecorVariationItem>("Variation" + EnumText(variation))
            .Init(_soundManager, static_cast<int>(variation), art.GetDecorSelection(variation), onPressed);
    }
}

void DecorLookPopup::SetCurrentChoseItemView(int look) {
    for (DecorVariationItem* item : GetNode().GetComponentsInChildren<DecorVariationItem>())
        item->SetChooseView(item->Look() == look);
}

void DecorLookPopup::PlaceBesideTheDecor(bool isAtTop) {
    const Vec2 edge(0.5f, isAtTop ? 1 : 0);
    PopupContent().SetAnchors(edge, edge);
    PopupContent().SetPivot(edge);
    PopupContent().SetAnchoredPosition(Vec2(0));
    RestOnTheFoot();
}

void DecorLookPopup::RestOnTheFoot() {
    Node& panel = Require("Panel");
    if (!_windowBottom) _windowBottom = panel.OffsetMin().y;
    const Node& frame = PopupContent();
    const bool isOnTheFoot =
        frame.AnchorMin().y == 0 && frame.AnchorMax().y == 0 && std::abs(frame.AnchoredPosition().y) < 0.5f;
    // The frame stands on the safe area's foot: the panel runs on under what the safe area leaves below it.
    const float pastTheFoot = Screen::SafeArea().min.y / Canvas::ScaleFactor() + kPastTheFoot;
    panel.SetOffsets(Vec2(panel.OffsetMin().x, *_windowBottom - (isOnTheFoot ? pastTheFoot : 0)), panel.OffsetMax());
}

void DecorLookPopup::KeepTheDecorClear(const Fn<CommandPtr(Node& panel)>& keepClearOf, Callback then) {
    if (!keepClearOf) return;
    // A look that was just pressed, as the first look that a ruined decor takes as the choice opens, is put in place
    // over a moment before it has its size.
    constexpr float kLookPlacedSeconds = 0.6f;
    StartFlow(Consecutive({
        Delay(kLookPlacedSeconds),
        Lazy(Bind([this, keepClearOf] { return keepClearOf(PopupContent()); })),
        Action(Bind(&DecorLookPopup::RestOnTheFoot)),
        Action(then),
    }));
}

void DecorLookPopup::BindChoiceButtons(Callback restore, Callback saveChange) {
    Require<Button>("CloseButton").SetOnClick(Bind([this, restore] {
        restore();
        CloseWithSound();
    }));
    BindButton("ConfirmButton", Bind([this, saveChange] {
                   saveChange();
                   CloseWithSound();
               }));
}

void ChangeDecorVariationPopup::StartUp() {
    const DecorInformationPack& pack = *Data().DecorInformationPack;
    const MetaSceneZoneItemVariation atOpening = pack.MetaSceneZoneItemData->ItemVariation.Value();
    BindChoiceButtons(Bind([this, atOpening] { ChangeVariation(atOpening); }), Data().SaveChangeAction);
    Require("CloseButton")
        .SetActive(Data().TutorialBaseManager.IsStepComplete(KeystoneTutorialStepName::ChooseVariation));

    PlaceBesideTheDecor(Data().IsAtTop);
    OfferVariations(Data().References, pack.DecorID(), Bind(&ChangeDecorVariationPopup::OnVariationPressed));
    SetCurrentChoseItemView(static_cast<int>(atOpening));
    Require<DecorSuggestionItem>("Suggestion").Init(pack.MetaSceneDecorServerData.DecorSuggestionsData, atOpening);
    // The lesson points at a look that the decor does not wear yet, so that the press shows a change.
    const auto looks = MetaSceneZoneItemVariationUtil::ValidVariations();
    const Node& lookToTry = Require(
        "Variation" + EnumText(*std::ranges::find_if(looks, [atOpening](auto look) { return look != atOpening; })));
    Require<VariationPopupTutorialItem>("Tutorial")
        .Init(Data().TutorialBaseManager, Require<ITutorialBlocker>("TutorialBlocker"), Require("Lit"), lookToTry,
              Require("ConfirmButton"));
}

void ChangeDecorVariationPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    LightThePreview();
    KeepTheDecorClear(Data().KeepDecorClearOf, Bind(&ChangeDecorVariationPopup::LightThePreview));
    Require<VariationPopupTutorialItem>("Tutorial").TryStartChooseVariationTutorial();
}

// The camera has come to the decor as the popup opened: the lesson's light goes over the decors that try the looks.
void ChangeDecorVariationPopup::LightThePreview() {
    Node& lit = Require("Lit");
    const std::optional<Rect> area = Data().PreviewedArea();
    lit.SetActive(area.has_value());
    if (!area) return;
    const Vec2 min = ScreenToLocal(*lit.Parent(), area->min);
    const Vec2 max = ScreenToLocal(*lit.Parent(), area->max);
    lit.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    lit.SetPivot(Vec2(0.5f));
    lit.SetAnchoredPosition((min + max) / 2.f);
    lit.SetSizeDelta(glm::abs(max - min));
}

void ChangeDecorVariationPopup::Dispose() {
    Require<VariationPopupTutorialItem>("Tutorial").TryStartCompleteTutorial();
}

void ChangeDecorVariationPopup::OnVariationPressed(int look) {
    ChangeVariation(static_cast<MetaSceneZoneItemVariation>(look));
    KeepTheDecorClear(Data().KeepDecorClearOf, Bind(&ChangeDecorVariationPopup::LightThePreview));
    Require<VariationPopupTutorialItem>("Tutorial").TryStartConfirmTutorial();
}

void ChangeDecorVariationPopup::ChangeVariation(MetaSceneZoneItemVariation variation) {
    Data().MetaSceneDataManager.SetVariationWithRelated(Data().DecorInformationPack->DecorID(), variation);
    SetCurrentChoseItemView(static_cast<int>(variation));
    Require<DecorSuggestionItem>("Suggestion").ChangeSuggestionView(variation, true);
}

void DecorVariationSelectionPopup::StartUp() {
    const DecorInformationPack& pack = *Data().DecorInformationPack;
    Require<TheButton>("ConfirmButton").Init(TheButton::State::Disabled, *_soundManager, Bind(&Popup::Close));
    PlaceBesideTheDecor(Data().IsAtTop);
    OfferVariations(Data().References, pack.DecorID(), Bind(&DecorVariationSelectionPopup::ChangeVariation));
    // Nothing is chosen until the player presses a look, and until then "Keep it" cannot be pressed: the adviser
    // asks for a choice rather than speak of a look that nobody chose.
    auto& adviser = Require<DecorSuggestionItem>("Suggestion");
    adviser.Init(pack.MetaSceneDecorServerData.DecorSuggestionsData, MetaSceneZoneItemVariation::First);
    adviser.AskForAChoice();
}

void DecorVariationSelectionPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    KeepTheDecorClear(Data().KeepDecorClearOf);
}

void DecorVariationSelectionPopup::ChangeVariation(int look) {
    const auto variation = static_cast<MetaSceneZoneItemVariation>(look);
    const DecorInformationPack& pack = *Data().DecorInformationPack;
    Require<TheButton>("ConfirmButton").SetState(TheButton::State::Default);
    pack.MetaSceneZoneItemData->ItemVariation = variation;
    SetCurrentChoseItemView(look);
    KeepTheDecorClear(Data().KeepDecorClearOf);
    Require<DecorSuggestionItem>("Suggestion").ChangeSuggestionView(variation, true);
    for (const std::string& id : Data().MetaSceneDataManager.GetToDoTaskDataByQuestId(pack.QuestID).VariationDecorIds) {
        if (const DecorPackPtr other = Data().MetaSceneDataManager.FindOrReport(id))
            other->MetaSceneZoneItemData->ItemVariation = variation;
    }
}

void ChangeAlternativeDecorVariationPopup::StartUp() {
    const DecorInformationPack& pack = *Data().DecorInformationPack;
    const int atOpening = pack.AsAlternative()->AlternativeItemVariation.Value();
    BindChoiceButtons(Bind([this, atOpening] { ChangeVariation(atOpening); }), Data().SaveChangeAction);
    PlaceBesideTheDecor(false);

    Node& list = Require("Variations");
    for (const int index : pack.AsAlternative()->CollectedVariationIndexes) {
        Instantiate<AlternativeDecorVariationItem>("MetaScene/Ui/SeasonLook", &list)
            .Init(_soundManager, Data().AlternativeDecorInfoManager, pack.DecorID(), index,
                  Bind(&ChangeAlternativeDecorVariationPopup::ChangeVariation));
    }
    list.SetAnchoredPosition(Vec2(0));
    SetCurrentChoseItemView(Data().PredictIndex == AlternativeDecorZoneItemData::kOwnLook ? atOpening
                                                                                          : Data().PredictIndex);
}

void ChangeAlternativeDecorVariationPopup::ChangeVariation(int index) {
    const DecorInformationPack& pack = *Data().DecorInformationPack;
    pack.AsAlternative()->AlternativeItemVariation = index;
    SetCurrentChoseItemView(index);
    for (const DecorPackPtr& related : Data().MetaSceneDataManager.GetRelatedDecorsInformationPack(pack.DecorID())) {
        if (auto* state = related->AsAlternative()) state->AlternativeItemVariation = index;
    }
}

}  // namespace Tidewater
