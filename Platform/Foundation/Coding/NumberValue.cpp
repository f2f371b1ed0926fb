/*
 * Writes a number as text for messages, reading only the field that kind selects; nan and the
 * infinities get fixed words before std::to_chars is reached.
 */
#include "Platform/Foundation/Coding/NumberValue.hpp"

#include <charconv>

namespace Foundation::detail {

std::string NumberValue::description() const {
    char buffer[40];
    std::to_chars_result result{};
    switch (kind) {
    case Kind::signedInteger: result = std::to_chars(buffer, buffer + sizeof buffer, signedValue); break;
    case Kind::unsignedInteger: result = std::to_chars(buffer, buffer + sizeof buffer, unsignedValue); break;
    case Kind::floating:
        if (std::isnan(floatingValue)) return "nan";
        if (std::isinf(floatingValue)) return floatingValue > 0 ? "+infinity" : "-infinity";
        // This overload gives the shortest text that reads back as the same double, at most 24
        // characters, so the buffer is large enough: 300.0 gives "300".
        result = std::to_chars(buffer, buffer + sizeof buffer, floatingValue);
        break;
    }
    return std::string(buffer, result.ptr);
}

} // namespace Foundation::detail
