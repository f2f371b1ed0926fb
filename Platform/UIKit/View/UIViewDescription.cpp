/*
 * Formats a view as one line of debug text from its runtime class, address and frame.
 */
#include "Platform/UIKit/View/UIViewDescription.hpp"

#include "Platform/Base/TypeName.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <charconv>
#include <cstdio>

namespace UIKit {

namespace {

// Writes the shortest digits that read back as the same double, so 375.0 becomes "375". That takes
// at most 24 characters, and no terminator is written, hence the append by range.
void appendNumber(std::string& text, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

} // namespace

std::string description(const UIView& view) {
    // Through the reference, typeid gives the object's dynamic class, so a subclass prints its own
    // name.
    const std::string qualified = Base::demangledName(typeid(view));
    // Room for "0x", two hex digits per byte and the terminator: 19 characters with 8-byte
    // pointers.
    char address[2 + 2 * sizeof(void*) + 1];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&view));
    const CoreGraphics::CGRect frame = view.frame();

    std::string text = "<";
    text += Base::unqualifiedName(qualified);
    text += ": ";
    text += address;
    text += "; frame = (";
    appendNumber(text, frame.origin.x);
    text += ' ';
    appendNumber(text, frame.origin.y);
    text += "; ";
    appendNumber(text, frame.size.width);
    text += ' ';
    appendNumber(text, frame.size.height);
    text += ")>";
    return text;
}

} // namespace UIKit
