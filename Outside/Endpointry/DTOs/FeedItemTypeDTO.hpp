#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// The kind of a feed item. Open: any text is held; the known ones have a case, with the texts
// and order of Entityset::FeedItem::FeedItemType.
class FeedItemTypeDTO {
public:
    enum Case : std::uint8_t {
        inspiration,
        recipe,
        cooksnap,
        tip,
        comment,
        reaction,
        seasonalRecipesCarousel,
        seasonalIngredient,
        recommendedCollection,
        tipsCollection,
        cooksnapCollection,
        topCooksnappedRecipes,
        cooksCarousel,
        challengesCollection,
        contest,
        followRecommendation,
        premiumPromotion,
        inspirationRecipe,
    };
    static constexpr bool codesAsRawValue = true;

    FeedItemTypeDTO(Case value);
    // Any text, known or not.
    explicit FeedItemTypeDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<FeedItemTypeDTO> fromRawValue(std::string_view raw) { return FeedItemTypeDTO(std::string(raw)); }
    static std::span<const Case> knownCases();
    static std::string_view rawValue(Case value);

    friend bool operator==(const FeedItemTypeDTO&, const FeedItemTypeDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry
