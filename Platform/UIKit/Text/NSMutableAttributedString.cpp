/*
 * Expresses each attribute change as a small edit of one run's attributes and leaves it to
 * editRuns to apply it over the range.
 */
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"

namespace UIKit {

NSMutableAttributedString NSAttributedString::mutableCopy() const { return NSMutableAttributedString(*this); }

void NSMutableAttributedString::addAttribute(const Key& key, Value value, NSRange range) {
    // The value is passed on without a move, so it stays intact if the edit is applied to several
    // runs.
    editRuns(range, [&](Attributes& attributes) { attributes.set(key, value); });
}

void NSMutableAttributedString::addAttributes(const Attributes& attributes, NSRange range) {
    editRuns(range, [&](Attributes& current) { current.merge(attributes); });
}

void NSMutableAttributedString::setAttributes(const Attributes& attributes, NSRange range) {
    // Assigns the whole set, so an empty one clears the range.
    editRuns(range, [&](Attributes& current) { current = attributes; });
}

void NSMutableAttributedString::removeAttribute(const Key& key, NSRange range) {
    editRuns(range, [&](Attributes& attributes) { attributes.remove(key); });
}

} // namespace UIKit
