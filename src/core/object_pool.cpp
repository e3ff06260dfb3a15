/*
 * Keeps scene objects in two lists: Take moves an entry from the back of the free list to the used
 * list, and TakeBack puts the object at the back of the free list again, which makes that list a
 * stack. Each entry pairs its pointer with an existence token, which must be asked before the
 * pointer is used.
 */
#include "core/object_pool.h"

#include <algorithm>

#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace Tidewater {

ObjectPoolBase::ObjectPoolBase(std::string templateName, int startSize)
    : _template(std::move(templateName)), _startSize(startSize) {}

void ObjectPoolBase::Init(Node* container) {
    _container = container;
    const int ahead = FreeCount();
    for (int i = ahead; i < _startSize; ++i) PoolNewObject();
    // The last of the first ones goes out first, and then those beyond them in the order they were made.
    if (ahead > _startSize) {
        // With objects 1 to 5 and a start size of 2, the rotation gives 3 4 5 1 2 and the reversal
        // 5 4 3 1 2. Take reads from the back, so they go out as 2, 1, 3, 4, 5.
        std::rotate(_freeList.begin(), _freeList.begin() + _startSize, _freeList.end());
        std::reverse(_freeList.begin(), _freeList.end() - _startSize);
    }
}

// With a count of 10 and at most 4 a call, three calls make 4, 4 and 2 objects, and only the third
// returns true.
bool ObjectPoolBase::MakeAhead(Node& container, int count, int most) {
    _container = &container;
    for (; most > 0 && FreeCount() < count; --most) PoolNewObject();
    return FreeCount() >= count;
}

void ObjectPoolBase::SetTemplate(std::string templateName, int startSize) {
    // What was made from another template is not handed out again.
    if (templateName != _template) {
        for (const Entry& entry : _freeList) {
            if (entry.existence.IsAlive()) entry.object->GetNode().Destroy();
        }
        _freeList.clear();
    }
    _template = std::move(templateName);
    _startSize = startSize;
}

void ObjectPoolBase::Load(const Json& properties) {
    ReadProperty(properties, "template", _template);
    ReadProperty(properties, "startSize", _startSize);
}

void ObjectPoolBase::PoolNewObject() {
    Component& object = FindPooled(Instantiate(_template, &Container()));
    object.SetActive(false);
    _freeList.push_back({&object, object.Existence()});
}

Component& ObjectPoolBase::Take() {
    while (!_freeList.empty() && !_freeList.back().existence.IsAlive()) _freeList.pop_back();
    // An empty pool grows by one, so a caller gets an object however many are already out.
    if (_freeList.empty()) PoolNewObject();
    Component& object = *_freeList.back().object;
    _usedList.push_back(std::move(_freeList.back()));
    _freeList.pop_back();
    object.SetActive(true);
    return object;
}

void ObjectPoolBase::TakeBack(Component& object) {
    const auto isThis = [&object](const Entry& entry) { return entry.existence == object.Existence(); };
    // Returned twice, it would be handed out twice.
    if (!object.IsAlive() || std::ranges::any_of(_freeList, isThis)) return;
    // Entries whose objects were destroyed while in use are cleared out on the same pass.
    std::erase_if(_usedList, [&isThis](const Entry& entry) { return isThis(entry) || !entry.existence.IsAlive(); });
    _freeList.push_back({&object, object.Existence()});

    Node& node = object.GetNode();
    node.SetParent(&Container());
    node.SetLocalPosition(Vec3(0));
    node.SetActive(false);
    Tweens::Abandon(node);
    object.BeginNewLife();
    node.BeginNewLife();
}

std::vector<Component*> ObjectPoolBase::Used() const {
    std::vector<Component*> objects;
    for (const Entry& entry : _usedList) {
        if (entry.existence.IsAlive()) objects.push_back(entry.object);
    }
    return objects;
}

}  // namespace Tidewater
