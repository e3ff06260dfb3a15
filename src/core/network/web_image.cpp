/*
 * Fetches a picture over HTTP and passes it on decoded; a failed response is logged and still
 * reaches the callback, with an empty sprite, so the caller is answered either way.
 */
#include "core/network/web_image.h"

#include "platform/net/http.h"
#include "platform/runtime/log.h"

namespace Tidewater {

void CustomWebRequest::GetImageFromUrl(std::string url, Fn<void(Sprite)> callback) {
    const auto receive = [callback](const HttpResponse& response) {
        if (!response.IsSuccess()) Log::Info(response.error);
        callback(response.IsSuccess() ? Sprite::Decode(response.body) : Sprite());
    };
    Http::Get({std::move(url)}, Bound<std::decay_t<decltype(receive)>>{ImmortalToken(), receive});
}

}  // namespace Tidewater
