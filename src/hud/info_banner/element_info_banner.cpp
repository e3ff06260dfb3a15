/*
 * Turns the current selection into what the card shows. UpdateData picks one panel by priority,
 * hides the others, fills the chosen one, then sets the info button, the texts and the layout, in
 * that order. Awake has to run before Init, which passes the services to the panels it found, and
 * UpdateData needs both. The layout step records the height and texts it was made for; LateUpdate
 * compares them with the present ones and repeats the step when they differ.
 */
#include "hud/info_banner/element_info_banner.h"

#include <limits>
#include <stdexcept>

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "config/remote/remote_config_data.h"
#include "core/view/layout_box.h"
#include "hud/info_banner/info_texts_handler.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"

namespace Tidewater {

namespace {
// Inset of the description at both sides; on the panel's side the panel's width is added to it.
constexpr float kTextMargin = 25;
// Beside the text that asks for a tap while nothing is selected: the width of its picture of a tap.
constexpr float kStartingPictureRoom = 110;
}  // namespace

REGISTER_COMPONENT(InfoPanelDevButtons);
REGISTER_COMPONENT(ElementInfoBanner);

void InfoPanelDevButtons::Init(Callback tryStartAutoPlay) {
    auto& button = Require<Button>("AutoMergeButton");
    // Press and release run the same callback. Clearing first drops earlier subscribers, so a
    // second Init does not make one touch run it twice.
    for (Signal<>* touch : {&button.OnDown, &button.OnUp}) {
        touch->Clear();
        touch->Subscribe(tryStartAutoPlay);
    }
}

void InfoPanelDevButtons::UpdateData(KeystoneUnit* currentUnit, Fn<void(KeystoneUnit&)> action) {
    auto& button = Require<Button>("InfoDevButton");
    button.SetActive(currentUnit != nullptr);
    // The reference is tested at the click, not at the refresh, so nothing runs if it is empty by
    // then.
    button.SetOnClick(Bind([unit = Ref(currentUnit), action] {
        if (unit) action(*unit);
    }));
}

void ElementInfoBanner::Load(const Json& properties) {
    ReadProperty(properties, "reverse", _isReverse);
}

void ElementInfoBanner::Awake() {
    _infoButton = &Require<Button>("InfoButton");
    _infoTextsHandler = &Require<InfoTextsHandler>();
    _infoBannerPanels = GetNode().GetComponentsInChildren<InfoBannerPanel>();
    _infoPanelDevButtons = &Require<InfoPanelDevButtons>("DevButtons");
    _title = &Require<Label>("Title");
    // Read before any layout moves the title. Later shifts are measured from this value, so they
    // do not add up.
    _titleY = _title->GetNode().AnchoredPosition().y;
}

void ElementInfoBanner::Init(Services services) {
    _services.emplace(std::move(services));
    // The panels and the texts handler keep the address of what they get, so they must be given
    // the stored services and not the parameter, which ends with this call.
    for (InfoBannerPanel* panel : _infoBannerPanels) panel->Init(*_services);
    // The cast relies on no other panel class returning Lock, and a card without that panel throws
    // here. The empty title leaves the present one standing while the refusal replaces the
    // description.
    static_cast<LockInfoBannerPanel&>(GetInfoPanel(InfoBannerPanelType::Lock)).OpenButton().OnRefused = Bind([this] {
        _infoTextsHandler->SetTexts({}, Translate("InfoPanel_LockIsOnUnlockClickInUnlockProcessDescription"));
    });
    _infoTextsHandler->Init(*_services);
    if (_services->isDevButtonsVisible)
        _services->isDevButtonsVisible->Subscribe(Bind(&ElementInfoBanner::SetDevButtonsVisibility));
    _infoPanelDevButtons->Init(_services->tryStartAutoPlay);
}

void ElementInfoBanner::Dispose() {
    // Before Init there is nothing to undo. The services stay stored afterwards, so the panels'
    // pointers to them remain valid.
    if (!_services) return;
    for (InfoBannerPanel* panel : _infoBannerPanels) panel->Dispose();
    if (_services->isDevButtonsVisible) _services->isDevButtonsVisible->UnsubscribeAll(*this);
}

InfoBannerPanel& ElementInfoBanner::GetInfoPanel(InfoBannerPanelType infoBannerPanelType) const {
    const auto found = std::ranges::find(_infoBannerPanels, infoBannerPanelType, &InfoBannerPanel::Type);
    if (found == _infoBannerPanels.end()) throw std::out_of_range("infoBannerPanelType");
    return **found;
}

void ElementInfoBanner::UpdateData(KeystoneUnit* currentUnit, const MergeableStorableData* removedUnit,
                                   bool isUnlockAvailable) {
    SetActive(isUnlockAvailable);
    const InfoBannerPanelData data(currentUnit, removedUnit, isUnlockAvailable);
    InfoBannerPanel& chosen = GetInfoPanel(ChoosePanel(data));
    // The chosen panel is skipped, so one that stays chosen is refilled in place instead of being
    // hidden and shown again.
    for (InfoBannerPanel* panel : _infoBannerPanels) {
        if (panel != &chosen) panel->DisableButtons();
    }
    chosen.UpdateData(data);

    _infoButton->SetActive(currentUnit && !data.IsUnitInBlockedState && !removedUnit);
    // Type and level are read at the click, so they are the unit's values at that moment and not
    // those of the refresh.
    _infoButton->SetOnClick(Bind([this, unit = Ref(currentUnit)] {
        if (unit) _services->openInfoAction(unit->Data().UnitType, unit->Data().Level);
    }));
    SetDevButtonsVisibility();
    _infoPanelDevButtons->UpdateData(currentUnit, _services->openDevInfoAction);
    _infoTextsHandler->UpdateTexts(data, chosen.Type());
    // Comes last because it measures the filled panel and the description.
    SetDescriptionTextPosition(chosen, data.HasAnyElement());
}

// The order of the tests is the priority: a sold unit that can be restored wins over a selected
// one, and a locked unit in a bubble gets LayerAndBubble, not Lock. The null test must stay ahead
// of the lines that read the unit. A unit under a layer that cannot be paid away yet falls through
// to the later tests.
InfoBannerPanelType ElementInfoBanner::ChoosePanel(const InfoBannerPanelData& data) const {
    if (data.HasRemovedUnit()) return InfoBannerPanelType::Undo;
    if (!data.CurrentUnit) return InfoBannerPanelType::Default;
    const MergeableStorableData& unit = data.CurrentUnit->Data();
    if (unit.UnitType == UnitType::TimeChargeBooster) return InfoBannerPanelType::TimeChargeBooster;
    if (data.IsUnitInBlockedState) return InfoBannerPanelType::LayerAndBubble;
    if (!unit.LockLocalData.IsUnlocked) return InfoBannerPanelType::Lock;
    if (data.CurrentUnit->Element().IsPreyAvailable()) return InfoBannerPanelType::Prey;
    if (_services->settings.IsStackableUnitType(unit.UnitType)) return InfoBannerPanelType::Stackable;
    return InfoBannerPanelType::Default;
}

// Runs at each refresh and as the subscriber of the switch, so it reads both conditions anew.
void ElementInfoBanner::SetDevButtonsVisibility() {
    _infoPanelDevButtons->SetActive(_services->remoteConfig.IsQaModeActive() && _services->isDevButtonsVisible &&
                                    _services->isDevButtonsVisible->Value());
}

// The description takes whatever room the panel and the title leave. Under a title it follows the title, and when the
// card is taller than the two need (on a narrow screen the row grows), they stand together in its middle.
void ElementInfoBanner::SetDescriptionTextPosition(const InfoBannerPanel& panel, bool hasTitle) {
    _laidOutPanel = &panel;
    _laidOutWithTitle = hasTitle;
    _laidOutHeight = GetNode().Size().y;
    // The panel's buttons have just changed, so its row is laid out before its width is read;
    // otherwise the description would be placed beside the old width.
    RebuildLayout(panel.GetNode());
    const float taken = kTextMargin + panel.GetNode().Size().x;
    Label& text = _infoTextsHandler->DescriptionText();
    _laidOutText = text.Text();
    _laidOutTitle = _title->Text();
    Node& description = text.GetNode();
    Require("StartingPicture").SetActive(!hasTitle);
    const float picture = hasTitle ? 0 : kStartingPictureRoom;
    // For a panel 200 wide, `taken` is 225: under a title the insets are 225 left and 25 right, or
    // 25 and 225 when reversed. Without a title the right one grows by 110, to 135 or 335.
    CustomLayoutBoxExtensions::SetOffset(
        description, {.left = _isReverse ? kTextMargin : taken, .right = (_isReverse ? taken : kTextMargin) + picture});
    TextStyle style = text.Style();
    style.align.y = hasTitle ? 1 : 0.5f;
    text.SetStyle(style);
    Node& title = Require("Title");
    // With no title the top inset copies the bottom one, which centers the text in the card.
    if (!hasTitle) {
        title.SetAnchoredPosition({title.AnchoredPosition().x, _titleY});
        return CustomLayoutBoxExtensions::SetTopOffset(description, description.OffsetMin().y);
    }
    const float top = -Require("Panels").OffsetMax().y;
    // With a height of 200, a top of 50 and a bottom inset of 20, the room is 130. A text that
    // needs 70 leaves 60, so title and text both go down by 30, or by less if the title would meet
    // the buttons.
    const float room = _laidOutHeight - top - description.OffsetMin().y;
    const float needed = std::min(room, text.PreferredHeight(description.Size().x));
    // Put back at the top first, because TitleRoomAboveButtons measures the title where it stands;
    // a title still lowered from the last layout would give too small a result.
    title.SetAnchoredPosition({title.AnchoredPosition().x, _titleY});
    const float lower = std::min(std::max(0.f, room - needed) / 2, TitleRoomAboveButtons(panel));
    title.SetAnchoredPosition({title.AnchoredPosition().x, _titleY - lower});
    CustomLayoutBoxExtensions::SetTopOffset(description, top + lower);
    // A text shrunk to fit the whole room is shorter than the room: it stands in the middle of it.
    if (needed >= room && text.Fits()) {
        style.align.y = 0.5f;
        text.SetStyle(style);
    }
}

// How far the title, standing at its top place, can go down before its line runs under the panel's buttons; as far
// as it likes where its words end before them.
float ElementInfoBanner::TitleRoomAboveButtons(const InfoBannerPanel& panel) const {
    const Node& buttons = panel.GetNode();
    // Infinity drops out of the caller's std::min, so only half the spare height then limits the
    // shift.
    if (!buttons.IsActiveInHierarchy() || buttons.Size().x <= 0) return std::numeric_limits<float>::infinity();
    // The title and the panel have their own transforms, so both boxes are brought into the
    // banner's space before they are compared.
    const Affine toBanner = GetNode().LocalToWorld().Inverse();
    const Rect words = (toBanner * _title->GetNode().LocalToWorld()).Apply(_title->LocalBounds());
    const Rect panelBox = (toBanner * buttons.LocalToWorld()).Apply(buttons.LocalRect());
    if (_title->Text().empty() || words.max.x <= panelBox.min.x || words.min.x >= panelBox.max.x)
        return std::numeric_limits<float>::infinity();
    // Words whose lower edge is at 80 above buttons that reach up to 60 can go down 20. An overlap
    // gives 0, so the title is not pushed upwards.
    return std::max(0.f, words.min.y - panelBox.max.y);
}

void ElementInfoBanner::LateUpdate() {
    // Nothing is laid out until the first UpdateData sets the panel. The exact comparison of
    // heights works because the recorded one came from the same call, and a new layout records
    // fresh values, which ends the repeats.
    if (_laidOutPanel &&
        (GetNode().Size().y != _laidOutHeight || _infoTextsHandler->DescriptionText().Text() != _laidOutText ||
         _title->Text() != _laidOutTitle)) {
        SetDescriptionTextPosition(*_laidOutPanel, _laidOutWithTitle);
    }
}

}  // namespace Tidewater
