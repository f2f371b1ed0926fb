#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <cstddef>
#include <string>
#include <variant>

namespace WispClient {

// The geometry of an image rendition on the CDN, as spelled in the rendition's URL.
class WispSizeDescriptor {
public:
    struct FixedWidth {
        CoreGraphics::CGFloat width;
        friend bool operator==(const FixedWidth&, const FixedWidth&) = default;
    };
    struct FixedHeight {
        CoreGraphics::CGFloat height;
        friend bool operator==(const FixedHeight&, const FixedHeight&) = default;
    };
    struct Fixed {
        CoreGraphics::CGFloat width;
        CoreGraphics::CGFloat height;
        friend bool operator==(const Fixed&, const Fixed&) = default;
    };
    struct SmallerThan {
        CoreGraphics::CGFloat width;
        CoreGraphics::CGFloat height;
        friend bool operator==(const SmallerThan&, const SmallerThan&) = default;
    };
    struct Cropping {
        CoreGraphics::CGFloat width;
        CoreGraphics::CGFloat height;
        friend bool operator==(const Cropping&, const Cropping&) = default;
    };
    struct Middle {
        friend bool operator==(const Middle&, const Middle&) = default;
    };

    using Storage = std::variant<FixedWidth, FixedHeight, Fixed, SmallerThan, Cropping, Middle>;

    static constexpr WispSizeDescriptor fixedWidth(CoreGraphics::CGFloat width) {
        return WispSizeDescriptor(FixedWidth{width});
    }
    static constexpr WispSizeDescriptor fixedHeight(CoreGraphics::CGFloat height) {
        return WispSizeDescriptor(FixedHeight{height});
    }
    static constexpr WispSizeDescriptor fixed(CoreGraphics::CGFloat width, CoreGraphics::CGFloat height) {
        return WispSizeDescriptor(Fixed{width, height});
    }
    static constexpr WispSizeDescriptor smallerThan(CoreGraphics::CGFloat width, CoreGraphics::CGFloat height) {
        return WispSizeDescriptor(SmallerThan{width, height});
    }
    static constexpr WispSizeDescriptor cropping(CoreGraphics::CGFloat width, CoreGraphics::CGFloat height) {
        return WispSizeDescriptor(Cropping{width, height});
    }
    static constexpr WispSizeDescriptor middle() { return WispSizeDescriptor(Middle{}); }

    template <class Case>
    constexpr bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    constexpr const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    constexpr const Storage& storage() const { return value_; }

    // The geometry text: "320", "x240", "320x240", "320x240s", "320x240c" or "m". Each dimension
    // is truncated toward zero; a NaN is written 0 and a value beyond the 64-bit range is clamped
    // to it, so any size gives well-formed text.
    std::string description() const;
    // Appends the geometry text to `out` without a temporary string.
    void appendDescription(std::string& out) const;

    // Every dimension the case carries is greater than zero (a NaN is not); middle always is.
    bool isValid() const;

    // Same case with equal payloads, compared as floating-point numbers (a NaN equals nothing).
    friend constexpr bool operator==(const WispSizeDescriptor&, const WispSizeDescriptor&) = default;

private:
    explicit constexpr WispSizeDescriptor(Storage value) : value_(value) {}

    Storage value_;
};

} // namespace WispClient
