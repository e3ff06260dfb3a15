// Cloud file storage, and its local stand-in. Paths such as "Gifs/1.0/clip.gif" name files under the storage's root;
// none may leave it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/hosted/cloud_database.h"

namespace Platform {

using Bytes = std::vector<uint8_t>;

class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    // The stored file's MD5 digest, in hexadecimal, comes with a success.
    virtual void Upload(const std::string& path, Bytes bytes,
                        Fn<void(const CloudOutcome&, const std::string& md5)> done) = 0;
    // A file larger than `maxBytes` fails.
    virtual void Download(const std::string& path, int64_t maxBytes,
                          Fn<void(const CloudOutcome&, const std::optional<Bytes>&)> done) = 0;
    virtual void GetDownloadUrl(const std::string& path,
                                Fn<void(const CloudOutcome&, const std::string& url)> done) = 0;
    virtual void Delete(const std::string& path, Fn<void(const CloudOutcome&)> done) = 0;
};

// A folder beside the cloud database's file, CloudStorage, which therefore is shared as the database is. It refuses
// "..", absolute paths and whatever else would lead out of it, and holds at most Capacity() bytes in all.
class LocalCloudStorage final : public StandIn, public ICloudStorage {
public:
    static constexpr int64_t kDefaultCapacity = int64_t{256} << 20;

    LocalCloudStorage();

    static std::filesystem::path Root();
    // The file that a path names, or none when the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    void SetCapacity(int64_t bytes) { _capacity = bytes; }
    int64_t Capacity() const { return _capacity; }

    void Upload(const std::string& path, Bytes bytes,
                Fn<void(const CloudOutcome&, const std::string& md5)> done) override;
    void Download(const std::string& path, int64_t maxBytes,
                  Fn<void(const CloudOutcome&, const std::optional<Bytes>&)> done) override;
    void GetDownloadUrl(const std::string& path, Fn<void(const CloudOutcome&, const std::string& url)> done) override;
    void Delete(const std::string& path, Fn<void(const CloudOutcome&)> done) override;

private:
    void Answer(Callback work, Fn<void(const CloudOutcome&)> fail);
    int64_t UsedBytes() const;

    int64_t _capacity = kDefaultCapacity;
};

std::string Md5Hex(const Bytes& bytes);

}  // namespace Platform
