/*
 * Gives a CDN image what the loader asks for: an identifier and a URL to fetch. The identifier
 * comes from the image's URL prefix alone, so it is the same at any target size. The URL does
 * depend on the size, which sizing maps to a few fixed squares so that similar targets share one
 * rendition.
 */
#include "TesselAppBase/Main/Extensions/WispClient/WispImage+FetchableImage.hpp"

#include "Frameworks/WispClient/Main/WispConfiguration.hpp"
#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"
#include "Frameworks/WispClient/Main/WispURLCreator.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <algorithm>
#include <string_view>

namespace TesselAppBase {

namespace {

constexpr double smallSide = 256;
constexpr double mediumSide = 512;
constexpr double largeSide = 1080;

WispClient::WispSizeDescriptor sizing(const std::optional<Picturebox::FetchContext>& context) {
    if (!context) return WispClient::WispSizeDescriptor::middle();
    const auto& dimensions = context->targetDimensions;
    // The longer side decides: 300 x 200 gives 300 and so the 512 square, while 256 still fits the
    // small one. std::max keeps its first argument when a comparison fails, so a NaN width stays
    // NaN but a NaN height yields the width.
    const double side = std::max(dimensions.width, dimensions.height);
    // Written so that a NaN side fails both tests and gets the largest rendition.
    if (side <= smallSide) return WispClient::WispSizeDescriptor::fixed(smallSide, smallSide);
    if (side <= mediumSide) return WispClient::WispSizeDescriptor::fixed(mediumSide, mediumSide);
    return WispClient::WispSizeDescriptor::fixed(largeSide, largeSide);
}

} // namespace

std::optional<std::string> imageIdentifier(const WispClient::WispImage& image) {
    constexpr std::string_view prefix = "wisp_";
    const auto& url = image.urlPrefix();
    // A URL without a host adds nothing here, and the path follows the prefix directly.
    const std::string host = url.host().value_or(std::string());
    const std::string path = url.path();
    std::string joined;
    joined.reserve(prefix.size() + host.size() + path.size());
    joined.append(prefix).append(host).append(path);
    // Full case mapping: a decoded path may hold any letters.
    std::string identifier = Foundation::lowercased(joined);
    // Host img.test with path /A/b.png ends as wisp_img-test_a_b-png.
    std::replace(identifier.begin(), identifier.end(), '.', '-');
    std::replace(identifier.begin(), identifier.end(), '/', '_');
    return identifier;
}

Foundation::URL imageURL(const WispClient::WispImage& image, const std::optional<Picturebox::FetchContext>& context) {
    const WispClient::WispConfiguration configuration(sizing(context), std::nullopt,
                                                      WispClient::WispConfiguration::FileFormat::webp);
    return WispClient::WispURLCreator::makeURL(image, configuration);
}

} // namespace TesselAppBase
