// What a request hands to a popup: a plain struct that derives from BasePopupData and has no virtual methods, so that
// it can be written with designated initialisers.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "core/prelude.h"

namespace Tidewater {

struct BasePopupData {};

// Owns a record of any type, or none. Copies share the record.
class AnyPopupData {
public:
    AnyPopupData() = default;
    template <std::derived_from<BasePopupData> T>
    AnyPopupData(T data) : _box(static_cast<Box*>(new Boxed<T>(std::move(data)))) {}

    // T is the record's type or one of its bases; any other throws. Null when there is no record.
    template <class T>
    T* As() const {
        return _box ? &dynamic_cast<T&>(*_box) : nullptr;
    }

private:
    struct Box {
        virtual ~Box() = default;
    };
    template <class T>
    struct Boxed final : Box, T {
        explicit Boxed(T&& data) : T(std::move(data)) {}
    };

    std::shared_ptr<Box> _box;
};

// A popup's class name, which is also the name of its template under Popups/. Empty stands for none.
using PopupType = std::string;

template <class T>
const PopupType& PopupTypeOf() {
    static const PopupType type = TypeName(typeid(T));
    return type;
}

}  // namespace Tidewater
