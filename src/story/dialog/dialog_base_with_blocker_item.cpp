/*
 * Puts a dialog on screen through three parts: the blocker, the box and the unit slots. The
 * blocker is given VirtualShow and VirtualHide as callbacks for the view's own share of opening
 * and closing. SetData fills the slots and records whose side speaks, and a frame later
 * UpdateDialogContainerVisibility compares that side with the previous one to choose the
 * animations. Reset empties both sides, so that the next page counts as a first one again.
 */
#include "story/dialog/dialog_base_with_blocker_item.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "guidance/tutorial_blocker.h"
#include "platform/widgets/button.h"
#include "story/dialog/dialog_box.h"
#include "story/dialog/dialog_unit_base_item.h"
#include "ui/text/text_typer.h"

namespace Tidewater {

void DialogBaseWithBlockerItem::Awake() {
    _basicTutorialBlocker = &Require<BasicTutorialBlocker>("DialogBlocker");
    _dialogContainer = &Require("DialogContainer");
    _dialogBoxAnimationsItem = &Require<DialogBoxAnimationsItem>("DialogBox");
    _dialogUnitItems = GetNode().GetComponentsInChildren<DialogUnitBaseItem>();
}

void DialogBaseWithBlockerItem::Init() {
    _basicTutorialBlocker->Init(Bind(&DialogBaseWithBlockerItem::VirtualShow),
                                Bind(&DialogBaseWithBlockerItem::VirtualHide));
    // A last page with answers switches the button off, so every dialog has to switch it on again.
    SkipButton().SetActive(true);
}

void DialogBaseWithBlockerItem::Dispose() {
    _basicTutorialBlocker->SetActive(false);
    DialogBaseItem::Dispose();
}

TextTyper& DialogBaseWithBlockerItem::GetTextTyper() const {
    return Require<TextTyper>("DialogBox/Text");
}

CommandPtr DialogBaseWithBlockerItem::Show() {
    return Consecutive({_basicTutorialBlocker->Show(nullptr), DialogBaseItem::Show()});
}

CommandPtr DialogBaseWithBlockerItem::VirtualShow() {
    _basicTutorialBlocker->Content().SetActive(true);
    // The container stays hidden until a page with text or answers is set.
    _dialogContainer->SetActive(false);
    return nullptr;
}

CommandPtr DialogBaseWithBlockerItem::Hide(bool isImmediate) {
    // The view stays for the dialog that the answer leads to.
    if (HasAnyButtonWithChose()) return Action();
    // An answer that nothing follows in this view also gets here, because DialogBaseCommand::End
    // empties the buttons before it calls Hide.
    return Consecutive({_basicTutorialBlocker->Hide(isImmediate), DialogBaseItem::Hide(isImmediate)});
}

CommandPtr DialogBaseWithBlockerItem::VirtualHide(bool isImmediate) {
    if (isImmediate) return CreateHideCommand(true);
    // Built only after the delay, because the box's GetHideCommand stops its animation and removes
    // the answers as soon as it is called.
    return Consecutive(
        {Delay(BasicTutorialBlocker::CloseTime), Lazy(Bind([this] { return CreateHideCommand(false); }))});
}

CommandPtr DialogBaseWithBlockerItem::CreateHideCommand(bool isImmediate) {
    return Consecutive({
        isImmediate ? nullptr : Parallel(GetHideAdditionalCommands()),
        Action(Bind([this] {
            SetActive(false);
            Reset();
            _basicTutorialBlocker->Content().SetActive(false);
        })),
    });
}

std::vector<CommandPtr> DialogBaseWithBlockerItem::GetHideAdditionalCommands() {
    std::vector<CommandPtr> commands{_dialogBoxAnimationsItem->GetHideCommand()};
    for (DialogUnitBaseItem* slot : _dialogUnitItems) commands.push_back(slot->GetHideCommand());
    return commands;
}

void DialogBaseWithBlockerItem::SetData(const DialogPageData& page, bool isLastPage) {
    // A missing speaker is only logged, and the page is still set.
    if (!page.FindUnit(page.PrimaryUnitSide)) {
        ConsoleOutDebugLogUtil("DialogBaseItem").LogError("Nobody is there to say " + page.TextLocalizationKey);
    }
    for (DialogUnitBaseItem* slot : _dialogUnitItems)
        slot->SetData(page.FindUnit(slot->Side()), slot->Side() == page.PrimaryUnitSide);
    // For pages spoken from sides A, A, B the previous side is empty, then A, then A. So the first
    // page is the start, the second brings no change, and the third changes speaker. A dialog that
    // follows in a view left standing carries on from the last side.
    _previousPrimarySide = std::exchange(_primarySide, page.PrimaryUnitSide);
    DialogBaseItem::SetData(page, isLastPage);
}

void DialogBaseWithBlockerItem::UpdateDialogContainerVisibility(bool isLastPage) {
    const bool isOnStart = !_previousPrimarySide;
    const bool hasAnswers = isLastPage && !_chooseButtonsData.empty();
    // The answers are in the box, and are then the only way on.
    _dialogContainer->SetActive(!_dialogText.empty() || hasAnswers);
    AdditionalUpdateDialogVisibility(isOnStart, _primarySide != _previousPrimarySide);
    // Must come before SetDialogBoxView, which builds the buttons from this data. On earlier pages
    // the box may still hold old answers, but it ignores them until isLastPage.
    if (isLastPage) _dialogBoxAnimationsItem->SetChooseData(_chooseButtonsData, _setNextDialogData);
    if (hasAnswers) SkipButton().SetActive(false);
    _dialogBoxAnimationsItem->SetDialogBoxView(_dialogText, isOnStart, isLastPage);
}

void DialogBaseWithBlockerItem::AdditionalUpdateDialogVisibility(bool isOnStart, bool isPrimaryUnitChanged) {
    for (DialogUnitBaseItem* slot : _dialogUnitItems) slot->TrySetUnitView(isPrimaryUnitChanged);
    if (isPrimaryUnitChanged) _dialogBoxAnimationsItem->PlayDialogBoxAnimation(isOnStart);
}

void DialogBaseWithBlockerItem::Reset() {
    // The base goes first, as it cancels a page step still waiting to read the sides.
    DialogBaseItem::Reset();
    _primarySide = _previousPrimarySide = std::nullopt;
    for (DialogUnitBaseItem* slot : _dialogUnitItems) slot->Dispose();
}

}  // namespace Tidewater
