// Pictures from bytes and from the web. Each gives the empty sprite when there is none to be had.
#pragma once

#include "core/prelude.h"
#include "platform/render/sprite.h"

namespace Tidewater {

namespace SpriteUtil {

// From the bytes of a PNG or JPEG file.
inline Sprite Parse(std::string_view bytes, std::string name) {
    return Sprite::Decode(bytes, std::move(name));
}

}  // namespace SpriteUtil

namespace CustomWebRequest {

void GetImageFromUrl(std::string url, Fn<void(Sprite)> callback);

}  // namespace CustomWebRequest
}  // namespace Tidewater
