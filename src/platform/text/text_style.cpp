/*
 * Builds a text style from JSON. A named style starts from the struct's defaults and reads the
 * theme entry over them; reading touches the fields one by one, so the same method also serves for
 * a few overrides on top of a finished style.
 */
#include "platform/text/text_style.h"

#include "platform/scene/choice.h"
#include "platform/scene/properties.h"

namespace Platform {

TextStyle TextStyle::Named(std::string_view name) {
    const Json* properties = ThemeJson().At("textStyles").Find(name);
    if (!properties) throw JsonError("Unknown text style: " + std::string(name));
    TextStyle style;
    style.Read(*properties);
    return style;
}

void TextStyle::Read(const Json& properties) {
    ReadChoice(properties, "font", font,
               {{"regular", FontWeight::Regular}, {"bold", FontWeight::Bold}, {"black", FontWeight::Black}});
    // Each pair is a share of the box's width and height with y pointing up, so "top-right" is (1,
    // 1) and "bottom" is (0.5, 0).
    ReadChoice(properties, "align", align,
               {{"top-left", {0, 1}},
                {"top", {0.5f, 1}},
                {"top-right", {1, 1}},
                {"left", {0, 0.5f}},
                {"center", {0.5f, 0.5f}},
                {"right", {1, 0.5f}},
                {"bottom-left", {0, 0}},
                {"bottom", {0.5f, 0}},
                {"bottom-right", {1, 0}}});
    ReadProperty(properties, "size", size);
    ReadProperty(properties, "minSize", minSize);
    ReadProperty(properties, "color", color);
    ReadProperty(properties, "outline", outline);
    ReadProperty(properties, "outlineColor", outlineColor);
    ReadProperty(properties, "lineSpacing", lineSpacing);
    ReadProperty(properties, "wrap", wrap);
}

}  // namespace Platform
