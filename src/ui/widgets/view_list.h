// The items of a list view: made from one template when they are first asked for, and reused from then on. They live
// under the container, and die with it.
#pragma once

#include "core/prelude.h"
#include "platform/scene/template.h"

namespace Tidewater {

template <class T>
class ViewList {
public:
    ViewList() = default;
    ViewList(std::string templateName, Node& container)
        : _templateName(std::move(templateName)), _container(&container) {}

    T& At(size_t index) {
        while (_items.size() <= index) _items.push_back(&Instantiate<T>(_templateName, _container));
        return *_items[index];
    }
    void HideAll() const {
        for (T* item : _items) item->SetActive(false);
    }

    // All that were ever made, hidden ones too.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::string _templateName;
    Node* _container = nullptr;
    std::vector<T*> _items;
};

}  // namespace Tidewater
