/*
 * Turns hex text into a colour and back. A save holds six digits without "#", so alpha is not
 * kept, and a bad text there is passed over; ToColor throws instead.
 */
#include "core/view/colors.h"

#include <stdexcept>

#include "platform/runtime/format.h"

namespace Tidewater {

ColorHandler::ColorHandler(const ColorHandlerSaveFormat& saved) {
    if (const auto parsed = Platform::Color::FromHex("#" + saved.Color)) Color = *parsed;
}

ColorHandlerSaveFormat ColorHandler::ToSaveFormat() const {
    // Clamping keeps a channel to two digits: 1.2 gives 255, "FF", where 306 would print as "132".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return {Format("{0:X2}{1:X2}{2:X2}", byte(Color.r), byte(Color.g), byte(Color.b))};
}

Color ColorLight::ToColor(std::string_view text) {
    const auto color = Color::FromHex(std::string(text.starts_with('#') ? "" : "#").append(text));
    if (!color) throw std::invalid_argument("Not a colour: " + std::string(text));
    return *color;
}

}  // namespace Tidewater
