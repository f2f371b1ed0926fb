/*
 * Keeps a text in UTF-8 and UTF-16 together with a sorted list of attribute runs that cover it
 * without gaps. Lookups and enumeration find their run by binary search on the run ends, and edits
 * split runs at the range's borders, change the ones inside and merge equal neighbours again.
 * Measuring and drawing are handed on to TextLayout.
 */
#include "Platform/UIKit/Text/NSAttributedString.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Text/Detail/TextLayout.hpp"
#include "Platform/UIKit/Text/Detail/Utf16.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace UIKit {

NSAttributedString::NSAttributedString(std::string_view string, Attributes attributes) {
    bool wellFormed = true;
    utf16_ = detail::utf16FromUTF8(string, &wellFormed);
    // Ill-formed input reads back as the U+FFFD it was decoded to.
    string_ = wellFormed ? std::string(string) : detail::utf8FromUTF16(utf16_);
    // Empty text has no run, so its attributes are dropped and no run is ever empty.
    if (!utf16_.empty()) runs_.push_back(Run{utf16_.size(), std::move(attributes)});
}

// The length is compared with what remains after the location, not added to it, so huge values
// cannot overflow. An empty range at the very end passes: {5, 0} is valid in a text of length 5.
bool NSAttributedString::checkRange(NSRange range) const {
    const bool valid = range.location >= 0 && range.length >= 0 && range.location <= length() &&
                       range.length <= length() - range.location;
    if (!valid)
        Base::preconditionFailure("Range {" + std::to_string(range.location) + ", " + std::to_string(range.length) +
                                  "} out of bounds; string length " + std::to_string(length()));
    return valid;
}

std::size_t NSAttributedString::runIndex(std::size_t location) const {
    // Finds the first run whose end lies beyond the location. With ends 3 and 10, location 2 gives
    // run 0 and location 3 gives run 1. A location equal to the length would give runs_.size(),
    // which is no valid index.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), location,
                               [](std::size_t value, const Run& run) { return value < run.end; });
    return static_cast<std::size_t>(it - runs_.begin());
}

const NSAttributedString::Attributes& NSAttributedString::attributes(std::int64_t location,
                                                                      NSRange* effectiveRange) const {
    // Stricter than checkRange: the location must hold a code unit, so the text's length itself is
    // refused.
    if (location < 0 || location >= length()) {
        Base::preconditionFailure("Location " + std::to_string(location) + " out of bounds; string length " +
                                  std::to_string(length()));
        // Only reached when a test's assertion handler returns.
        static const Attributes none;
        if (effectiveRange != nullptr) *effectiveRange = NSRange{location, 0};
        return none;
    }
    const std::size_t index = runIndex(static_cast<std::size_t>(location));
    if (effectiveRange != nullptr) {
        const std::size_t start = runStart(index);
        *effectiveRange =
            NSRange{static_cast<std::int64_t>(start), static_cast<std::int64_t>(runs_[index].end - start)};
    }
    return runs_[index].attributes;
}

// Walks the range by position and not by run index, because the block may split or merge runs
// between steps. Neighbouring runs that differ only in other keys are reported as one stretch, and
// an empty range never calls the block.
void NSAttributedString::enumerateAttribute(const Key& key, NSRange range, EnumerationOptions options,
                                            const AttributeBlock& block) const {
    if (!checkRange(range)) return;
    const auto lower = static_cast<std::size_t>(range.location);
    const auto upper = static_cast<std::size_t>(range.upperBound());
    const bool reverse = options.contains(EnumerationOptions::reverse());

    // Each step reads the runs afresh, since the block may have changed them. The value is copied
    // for the same reason.
    auto valueAt = [&](std::size_t index) -> std::optional<Value> {
        const Value* value = runs_[index].attributes.find(key);
        return value != nullptr ? std::optional<Value>(*value) : std::nullopt;
    };
    auto sameValue = [](const std::optional<Value>& a, const Value* b) {
        // An absent key matches only another absent key, so stretches without the key are joined
        // too.
        if (!a) return b == nullptr;
        return b != nullptr && *a == *b;
    };

    bool stop = false;
    if (!reverse) {
        std::size_t position = lower;
        while (position < upper && !stop) {
            std::size_t index = runIndex(position);
            std::optional<Value> value = valueAt(index);
            // While end is below upper, which is at most the length, another run must follow, so
            // index + 1 is in bounds.
            std::size_t end = runs_[index].end;
            while (end < upper && sameValue(value, runs_[index + 1].attributes.find(key))) end = runs_[++index].end;
            // A run may reach past the range. For range {2, 5} and one value over runs ending at 4
            // and 9, end grows to 9 and is cut to 7, so the block gets {2, 5}.
            end = std::min(end, upper);
            block(value ? &*value : nullptr,
                  NSRange{static_cast<std::int64_t>(position), static_cast<std::int64_t>(end - position)}, stop);
            position = end;
        }
    } else {
        std::size_t position = upper;
        while (position > lower && !stop) {
            // Going backwards, position is one past the next unit to report, so the run is looked
            // up by the unit before it.
            std::size_t index = runIndex(position - 1);
            std::optional<Value> value = valueAt(index);
            std::size_t start = runStart(index);
            while (start > lower && sameValue(value, runs_[index - 1].attributes.find(key))) start = runStart(--index);
            start = std::max(start, lower);
            block(value ? &*value : nullptr,
                  NSRange{static_cast<std::int64_t>(start), static_cast<std::int64_t>(position - start)}, stop);
            position = start;
        }
    }
}

