#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Entityset {

// An item of the home feed. Its fields arrive with the feed mappers; the item types are here
// because the feed requests name them.
struct FeedItem {
    // The 18 kinds of feed item, in a fixed order; their raw texts are the API's.
    class FeedItemType {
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

        constexpr FeedItemType(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<FeedItemType> fromRawValue(std::string_view raw);
        static std::span<const FeedItemType> allCases();

    private:
        Case value_;
    };

    friend bool operator==(const FeedItem&, const FeedItem&) = default;
};

} // namespace Entityset
