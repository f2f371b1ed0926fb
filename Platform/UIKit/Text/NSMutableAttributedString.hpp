#pragma once

#include "Platform/UIKit/Text/NSAttributedString.hpp"

namespace UIKit {

// An attributed string whose attributes can be changed in place. The text itself is fixed.
class NSMutableAttributedString : public NSAttributedString {
public:
    NSMutableAttributedString() = default;
    explicit NSMutableAttributedString(std::string_view string, Attributes attributes = {})
        : NSAttributedString(string, std::move(attributes)) {}
    // A mutable copy of any attributed string.
    explicit NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

    // Sets the key's value over the range, keeping the other attributes there.
    void addAttribute(const Key& key, Value value, NSRange range);
    void addAttributes(const Attributes& attributes, NSRange range);
    // Replaces every attribute over the range by these.
    void setAttributes(const Attributes& attributes, NSRange range);
    void removeAttribute(const Key& key, NSRange range);

    // A batch of edits. Edits take effect at once and nothing observes them, so these only mark
    // the batch.
    void beginEditing() {}
    void endEditing() {}
};

} // namespace UIKit
