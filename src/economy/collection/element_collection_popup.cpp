#include "economy/collection/element_collection_popup.h"

#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/collection/element_collection_tabs.h"
#include "guidance/tutorial_hint_banner.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "platform/render/canvas.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_visibility_updater.h"

namespace Tidewater {
namespace {

constexpr auto kStep = KeystoneTutorialStepName::CollectionBook;
constexpr float kSlideSeconds = 0.3f;
constexpr float kForcedSlideSeconds = 0.01f;
// The lesson's card at the window's foot, in canvas units: low enough that the sections' list above it still shows
// three rows whole, all the sections there are to find.
constexpr float kHintHeight = 276;
// Between the lesson's card and the list above it.
constexpr float kHintGap = 12;

// The book some days into the story: the garden's chains found part of the way and one to its top, with its crystals
// waiting, the house's begun, and the rest still to find.
ElementCollectionPopupData SampleData(PopupSample& game) {
    auto& book = game.Get<ElementCollectionManager>();
    ElementCollectionDataManager& data = book.GetServices().data;
    constexpr int kHighestLevel = 30;
    const auto find = [&data](UnitType type, int levels) {
        for (int level = 0; level < levels && !data.IsMaxLevelUnlocked(type); ++level)
            data.TryIncreaseLastUnlockedLevel(type, level);
    };
    std::vector<std::pair<UnitType, int>> found;
    for (const ElementCollectionSectionData& section : data.Data().ElementsSectionData) {
        const size_t chains = section.Elements.size();
        if (section.SectionType == ElementCollectionSectionType::Garden) {
            for (size_t i = 0; i < chains; ++i)
                found.emplace_back(section.Elements[i].UnitType, i == 0 ? kHighestLevel : 3);
        } else if (section.SectionType == ElementCollectionSectionType::Renovation) {
            for (size_t i = 0; i < std::min<size_t>(chains, 2); ++i)
                found.emplace_back(section.Elements[i].UnitType, 2);
        }
    }
    for (const auto& [type, levels] : found) find(type, levels);
    return ElementCollectionPopupData{{}, book};
}

}  // namespace

REGISTER_POPUP(ElementCollectionPopup, [](PopupSample& game) { return SampleData(game); });
// Opened the first time, with the lesson's card at the window's foot.
REGISTER_POPUP_STATE(ElementCollectionPopup, InLesson, [](PopupSample& game) {
    ElementCollectionPopupData data = SampleData(game);
    data.Collection.GetServices().tutorial.StartStep(kStep);
    return data;
});
// A section's chains: the garden's, with a reward to claim, and the rows that scroll on below.
REGISTER_POPUP_STATE(ElementCollectionPopup, Garden, [](PopupSample& game) {
    ElementCollectionPopupData data = SampleData(game);
    data.OpenedSection = ElementCollectionSectionType::Garden;
    return data;
});

// A section with a chain claimed, which shows its notes where its reward stood.
REGISTER_POPUP_STATE(ElementCollectionPopup, Claimed, [](PopupSample& game) {
    ElementCollectionPopupData data = SampleData(game);
    ElementCollectionDataManager& book = data.Collection.GetServices().data;
    for (const ElementCollectionSectionData& section : book.Data().ElementsSectionData) {
        if (section.SectionType != ElementCollectionSectionType::Renovation || section.Elements.empty()) continue;
        const UnitType chain = section.Elements.front().UnitType;
        for (int level = 0; level < 64 && !book.IsMaxLevelUnlocked(chain); ++level)
            book.TryIncreaseLastUnlockedLevel(chain, level);
        book.OnRewardClaim(chain);
    }
    data.OpenedSection = ElementCollectionSectionType::Renovation;
    return data;
});

void ElementCollectionPopup::Awake() {
    _sectionsTab = &Require<ElementCollectionSectionsTab>("SectionsTab");
    _infoTab = &Require<ElementCollectionInfoTab>("InfoTab");
    _listFoot = _sectionsTab->Scroll().GetNode().OffsetMin().y;
}

void ElementCollectionPopup::StartUp() {
    HideHint();
    _isSliding = false;
    // The tabs stand a tab's width apart: the width the window has on this screen, a tablet's wider one too.
    RebuildLayout(GetNode());
    _sectionsTab->Init(Data().Collection,
                       Bind([this](const ElementCollectionSectionData& section) { OpenInfoSection(section, false); }));
    _infoTab->Init(Data().Collection, Bind([this] { OpenElementCollectionSectionsSection(false); }));
    OpenElementCollectionSectionsSection(true);
    if (const auto opened = Data().OpenedSection) {
        if (const ElementCollectionSectionData* section = _sectionsTab->GetSectionItem(*opened).Data())
            OpenInfoSection(*section, true);
    }
    // The window opens with the room its lesson will take, so that no row shows there only to be covered.
    if (IsInTutorial() && Data().Collection.GetServices().characterState) MakeRoomForHint();
}

void ElementCollectionPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    TryStartTutorialFirstBlock();
}