// The new head takes a copy of the attributes and goes in front, while the old run keeps its end
// and becomes the tail: splitting a run ending at 10 at location 4 gives ends 4 and 10. Until
// editRuns merges again, neighbours may be equal.
void NSAttributedString::splitAt(std::size_t location) {
    if (location == 0 || location >= utf16_.size()) return;
    const std::size_t index = runIndex(location);
    if (runStart(index) == location) return;
    Run head{location, runs_[index].attributes};
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index), std::move(head));
}

void NSAttributedString::editRuns(NSRange range, const std::function<void(Attributes&)>& edit) {
    if (!checkRange(range) || range.length == 0) return;
    const auto lower = static_cast<std::size_t>(range.location);
    const auto upper = static_cast<std::size_t>(range.upperBound());
    splitAt(lower);
    splitAt(upper);
    // Looked up only after both splits, since each insertion shifts the indexes behind it.
    const std::size_t first = runIndex(lower);
    const std::size_t last = runIndex(upper - 1);
    for (std::size_t i = first; i <= last; ++i) edit(runs_[i].attributes);

    // Merge equal neighbours from the run before the range to the run after it.
    const std::size_t from = first > 0 ? first - 1 : 0;
    // The runs are not empty here, because a range with a length above zero passed the check, so
    // size() - 1 cannot wrap.
    const std::size_t to = std::min(last + 1, runs_.size() - 1);
    // Compacts in place: write is the last run kept, and an equal run only extends its end. Ends
    // 3, 7 and 10 with equal attributes leave one run ending at 10, and the two after it are
    // erased.
    std::size_t write = from;
    for (std::size_t read = from + 1; read <= to; ++read) {
        if (runs_[read].attributes == runs_[write].attributes) {
            runs_[write].end = runs_[read].end;
        } else {
            ++write;
            if (write != read) runs_[write] = std::move(runs_[read]);
        }
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(write + 1),
                runs_.begin() + static_cast<std::ptrdiff_t>(to + 1));
}

CoreGraphics::CGRect NSAttributedString::boundingRect(CoreGraphics::CGSize size, NSStringDrawingOptions options) const {
    return detail::TextLayout::boundingRect(*this, size, options);
}

CoreGraphics::CGSize NSAttributedString::size() const {
    constexpr double unbounded = std::numeric_limits<double>::max();
    return boundingRect({unbounded, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin()).size;
}

void NSAttributedString::draw(CoreGraphics::CGPoint point) const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) detail::TextLayout::draw(*this, point, *context);
}

bool operator==(const NSAttributedString& a, const NSAttributedString& b) {
    // Comparing run by run is enough because equal neighbours are always merged, so the same
    // attributes on the same text give the same runs.
    if (a.utf16_ != b.utf16_ || a.runs_.size() != b.runs_.size()) return false;
    for (std::size_t i = 0; i < a.runs_.size(); ++i)
        if (a.runs_[i].end != b.runs_[i].end || !(a.runs_[i].attributes == b.runs_[i].attributes)) return false;
    return true;
}

} // namespace UIKit
