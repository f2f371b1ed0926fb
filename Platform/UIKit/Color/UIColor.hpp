#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace UIKit {

class UIColor;
class UIImage;
using UIColorRef = std::shared_ptr<const UIColor>;

// A colour: fixed sRGB components, a pattern image, or dynamic (a provider that picks a colour
// for each trait collection). Immutable and shared: always held as UIColorRef.
//
// Equality (operator== on the objects, UIKit::equal on references): fixed colours compare their
// components; a dynamic colour equals another dynamic colour made with the same token, and
// otherwise only itself; a pattern equals a pattern of the same image object and alpha.
class UIColor : public std::enable_shared_from_this<UIColor> {
public:
    using Provider = std::function<UIColorRef(const UITraitCollection&)>;

    // init(red:green:blue:alpha:): extended sRGB, so components are kept as given (a value outside
    // 0...1 stays); alpha is clamped to 0...1.
    static UIColorRef make(CoreGraphics::CGFloat red, CoreGraphics::CGFloat green, CoreGraphics::CGFloat blue,
                           CoreGraphics::CGFloat alpha);
    // init(white:alpha:): the grey with that white level in every component.
    static UIColorRef white(CoreGraphics::CGFloat white, CoreGraphics::CGFloat alpha);
    // init(dynamicProvider:). The token is the identity the caller gives the colour (the design
    // system passes its token's identity): two dynamic colours with the same token are equal.
    static UIColorRef dynamic(Provider provider, std::optional<std::string> token = std::nullopt);
    // init(patternImage:): the image repeated; it has no components.
    static UIColorRef pattern(std::shared_ptr<const UIImage> image);

    // Shared constants: the same object on every call.
    static const UIColorRef& clear();
    static const UIColorRef& black();
    static const UIColorRef& white();

    bool isDynamic() const { return kind_ == Kind::dynamic; }
    bool isPattern() const { return kind_ == Kind::pattern; }
    const std::optional<std::string>& token() const { return token_; }
    // The pattern's image; null for any other colour.
    const std::shared_ptr<const UIImage>& patternImage() const { return patternImage_; }

    // resolvedColor(with:): a dynamic colour asks its provider (and resolves what that gives, in
    // case it is dynamic too); any other colour is itself.
    UIColorRef resolvedColor(const UITraitCollection& traits) const;

    // The same colour with another alpha (clamped to 0...1). A dynamic colour stays dynamic: each
    // resolution applies the alpha to what the provider picks.
    UIColorRef withAlphaComponent(CoreGraphics::CGFloat alpha) const;

    // The components; false (leaving the outputs unchanged) for a pattern. A dynamic colour is
    // resolved with UITraitCollection::current() first.
    bool getRed(CoreGraphics::CGFloat& red, CoreGraphics::CGFloat& green, CoreGraphics::CGFloat& blue,
                CoreGraphics::CGFloat& alpha) const;

    // The drawing colour. Fixed and pattern colours keep one CGColor for their life (the same
    // object on every call); a dynamic colour gives the CGColor of its resolution with the current
    // traits.
    CGColorRef cgColor() const;

    // Make this the fill, stroke or both colours of the current drawing context (nothing without
    // one).
    void setFill() const;
    void setStroke() const;
    void set() const;

    friend bool operator==(const UIColor& a, const UIColor& b);

    // Use the factories above.
    class Key {
        Key() = default;
        friend class UIColor;
    };
    enum class Kind : uint8_t { rgba, pattern, dynamic };
    UIColor(Key, Kind kind, CoreGraphics::CGFloat red, CoreGraphics::CGFloat green, CoreGraphics::CGFloat blue,
            CoreGraphics::CGFloat alpha, Provider provider, std::optional<std::string> token,
            std::shared_ptr<const UIImage> patternImage);
    UIColor(const UIColor&) = delete;
    UIColor& operator=(const UIColor&) = delete;

private:
    Kind kind_;
    CGColor cgColor_;
    Provider provider_;
    std::optional<std::string> token_;
    std::shared_ptr<const UIImage> patternImage_;
};

// Equality of two references: both null, or both colours equal.
bool equal(const UIColorRef& a, const UIColorRef& b);

} // namespace UIKit
