// Fn is the only stored callback. It is made from an owner (Object::Bind) and never from a bare lambda, so it cannot
// run on a dead object. An empty Fn, or one whose owner is dead, does nothing and returns a default value.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/object.h"

namespace Platform {

const Token& ImmortalToken();

// For a lambda that captures nothing, and so needs no owner.
template <class Callable>
    requires std::is_empty_v<Callable>
Bound<Callable> Unowned(Callable callable) {
    return {ImmortalToken(), callable};
}

namespace Detail {

// The part of a callback that does not depend on its signature, so that it is compiled once.
struct Closure {
    virtual ~Closure() = default;
    virtual bool IsSameMethod(const Closure& other) const { return false; }
    Token owner;
};

template <class Callable>
inline constexpr bool kIsMethod = false;
template <class Class, class Method>
inline constexpr bool kIsMethod<BoundMethod<Class, Method>> = true;

}  // namespace Detail

template <class Signature>
class Fn;

template <class Result, class... Args>
class Fn<Result(Args...)> {
public:
    Fn() = default;
    Fn(std::nullptr_t) {}

    // The callable takes all of the arguments, or none of them.
    template <class Callable>
        requires std::is_invocable_r_v<Result, Callable&, Args...> || std::is_invocable_r_v<Result, Callable&>
    Fn(Bound<Callable> bound) : _closure(static_cast<Base*>(new Closure<Callable>(std::move(bound)))) {}

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto closure = _closure;  // The call may overwrite or destroy this Fn.
        return closure->Call(std::forward<Args>(args)...);
    }

    // Whether a call would do anything.
    explicit operator bool() const { return _closure && _closure->owner.IsAlive(); }
    // Whether it was given a callable at all, even one whose owner has died since.
    bool IsSet() const { return _closure != nullptr; }
    bool IsOwnedBy(const Object& owner) const {
        return _closure && (_closure->owner == owner.Existence() || _closure->owner == owner.Life());
    }

    // Copies of one Fn are equal, and so are binds of one method to one object.
    bool operator==(const Fn& other) const {
        return _closure == other._closure || (_closure && other._closure && _closure->IsSameMethod(*other._closure));
    }

private:
    struct Base : Detail::Closure {
        virtual Result Call(Args... args) = 0;
    };

    template <class Callable>
    struct Closure final : Base {
        explicit Closure(Bound<Callable>&& bound) : callable(static_cast<Callable&&>(bound.callable)) {
            this->owner = bound.owner;
        }
        Result Call(Args... args) override {
            if constexpr (std::is_invocable_v<Callable&, Args...>) {
                return static_cast<Result>(callable(static_cast<Args&&>(args)...));
            } else {
                return static_cast<Result>(callable());
            }
        }
        bool IsSameMethod(const Detail::Closure& other) const override {
            if constexpr (Detail::kIsMethod<Callable>) {
                const auto* same = dynamic_cast<const Closure*>(&other);
                return same && same->owner == this->owner && same->callable == callable;
            }
            return false;
        }
        Callable callable;
    };

    std::shared_ptr<Base> _closure;
};

using Callback = Fn<void()>;

}  // namespace Platform
