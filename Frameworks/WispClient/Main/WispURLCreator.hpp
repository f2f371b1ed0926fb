#pragma once

#include "Frameworks/WispClient/Main/WispConfiguration.hpp"
#include "Frameworks/WispClient/Main/WispImage.hpp"
#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

namespace WispClient {

// Spells the CDN's rendition URLs: <prefix>/<geometry>[q<quality>]/photo<extension>[?<query>].
// Stateless and safe from any thread; it never fails.
class WispURLCreator {
public:
    WispURLCreator() = default;

    // A size that is not valid still gives its URL, and one warning line on standard output.
    static Foundation::URL makeURL(const WispImage& image, const WispConfiguration& configuration);
    // The size with no quality, as webp.
    static Foundation::URL makeURL(const WispImage& image, const WispSizeDescriptor& size);
};

} // namespace WispClient