void ElementCollectionPopup::OnClosingStarted() {
    Popup::OnClosingStarted();
    if (ITutorialManager& tutorial = Data().Collection.GetServices().tutorial; tutorial.IsStepInProgress(kStep))
        tutorial.SkipStep(kStep);
    HideHint();
    if (const auto slide = std::exchange(_infoSectionCommand, nullptr)) slide->TrySkip(1);
    TryResetCurrentTutorial();
}

void ElementCollectionPopup::Shutdown() {
    Popup::Shutdown();
    _sectionsTab->Dispose();
    _infoTab->Dispose();
    StartFlow(Data().Collection.GetServices().monetization.GetInterstitialCommand({}, "PopupClose", true));
}

void ElementCollectionPopup::OpenElementCollectionSectionsSection(bool isForce) {
    Node& sections = _sectionsTab->GetNode();
    sections.SetAnchoredPosition({-sections.Size().x, 0});
    _sectionsTab->CheckState();
    StartFlow(Consecutive({GetSlideCommand(0, isForce ? kForcedSlideSeconds : kSlideSeconds),
                           isForce ? nullptr : Action(Bind(&ElementCollectionPopup::TryStartTutorialFirstBlock))}));
}

void ElementCollectionPopup::OpenInfoSection(const ElementCollectionSectionData& section, bool isForce) {
    const float width = _sectionsTab->GetNode().Size().x;
    _infoTab->GetNode().SetAnchoredPosition({width, 0});
    _infoSectionCommand = StartFlow(Consecutive({GetSlideCommand(-width, isForce ? kForcedSlideSeconds : kSlideSeconds),
                                                 Lazy(Bind(&ElementCollectionPopup::TryGetTutorialSecondBlock))},
                                                1));
    // A tablet's window is wide enough for rows that stand their reward beside their levels: shorter, more in view.
    auto* grows = Require("Frame").GetComponent<GrowsWithScreen>();
    _infoTab->SetWideRows(grows && grows->IsWide());
    _infoTab->SetData(section);
    HideHint();
}

void ElementCollectionPopup::Update() {
    // The tab out of view stays a tab's width aside, also where the window takes another width while it is open, as
    // on a screen resized or turned.
    if (_isSliding) return;
    Node& sections = _sectionsTab->GetNode();
    const float width = sections.Size().x;
    sections.SetAnchoredPosition({_isInfoShown ? -width : 0, 0});
    _infoTab->GetNode().SetAnchoredPosition({_isInfoShown ? 0 : width, 0});
}

CommandPtr ElementCollectionPopup::GetSlideCommand(float x, float seconds) {
    Node& sections = _sectionsTab->GetNode();
    return Consecutive({
        Action(Bind([this, x] {
            _isSliding = true;
            _isInfoShown = x < 0;
            SetUIBlockerVisibility(true);
        })),
        Tween(Sequence(*this)
                  .Append(Tweens::AnchoredMoveX(sections, x, seconds))
                  .Join(Tweens::AnchoredMoveX(_infoTab->GetNode(), x + sections.Size().x, seconds))
                  // The window's height follows the tab coming into view: a move alone lays nothing out anew.
                  .OnUpdate(Bind([] { Scene::InvalidateLayout(); }))),
        Action(Bind([this] {
            _isSliding = false;
            SetUIBlockerVisibility(false);
        })),
    });
}

bool ElementCollectionPopup::IsInTutorial() const {
    const auto& services = Data().Collection.GetServices();
    return services.tutorialStepController.Value() && services.tutorial.IsStepInProgress(kStep);
}

