/*
 * Checks the mappers that turn pagination links and totals from API replies into entities, for
 * both cursor and offset paging. The inputs are partly decoded from JSON, which also shows what
 * the decoder insists on, and partly built as DTOs to reach combinations directly. Single links
 * feed the link sets, and a link set feeds the extra that holds the total count. Entries that an
 * entity has no use for are filled in on purpose, so that a value leaking into the wrong slot
 * would show up as a difference.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CursorLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using namespace TesselAppBase;

// Dereferences the parsed result without a check, so it may only be given text that parses as a
// URL.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

TEST(CursorLinksMapper, KeepsOnlyTheNextEntryOfALinkBlock) {
    // Placed in the slots that must be ignored; its address would be visible in the result if the
    // mapper took the wrong one.
    const Endpointry::LinkPageDTO elsewhere{.href = url("https://api.example/c?before=a"), .page = 1};
    struct Case {
        Endpointry::LinkDTO links;
        Entityset::CursorLinks expected;
    };
    // The first case fills other slots but not next, so nothing comes out. In the second, next has
    // a page but no address, and the link is still present with an absent href. The third has both
    // prev and next, and only the address of next may appear.
    const Case cases[] = {
        {{.self = elsewhere, .prev = elsewhere, .before = "a", .after = "b"}, {.next = std::nullopt}},
        {{.next = Endpointry::LinkPageDTO{.page = 3}}, {.next = Entityset::CursorLink{.href = std::nullopt}}},
        {{.prev = elsewhere, .next = Endpointry::LinkPageDTO{.href = url("https://api.example/c?after=z")}},
         {.next = Entityset::CursorLink{.href = url("https://api.example/c?after=z")}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CursorLinksMapper::toEntity(c.links), c.expected);
}

TEST(CursorLinksMapper, MapsTheNextPageOfAFeed) {
    EXPECT_EQ(CursorLinksMapper::toEntity(
                  decode<Endpointry::FeedLinkDTO>(R"({"next": {"href": "https://api.example/f?p=2"}})")),
              (Entityset::CursorLinks{.next = Entityset::CursorLink{.href = url("https://api.example/f?p=2")}}));
    // An absent next is allowed and gives empty links.
    EXPECT_EQ(CursorLinksMapper::toEntity(decode<Endpointry::FeedLinkDTO>("{}")), Entityset::CursorLinks{});
    // A feed's next must carry an href once it is there, unlike the LinkPageDTO above, where a
    // missing address is mapped as absent. The refusal comes from decoding, before any mapper
    // runs.
    EXPECT_THROW(decode<Endpointry::FeedLinkDTO>(R"({"next": {}})"), Foundation::DecodingError);
}

TEST(OffsetLinkMapper, CopiesAddressAndPageAndNeverReadsThePageFromTheAddress) {
    EXPECT_EQ(OffsetLinkMapper::toEntity(decode<Endpointry::OffsetPaginationLinkDTO>(
                  R"({"href": "https://api.example/r?page=4", "page": 4})")),
              (Entityset::OffsetLink{.href = url("https://api.example/r?page=4"), .pageLink = 4}));
    // The address says page=3, yet pageLink stays absent because the DTO's own page field is not
    // set.
    EXPECT_EQ(OffsetLinkMapper::toEntity(Endpointry::LinkPageDTO{.href = url("https://api.example/r?page=3")}),
              (Entityset::OffsetLink{.href = url("https://api.example/r?page=3"), .pageLink = std::nullopt}));
    EXPECT_EQ(OffsetLinkMapper::toEntity(Endpointry::LinkPageDTO{.page = 2}),
              (Entityset::OffsetLink{.href = std::nullopt, .pageLink = 2}));
    // This DTO needs an explicit page and does not accept an address alone.
    EXPECT_THROW(decode<Endpointry::OffsetPaginationLinkDTO>(R"({"href": "https://api.example/r"})"),
                 Foundation::DecodingError);
}

TEST(OffsetLinksMapper, FillsPreviousAndNextAndNeverFirstOrLast) {
    // Address and number agree within each link and differ between the two, so swapped neighbours
    // cannot compare equal.
    const Endpointry::LinkPageDTO two{.href = url("https://api.example/r?page=2"), .page = 2};
    const Endpointry::LinkPageDTO four{.href = url("https://api.example/r?page=4"), .page = 4};
    const Entityset::OffsetLink mappedTwo{.href = url("https://api.example/r?page=2"), .pageLink = 2};
    const Entityset::OffsetLink mappedFour{.href = url("https://api.example/r?page=4"), .pageLink = 4};

    // A self link on its own leaves all four slots absent.
    EXPECT_EQ(OffsetLinksMapper::toEntity(Endpointry::LinkDTO{.self = two}), Entityset::OffsetLinks{});
    // Here self equals prev, so a mapper that used self for first would be caught by the absent
    // first.
    EXPECT_EQ(
        OffsetLinksMapper::toEntity(Endpointry::LinkDTO{.self = two, .prev = two, .next = four}),
        (Entityset::OffsetLinks{.first = std::nullopt, .prev = mappedTwo, .next = mappedFour, .last = std::nullopt}));

    // The second DTO type goes through the same checks and must give the same result for the same
    // neighbours.
    EXPECT_EQ(OffsetLinksMapper::toEntity(Endpointry::OffsetPaginationLinksDTO{}), Entityset::OffsetLinks{});
    const auto links = decode<Endpointry::OffsetPaginationLinksDTO>(
        R"({"next": {"href": "https://api.example/r?page=4", "page": 4}, "prev": {"href": "https://api.example/r?page=2", "page": 2}})");
    EXPECT_EQ(
        OffsetLinksMapper::toEntity(links),
        (Entityset::OffsetLinks{.first = std::nullopt, .prev = mappedTwo, .next = mappedFour, .last = std::nullopt}));
}

TEST(PagableByOffsetExtraMapper, AlwaysHoldsLinksEvenWithoutNeighbours) {
    // An empty links object gives an OffsetLinks value with nothing in it; totalCount is kept.
    const auto lonely = decode<Endpointry::OffsetPaginationExtraDTO>(R"({"total_count": 1, "links": {}})");
    EXPECT_EQ(PagableByOffsetExtraMapper::toEntity(lonely),
              (Entityset::PagableByOffsetExtra{.totalCount = 1, .links = Entityset::OffsetLinks{}}));
}

TEST(PagableByOffsetExtraMapper, DropsTheTranslationsOfTheSavedRecipesExtra) {
    // Only the members, without the outer braces, so the same text can be closed as it is or
    // extended with translated_recipe_ids. All three DTOs therefore carry identical paging data
    // and can share one expected value.
    constexpr std::string_view pagination =
        R"("total_count": 31, "links": {"next": {"href": "https://api.example/s?page=3", "page": 3}, "prev": {"href": "https://api.example/s?page=1", "page": 1}})";
    const auto plain = decode<Endpointry::OffsetPaginationExtraDTO>("{" + std::string(pagination) + "}");
    const auto withTranslations = decode<Endpointry::OffsetPaginationWithTranslatedRecipesExtraDTO>(
        "{" + std::string(pagination) + R"(, "translated_recipe_ids": [5, 6]})");
    // The ids are optional: this decodes without them and maps to the same entity.
    const auto withoutTranslations =
        decode<Endpointry::OffsetPaginationWithTranslatedRecipesExtraDTO>("{" + std::string(pagination) + "}");

    const Entityset::PagableByOffsetExtra expected{
        .totalCount = 31,
        .links = Entityset::OffsetLinks{
            .prev = Entityset::OffsetLink{.href = url("https://api.example/s?page=1"), .pageLink = 1},
            .next = Entityset::OffsetLink{.href = url("https://api.example/s?page=3"), .pageLink = 3}}};
    EXPECT_EQ(PagableByOffsetExtraMapper::toEntity(plain), expected);
    EXPECT_EQ(PagableByOffsetExtraMapper::toEntity(withTranslations), expected);
    EXPECT_EQ(PagableByOffsetExtraMapper::toEntity(withoutTranslations), expected);
    // The missing ids cannot be the cause here, as the case above decodes without them; what this
    // text lacks is total_count.
    EXPECT_THROW(decode<Endpointry::OffsetPaginationWithTranslatedRecipesExtraDTO>(R"({"links": {}})"),
                 Foundation::DecodingError);
}

} // namespace
