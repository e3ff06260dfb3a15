/*
 * Runs popups one at a time from the front of a queue, while a modal request opens on top of the
 * front popup without an entry of its own. A request by type reuses a cached instance or creates
 * one. When the front popup completes, its entry is dropped, a modal still up on it is waited for,
 * and the next entry starts. SetData supplies the container that new instances are made in and the
 * location that decides which idle ones survive unloading.
 */
#include "ui/popups/popup_manager.h"

#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/scene/template.h"
#include "ui/popups/popup_analytics.h"

namespace Tidewater {
namespace {

constexpr float kSweepSeconds = 15;
// Strictly more has to pass: an idle instance closed 60 seconds ago stays, one closed 61 seconds
// ago goes.
constexpr double kKeepClosedSeconds = 60;

}  // namespace

// Asks the virtual list, so a subclass that overrides CommonPermanentPopups changes both what is
// preloaded and what is spared.
bool CommonPopupData::IsPermanent(GameLocation, const PopupType& popupType) const {
    return std::ranges::count(CommonPermanentPopups(), popupType) > 0;
}

PopupManager::PopupManager(ISoundManager& soundManager, IAnalyticsManager& analyticsManager,
                           std::unique_ptr<IPopupData> popupData)
    : _popupData(std::move(popupData)), _soundManager(soundManager), _analyticsManager(analyticsManager) {
    StartFlow(std::make_shared<TimerCommand>(Bind([this] { UnloadPopups(kKeepClosedSeconds); }), kSweepSeconds));
}

// Looks at the cached instances, not the queue: a cached modal counts although it has no entry,
// and a popup still waiting its turn does not.
bool PopupManager::IsAnyPopupShown() const {
    return std::ranges::any_of(_popups, [](const Ref<Popup>& popup) { return popup && popup->IsRunning(); });
}

void PopupManager::DoWhenLastPopupCloses(Callback action) {
    if (!IsAnyPopupShown()) return action();
    _lastPopupCloseActions.push_back(std::move(action));
}

// The last popup is the one at the back of the queue, which may not have opened yet. With no
// entry, or with its popup gone, the action runs at once.
void PopupManager::DoWhenLastPopupStartClose(Callback action) {
    Popup* last = GetLastPopup();
    if (!last) return action();
    last->ClosingStartedAction.Subscribe(std::move(action));
}

bool PopupManager::HasAnyInterstitialImmunePopup() const {
    return std::ranges::any_of(_popupData->GetInterstitialImmunePopups(),
                               [this](const PopupType& type) { return IsPopupQueued(type); });
}

Popup& PopupManager::ShowPopup(const PopupType& popupType, AnyPopupData data, bool isModal) {
    Popup& popup = ShowPopup(GetPopup(popupType, isModal), std::move(data), isModal);
    // Fires on the request, even if the popup only joins the queue. The overload that takes an
    // instance does not fire it.
    _onAnyPopupShownChanged.Invoke(popupType);
    return popup;
}

Popup& PopupManager::ShowPopup(Popup& popup, AnyPopupData data, bool isModal) {
    PopupAnalyticsUtil::SendAnalytics(_analyticsManager, popup, _gameLocation, true);
    if (isModal && !_queue.empty() && _queue.front().popup) {
        // A modal has no entry to hold its data, so it gets it now; a queued popup gets its own in
        // StartHead.
        popup.SetDependencies(std::move(data));
        _queue.front().popup->OpenModalPopup(popup);
    } else {
        // IsEntry is asked before the push, so the new entry does not count itself as a repeat.
        _queue.push_back({popup, std::move(data), popup.IsRunning() || IsEntry(popup)});
        // With more entries, the completion of the one in front starts this one.
        if (_queue.size() == 1) StartHead();
    }
    popup.SetCompleteCallback(Bind([this, shown = Ref<Popup>(popup)] { OnPopupClosed(shown); }));
    return popup;
}

Popup* PopupManager::ShowPopupExclusive(const PopupType& popupType, AnyPopupData data, bool isModal) {
    return IsPopupQueued(popupType) ? nullptr : &ShowPopup(popupType, std::move(data), isModal);
}

void PopupManager::StartHead() {
    while (!_queue.empty() && !_queue.front().popup) _queue.pop_front();
    if (_queue.empty()) return;
    Popup& popup = *_queue.front().popup;
    // Still up as a modal: its turn comes when that showing is over.
    if (popup.IsRunning()) return popup.SetCompleteCallback(Bind(&PopupManager::StartHead));
    // Left until the turn comes: an instance queued with A and then B must keep A until its first
    // showing is over.
    popup.SetDependencies(_queue.front().data);
    // isRepeat and host are copied into the callback, because pop_front destroys the entry they
    // come from.
    popup.SetCompleteCallback(Bind([this, isRepeat = _queue.front().isRepeat, host = Ref<Popup>(popup)] {
        _queue.pop_front();
        StartHeadAfter(host, isRepeat);
    }));
    popup.StartCommand();
}

// Asks the host for its modal again after each wait, so another one running by then is waited for
// too.
void PopupManager::StartHeadAfter(const Ref<Popup>& host, bool isRepeat) {
    // A modal may outlive the window it opened on, as the feedback that a low rating asks for outlives the rating: the
    // next window waits for it, rather than opening beneath it and showing round its edges.
    if (Popup* modal = host ? host->ModalPopup() : nullptr; modal && modal->IsRunning())
        return modal->SetCompleteCallback(Bind([this, host, isRepeat] { StartHeadAfter(host, isRepeat); }));
    StartHead();
    if (isRepeat) RunLastPopupCloseActions();
}

void PopupManager::OnPopupClosed(const Ref<Popup>& popup) {
    if (popup) PopupAnalyticsUtil::SendAnalytics(_analyticsManager, *popup, _gameLocation, false);
    const Popup* last = GetLastPopup();
    // The event names the modal on the last popup rather than its host, and an empty type when the
    // queue is empty.
    if (last && last->ModalPopup()) last = last->ModalPopup();
    _onAnyPopupShownChanged.Invoke(last ? last->Type() : PopupType());
    RunLastPopupCloseActions();
}

void PopupManager::RunLastPopupCloseActions() {
    if (IsAnyPopupShown()) return;
    // Taken out first: an action that opens a popup may leave another action for the next time.
    for (const Callback& action : std::exchange(_lastPopupCloseActions, {})) Guard(action);
}

bool PopupManager::IsPopupQueued(const PopupType& popupType) const {
    for (const Entry& entry : _queue) {
        // Follows the chain of modals down from each entry; an entry whose popup is gone has a
        // null start and is skipped.
        for (const Popup* popup = entry.popup.Get(); popup; popup = popup->ModalPopup()) {
            if (popup->Type() == popupType) return true;
        }
    }
    return false;
}

// Compares instances, where IsPopupQueued compares types, and leaves modals out.
bool PopupManager::IsEntry(const Popup& popup) const {
    return std::ranges::any_of(_queue, [&popup](const Entry& entry) { return entry.popup == &popup; });
}

void PopupManager::CloseAllActivePopups() {
    for (Popup* popup : CachedPopups()) popup->Close();
}

// Takes the instances out of their container, to be called before that goes; SetData puts them
// into the next one.
void PopupManager::SavePopups() {
    for (Popup* popup : CachedPopups()) popup->GetNode().SetParent(nullptr);
}

void PopupManager::SetData(GameLocation gameLocation, Node& container) {
    // Location and container are set first: UnloadPopups judges permanence by the one, and
    // CreatePopup builds in the other.
    _gameLocation = gameLocation;
    _container = container;
    for (Popup* popup : CachedPopups()) popup->GetNode().SetParent(&container);
    // A modal stays over its host, whichever was made first.
    for (const Popup* popup : CachedPopups()) {
        if (popup->ModalPopup()) popup->ModalPopup()->GetNode().SetAsLastSibling();
    }
    UnloadPopups(0);
    for (const PopupType& type : _popupData->GetPermanentPopupsByLocation(gameLocation)) {
        // The list may name the popup of a feature that is yet to come.
        if (TemplateExists("Popups/" + type)) GetPopup(type, false);
    }
}

Popup& PopupManager::GetPopup(const PopupType& popupType, bool isModal) {
    for (Popup* popup : CachedPopups()) {
        // A queued instance cannot also serve as a modal, so a modal request for its type gets
        // another. A plain request gets the same instance back and queues it again.
        if (popup->Type() == popupType && !(isModal && IsEntry(*popup))) return *popup;
    }
    return CreatePopup(popupType);
}

Popup& PopupManager::CreatePopup(const PopupType& popupType) {
    Log::Info("Load popup: " + popupType);
    const std::string name = "Popups/" + popupType;
    if (!TemplateExists(name)) Log::Error("Cant find \"Tidewater::" + popupType + "\" popup");
    auto& popup = Instantiate<Popup>(name, _container.Get());
    popup.SetActive(false);
    popup.Init(&_soundManager, 0);
    _popups.emplace_back(popup);
    return popup;
}

// Returns a copy, so callers can loop while callbacks add to _popups.
std::vector<Popup*> PopupManager::CachedPopups() const {
    std::vector<Popup*> popups;
    for (const Ref<Popup>& popup : _popups) {
        if (popup) popups.push_back(popup.Get());
    }
    return popups;
}

void PopupManager::UnloadPopups(double pastSeconds) {
    for (Popup* popup : CachedPopups()) {
        // Goes by type, so a queued type also keeps its idle instances.
        if (popup->IsActiveSelf() || IsPopupQueued(popup->Type())) continue;
        if (_gameLocation && _popupData->IsPermanent(*_gameLocation, popup->Type())) continue;
        // Zero drops the age test, so that a change of location clears even popups closed just
        // now.
        if (pastSeconds == 0 || (Clock::Now() - popup->LastCloseDateTime()).TotalSeconds() > pastSeconds) {
            popup->GetNode().Destroy();
        }
    }
    std::erase(_popups, nullptr);
}

}  // namespace Tidewater
