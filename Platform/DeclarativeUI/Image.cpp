/*
 * Builds labelled and decorative images through one private constructor, which takes the label as
 * an optional.
 */
#include "Platform/DeclarativeUI/Image.hpp"

namespace DeclarativeUI {

// The explicit optional picks the private constructor; a plain Text would delegate back to this
// one.
Image::Image(std::string name, std::shared_ptr<Foundation::Bundle> bundle, Text label)
    : Image(std::move(name), std::move(bundle), std::optional<Text>(std::move(label))) {}

Image Image::decorative(std::string name, std::shared_ptr<Foundation::Bundle> bundle) {
    return Image(std::move(name), std::move(bundle), std::optional<Text>());
}

} // namespace DeclarativeUI
