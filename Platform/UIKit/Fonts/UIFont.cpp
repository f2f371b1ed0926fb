/*
 * Makes fonts by pairing a descriptor and a point size with a face from the registry. systemFont
 * and make look the face up once, when the font is made; withSize reuses it and does not ask the
 * registry again. The metric getters convert the face's font units to points on each call, so a
 * font holds no cached state and needs no lock.
 */
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include "Platform/UIKit/Fonts/Detail/FontFace.hpp"
#include "Platform/UIKit/Fonts/Detail/FontRegistry.hpp"

#include <cmath>
#include <utility>

namespace UIKit {

namespace {

constexpr CoreGraphics::CGFloat defaultPointSize = 12;

// Zero, negative sizes, NaN and infinity all become 0, which make reads as no size given.
CoreGraphics::CGFloat validSize(CoreGraphics::CGFloat size) { return size > 0 && std::isfinite(size) ? size : 0; }

} // namespace

UIFont::UIFont(Key, UIFontDescriptor descriptor, CoreGraphics::CGFloat pointSize,
               std::shared_ptr<const detail::FontFace> face)
    : descriptor_(std::move(descriptor)), pointSize_(pointSize), face_(std::move(face)) {}

UIFontRef UIFont::systemFont(CoreGraphics::CGFloat size, Weight weight) {
    const CoreGraphics::CGFloat pointSize = validSize(size);
    auto& registry = detail::FontRegistry::shared();
    UIFontDescriptor descriptor({.family = registry.systemFamilyName(),
                                 .size = pointSize,
                                 .traits = UIFontDescriptorTraits{.weight = weight}});
    return std::make_shared<const UIFont>(Key{}, std::move(descriptor), pointSize,
                                          registry.systemFace(weight.weightClass()));
}

UIFontRef UIFont::make(const UIFontDescriptor& descriptor, CoreGraphics::CGFloat size) {
    CoreGraphics::CGFloat pointSize = validSize(size);
    // The argument comes first, then the descriptor's size, then the default: size 0 with a
    // descriptor of 14 gives 14, and with no size in either place 12.
    if (pointSize == 0) pointSize = validSize(descriptor.pointSize());
    if (pointSize == 0) pointSize = defaultPointSize;
    auto& registry = detail::FontRegistry::shared();
    const int weightClass = descriptor.weight().weightClass();
    const auto& family = descriptor.fontAttributes().family;
    // An absent family goes straight to the system faces; a family that is present but unknown
    // ends there too, through the fallback in face.
    auto face = family ? registry.face(*family, weightClass) : registry.systemFace(weightClass);
    // The descriptor gets the size settled above, so that it agrees with pointSize_.
    return std::make_shared<const UIFont>(Key{}, descriptor.withSize(pointSize), pointSize, std::move(face));
}

const std::string& UIFont::systemFontFamilyName() { return detail::FontRegistry::shared().systemFamilyName(); }

const std::string& UIFont::familyName() const { return face_->familyName(); }

const std::string& UIFont::fontName() const { return face_->postScriptName(); }

// Font units times points per em: 1536 units at size 16 with 2048 units per em are 12 points.
// FontFace::load skips faces with no em size, so the divisor is not zero.
CoreGraphics::CGFloat UIFont::ascender() const { return face_->ascender() * pointSize_ / face_->unitsPerEm(); }

CoreGraphics::CGFloat UIFont::descender() const { return face_->descender() * pointSize_ / face_->unitsPerEm(); }

CoreGraphics::CGFloat UIFont::leading() const { return face_->lineGap() * pointSize_ / face_->unitsPerEm(); }

// The descender is negative, so subtracting it adds its depth: with 900, -250 and a gap of 50 at
// size 10 and 1000 units per em, the line is 1200 * 10 / 1000 = 12 points.
CoreGraphics::CGFloat UIFont::lineHeight() const {
    return (face_->ascender() - face_->descender() + face_->lineGap()) * pointSize_ / face_->unitsPerEm();
}

UIFontRef UIFont::withSize(CoreGraphics::CGFloat size) const {
    // An invalid size becomes 0 here and stays 0; the fallbacks of make do not apply.
    const CoreGraphics::CGFloat pointSize = validSize(size);
    // The same face: the family and weight do not depend on the size.
    return std::make_shared<const UIFont>(Key{}, descriptor_.withSize(pointSize), pointSize, face_);
}

bool operator==(const UIFont& a, const UIFont& b) {
    // Faces are compared by pointer, so a file that was unregistered and registered again yields
    // fonts unequal to the earlier ones.
    return a.pointSize_ == b.pointSize_ && a.face_ == b.face_ && a.descriptor_ == b.descriptor_;
}

} // namespace UIKit
