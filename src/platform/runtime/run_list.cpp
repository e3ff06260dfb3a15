/*
 * Files a shared pointer to each running object under its address. Removal passes that pointer to
 * the runtime until the frame's end, so an object can remove itself from within its own method.
 */
#include "platform/runtime/run_list.h"

#include <unordered_map>

#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

struct Running final : Object {
    Running() { Runtime::OnShutdown().SetOneTimeAction(Bind(&Running::ReleaseAll)); }

    void ReleaseAll() {
        for (auto& [address, object] : std::exchange(objects, {})) Runtime::HoldForFrame(std::move(object));
    }

    std::unordered_map<const Object*, std::shared_ptr<Object>> objects;
};

}  // namespace

void RunList::Add(std::shared_ptr<Object> running) {
    // Read before the call below, whose arguments could otherwise be evaluated with the pointer
    // already moved from.
    const Object* address = running.get();
    Runtime::Get<Running>().objects.emplace(address, std::move(running));
}

void RunList::Remove(const Object& finished) {
    // An object that is not listed yields an empty node, and nothing happens.
    auto entry = Runtime::Get<Running>().objects.extract(&finished);
    if (entry) Runtime::HoldForFrame(std::move(entry.mapped()));
}

size_t RunList::Count() {
    return Runtime::Get<Running>().objects.size();
}

}  // namespace Platform
