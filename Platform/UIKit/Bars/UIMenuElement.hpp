#pragma once

#include "Platform/Base/OptionSet.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace UIKit {

struct UIMenuElementAttributesTag;

// What a menu holds: actions and submenus, each with a title and an image. Immutable once made,
// shared by the menus and items that hold it.
class UIMenuElement {
public:
    struct Attributes : Base::OptionSet<UIMenuElementAttributesTag, uint64_t> {
        using OptionSet::OptionSet;
        constexpr Attributes(OptionSet set) : OptionSet(set) {}
        static constexpr Attributes disabled() { return Attributes(uint64_t{1} << 0); }
        static constexpr Attributes destructive() { return Attributes(uint64_t{1} << 1); }
        static constexpr Attributes hidden() { return Attributes(uint64_t{1} << 2); }
    };
    enum class State : std::uint8_t { off, on, mixed };

    virtual ~UIMenuElement() = default;
    UIMenuElement(const UIMenuElement&) = delete;
    UIMenuElement& operator=(const UIMenuElement&) = delete;

    const std::string& title() const { return title_; }
    const UIImageRef& image() const { return image_; }

protected:
    UIMenuElement(std::string title, UIImageRef image) : title_(std::move(title)), image_(std::move(image)) {}

private:
    std::string title_;
    UIImageRef image_;
};

} // namespace UIKit
