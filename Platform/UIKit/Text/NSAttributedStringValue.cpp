/*
 * Reads attribute values as numbers and compares them, both through the typed accessors, which
 * give null for a kind not held.
 */
#include "Platform/UIKit/Text/NSAttributedStringValue.hpp"

namespace UIKit {

std::optional<double> NSAttributedStringValue::number() const {
    const Foundation::AnyValue* value = anyValue();
    if (value == nullptr) return std::nullopt;
    if (const double* number = value->as<double>()) return *number;
    if (const std::int64_t* number = value->as<std::int64_t>()) return static_cast<double>(*number);
    // Integers beyond 2^53 may be rounded here.
    if (const std::uint64_t* number = value->as<std::uint64_t>()) return static_cast<double>(*number);
    return std::nullopt;
}

bool operator==(const NSAttributedStringValue& a, const NSAttributedStringValue& b) {
    // Past this check both hold the same kind, so b's accessor is non-null wherever a's is.
    if (a.storage_.index() != b.storage_.index()) return false;
    if (const UIFontRef* font = a.font()) {
        const UIFontRef& other = *b.font();
        // True for the same font object and for two null refs; a single null ref is unequal to any
        // font.
        if (*font == other) return true;
        return *font && other && **font == *other;
    }
    if (const UIColorRef* color = a.color()) return equal(*color, *b.color());
    if (const NSParagraphStyle* style = a.paragraphStyle()) return *style == *b.paragraphStyle();
    return *a.anyValue() == *b.anyValue();
}

} // namespace UIKit
