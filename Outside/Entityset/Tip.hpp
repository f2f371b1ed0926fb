#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/User.hpp"
#include "Outside/Entityset/Video.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Entityset {

// A cooking tip: a short illustrated text in ordered sections. Sections may hold videos, which
// have no coded form, so neither has a tip.
struct Tip {
    struct Section {
        // The medium a section shows, as the API names it: any text is a value.
        struct MediaType {
            std::string rawValue;

            explicit MediaType(std::string raw) : rawValue(std::move(raw)) {}

            friend bool operator==(const MediaType&, const MediaType&) = default;
        };

        std::int64_t id = 0;
        std::string description{};
        std::optional<MediaType> media{};
        std::optional<Image> image{};
        std::optional<Video> video{};

        friend bool operator==(const Section&, const Section&) = default;
    };

    std::int64_t id = 0;
    std::string title{};
    std::vector<Section> sections{};
    User user{};
    std::optional<Foundation::Date> publishedAt{};
    std::optional<Image> coverImage{};

    friend bool operator==(const Tip&, const Tip&) = default;
};

} // namespace Entityset
