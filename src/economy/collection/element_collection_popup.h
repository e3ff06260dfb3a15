// The collection book. Its two tabs slide into each other, and the first time it leads the player to a reward.
#pragma once

#include <optional>

#include "economy/collection/element_collection_data.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class ElementCollectionInfoTab;
class ElementCollectionManager;
class ElementCollectionSectionsTab;
class TutorialHintBanner;
class TutorialStepCommand;
struct ElementCollectionSectionData;

struct ElementCollectionPopupData : BasePopupData {
    ElementCollectionManager& Collection;
    // A section whose chains the book opens at, instead of the sections.
    std::optional<ElementCollectionSectionType> OpenedSection;
};

class ElementCollectionPopup final : public PopupWith<ElementCollectionPopupData> {
private:
    void Awake() override;
    void StartUp() override;
    void OnOpeningComplete() override;
    void OnClosingStarted() override;
    void Shutdown() override;
    void Update() override;

    void OpenElementCollectionSectionsSection(bool isForce);
    void OpenInfoSection(const ElementCollectionSectionData& section, bool isForce = false);
    // To that place of the sections tab. The info tab lies to its right.
    CommandPtr GetSlideCommand(float x, float seconds);

    bool IsInTutorial() const;
    void TryStartTutorialFirstBlock();
    CommandPtr TryGetTutorialSecondBlock();
    CommandPtr PointAt(Button& button);
    void TryResetCurrentTutorial();
    // The lesson's card stands at the window's foot under the sections, and their list ends above it.
    void PlaceHint();
    // The width of the window's content as its template made it: a phone's, also where a tablet's widens the window.
    float MadeContentWidth() const;
    // Ends the sections' list above the place of the lesson's card.
    void MakeRoomForHint();
    void HideHint();

    ElementCollectionSectionsTab* _sectionsTab = nullptr;
    ElementCollectionInfoTab* _infoTab = nullptr;
    // Made when the tutorial first needs it.
    TutorialHintBanner* _hintBanner = nullptr;
    // The foot of the sections' list as the template has it, raised while the lesson's card stands under it.
    float _listFoot = 0;
    std::shared_ptr<TutorialStepCommand> _currentTutorialStep;
    CommandPtr _infoSectionCommand;
    bool _isSliding = false;
    // Where the last slide went: the tab in view.
    bool _isInfoShown = false;
};

}  // namespace Tidewater