void ElementCollectionPopup::TryStartTutorialFirstBlock() {
    if (!IsInTutorial()) return;
    StartFlow(PointAt(_sectionsTab->GetSectionItem(ElementCollectionSectionType::Garden).InnerButton()));
    _sectionsTab->Scroll().OnValueChanged.Subscribe(Bind(&ElementCollectionPopup::TryResetCurrentTutorial));
    const IHintSpeaker* characterState = Data().Collection.GetServices().characterState;
    if (!characterState) return;
    if (!_hintBanner) _hintBanner = &Instantiate<TutorialHintBanner>(TutorialHintBanner::kTemplate, &PopupContent());
    _hintBanner->Init(characterState);
    PlaceHint();
    StartFlow(_hintBanner->ShowHint("CollectionBook_2", "01", TutorialHintBannerPosition::Custom));
}

void ElementCollectionPopup::PlaceHint() {
    // It speaks of the rewards of the sections found so far: over the list it would hide some of them, and below the
    // window it would run off a short screen. So it stands within the window, at its foot, and the list ends above it:
    // the sections still to find scroll on under the list's edge. The list does not move, so the lesson's hand stays.
    // On a tablet's wider window it keeps a phone's width in the middle, so that its words break as they were written.
    const float scale = Canvas::ScaleFactor();
    const Rect window = ScreenRect(Require("Frame/Content"));
    const float width = std::min(window.Width(), MadeContentWidth() * scale);
    const float left = window.Center().x - width / 2;
    _hintBanner->FillWithin({Vec2(left, window.min.y), Vec2(left + width, window.min.y + kHintHeight * scale)});
    MakeRoomForHint();
}

float ElementCollectionPopup::MadeContentWidth() const {
    const Node& content = Require("Frame/Content");
    const Node& frame = Require("Frame");
    const auto* grows = frame.GetComponent<GrowsWithScreen>();
    return grows ? content.Size().x - frame.Size().x + grows->MadeWidth() : content.Size().x;
}

void ElementCollectionPopup::MakeRoomForHint() {
    // In the window's own units, which hold while it scales in: the boxes between them are neither scaled nor turned.
    const Node& content = Require("Frame/Content");
    Node& list = _sectionsTab->Scroll().GetNode();
    list.SetOffsets({list.OffsetMin().x, _listFoot}, list.OffsetMax());
    float foot = 0;
    for (const Node* at = &list; at != &content; at = at->Parent())
        foot += at->Parent()->Size().y * at->AnchorMin().y + at->OffsetMin().y;
    const float raise = std::max(0.f, kHintHeight + kHintGap - foot);
    list.SetOffsets({list.OffsetMin().x, _listFoot + raise}, list.OffsetMax());
}

CommandPtr ElementCollectionPopup::TryGetTutorialSecondBlock() {
    const ElementCollectionProgressItem* row =
        IsInTutorial() ? _infoTab->GetElementCollectionProgressItem(UnitType::GardeningGloves) : nullptr;
    if (!row) return Action();
    const CommandPtr tap = PointAt(row->RewardButton());
    // The list's own glide to the reward must not count as the player scrolling away.
    _infoTab->Scroll().OnValueChanged.Subscribe(Bind([this] {
        if (_infoTab->Scroll().IsDragging()) TryResetCurrentTutorial();
    }));
    return Consecutive({tap, Action(Bind([this, chain = &row->Data()] {
                            ITutorialManager& tutorial = Data().Collection.GetServices().tutorial;
                            if (chain->IsRewardClaimed.Value() && tutorial.IsStepInProgress(kStep))
                                tutorial.CompleteStep(kStep);
                        }))});
}

CommandPtr ElementCollectionPopup::PointAt(Button& button) {
    TryResetCurrentTutorial();
    _currentTutorialStep = Data().Collection.GetServices().tutorialStepController.Value()->StartButtonTapTutorialStep(
        {.Button = button, .YShiftRatio = 0, .Angle = 300});
    return _currentTutorialStep;
}

void ElementCollectionPopup::TryResetCurrentTutorial() {
    if (const auto step = std::exchange(_currentTutorialStep, nullptr); step && step->IsRunning())
        step->CompleteTutorial();
    _sectionsTab->Scroll().OnValueChanged.UnsubscribeAll(*this);
    _infoTab->Scroll().OnValueChanged.UnsubscribeAll(*this);
}

void ElementCollectionPopup::HideHint() {
    if (_hintBanner) _hintBanner->HideHint();
    Node& list = _sectionsTab->Scroll().GetNode();
    list.SetOffsets({list.OffsetMin().x, _listFoot}, list.OffsetMax());
}

}  // namespace Tidewater
