// The table of shipped files: "assets" and "generated" beside the program, as one tree. Names look like
// "art/Icons/Coin.svg". A name is only ever looked up, so one from a sheet or a save never becomes a path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Resources {

bool Exists(std::string_view name);
// Both throw, naming the resource, when there is none.
std::filesystem::path PathOf(std::string_view name);
std::string Read(std::string_view name);
// The names that start and end so, sorted.
std::vector<std::string> List(std::string_view prefix, std::string_view suffix = {});

}  // namespace Platform::Resources
