#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Text/NSAttributedStringEnumerationOptions.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Text/NSAttributedStringValue.hpp"
#include "Platform/UIKit/Text/NSRange.hpp"
#include "Platform/UIKit/Text/NSStringDrawingOptions.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {

class NSMutableAttributedString;

// Text with attributes on its stretches. A value: copies are independent (a copy is the
// platform's immutable copy). Locations and lengths count UTF-16 code units, as the platform's
// do; a range outside the text is a programming error and stops the process.
//
// The runs are always the longest stretches of equal attributes, so attributes(at:) reports the
// longest effective range, and two strings are equal when their texts and runs are.
//
// Measuring and drawing use the font, kern and paragraph style of each run (the system font at
// 12 points and no kern where a run has none): the text is shaped with HarfBuzz on the font's
// own file, the font's kerning applied, then the kern attribute added after every character.
class NSAttributedString {
public:
    using Key = NSAttributedStringKey;
    using Value = NSAttributedStringValue;
    using Attributes = NSAttributedStringAttributes;
    using EnumerationOptions = NSAttributedStringEnumerationOptions;
    // Called with the run's value for the key (null where the key is absent), its range, and a
    // flag to set to stop early.
    using AttributeBlock = std::function<void(const Value* value, NSRange range, bool& stop)>;

    NSAttributedString() = default;
    // init(string:attributes:): every character carries the attributes. Ill-formed UTF-8 is read
    // as U+FFFD.
    explicit NSAttributedString(std::string_view string, Attributes attributes = {});

    const std::string& string() const { return string_; }
    // The text as the UTF-16 code units that locations count.
    const std::u16string& utf16() const { return utf16_; }
    std::int64_t length() const { return static_cast<std::int64_t>(utf16_.size()); }

    // The attributes at a location (0 <= location < length), and the run's range. The reference
    // stays valid until the string is next changed.
    const Attributes& attributes(std::int64_t location, NSRange* effectiveRange = nullptr) const;

    // The longest runs of equal value for the key inside the range, a run without the key
    // included (with a null value), in order or in reverse. The block may change attributes of a
    // mutable string inside the range it was given; the walk goes on from that range's end.
    void enumerateAttribute(const Key& key, NSRange range, EnumerationOptions options,
                            const AttributeBlock& block) const;

    // mutableCopy(); defined in NSMutableAttributedString.cpp (include its header to call it).
    NSMutableAttributedString mutableCopy() const;

    // boundingRect(with:options:context:). With usesLineFragmentOrigin, lines start at each hard
    // line break and, when the size's width is finite and positive, wrap at word boundaries to
    // stay inside it (a word wider than a line breaks between characters; spaces at a wrap do not
    // count; a width of zero or less sets no limit); the
    // rectangle's origin is (0, 0), its width the widest line, its height the sum of the line
    // heights. Without it the text is measured as one line (line breaks measure nothing) and the
    // origin is the baseline: the rectangle starts at minus the ascender. The height of the size
    // is not a limit. Unrounded; an empty string gives the zero rectangle.
    CoreGraphics::CGRect boundingRect(CoreGraphics::CGSize size, NSStringDrawingOptions options) const;
    // The size of the unbounded, line-fragment layout.
    CoreGraphics::CGSize size() const;

    // Draws the text with its top-left corner at the point into the current drawing context
    // (UIGraphicsGetCurrentContext), each run in its foreground colour (black without one); lines
    // of a multi-line text are aligned by their paragraph style within the widest line. Nothing
    // happens without a current context.
    void draw(CoreGraphics::CGPoint point) const;

    friend bool operator==(const NSAttributedString& a, const NSAttributedString& b);

protected:
    struct Run {
        std::size_t end; // one past the run's last code unit; the run starts where the last ended
        Attributes attributes;
    };

    // False (after a failed precondition) when the range is not inside the text.
    bool checkRange(NSRange range) const;
    // Index of the run holding the code unit at location (< length).
    std::size_t runIndex(std::size_t location) const;
    std::size_t runStart(std::size_t index) const { return index == 0 ? 0 : runs_[index - 1].end; }
    // Splits runs so that a run starts at the location (0 < location < length).
    void splitAt(std::size_t location);
    // Changes the attributes of every run inside the range, then merges equal neighbours.
    void editRuns(NSRange range, const std::function<void(Attributes&)>& edit);

    std::string string_;
    std::u16string utf16_;
    std::vector<Run> runs_;
};

} // namespace UIKit
