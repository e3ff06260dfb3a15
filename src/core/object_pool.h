// A pool of scene objects that come and go often. Derive from ObjectPool<T>, and give the template's name and the
// start size to the constructor, or as the properties "template" and "startSize".
//
// When an object goes back, the Refs to it and to its node read as null, its BindToLife callbacks and routines end,
// and so do the tweens of everything under its node. Callbacks made with Bind go on.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

// The part of a pool that does not depend on what it holds.
class ObjectPoolBase : public Component {
public:
    explicit ObjectPoolBase(std::string templateName = {}, int startSize = 0);

    // Makes the first objects, under the container or else the pool's own node.
    void Init(Node* container = nullptr);
    // Before Init, makes up to `most` objects under the container, towards `count` in all, and says whether that many
    // stand: a pool that will be asked for many at once can be filled over several frames. Init then hands them out
    // in the same order as the objects that it and Take would have made one by one.
    bool MakeAhead(Node& container, int count, int most);
    // Objects not in use that were made from another template are destroyed.
    void SetTemplate(std::string templateName, int startSize = 0);
    int FreeCount() const { return static_cast<int>(_freeList.size()); }

protected:
    void Load(const Json& properties) override;
    void PoolNewObject();
    Component& Take();
    void TakeBack(Component& object);
    std::vector<Component*> Used() const;

private:
    // Whatever was handed out may be destroyed together with the node it was put under.
    struct Entry {
        Component* object;
        Token existence;
    };

    virtual Component& FindPooled(Node& instance) const = 0;
    Node& Container() const { return _container ? *_container : GetNode(); }

    std::string _template;
    int _startSize;
    std::vector<Entry> _freeList;
    std::vector<Entry> _usedList;
    Ref<Node> _container;
};

template <class T>
class ObjectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    // The object returned last, activated.
    virtual T& Get() { return static_cast<T&>(Take()); }
    virtual void ReturnObject(T& object) { TakeBack(object); }
    void ReturnAllObjects() {
        for (T* object : UsedList()) ReturnObject(*object);
    }
    // In the order they were handed out.
    std::vector<T*> UsedList() const {
        std::vector<T*> objects;
        for (Component* object : Used()) objects.push_back(static_cast<T*>(object));
        return objects;
    }

private:
    Component& FindPooled(Node& instance) const final { return instance.Require<T>(); }
};

}  // namespace Tidewater
