#pragma once

#include "Outside/Picturebox/FetchContext.hpp"
#include "Outside/Picturebox/FetchableImage.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace TesselWidgetCore {

// A recipe photo as the widget loads it: always the one 128 x 128 JPEG rendition from the image
// CDN, cached under an identifier made from the photo's host and path.
class RecipeImage final : public Picturebox::FetchableImage {
public:
    explicit RecipeImage(Foundation::URL url) : urlPrefix(std::move(url)) {}
    RecipeImage(const RecipeImage&) = default;
    RecipeImage& operator=(const RecipeImage&) = default;

    // "wisp_" + host + path, lower-cased, then "." -> "-" and "/" -> "_". Scheme, port, query and
    // fragment play no part.
    std::optional<std::string> imageIdentifier() const override;
    // The same rendition whatever the context asks for.
    Foundation::URL imageURL(const std::optional<Picturebox::FetchContext>& context) const override;

    Foundation::URL urlPrefix;
};

} // namespace TesselWidgetCore
