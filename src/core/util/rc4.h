// The cipher of the log in a support mail. It only obscures, but it is the format that support reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tidewater::Rc4 {

using Bytes = std::vector<uint8_t>;

// Both texts are taken as UTF-16 little-endian, and the result is Base64. An empty key, or data to decipher that is
// not Base64, throws std::invalid_argument.
std::string Encrypt(std::string_view key, std::string_view data);
std::string Decrypt(std::string_view key, std::string_view data);

Bytes Encrypt(const Bytes& key, Bytes data);
inline Bytes Decrypt(const Bytes& key, Bytes data) {
    return Encrypt(key, std::move(data));
}

}  // namespace Tidewater::Rc4
