#include "Platform/UIKit/Text/Detail/TextLayout.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Fonts/Detail/FontFace.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSParagraphStyle.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <cairo.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;

// Widths within this much of the limit still fit (sums of the same advances may differ in the
// last bits).
constexpr double fitTolerance = 1e-6;

// From here up a width is no limit: the greatest finite float, below DBL_MAX.
constexpr double unboundedWidth = static_cast<double>(std::numeric_limits<float>::max());

const UIFont& defaultFont() {
    static const UIFontRef font = UIFont::systemFont(12);
    return *font;
}

// What a run contributes to layout.
struct Style {
    const UIFont* font = nullptr;
    double kern = 0;
};

Style styleOf(const NSAttributedStringAttributes& attributes) {
    Style style{&defaultFont(), 0};
    if (const NSAttributedStringValue* value = attributes.find(NSAttributedStringKey::font()))
        if (const UIFontRef* font = value->font(); font != nullptr && *font) style.font = font->get();
    if (const NSAttributedStringValue* value = attributes.find(NSAttributedStringKey::kern()))
        if (auto kern = value->number(); kern && std::isfinite(*kern)) style.kern = *kern;
    return style;
}

double scaleOf(const UIFont& font) { return font.pointSize() / font.face().unitsPerEm(); }

// One HarfBuzz buffer per thread, reused for every shaping call.
class ShapingBuffer {
public:
    ShapingBuffer() : buffer_(hb_buffer_create()) {}
    ~ShapingBuffer() { hb_buffer_destroy(buffer_); }
    ShapingBuffer(const ShapingBuffer&) = delete;
    ShapingBuffer& operator=(const ShapingBuffer&) = delete;

    static hb_buffer_t* get() {
        thread_local ShapingBuffer buffer;
        return buffer.buffer_;
    }

private:
    hb_buffer_t* buffer_;
};

// Shapes text[start, end) in the font, the text around it as context. Clusters are indices into
// the whole text.
hb_buffer_t* shape(const std::u16string& text, std::size_t start, std::size_t end, const UIFont& font) {
    hb_buffer_t* buffer = ShapingBuffer::get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(end - start));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.face().shapingFont(), buffer, nullptr, 0);
    return buffer;
}

// The advance of text[start, end): the shaped advances plus the kern after each character.
double advanceOf(const std::u16string& text, std::size_t start, std::size_t end, const Style& style) {
    if (start >= end) return 0;
    hb_buffer_t* buffer = shape(text, start, end, *style.font);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::int64_t advance = 0;
    std::size_t clusters = 0;
    unsigned previous = std::numeric_limits<unsigned>::max();
    for (unsigned i = 0; i < count; ++i) {
        advance += positions[i].x_advance;
        if (infos[i].cluster != previous) {
            ++clusters;
            previous = infos[i].cluster;
        }
    }
    return static_cast<double>(advance) * scaleOf(*style.font) + style.kern * static_cast<double>(clusters);
}

bool isHardBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == 0x0085 || unit == 0x2028 || unit == 0x2029;
}

// Calls visit(start, end) for each paragraph: the text between hard breaks (CR LF is one break).
// A break at the very end starts no further paragraph.
template <class Visit>
void forEachParagraph(const std::u16string& text, Visit&& visit) {
    std::size_t start = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (!isHardBreak(text[i])) continue;
        visit(start, i);
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) visit(start, size);
}

// Calls visit(start, end, attributes) for each run's part inside [start, end).
template <class Visit>
void forEachSegment(const NSAttributedString& text, std::size_t start, std::size_t end, Visit&& visit) {
    std::size_t position = start;
    while (position < end) {
        NSRange range;
        const NSAttributedStringAttributes& attributes = text.attributes(static_cast<std::int64_t>(position), &range);
        const std::size_t segmentEnd = std::min(end, static_cast<std::size_t>(range.upperBound()));
        visit(position, segmentEnd, attributes);
        position = segmentEnd;
    }
}

struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    double height(bool withLeading) const { return ascent + descent + (withLeading ? leading : 0); }
};

