/*
 * Gives a recipe photo its cache identifier and its download URL. The identifier is built from the
 * host and path of urlPrefix, and imageURL() passes it along with the prefix to the URL creator,
 * asking for a fixed 128 x 128 JPEG.
 */
#include "TesselWidgetCore/SavedRecipes/RecipeImage.hpp"

#include "Frameworks/WispClient/Main/WispConfiguration.hpp"
#include "Frameworks/WispClient/Main/WispImage.hpp"
#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"
#include "Frameworks/WispClient/Main/WispURLCreator.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

namespace TesselWidgetCore {

std::optional<std::string> RecipeImage::imageIdentifier() const {
    // A URL without a host contributes an empty string, so an identifier is still returned.
    const std::string host = urlPrefix.host().value_or(std::string());
    const std::string path = urlPrefix.path();
    std::string joined;
    joined.reserve(5 + host.size() + path.size());
    joined.append("wisp_").append(host).append(path);
    // Full case mapping: a percent-decoded path may hold any letters. The dots go before the
    // slashes, so the two replacements never meet.
    std::string identifier = Foundation::lowercased(joined);
    for (char& character : identifier) {
        if (character == '.') character = '-';
    }
    for (char& character : identifier) {
        if (character == '/') character = '_';
    }
    // For host "a.b" and path "/p/Q.JPG", the text goes from "wisp_a.b/p/q.jpg" through
    // "wisp_a-b/p/q-jpg" to "wisp_a-b_p_q-jpg".
    return identifier;
}

Foundation::URL RecipeImage::imageURL(const std::optional<Picturebox::FetchContext>& /*context*/) const {
    const WispClient::WispImage image(imageIdentifier(), urlPrefix, std::nullopt);
    const WispClient::WispConfiguration configuration(WispClient::WispSizeDescriptor::fixed(128, 128), std::nullopt,
                                                      WispClient::WispConfiguration::FileFormat::jpeg);
    return WispClient::WispURLCreator::makeURL(image, configuration);
}

} // namespace TesselWidgetCore
