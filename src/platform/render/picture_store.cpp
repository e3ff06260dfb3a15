/*
 * Turns keyed pictures into one string of bytes and back; reading and writing the file itself is
 * left to the caller. Encode appends numbers with Put, and Decode walks the same fields in the
 * same order through a Reader, so a change to the layout has to be made on both sides. Digest ties
 * each picture's pixels to the number written before them. Any mismatch makes Decode throw, and
 * the pictures read up to then are lost with it.
 */
#include "platform/render/picture_store.h"

#include <cstring>
#include <stdexcept>

#include "platform/runtime/format.h"

namespace Platform::PictureStore {
namespace {

// The file: this line, the count of pictures, and for each its key, width, height and the digest of its pixels, then
// its pixels, four bytes each, top row first. Numbers are 64 bits, least significant byte first.
constexpr std::string_view kMagic = "Tidewater first frame pictures 1\n";
constexpr uint64_t kMostPictures = 64;
constexpr uint64_t kLargestSide = 8192;

void Put(std::string& bytes, uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

// Keeps only a view, as do the parts it returns, so the bytes must outlive both.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    uint64_t Number() {
        const std::string_view raw = Take(8);
        uint64_t value = 0;
        // Starts from the last byte, the most significant. Without the cast, a char of 0x80 or
        // more could be negative and set all the higher bits.
        for (int i = 7; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(raw[i]);
        return value;
    }

    std::string_view Take(size_t count) {
        // Since _at never passes the end, this subtraction cannot wrap, whereas _at + count could
        // for a huge count.
        if (count > _bytes.size() - _at) throw std::runtime_error("it ends too soon");
        const std::string_view part = _bytes.substr(_at, count);
        _at += count;
        return part;
    }

    bool IsAtEnd() const { return _at == _bytes.size(); }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

std::string_view PixelBytes(const Bitmap& bitmap) {
    return {reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Pixel)};
}

}  // namespace

uint64_t Digest(std::string_view bytes, uint64_t from) {
    // FNV-1a, eight bytes at a time where it can: the pixels of a first frame are tens of megabytes.
    constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash = from;
    size_t at = 0;
    // Twenty bytes are mixed in as two words and then four single bytes, so the result differs
    // from that of plain bytewise FNV-1a.
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<uint8_t>(bytes[at])) * kPrime;
    return hash;
}

std::unordered_map<uint64_t, DevicePicture> Decode(std::string_view bytes) {
    std::unordered_map<uint64_t, DevicePicture> pictures;
    if (bytes.empty()) return pictures;
    Reader reader(bytes);
    if (reader.Take(kMagic.size()) != kMagic) throw std::runtime_error("it is not a file of pictures");
    const uint64_t count = reader.Number();
    if (count > kMostPictures) throw std::runtime_error(Format("it says it holds {0} pictures", count));
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t key = reader.Number(), width = reader.Number(), height = reader.Number();
        const uint64_t digest = reader.Number();
        // Must precede the multiplication below: with both sides at most 8192, the product cannot
        // overflow.
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
            throw std::runtime_error(Format("a picture of {0} x {1}", width, height));
        // Taken before the bitmap is sized, so a file too short for the size it claims throws
        // before that memory is allocated.
        const std::string_view pixels = reader.Take(width * height * sizeof(Pixel));
        if (Digest(pixels) != digest) throw std::runtime_error("a picture's pixels are not those that were written");
        Bitmap bitmap;
        bitmap.width = static_cast<int>(width);
        bitmap.height = static_cast<int>(height);
        bitmap.pixels.resize(width * height);
        std::memcpy(bitmap.pixels.data(), pixels.data(), pixels.size());
        pictures[key] = DevicePicture{std::move(bitmap)};
    }
    if (!reader.IsAtEnd()) throw std::runtime_error("more follows its last picture");
    return pictures;
}

std::string Encode(std::span<const std::pair<uint64_t, const DevicePicture*>> pictures) {
    std::string bytes(kMagic);
    uint64_t count = 0;
    for (const auto& [key, picture] : pictures) count += !picture->padded.IsEmpty();
    // The count comes before the pictures, hence two passes that must skip alike: of 70 pictures
    // that are not empty, 64 is written here and the loop below leaves out the last six.
    Put(bytes, std::min(count, kMostPictures));
    count = 0;
    for (const auto& [key, picture] : pictures) {
        const Bitmap& bitmap = picture->padded;
        if (bitmap.IsEmpty() || count == kMostPictures) continue;
        ++count;
        Put(bytes, key);
        Put(bytes, static_cast<uint64_t>(bitmap.width));
        Put(bytes, static_cast<uint64_t>(bitmap.height));
        Put(bytes, Digest(PixelBytes(bitmap)));
        bytes.append(PixelBytes(bitmap));
    }
    return bytes;
}

}  // namespace Platform::PictureStore
