#include "platform/runtime/resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, fs::path, std::less<>>;

Table Scan() {
    Table table;
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* folder : {"assets", "generated"}) {
        const fs::path root = home / folder;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file())
                table.emplace(entry.path().string().substr(root.string().size() + 1), entry.path());
        }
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
    return Shipped().contains(name);
}

const fs::path& Resources::PathOf(std::string_view name) {
    const auto found = Shipped().find(name);
    if (found == Shipped().end()) throw std::runtime_error("Missing resource: " + std::string(name));
    return found->second;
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
    for (auto it = Shipped().lower_bound(prefix); it != Shipped().end() && it->first.starts_with(prefix); ++it) {
        if (it->first.ends_with(suffix)) names.push_back(it->first);
    }
    return names;
}

}  // namespace Platform
