/*
 * Models one feed response as nested value structs, each carrying a constexpr table that pairs a
 * JSON key with the member it fills. A generic decoder can work from these tables, while decoders
 * written by hand repeat the key strings, so a renamed key has to change there too. The structs
 * hold one another by value, from the feed down to its images, so the inner ones are defined first
 * and a decoded feed owns its data. The defaulted comparisons reach through the nested lists and
 * optionals, so two decoding results can be compared with a single ==.
 */
#pragma once

// The coded structs of the decoding benchmark: a feed page as the API sends it (snake_case keys,
// optionals, nested lists), decoded by every contender into the same values.

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct Image {
    std::string id;
    std::string url;
    // An empty width equals only another empty one, so a decoder that wrote 0 for a missing width
    // would not compare equal.
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    bool operator==(const Image&) const = default;

    // Static, so the table takes no room in an object and no part in ==.
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Image::id), Foundation::key("url", &Image::url),
                               Foundation::key("width", &Image::width), Foundation::key("height", &Image::height));
};

struct User {
    // The initialiser matters: without it a default-initialised user would hold an indeterminate
    // number until a decoder wrote the member.
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> profileMessage;
    std::optional<Image> image;
    std::int64_t followerCount = 0;
    bool premium = false;
    bool operator==(const User&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &User::id), Foundation::key("name", &User::name),
        Foundation::key("profile_message", &User::profileMessage), Foundation::key("image", &User::image),
        Foundation::key("follower_count", &User::followerCount), Foundation::key("premium", &User::premium));
};

struct Step {
    std::string description;
    std::vector<Image> images;
    bool operator==(const Step&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("description", &Step::description),
                                                              Foundation::key("images", &Step::images));
};

struct Recipe {
    std::int64_t id = 0;
    std::string title;
    std::optional<std::string> story;
    std::optional<std::string> servings;
    std::optional<std::string> cookingTime;
    std::vector<std::string> ingredients;
    std::vector<Step> steps;
    User user;
    std::vector<std::string> tags;
    std::int64_t bookmarksCount = 0;
    // Compared exactly, with no tolerance, so two decoders agree on a recipe only if they turn the
    // same digits into the same double.
    double rating = 0;
    std::optional<std::string> publishedAt;
    bool bookmarked = false;
    std::optional<Image> image;
    bool operator==(const Recipe&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &Recipe::id), Foundation::key("title", &Recipe::title),
        Foundation::key("story", &Recipe::story), Foundation::key("servings", &Recipe::servings),
        Foundation::key("cooking_time", &Recipe::cookingTime), Foundation::key("ingredients", &Recipe::ingredients),
        Foundation::key("steps", &Recipe::steps), Foundation::key("user", &Recipe::user),
        Foundation::key("tags", &Recipe::tags), Foundation::key("bookmarks_count", &Recipe::bookmarksCount),
        Foundation::key("rating", &Recipe::rating), Foundation::key("published_at", &Recipe::publishedAt),
        Foundation::key("bookmarked", &Recipe::bookmarked), Foundation::key("image", &Recipe::image));
};

struct Feed {
    std::vector<Recipe> result;
    std::optional<std::string> nextCursor;
    std::int64_t totalCount = 0;
    bool operator==(const Feed&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &Feed::result),
                                                              Foundation::key("next_cursor", &Feed::nextCursor),
                                                              Foundation::key("total_count", &Feed::totalCount));
};

} // namespace Bench
