// An event with persistent and one-time listeners. Its owner keeps the Signal and hands out the ISignal, which can
// only listen. Listeners are called from a copy, so they may change or destroy the signal meanwhile. A listener whose
// owner has died is dropped: unsubscribing in a destructor is never needed.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/runtime/fn.h"

namespace Platform {

template <class... Args>
class ISignal {
public:
    using Listener = Fn<void(Args...)>;

    // Listeners belong to one signal: a copy starts with none, and an assignment keeps its own.
    ISignal() = default;
    ISignal(const ISignal&) {}
    ISignal& operator=(const ISignal&) { return *this; }
    ~ISignal() {
        if (_lists) _lists->Clear();
    }

    // Listening does not change what the owner holds, so it works through a const reference.
    void Subscribe(Listener listener) const { Append(GetLists().persistent, std::move(listener)); }
    void SetOneTimeAction(Listener listener) const { Append(GetLists().oneTime, std::move(listener)); }

    // Removes the last equal listener.
    void Unsubscribe(const Listener& listener) const {
        if (!_lists) return;
        auto& list = _lists->persistent;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) {
                list.erase(list.begin() + i);
                return;
            }
        }
    }

    void UnsubscribeAll(const Object& owner) const {
        if (!_lists) return;
        const auto owned = [&owner](const Listener& listener) { return listener.IsOwnedBy(owner); };
        std::erase_if(_lists->persistent, owned);
        std::erase_if(_lists->oneTime, owned);
    }

protected:
    struct Lists {
        std::vector<Listener> persistent;
        std::vector<Listener> oneTime;
        void Clear() {
            persistent.clear();
            oneTime.clear();
        }
    };

    mutable std::shared_ptr<Lists> _lists;

private:
    Lists& GetLists() const {
        if (!_lists) _lists.reset(new Lists);
        return *_lists;
    }

    static void Append(std::vector<Listener>& list, Listener listener) {
        std::erase_if(list, [](const Listener& other) { return !other; });
        list.push_back(std::move(listener));
    }
};

template <class... Args>
class Signal : public ISignal<Args...> {
public:
    // Calls the persistent listeners, then the one-time ones, and then empties the one-time list.
    void Invoke(Args... args) const {
        const auto lists = this->_lists;
        if (!lists) return;
        CallCopy(lists->persistent, args...);
        CallCopy(lists->oneTime, args...);
        lists->oneTime.clear();
    }

    // As Invoke, but a listener that throws keeps none of the others from being called: `failed` is told what it threw.
    template <class Failed>
    void InvokeEach(const Failed& failed, Args... args) const {
        const auto lists = this->_lists;
        if (!lists) return;
        for (const auto* list : {&lists->persistent, &lists->oneTime}) {
            const std::vector<Fn<void(Args...)>> listeners = *list;
            for (const auto& listener : listeners) {
                try {
                    listener(args...);
                } catch (const std::exception& error) {
                    failed(error);
                }
            }
        }
        lists->oneTime.clear();
    }

    void InvokePersistent(Args... args) const {
        if (this->_lists) CallCopy(this->_lists->persistent, args...);
    }

    void Clear() {
        if (this->_lists) this->_lists->Clear();
    }

private:
    static void CallCopy(std::vector<Fn<void(Args...)>> listeners, Args&... args) {
        for (const auto& listener : listeners) listener(args...);
    }
};

extern template class ISignal<>;
extern template class Signal<>;
extern template class Fn<void()>;

}  // namespace Platform