// The tallest font of the line sets its ascent, descent and gap; an empty line takes the font
// where it stands.
void measureHeight(const NSAttributedString& text, Line& line) {
    const std::size_t size = text.utf16().size();
    std::size_t start = line.start, end = line.end;
    if (start == end) {
        if (start >= size) start = size - 1;
        end = start + 1;
    }
    forEachSegment(text, start, end, [&](std::size_t, std::size_t, const NSAttributedStringAttributes& attributes) {
        const UIFont& font = *styleOf(attributes).font;
        line.ascent = std::max(line.ascent, font.ascender());
        line.descent = std::max(line.descent, -font.descender());
        line.leading = std::max(line.leading, font.leading());
    });
}

char32_t scalarAt(const std::u16string& text, std::size_t index) {
    const char16_t unit = text[index];
    if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
        text[index + 1] <= 0xDFFF)
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[index + 1]) - 0xDC00);
    return unit;
}

char32_t scalarBefore(const std::u16string& text, std::size_t index) {
    const char16_t unit = text[index - 1];
    if (unit >= 0xDC00 && unit <= 0xDFFF && index >= 2 && text[index - 2] >= 0xD800 && text[index - 2] <= 0xDBFF)
        return 0x10000 + ((char32_t(text[index - 2]) - 0xD800) << 10) + (char32_t(unit) - 0xDC00);
    return unit;
}

// Spaces that end a word and may hang past the line's end (no-break spaces are not among them).
bool isBreakingSpace(char32_t c) {
    return c == 0x20 || c == 0x09 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

// Scripts written without spaces, where a line may break between any two characters.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9F) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that may not begin a line (closing punctuation, small kana, the prolonged sound
// mark) or end one (opening brackets).
bool mayNotBeginLine(char32_t c) {
    switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF01: case 0xFF1F:
    case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0xFF09: case 0x30FC: case 0x3063:
    case 0x30C3: case 0x3083: case 0x3085: case 0x3087: case 0x30E3: case 0x30E5: case 0x30E7: case 0x3041:
    case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7:
    case 0x30A9: case 0x0029: case 0x005D: case 0x007D: case 0x002C: case 0x002E: case 0x0021: case 0x003F:
        return true;
    default:
        return false;
    }
}

bool mayNotEndLine(char32_t c) {
    return c == 0x3008 || c == 0x300A || c == 0x300C || c == 0x300E || c == 0x3010 || c == 0xFF08 || c == 0x0028 ||
           c == 0x005B || c == 0x007B;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isBreakingSpace(after)) return false;
    if (isBreakingSpace(before) || before == 0x200B) return true;
    if (mayNotBeginLine(after) || mayNotEndLine(before)) return false;
    if (before == u'-' || before == 0x2010 || before == 0x2013) return true;
    return isIdeographic(before) || isIdeographic(after);
}

struct Cluster {
    std::size_t start;
    double advance;
    bool space;
    bool breakBefore;
};

// The paragraph's characters as clusters with their advances (kern included) and the places
// where a line may break.
std::vector<Cluster> clustersOf(const NSAttributedString& text, std::size_t start, std::size_t end) {
    const std::u16string& units = text.utf16();
    const std::size_t length = end - start;
    std::vector<double> advances(length, 0);
    std::vector<char> starts(length, 0);
    auto visit = [&](std::size_t segmentStart, std::size_t segmentEnd, const NSAttributedStringAttributes& attributes) {
        const Style style = styleOf(attributes);
        hb_buffer_t* buffer = shape(units, segmentStart, segmentEnd, *style.font);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const double scale = scaleOf(*style.font);
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t index = infos[i].cluster - start;
            advances[index] += positions[i].x_advance * scale;
            starts[index] = 1;
        }
        starts[segmentStart - start] = 1;
        for (std::size_t i = segmentStart - start; i < segmentEnd - start; ++i)
            if (starts[i]) advances[i] += style.kern;
    };
    forEachSegment(text, start, end, visit);
    std::vector<Cluster> clusters;
    clusters.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (!starts[i]) continue;
        const std::size_t position = start + i;
        const char32_t scalar = scalarAt(units, position);
        const bool breakBefore = !clusters.empty() && mayBreakBetween(scalarBefore(units, position), scalar);
        clusters.push_back(Cluster{position, advances[i], isBreakingSpace(scalar), breakBefore});
    }
    return clusters;
}

