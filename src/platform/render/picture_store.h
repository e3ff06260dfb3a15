// The pictures of a window's first frame, kept in a file of the profile between runs. Drawing the loading screen's
// large drawings takes a fraction of a second of several processors, just while the window is being opened; read back
// from the file, they are only copied. A picture is found by a key of what it is drawn from and at what size, so that
// a drawing that changes, or a window of another size, is drawn afresh. A file that does not read as a whole, or
// whose pictures do not add up to what it says, is ignored: its pictures are drawn again and it is written anew.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/gpu.h"

namespace Platform::PictureStore {

// The profile's file.
inline constexpr std::string_view kFile = "pictures/first-frame.bin";
// Smaller pictures are drawn faster than they are read.
inline constexpr int kSmallestStored = 256 * 256;

// A stable hash: the same bytes give the same number in every run and build.
uint64_t Digest(std::string_view bytes, uint64_t from = 0xcbf29ce484222325);

// Throws std::runtime_error, saying what is wrong, for a file that is damaged. Empty bytes are an empty store.
std::unordered_map<uint64_t, DevicePicture> Decode(std::string_view bytes);
std::string Encode(std::span<const std::pair<uint64_t, const DevicePicture*>> pictures);

}  // namespace Platform::PictureStore
