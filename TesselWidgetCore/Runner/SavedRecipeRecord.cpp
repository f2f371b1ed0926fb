/*
 * Turns a saved-recipe record into a bookmark, resolving its link and optional picture URL against
 * the API base URL.
 */
#include "TesselWidgetCore/Runner/SavedRecipeRecord.hpp"

#include <stdexcept>

namespace WidgetRunner {

namespace {

Foundation::URL resolve(const std::string& text, std::string_view apiBaseURL) {
    // The text brings its own slash: "/recipes/301" is appended as is, so the base should not end
    // in one.
    auto url = text.starts_with('/') ? Foundation::URL::fromString(std::string(apiBaseURL) + text)
                                     : Foundation::URL::fromString(text);
    if (!url) throw std::runtime_error("not a URL: " + text);
    return *url;
}

} // namespace

Entityset::Bookmark SavedRecipeRecord::bookmark(std::string_view apiBaseURL) const {
    std::optional<Entityset::Image> image;
    if (imageUrl) image = Entityset::Image{.id = std::nullopt, .url = resolve(*imageUrl, apiBaseURL)};
    return Entityset::Bookmark{.recipe = Entityset::Recipe{.id = id, .image = image, .href = resolve(href, apiBaseURL)}};
}

} // namespace WidgetRunner