// Greedy line filling: each line takes as many words as fit; a word wider than a line is split
// between characters; spaces at a wrap hang past the edge and are not counted.
template <class Emit>
void wrap(const std::vector<Cluster>& clusters, std::size_t paragraphEnd, double maxWidth, Emit&& emit) {
    const std::size_t count = clusters.size();
    auto widthOf = [&](std::size_t from, std::size_t to, bool trimSpaces) {
        if (trimSpaces)
            while (to > from && clusters[to - 1].space) --to;
        double width = 0;
        for (std::size_t i = from; i < to; ++i) width += clusters[i].advance;
        return width;
    };
    std::size_t first = 0;
    while (first < count) {
        double width = 0;
        std::size_t lastBreak = 0;
        std::size_t next = first;
        for (; next < count; ++next) {
            const Cluster& cluster = clusters[next];
            if (next > first && cluster.breakBefore) lastBreak = next;
            if (next > first && !cluster.space && width + cluster.advance > maxWidth + fitTolerance) break;
            width += cluster.advance;
        }
        if (next == count) {
            // The paragraph's last line keeps its trailing spaces as far as they fit.
            const double content = widthOf(first, count, true);
            emit(clusters[first].start, paragraphEnd, std::max(content, std::min(width, maxWidth)));
            return;
        }
        const std::size_t end = lastBreak > first ? lastBreak : next;
        emit(clusters[first].start, clusters[end].start, widthOf(first, end, true));
        first = end;
    }
}

// Calls emit(line) for each line of the text.
template <class Emit>
void layOut(const NSAttributedString& text, bool multiLine, double maxWidth, Emit&& emit) {
    const std::u16string& units = text.utf16();
    if (!multiLine) {
        Line line{0, units.size(), 0, 0, 0, 0};
        forEachParagraph(units, [&](std::size_t start, std::size_t end) {
            auto visit = [&](std::size_t segmentStart, std::size_t segmentEnd,
                             const NSAttributedStringAttributes& attributes) {
                line.width += advanceOf(units, segmentStart, segmentEnd, styleOf(attributes));
            };
            forEachSegment(text, start, end, visit);
        });
        measureHeight(text, line);
        emit(line);
        return;
    }
    auto emitLine = [&](std::size_t start, std::size_t end, double width) {
        Line line{start, end, width, 0, 0, 0};
        measureHeight(text, line);
        emit(line);
    };
    auto paragraph = [&](std::size_t start, std::size_t end) {
        // An empty paragraph (between two breaks) is an empty line.
        if (start == end) {
            emitLine(start, end, 0);
            return;
        }
        if (std::isinf(maxWidth)) {
            double width = 0;
            auto visit = [&](std::size_t segmentStart, std::size_t segmentEnd,
                             const NSAttributedStringAttributes& attributes) {
                width += advanceOf(units, segmentStart, segmentEnd, styleOf(attributes));
            };
            forEachSegment(text, start, end, visit);
            emitLine(start, end, width);
            return;
        }
        // Shaped once, into clusters that the line breaker fills lines with.
        wrap(clustersOf(text, start, end), end, maxWidth, emitLine);
    };
    forEachParagraph(units, paragraph);
}

NSTextAlignment alignmentAt(const NSAttributedString& text, std::size_t location) {
    if (location >= text.utf16().size()) return NSTextAlignment::natural;
    if (const NSAttributedStringValue* value =
            text.attributes(static_cast<std::int64_t>(location)).find(NSAttributedStringKey::paragraphStyle()))
        if (const NSParagraphStyle* style = value->paragraphStyle()) return style->alignment;
    return NSTextAlignment::natural;
}

} // namespace

CoreGraphics::CGRect TextLayout::boundingRect(const NSAttributedString& text, CoreGraphics::CGSize size,
                                             NSStringDrawingOptions options) {
    return boundingRect(text, size, options, 0);
}

