// The profile: the one folder in which the game keeps anything.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// $XDG_DATA_HOME/tidewater, or ~/.local/share/tidewater.
std::filesystem::path DefaultProfileFolder();

// Creates the folder and keeps other games out of it. Take it before making the Runtime. The constructor throws, with
// a line fit for the player, when the folder cannot be written or is in use, or is no folder of the game's own: the
// root, the home folder, or a file or link.
class ProfileLock final {
public:
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int _descriptor = -1;
};

// Names are relative, such as "hosted/store.json". One that would leave the profile throws, as does a failed write, and
// so does a name that passes through a link: the profile's files are never followed elsewhere.
namespace ProfileFiles {

std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
// Whatever happens, the file holds its old bytes or the new ones.
void Write(std::string_view name, std::string_view bytes);
// Adds to the end of the file, making it when it is missing. A line of a journal, not a record: no atomicity.
void Append(std::string_view name, std::string_view bytes);
// A file of the profile made anew for writing, not through a link: a descriptor, or -1 with errno set.
int OpenForWriting(const std::filesystem::path& path);
// Whether there was such a file.
bool Delete(std::string_view name);

}  // namespace ProfileFiles

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace Platform
