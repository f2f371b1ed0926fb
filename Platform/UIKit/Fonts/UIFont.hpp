#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Fonts/UIFontDescriptor.hpp"
#include "Platform/UIKit/Fonts/UIFontTextStyle.hpp"
#include "Platform/UIKit/Fonts/UIFontWeight.hpp"

#include <memory>
#include <string>

namespace UIKit {

namespace detail {
class FontFace;
}

class UIFont;
using UIFontRef = std::shared_ptr<const UIFont>;

// A font of one face at one point size. The face is chosen when the font is made: the registered
// font files (CoreText::CTFontManagerRegisterFontsForURL) and the system font's files are searched
// for the descriptor's family and the face whose weight is nearest to the weight trait; a family
// that no file provides resolves to the system font, DejaVu Sans. The metrics are the face's own
// (its horizontal header), scaled to the point size. Immutable and safe to share across threads.
class UIFont {
public:
    using Weight = UIFontWeight;
    using TextStyle = UIFontTextStyle;

    // The system font (DejaVu Sans) of that size and weight.
    static UIFontRef systemFont(CoreGraphics::CGFloat size, Weight weight = Weight::regular());
    // init(descriptor:size:): a size of 0 (or less) keeps the descriptor's size, and 12 when the
    // descriptor has none.
    static UIFontRef make(const UIFontDescriptor& descriptor, CoreGraphics::CGFloat size);
    // The family name of the system font's face.
    static const std::string& systemFontFamilyName();

    CoreGraphics::CGFloat pointSize() const { return pointSize_; }
    // The family of the face in use (not necessarily the family asked for).
    const std::string& familyName() const;
    // The face's PostScript name ("NotoSans-Medium").
    const std::string& fontName() const;
    // The weight asked for (the descriptor's weight trait; regular without one).
    Weight weight() const { return descriptor_.weight(); }

    // Points above the baseline (positive), below it (negative) and the line gap; the line height
    // is ascender - descender + leading.
    CoreGraphics::CGFloat ascender() const;
    CoreGraphics::CGFloat descender() const;
    CoreGraphics::CGFloat leading() const;
    CoreGraphics::CGFloat lineHeight() const;

    // The descriptor the font was made from, with its size attribute set to the point size.
    const UIFontDescriptor& fontDescriptor() const { return descriptor_; }

    // The same descriptor at another size (a new font; this one is unchanged).
    UIFontRef withSize(CoreGraphics::CGFloat size) const;

    // Equal descriptors, point sizes and faces.
    friend bool operator==(const UIFont& a, const UIFont& b);

    // Inside UIKit: the face that measures and draws this font.
    const detail::FontFace& face() const { return *face_; }

    // Only the factories above make fonts.
    class Key {
        Key() = default;
        friend class UIFont;
    };
    UIFont(Key, UIFontDescriptor descriptor, CoreGraphics::CGFloat pointSize,
           std::shared_ptr<const detail::FontFace> face);
    UIFont(const UIFont&) = delete;
    UIFont& operator=(const UIFont&) = delete;

private:
    UIFontDescriptor descriptor_;
    CoreGraphics::CGFloat pointSize_;
    std::shared_ptr<const detail::FontFace> face_;
};

} // namespace UIKit
