// The way into the collection book: whether it is open to the player, its popup, and the payment of its rewards.
#pragma once

#include "core/events/updating_value.h"

namespace Tidewater {

enum class UnitType;
class ElementCollectionDataManager;
class IBoardElementsDataManagersContainer;
class IHintSpeaker;
class ICurrenciesManager;
class IItemViewAssetsManager;
class IMonetizationManager;
class IPopupManager;
class IProgressDataManager;
class ISoundManager;
class ITutorialManager;
class TutorialStepController;

class ElementCollectionManager final : public Object {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        ElementCollectionDataManager& data;
        IItemViewAssetsManager& itemViews;
        ICurrenciesManager& currencies;
        IProgressDataManager& progressData;
        ITutorialManager& tutorial;
        IMonetizationManager& monetization;
        const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
        // Says who speaks the tutorial's hint. Without it none is shown.
        const IHintSpeaker* characterState;
        const IBoardElementsDataManagersContainer& boardElements;
    };

    explicit ElementCollectionManager(Services services) : _services(services) {}

    // From the level shown as 7.
    bool IsFeatureActive() const;
    ElementCollectionDataManager& DataManager() const { return _services.data; }
    const Services& GetServices() const { return _services; }
    void ShowElementCollectionPopup();
    void OnRewardClaim(UnitType unitType);

private:
    Services _services;
};

}  // namespace Tidewater
