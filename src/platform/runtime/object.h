// The lifetime model. Flows are started and forgotten, and outlive the views that built them, so nothing here holds a
// bare pointer to something that may die first:
//
//   Object  has one owner and knows whether it is alive.
//   Ref<T>  reads as null once its target is dead, or has gone back to its pool.
//   Fn<Sig> (fn.h) is a stored callback, made with Object::Bind. With its owner dead it does nothing.
//
// All three belong to the main thread.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Platform {

// A shared flag that goes down once and stays down.
class Token {
public:
    Token() = default;
    Token(const Token& other) : _state(other._state) {
        if (_state) ++_state->holders;
    }
    Token(Token&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Token& operator=(Token other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Token();

    static Token Create();
    bool IsAlive() const { return _state && _state->alive; }
    void Expire();
    bool operator==(const Token&) const = default;

private:
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* _state = nullptr;
};

// What Bind returns: a callable and the token that guards it. It converts to any Fn that fits.
template <class Callable>
struct Bound {
    Token owner;
    Callable callable;
};

template <class Class, class Method>
struct BoundMethod {
    Class* self;
    Method Class::* method;

    template <class... Args>
        requires std::is_invocable_v<Method Class::*, Class*, Args...>
    decltype(auto) operator()(Args&&... args) const {
        return (self->*method)(std::forward<Args>(args)...);
    }
    bool operator==(const BoundMethod&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _existence.IsAlive(); }

    // A callback that runs for as long as this object exists: Bind([this] { ... }) or Bind(&Class::Method).
    // Capture `this`, managers, values and Refs; never [&]. Two binds of one method to one object are equal.
    template <class Callable>
    Bound<Callable> Bind(Callable callable) const {
        return {_existence, std::move(callable)};
    }
    template <class Class, class Method>
    Bound<BoundMethod<Class, Method>> Bind(Method Class::* method) const {
        return {_existence, {static_cast<Class*>(const_cast<Object*>(this)), method}};
    }

    // The same, but the callback also ends when this object goes back to its pool.
    template <class Callable>
    auto BindToLife(Callable callable) const {
        auto bound = Bind(std::move(callable));
        bound.owner = _life;
        return bound;
    }

    // For pools: every Ref and BindToLife callback made so far reads as dead. Bind callbacks go on.
    void BeginNewLife();

    // Ends the object for every Ref and callback ahead of its destructor.
    void Retire();

    const Token& Existence() const { return _existence; }
    const Token& Life() const { return _life; }

    static int LiveCount();

private:
    Token _existence;
    Token _life;
};

// The class name without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadReference(const std::type_info& type);

// T is an Object, or an interface that an Object implements. It may be incomplete where the Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _life = target->Life();
        } else {
            _life = dynamic_cast<const Object&>(*target).Life();
        }
    }
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowDeadReference(typeid(T*));
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    Token _life;
};

}  // namespace Platform
