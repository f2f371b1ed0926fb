/*
 * Checks the detail helpers that run a mapper over a list, over a list whose answers may be
 * absent, and over an optional value. The mapper is either a type with a static toEntity or a
 * plain callable, and extra arguments travel on to toEntity. The two local mappers count their
 * calls, which lets the tests see how far a helper went and not only what it returned.
 */
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace TesselAppBase;

// Negative numbers do not map; the calls are counted to show where a list stops.
struct NumberMapper {
    // Static, so the count carries over between tests; a test that reads it sets it to 0 first.
    static inline int calls = 0;
    static std::string toEntity(const int& dto) {
        // Counted before the check, so the element that throws is included.
        ++calls;
        if (dto < 0) throw std::invalid_argument("negative " + std::to_string(dto));
        return std::to_string(dto);
    }
    static std::string toEntity(const int& dto, const std::string& suffix) { return std::to_string(dto) + suffix; }
};

// Odd numbers map to nothing.
struct EvenMapper {
    static std::optional<int> toEntity(const int& dto, int& seen) {
        ++seen;
        if (dto % 2 != 0) return std::nullopt;
        return dto / 2;
    }
};

TEST(MappingTests, AListMapsInOrderAndTheFirstThrowFailsIt) {
    EXPECT_EQ(detail::mapList<NumberMapper>(std::vector<int>{3, 1, 2}), (std::vector<std::string>{"3", "1", "2"}));
    // The extra argument selects the two-parameter overload, which leaves calls alone.
    EXPECT_EQ(detail::mapList<NumberMapper>(std::vector<int>{7, 8}, std::string("!")),
              (std::vector<std::string>{"7!", "8!"}));
    EXPECT_EQ(detail::mapList(std::vector<int>{1, 2}, [](int n) { return n * 10; }), (std::vector<int>{10, 20}));
    EXPECT_TRUE(detail::mapList<NumberMapper>(std::vector<int>{}).empty());

    NumberMapper::calls = 0;
    try {
        (void)detail::mapList<NumberMapper>(std::vector<int>{1, -2, -3, 4});
        // FAIL returns from the test without throwing, so the catch below cannot mistake it for
        // the expected error.
        FAIL() << "the list mapped";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "negative -2");
    }
    // 1 maps, -2 throws, and -3 and 4 are not reached: two calls.
    EXPECT_EQ(NumberMapper::calls, 2);
}

TEST(MappingTests, ACompactListDropsTheAbsentAnswersAndKeepsTheRest) {
    int seen = 0;
    // 4 gives 2, 3 gives nothing, 8 gives 4 and 5 gives nothing. The results close up without
    // gaps, while seen reaches 4 because the odd numbers are visited too; it is passed by
    // reference through the helper.
    EXPECT_EQ(detail::compactMapList<EvenMapper>(std::vector<int>{4, 3, 8, 5}, seen), (std::vector<int>{2, 4}));
    EXPECT_EQ(seen, 4);
}

TEST(MappingTests, AnAbsentValueStaysAbsent) {
    EXPECT_EQ(detail::mapOptional<NumberMapper>(std::optional<int>(5)), std::optional<std::string>("5"));
    NumberMapper::calls = 0;
    EXPECT_EQ(detail::mapOptional<NumberMapper>(std::optional<int>()), std::nullopt);
    EXPECT_EQ(NumberMapper::calls, 0);
    // An absent list is not an empty one.
    const auto twice = [](const std::vector<int>& list) { return detail::mapList(list, [](int n) { return 2 * n; }); };
    EXPECT_EQ(detail::mapOptional(std::optional<std::vector<int>>(), twice), std::nullopt);
    // An optional equals a plain vector only when it holds a value, so an absent result would fail
    // here.
    EXPECT_EQ(detail::mapOptional(std::optional<std::vector<int>>(std::vector<int>{}), twice), std::vector<int>{});
}

} // namespace
