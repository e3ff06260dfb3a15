#include "core/util/rc4.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <array>
#include <numeric>
#include <stdexcept>

namespace Tidewater::Rc4 {
namespace {

// Drops what is malformed: a log may have been cut in the middle of a character.
Bytes Recode(Bytes input, const char* from, const char* to, size_t unitSize) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("The system cannot convert UTF-16");
    Bytes output(input.size() * 2);
    char* source = reinterpret_cast<char*>(input.data());
    char* target = reinterpret_cast<char*>(output.data());
    size_t left = input.size();
    size_t room = output.size();
    while (left > 0) {
        iconv(converter, &source, &left, &target, &room);
        const size_t malformed = std::min(left, unitSize);
        source += malformed;
        left -= malformed;
    }
    iconv_close(converter);
    output.resize(output.size() - room);
    return output;
}

Bytes ToUtf16(std::string_view text) {
    return Recode({text.begin(), text.end()}, "UTF-8", "UTF-16LE", 1);
}

std::string ToBase64(const Bytes& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), bytes.size());
    return text;
}

Bytes FromBase64(std::string text) {
    // Mail programs wrap long lines.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (length < 0) throw std::invalid_argument("The text is not Base64");
    bytes.resize(length - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view data) {
    return ToBase64(Encrypt(ToUtf16(key), ToUtf16(data)));
}

std::string Decrypt(std::string_view key, std::string_view data) {
    const Bytes text = Recode(Decrypt(ToUtf16(key), FromBase64(std::string(data))), "UTF-16LE", "UTF-8", 2);
    return {text.begin(), text.end()};
}

Bytes Encrypt(const Bytes& key, Bytes data) {
    if (key.empty()) throw std::invalid_argument("The key is empty");
    std::array<uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    uint8_t i = j = 0;
    for (uint8_t& byte : data) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
    return data;
}

}  // namespace Tidewater::Rc4
