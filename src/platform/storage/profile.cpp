#include "platform/storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/runtime/runtime.h"

namespace Platform {

namespace fs = std::filesystem;

fs::path DefaultProfileFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "tidewater";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder; choose a profile with --profile");
    return fs::path(home) / ".local/share/tidewater";
}

ProfileLock::ProfileLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0)
        _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(Format("Cannot write to the profile {0}: {1}", folder.string(), reason));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw std::runtime_error(Format("The profile {0} is in use by another game", folder.string()));
    }
}

ProfileLock::~ProfileLock() {
    close(_descriptor);
}

fs::path ProfileFiles::PathOf(std::string_view name) {
    const fs::path relative(name);
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (name.empty() || relative.is_absolute() || climbs || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument(Format("\"{0}\" is no name of a file in the profile", name));
    }
    if (Runtime::Options().profile.empty()) throw std::logic_error("The runtime has no profile folder");
    return Runtime::Options().profile / relative;
}

bool ProfileFiles::Exists(std::string_view name) {
    return fs::exists(PathOf(name));
}

std::optional<std::string> ProfileFiles::Read(std::string_view name) {
    return ReadWholeFile(PathOf(name));
}

void ProfileFiles::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    const std::string partial = path.string() + ".partial";
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(partial.c_str(), "wbe");
    bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                   std::fflush(file) == 0 && (Runtime::Options().headless || fsync(fileno(file)) == 0);
    if (file) written = std::fclose(file) == 0 && written;
    if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(partial.c_str());
        throw std::runtime_error(Format("Cannot write {0}: {1}", path.string(), reason));
    }
}

void ProfileFiles::Append(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "abe");
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
    if (file) std::fclose(file);
    if (!written) throw std::runtime_error(Format("Cannot add to {0}: {1}", path.string(), std::strerror(errno)));
}

bool ProfileFiles::Delete(std::string_view name) {
    return fs::remove(PathOf(name));
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace Platform