CoreGraphics::CGRect TextLayout::boundingRect(const NSAttributedString& text, CoreGraphics::CGSize size,
                                             NSStringDrawingOptions options, std::size_t maximumNumberOfLines) {
    if (text.length() == 0) return CoreGraphics::CGRect::zero();
    const bool multiLine = options.contains(NSStringDrawingOptions::usesLineFragmentOrigin());
    const bool withLeading = options.contains(NSStringDrawingOptions::usesFontLeading());
    // A width of zero or less sets no limit, as a zero size does for the platform's sizing; so
    // does one no line reaches (the greatest finite value of either width of CGFloat, DBL_MAX,
    // infinity), which callers pass to mean "unbounded": such text is measured without breaking
    // it into clusters for wrapping.
    double maxWidth = std::numeric_limits<double>::infinity();
    if (multiLine && size.width > 0 && size.width < unboundedWidth) maxWidth = size.width;

    double width = 0, height = 0, firstAscent = 0;
    bool first = true;
    std::size_t lines = 0;
    layOut(text, multiLine, maxWidth, [&](const Line& line) {
        if (maximumNumberOfLines != 0 && lines++ >= maximumNumberOfLines) return;
        if (first) firstAscent = line.ascent;
        first = false;
        width = std::max(width, line.width);
        height += line.height(withLeading);
    });
    width = std::max(width, 0.0);
    if (!multiLine) return {0, -firstAscent, width, height};
    return {0, 0, width, height};
}

void TextLayout::draw(const NSAttributedString& text, CoreGraphics::CGPoint point, CGContext& context) {
    if (text.length() == 0) return;
    const std::u16string& units = text.utf16();
    std::vector<Line> lines;
    layOut(text, true, std::numeric_limits<double>::infinity(), [&](const Line& line) { lines.push_back(line); });
    double blockWidth = 0;
    for (const Line& line : lines) blockWidth = std::max(blockWidth, line.width);

    cairo_t* cairo = context.cairo();
    cairo_font_options_t* fontOptions = cairo_font_options_create();
    // Unhinted metrics, so that glyphs land where HarfBuzz measured them.
    cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);

    std::vector<cairo_glyph_t> glyphs;
    double top = point.y;
    for (const Line& line : lines) {
        double x = point.x;
        switch (alignmentAt(text, line.start)) {
        case NSTextAlignment::center: x += (blockWidth - line.width) / 2; break;
        case NSTextAlignment::right: x += blockWidth - line.width; break;
        default: break;
        }
        const double baseline = top + line.ascent;
        auto visit = [&](std::size_t segmentStart, std::size_t segmentEnd,
                         const NSAttributedStringAttributes& attributes) {
            const Style style = styleOf(attributes);
            const UIFont& font = *style.font;
            hb_buffer_t* buffer = shape(units, segmentStart, segmentEnd, font);
            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
            const double scale = scaleOf(font);
            glyphs.clear();
            for (unsigned i = 0; i < count; ++i) {
                glyphs.push_back(cairo_glyph_t{infos[i].codepoint, x + positions[i].x_offset * scale,
                                               baseline - positions[i].y_offset * scale});
                x += positions[i].x_advance * scale;
                if (i + 1 == count || infos[i + 1].cluster != infos[i].cluster) x += style.kern;
            }
            if (glyphs.empty() || font.face().cairoFace() == nullptr) return;

            UIColorRef color = UIColor::black();
            if (const NSAttributedStringValue* value =
                    attributes.find(NSAttributedStringKey::foregroundColor()))
                if (const UIColorRef* held = value->color(); held != nullptr && *held) color = *held;
            context.saveGState();
            context.setFillColor(*color);
            context.applyFill();
            cairo_set_font_face(cairo, font.face().cairoFace());
            cairo_set_font_size(cairo, font.pointSize());
            cairo_set_font_options(cairo, fontOptions);
            cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
            context.restoreGState();
        };
        forEachSegment(text, line.start, line.end, visit);
        top += line.height(false);
    }
    cairo_font_options_destroy(fontOptions);
}

} // namespace UIKit::detail
