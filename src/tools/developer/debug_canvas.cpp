/*
 * Writes a line for each progress item into one label and rebuilds the whole text whenever
 * progress changes. Awake has to find the label before Init, which uses it at once: it subscribes
 * to the changes and fills the text a first time. Dispose ends the subscription.
 */
#include "tools/developer/debug_canvas.h"

#include "board/engine/elements/currency.h"
#include "economy/levels/progress_data_manager.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(DebugCanvas);
REGISTER_COMPONENT(DevelopmentBuild);

void DebugCanvas::Awake() {
    _reportText = &Require<Label>("ReportText");
}

void DebugCanvas::Init(IProgressDataManager& progressDataManager, bool isQaModeActive) {
    _progressDataManager = &progressDataManager;
    SetActive(isQaModeActive);
    // As the testers' build has it: the text is there for whoever reads the screen's texts, and never in the way.
    _reportText->SetColor(Color(0, 0, 0, 0));
    progressDataManager.OnProgressChangedAction().Subscribe(Bind(&DebugCanvas::OnProgressChanged));
    OnProgressChanged();
}

void DebugCanvas::OnProgressChanged() {
    if (!_progressDataManager) return;
    const auto amount = [](double value) { return Currency(value).GetCoinsText(); };
    std::string text;
    for (const ProgressItemData& item : _progressDataManager->Data().ProgressItemsData) {
        if (!text.empty()) text += "\n";
        // C is the current amount, M the maximum, A the archive and S the session.
        text += EnumName(item.ProgressType) + " C:" + amount(item.Current()) + "/M:" + amount(item.Max()) +
                " |A:" + amount(item.Archive()) + " |S:" + amount(item.Session());
    }
    // Kept without the label's "Progress: " in front, for ProgressText.
    _progressText = std::move(text);
    _reportText->SetText("Progress: " + _progressText);
}

void DebugCanvas::Dispose() {
    // There is nothing to end if Init never ran.
    if (_progressDataManager) _progressDataManager->OnProgressChangedAction().UnsubscribeAll(*this);
}

}  // namespace Tidewater
