// Owns whatever is running, so that a flow can be started and forgotten.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/runtime/object.h"

namespace Platform::RunList {

void Add(std::shared_ptr<Object> running);
// The object stays alive until the frame's end.
void Remove(const Object& finished);
size_t Count();

}  // namespace Platform::RunList
