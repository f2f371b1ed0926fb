/*
 * Gives the wording for a value kind; the results are string literals, so the returned view stays
 * valid for the whole run.
 */
#include "Platform/Foundation/Coding/ValueKind.hpp"

namespace Foundation::detail {

std::string_view describe(ValueKind kind) {
    switch (kind) {
    case ValueKind::null: return "null";
    case ValueKind::boolean: return "a boolean";
    case ValueKind::number: return "a number";
    case ValueKind::text: return "a string";
    case ValueKind::data: return "data";
    case ValueKind::date: return "a date";
    case ValueKind::array: return "an array";
    case ValueKind::dictionary: return "a dictionary";
    }
    // Reached only by a value outside the enumerators, such as 8 cast to ValueKind.
    return "an unknown value";
}

} // namespace Foundation::detail
