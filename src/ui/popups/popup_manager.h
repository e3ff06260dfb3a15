// Queues popups, keeps their instances for a minute after they close, and reports each showing.
#pragma once

#include <deque>

#include "ui/popups/popups.h"

namespace Tidewater {

class IAnalyticsManager;

// Which popups stay loaded, and which keep interstitial ads away.
class IPopupData {
public:
    virtual ~IPopupData() = default;
    virtual bool IsPermanent(GameLocation gameLocation, const PopupType& popupType) const = 0;
    virtual std::vector<PopupType> GetPermanentPopupsByLocation(GameLocation gameLocation) const = 0;
    virtual std::vector<PopupType> GetInterstitialImmunePopups() const = 0;
};

// The same rules in every location.
class CommonPopupData : public IPopupData {
public:
    virtual std::vector<PopupType> CommonPermanentPopups() const { return {}; }
    virtual std::vector<PopupType> InterstitialImmunePopups() const { return {}; }

    bool IsPermanent(GameLocation gameLocation, const PopupType& popupType) const override;
    std::vector<PopupType> GetPermanentPopupsByLocation(GameLocation) const override { return CommonPermanentPopups(); }
    std::vector<PopupType> GetInterstitialImmunePopups() const override { return InterstitialImmunePopups(); }
};

class PopupManager final : public Object, public IPopupManager {
public:
    PopupManager(ISoundManager& soundManager, IAnalyticsManager& analyticsManager,
                 std::unique_ptr<IPopupData> popupData = std::make_unique<CommonPopupData>());
    void Dispose() {}

    bool IsAnyPopupShown() const override;
    void DoWhenLastPopupCloses(Callback action) override;
    void DoWhenLastPopupStartClose(Callback action) override;

    const ISafeAction<const PopupType&>& OnAnyPopupShownChanged() const override { return _onAnyPopupShownChanged; }
    bool HasAnyInterstitialImmunePopup() const override;
    Popup& ShowPopup(const PopupType& popupType, AnyPopupData data, bool isModal = false) override;
    Popup& ShowPopup(Popup& popup, AnyPopupData data, bool isModal = false) override;
    Popup* ShowPopupExclusive(const PopupType& popupType, AnyPopupData data, bool isModal = false) override;
    bool IsPopupQueued(const PopupType& popupType) const override;
    Popup* GetLastPopup() const override { return _queue.empty() ? nullptr : _queue.back().popup.Get(); }
    void CloseAllActivePopups() override;
    void SavePopups() override;
    void SetData(GameLocation gameLocation, Node& container) override;

private:
    // The data travels with the entry, since one instance can be queued twice.
    struct Entry {
        Ref<Popup> popup;
        AnyPopupData data;
        // Its request's close handler runs when the earlier showing closes, and so none is left for this one.
        bool isRepeat = false;
    };

    void StartHead();
    // Once the modals still up on the head that has closed have closed too.
    void StartHeadAfter(const Ref<Popup>& host, bool isRepeat);
    void OnPopupClosed(const Ref<Popup>& popup);
    void RunLastPopupCloseActions();
    bool IsEntry(const Popup& popup) const;
    Popup& GetPopup(const PopupType& popupType, bool isModal);
    Popup& CreatePopup(const PopupType& popupType);
    std::vector<Popup*> CachedPopups() const;
    void UnloadPopups(double pastSeconds);

    std::unique_ptr<IPopupData> _popupData;
    ISoundManager& _soundManager;
    IAnalyticsManager& _analyticsManager;
    // The popup on the screen stays at the front until it has closed.
    std::deque<Entry> _queue;
    SafeAction<const PopupType&> _onAnyPopupShownChanged;
    std::vector<Callback> _lastPopupCloseActions;
    std::vector<Ref<Popup>> _popups;
    Ref<Node> _container;
    std::optional<GameLocation> _gameLocation;
};

}  // namespace Tidewater
