#include "platform/runtime/resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Each name with the folder that holds it: a whole path for each of some two thousand files, with the list of its
// parts that a path keeps, took a megabyte and a half.
struct Table {
    std::vector<fs::path> roots;
    std::map<std::string, size_t, std::less<>> names;
};

Table Scan() {
    Table table;
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* folder : {"assets", "generated"}) {
        const fs::path root = home / folder;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file())
                table.names.emplace(entry.path().string().substr(root.string().size() + 1), table.roots.size());
        }
        table.roots.push_back(root);
    }
    return table;
}

// What is shipped never changes, so one table serves every runtime of the process.
const Table& Shipped() {
    static const Table table = Scan();
    return table;
}

}  // namespace

bool Resources::Exists(std::string_view name) {
    return Shipped().names.contains(name);
}

fs::path Resources::PathOf(std::string_view name) {
    const Table& shipped = Shipped();
    const auto found = shipped.names.find(name);
    if (found == shipped.names.end()) throw std::runtime_error("Missing resource: " + std::string(name));
    return shipped.roots[found->second] / found->first;
}

std::string Resources::Read(std::string_view name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw std::runtime_error("Unreadable resource: " + std::string(name));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> Resources::List(std::string_view prefix, std::string_view suffix) {
    std::vector<std::string> names;
    const auto& shipped = Shipped().names;
    for (auto it = shipped.lower_bound(prefix); it != shipped.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.ends_with(suffix)) names.push_back(it->first);
    }
    return names;
}

}  // namespace Platform
