#include "platform/storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/runtime/format.h"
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

namespace {

constexpr size_t kMaxProfilePathBytes = 480;

// A profile is a folder of the game's own: never the root or the home folder, and never a file or a link.
void RefuseForeignFolder(const fs::path& folder) {
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    const char* home = std::getenv("HOME");
    const bool isHome = home && *home && fs::path(home).lexically_normal() == absolute;
    std::error_code error;
    if (absolute == absolute.root_path() || isHome)
        throw std::runtime_error(Format("{0} is no folder of its own for a profile: choose another", folder.string()));
    // The preferences database cannot open a file whose full name passes 512 bytes, its journal's included.
    if (absolute.string().size() > kMaxProfilePathBytes)
        throw std::runtime_error(
            Format("The profile's path is longer than {0} characters: choose a shorter one", kMaxProfilePathBytes));
    const auto status = fs::symlink_status(folder, error);
    if (!error && fs::exists(status) && !fs::is_directory(status))
        throw std::runtime_error(Format("The profile {0} is not a folder", folder.string()));
}

// Refuses a file or folder of the profile that is a link: what is written there must stay in the profile.
void RefuseLinks(const fs::path& path) {
    const fs::path& profile = Runtime::Options().profile;
    fs::path walked = profile;
    for (const fs::path& part : path.lexically_relative(profile)) {
        walked /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(walked, error)))
            throw std::runtime_error(Format("{0} is a link, which the game does not follow", walked.string()));
    }
}

}  // namespace

ProfileLock::ProfileLock(const fs::path& folder) {
    RefuseForeignFolder(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    // The lock is held on the folder itself, which cannot be deleted from under the game as a lock file could.
    if (!error && access(folder.c_str(), W_OK) == 0)
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
    const fs::path path = PathOf(name);
    RefuseLinks(path);
    return ReadWholeFile(path);
}

void ProfileFiles::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    const std::string partial = path.string() + ".partial";
    fs::create_directories(path.parent_path());
    RefuseLinks(path.parent_path());
    // Made anew and exclusively, so that nothing planted at its name is written through.
    unlink(partial.c_str());
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
    if (descriptor >= 0 && !file) close(descriptor);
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
    RefuseLinks(path.parent_path());
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error(Format("Cannot add to {0}: {1}", path.string(), std::strerror(errno)));
    struct stat before{};
    const bool sized = fstat(descriptor, &before) == 0;
    // A write may take only part of the bytes, as when the disk fills: the rest is written on, and the next write
    // tells why it cannot be.
    size_t done = 0;
    std::string reason;
    while (done < bytes.size()) {
        const ssize_t step = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (step > 0) {
            done += size_t(step);
        } else if (step < 0 && errno == EINTR) {
            continue;
        } else {
            reason = step < 0 ? std::strerror(errno) : Format("only {0} of {1} bytes were written", done, bytes.size());
            break;
        }
    }
    // What was added in part is taken back, so that the file ends on what was added whole before.
    if (!reason.empty() && done > 0 && sized) (void)ftruncate(descriptor, before.st_size);
    close(descriptor);
    if (!reason.empty()) throw std::runtime_error(Format("Cannot add to {0}: {1}", path.string(), reason));
}

int ProfileFiles::OpenForWriting(const fs::path& path) {
    RefuseLinks(path.parent_path());
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool ProfileFiles::Delete(std::string_view name) {
    return fs::remove(PathOf(name));
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // Read at once where its size is known, as some are tens of megabytes; a file that grows meanwhile is read on.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, file.tellg())), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (file) {
        std::ostringstream rest;
        rest << file.rdbuf();
        bytes += std::move(rest).str();
    }
    return bytes;
}

}  // namespace Platform
