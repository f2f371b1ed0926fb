/*
 * Models one entry of the home feed as plain values. A FeedItem owns a list of activities, and
 * each activity joins an actor, a verb and up to two resolved FeedItemData objects; a Context adds
 * details about the item as a whole. The kind and the verb are small classes around an enum, which
 * convert implicitly to and from their Case and translate to raw text through tables defined in
 * the source file. Equality is memberwise throughout, so two items are equal only when their
 * activities match in order as well.
 */
#pragma once

#include "Outside/Entityset/FeedItemData.hpp"
#include "Outside/Entityset/FeedUser.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Entityset {

// An item of the home feed: its kind, its activities with their resolved objects, and its context.
struct FeedItem {
    // The 18 kinds of feed item, in a fixed order; their raw texts are the API's.
    class FeedItemType {
    public:
        // Each enumerator also needs a row in the raw value table of the source file, whose size
        // is checked there.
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
        // The implicit conversion lets a kind be used directly in a switch and compared with ==,
        // as the class defines no comparison of its own.
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<FeedItemType> fromRawValue(std::string_view raw);
        static std::span<const FeedItemType> allCases();

    private:
        Case value_;
    };

    // The six things an actor does that the app shows.
    class Verb {
    public:
        enum Case : std::uint8_t { published, cooksnapped, commented, reacted, bookmarked, recommended };

        constexpr Verb(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<Verb> fromRawValue(std::string_view raw);
        static std::span<const Verb> allCases();

    private:
        Case value_;
    };

    // Actor, verb, subject and via are independently optional, so an activity may hold any mix of
    // them; test each before use.
    struct Activity {
        std::string id{};
        std::optional<FeedUser> actor{};
        std::optional<Verb> verb{};
        std::optional<FeedItemData> subject{};
        std::optional<FeedItemData> via{};
        Foundation::Date occurredAt{};

        friend bool operator==(const Activity&, const Activity&) = default;
    };

    struct Context {
        enum class Label : std::uint8_t { featured, recommended };

        std::optional<std::string> origin{};
        std::optional<double> score{};
        std::optional<bool> seen{};
        // An absent list and an empty list are different values here and compare unequal.
        std::optional<std::vector<Label>> labels{};
        std::optional<bool> featured{};
        // For these counts an empty optional differs from zero: absent means that no number is
        // held, not that there is nothing to count.
        std::optional<std::int64_t> nonPreviewedCookingCount{};
        std::optional<std::int64_t> nonPreviewedCookedCount{};
        std::optional<std::int64_t> nonPreviewedAttachmentsCount{};
        std::optional<std::int64_t> participantsCount{};

        friend bool operator==(const Context&, const Context&) = default;
    };

    std::string id{};
    // FeedItemType has no default constructor, so this initializer is what allows a FeedItem to be
    // created without arguments.
    FeedItemType feedItemType = FeedItemType::inspiration;
    std::vector<Activity> activities{};
    // Held separately from the list: nothing here keeps it equal to activities.size().
    std::int64_t totalActivityCount = 0;
    Foundation::Date occurredAt{};
    Context context{};

    friend bool operator==(const FeedItem&, const FeedItem&) = default;
};

} // namespace Entityset
