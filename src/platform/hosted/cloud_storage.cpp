/*
 * Keeps uploaded files in a folder of the local disk and answers requests about them. Each request
 * is journaled when it is made, and its file work runs later, inside Answer. There the path is
 * resolved first, so a refused path, a full storage or a failed read ends the request by an
 * exception, whose text reaches the caller in a faulted outcome. The capacity is checked against
 * what the folder holds at that moment, not against a running count.
 */
#include "platform/hosted/cloud_storage.h"

#include <openssl/evp.h>

#include <fstream>

#include "platform/runtime/format.h"

namespace Platform {
namespace {

// Turns a refused path into an exception, so that the work in Answer stops before it touches the
// disk.
std::filesystem::path FileOf(const std::string& path) {
    const auto file = LocalCloudStorage::Resolve(path);
    if (!file) throw std::invalid_argument(Format("\"{0}\" is no path of the storage", path));
    return *file;
}

}  // namespace

std::string Md5Hex(const Bytes& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, the high four bits first: 0x3A becomes "3a". An MD5 digest of 16
    // bytes gives 32 digits.
    for (unsigned int i = 0; i < length; ++i) text += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
    return text;
}

LocalCloudStorage::LocalCloudStorage() : StandIn("CloudStorage") {}

std::filesystem::path LocalCloudStorage::Root() {
    return LocalCloudDatabase::FilePath().parent_path() / "CloudStorage";
}

// Judges the path twice: first as text, then by where it really leads once links are followed.
// Both are needed, since a plain name may be a link to another folder.
std::optional<std::filesystem::path> LocalCloudStorage::Resolve(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    // Whole parts are compared, so "a..b" passes as a name, while "a/../b" is refused although it
    // would stay inside.
    for (const auto& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    std::error_code error;
    // The root must exist before it is made canonical, so that links in it are resolved the same
    // way as in the file's path. The file itself may be missing, which a first upload relies on.
    std::filesystem::create_directories(Root(), error);
    const std::filesystem::path root = std::filesystem::weakly_canonical(Root(), error);
    if (error) return std::nullopt;
    // Also what a link inside the folder would lead to.
    const std::filesystem::path file = std::filesystem::weakly_canonical(root / relative, error);
    if (error) return std::nullopt;
    // The comparison goes part by part, not letter by letter: for the root /p/CloudStorage, the
    // file /p/CloudStorage2/a differs at the second name and is refused, though its text begins
    // alike. A path that ends where the root does names the root itself and is refused too.
    const auto [end, rest] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (end != root.end() || rest == file.end()) return std::nullopt;
    return file;
}

void LocalCloudStorage::Answer(Callback work, Fn<void(const CloudOutcome&)> fail) {
    // Cancelling is decided when the work is due, not when the request is made; a cancelled
    // request leaves the files untouched.
    StandIn::Answer(Bind([this, work, fail] { Cancels() ? fail(CloudOutcome::Canceled()) : work(); }),
                    Bind([fail](const std::string& reason) { fail(CloudOutcome::Faulted(reason)); }));
}

int64_t LocalCloudStorage::UsedBytes() const {
    int64_t used = 0;
    std::error_code error;
    // With the error code given, a root that does not exist yet yields an empty walk and so zero
    // bytes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root(), error))
        if (entry.is_regular_file(error)) used += static_cast<int64_t>(entry.file_size(error));
    return used;
}

void LocalCloudStorage::Upload(const std::string& path, Bytes bytes,
                               Fn<void(const CloudOutcome&, const std::string&)> done) {
    Json given = Json::Object();
    given.Set("path", path);
    // The journal gets the size, not the contents.
    given.Set("bytes", bytes.size());
    Journal("Upload", std::move(given));
    Answer(Bind([this, path, bytes, done] {
               const std::filesystem::path file = FileOf(path);
               std::error_code error;
               const int64_t replaced = std::filesystem::is_regular_file(file, error)
                                            ? static_cast<int64_t>(std::filesystem::file_size(file, error))
                                            : 0;
               // The file about to be replaced does not count. With a capacity of 100 and 90 in
               // use, 40 bytes over a file of 30 make exactly 100 and fit; as a new file they
               // would make 130 and fail.
               if (UsedBytes() - replaced + static_cast<int64_t>(bytes.size()) > _capacity)
                   throw std::runtime_error("the storage is full");
               std::filesystem::create_directories(file.parent_path());
               // The bytes go to a neighbouring file first, so a write that fails midway leaves
               // the earlier file whole. Being in the same folder, it can be renamed into place
               // without copying.
               const std::filesystem::path partial = file.string() + ".part";
               {
                   std::ofstream out(partial, std::ios::binary | std::ios::trunc);
                   out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                   // Flushing brings out errors that buffering would hide until the stream closes,
                   // when nobody would see them. The stream is closed by the end of this block,
                   // before the rename.
                   if (!out.flush()) throw std::runtime_error("the file could not be written");
               }
               std::filesystem::rename(partial, file);
               done(CloudOutcome{}, Md5Hex(bytes));
           }),
           Bind([done](const CloudOutcome& outcome) { done(outcome, ""); }));
}

void LocalCloudStorage::Download(const std::string& path, int64_t maxBytes,
                                 Fn<void(const CloudOutcome&, const std::optional<Bytes>&)> done) {
    Journal("Download", Json(path));
    Answer(
        Bind([path, maxBytes, done] {
            const std::filesystem::path file = FileOf(path);
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error)) throw std::runtime_error("no such file");
            const auto size = static_cast<int64_t>(std::filesystem::file_size(file));
            // Checked before the buffer is allocated; a file of exactly maxBytes is still allowed.
            if (size > maxBytes)
                throw std::runtime_error(Format("the file has {0} bytes, more than the {1} allowed", size, maxBytes));
            std::ifstream in(file, std::ios::binary);
            Bytes bytes(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(bytes.data()), size);
            // A read that comes up short also sets the stream's fail state, so a file that shrank
            // after it was measured fails instead of ending in zeros.
            if (!in) throw std::runtime_error("the file could not be read");
            done(CloudOutcome{}, bytes);
        }),
        Bind([done](const CloudOutcome& outcome) { done(outcome, std::nullopt); }));
}

void LocalCloudStorage::GetDownloadUrl(const std::string& path,
                                       Fn<void(const CloudOutcome&, const std::string&)> done) {
    Journal("GetDownloadUrl", Json(path));
    Answer(Bind([path, done] {
               const std::filesystem::path file = FileOf(path);
               std::error_code error;
               if (!std::filesystem::is_regular_file(file, error)) throw std::runtime_error("no such file");
               done(CloudOutcome{}, "file://" + file.string());
           }),
           Bind([done](const CloudOutcome& outcome) { done(outcome, ""); }));
}

void LocalCloudStorage::Delete(const std::string& path, Fn<void(const CloudOutcome&)> done) {
    Journal("Delete", Json(path));
    Answer(Bind([path, done] {
               // False means that nothing was there to remove; a file that cannot be removed
               // throws by itself. Both fail the request.
               if (!std::filesystem::remove(FileOf(path))) throw std::runtime_error("no such file");
               done(CloudOutcome{});
           }),
           done);
}

}  // namespace Platform
