/*
 * Wraps OpenSSL's random generator and SHA-256, turning reported failures into exceptions and
 * bytes into hexadecimal text.
 */
#include "platform/device/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Platform::Crypto {
namespace {

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    // The high half comes first, so the byte 175 becomes "af".
    for (size_t i = 0; i < count; ++i) text += {kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]};
    return text;
}

}  // namespace

std::vector<uint8_t> RandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    // OpenSSL returns 1 for success and takes the count as an int, so `count` has to fit one. Zero
    // skips the call and gives an empty vector.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The random generator failed");
    return bytes;
}

std::string RandomHex(size_t count) {
    const std::vector<uint8_t> bytes = RandomBytes(count);
    return Hex(bytes.data(), bytes.size());
}

std::string Sha256Hex(std::string_view text) {
    // Has room for OpenSSL's longest digest; `length` comes back as 32 for SHA-256, which makes 64
    // digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, length);
}

}  // namespace Platform::Crypto
