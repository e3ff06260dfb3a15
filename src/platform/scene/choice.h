// A template property that is one of a few words.
#pragma once

#include <initializer_list>

#include "platform/json/json.h"

namespace Platform {

// Leaves `value` alone when the key is missing, and throws on a word that is not listed.
template <class T>
void ReadChoice(const Json& properties, std::string_view key, T& value,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    const Json* word = properties.Find(key);
    if (!word) return;
    for (const auto& [name, choice] : choices) {
        if (name != word->AsString()) continue;
        value = choice;
        return;
    }
    throw JsonError("Unknown " + std::string(key) + ": " + word->AsString());
}

}  // namespace Platform
