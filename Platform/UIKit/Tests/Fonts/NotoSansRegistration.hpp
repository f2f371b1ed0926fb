#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/CoreText/CTFontManager.hpp"

#include <string>
#include <string_view>

namespace UIKit::Tests {

// The design system's font files as Debian installs them.
inline Foundation::URL notoSansURL(std::string_view style) {
    return Foundation::URL::fileURLWithPath(std::string("/usr/share/fonts/truetype/noto/NotoSans-") +
                                            std::string(style) + ".ttf");
}

// Registers the four Noto Sans faces for one test and removes them again, so that tests do not
// depend on each other's registrations.
class NotoSansRegistration {
public:
    static constexpr std::string_view styles[] = {"Regular", "Medium", "SemiBold", "Bold"};

    NotoSansRegistration() {
        for (std::string_view style : styles)
            CoreText::CTFontManagerRegisterFontsForURL(notoSansURL(style), CoreText::CTFontManagerScope::process);
    }
    ~NotoSansRegistration() {
        for (std::string_view style : styles)
            CoreText::CTFontManagerUnregisterFontsForURL(notoSansURL(style), CoreText::CTFontManagerScope::process);
    }
    NotoSansRegistration(const NotoSansRegistration&) = delete;
    NotoSansRegistration& operator=(const NotoSansRegistration&) = delete;
};

} // namespace UIKit::Tests
