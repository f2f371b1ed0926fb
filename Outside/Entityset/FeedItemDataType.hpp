#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Entityset {

// What a feed reference's type text designates, in a fixed order. The 7th and 8th kinds name
// objects the app never resolves.
class FeedItemDataType {
public:
    enum Case : std::uint8_t {
        users,
        recipes,
        reactions,
        tips,
        comments,
        commentAttachments,
        contests,
        premiumPromotions,
        cooksnapCollections,
        seasonalRecipesCollections,
        tipsCollections,
        tagsCollections,
        seasonalIngredients,
        topCooksnappedRecipesCollections,
        cooksCarousels,
        challengesCollections,
    };

    constexpr FeedItemDataType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<FeedItemDataType> fromRawValue(std::string_view raw);
    static std::span<const FeedItemDataType> allCases();

private:
    Case value_;
};

} // namespace Entityset
