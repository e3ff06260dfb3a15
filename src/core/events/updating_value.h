// Observable values. The owner keeps an UpdatingValue and hands out a const IUpdatingValue&. Every assignment calls
// the persistent listeners, also one of an equal value; one-time listeners run only when the owner calls Invoke.
#pragma once

#include <algorithm>
#include <vector>

#include "core/events/safe_action.h"

namespace Tidewater {

template <class T>
class IUpdatingValue : public SafeAction<> {
public:
    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }
    bool IdPreviousSame() const { return _value == _previousValue; }

protected:
    using SafeAction<>::Clear;
    using SafeAction<>::Invoke;
    using SafeAction<>::InvokePersistent;

    T _value{};
    T _previousValue{};
};

// A copy has the value, and none of the listeners.
template <class T>
class UpdatingValue : public IUpdatingValue<T> {
public:
    UpdatingValue() = default;
    explicit UpdatingValue(T value) { this->_value = std::move(value); }
    UpdatingValue(const UpdatingValue&) = default;

    void Set(T value) {
        this->_previousValue = std::exchange(this->_value, std::move(value));
        this->InvokePersistent();
    }
    UpdatingValue& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    UpdatingValue& operator=(const UpdatingValue& other) { return *this = other.Value(); }

    using IUpdatingValue<T>::Invoke;
};

// Each change notifies once and leaves PreviousValue alone, except SetAt, which is silent.
template <class T>
class UpdatingList : public UpdatingValue<std::vector<T>> {
public:
    using UpdatingValue<std::vector<T>>::UpdatingValue;
    using UpdatingValue<std::vector<T>>::operator=;

    int Count() const { return static_cast<int>(this->_value.size()); }
    decltype(auto) operator[](int index) const { return this->_value.at(index); }
    auto begin() const { return this->_value.begin(); }
    auto end() const { return this->_value.end(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void SetAt(int index, T item) { this->_value.at(index) = std::move(item); }
    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(std::vector<T> items) {
        this->_value.insert(end(), items.begin(), items.end());
        this->InvokePersistent();
    }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("index");
        this->_value.insert(begin() + index, std::move(item));
        this->InvokePersistent();
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw std::out_of_range("index");
        this->_value.erase(begin() + index);
        this->InvokePersistent();
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() {
        this->_value.clear();
        this->InvokePersistent();
    }
};

}  // namespace Tidewater
