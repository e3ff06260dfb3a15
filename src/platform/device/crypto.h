// The platform's cryptographic random generator and SHA-256.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

// Throws when the generator fails.
std::vector<uint8_t> RandomBytes(size_t count);
// `count` bytes in lower-case hexadecimal.
std::string RandomHex(size_t count);
// The digest of the text's bytes, in lower-case hexadecimal.
std::string Sha256Hex(std::string_view text);

}  // namespace Platform::Crypto
