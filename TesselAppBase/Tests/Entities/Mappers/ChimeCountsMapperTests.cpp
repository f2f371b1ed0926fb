/*
 * Checks the mapping from a flat record of optional counts to a map keyed by activity kind. The
 * record's fields are reached by position through its coding keys, and a table of positions states
 * which field feeds which kind. The cases first confirm the field order the table relies on, then
 * fill fields by position and compare the mapper's output with the table. Inserting, removing or
 * moving a field or a kind therefore means updating the table.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ChimeCountsMapper.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Endpointry::ChimeCountsDTO;
using Entityset::ChimeType;
using TesselAppBase::ChimeCountsMapper;

using Field = std::optional<std::int64_t> ChimeCountsDTO::*;

// The record's fields in declaration order, read from its coding keys.
std::vector<Field> fieldsInOrder() {
    std::vector<Field> fields;
    // The comma fold runs left to right, so the vector's index equals the coding key's index.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (fields.push_back(ChimeCountsDTO::codingKeys.member<I>().member), ...);
    }
    (std::make_index_sequence<ChimeCountsDTO::codingKeys.size>());
    return fields;
}

// For each activity kind, by position, the position of the record's field that feeds it; -1 for
// the kinds the API does not count.
constexpr std::array<int, 35> fieldOfKind{10, 18, 11, 20, 21, -1, 9,  25, -1, -1, 2, 32, -1, 8, 12, -1, 16, -1,
                                          -1, -1, -1, 23, 24, 26, 27, 30, 6,  4,  5, 33, 34, 1, -1, 13, 17};

TEST(ChimeCountsDTO, HasThirtyFiveCountsWhoseKeysFollowTheDeclarationOrder) {
    const auto fields = fieldsInOrder();
    ASSERT_EQ(fields.size(), 35u);
    ASSERT_EQ(ChimeType::allCases().size(), 35u);
    ChimeCountsDTO dto;
    // Each field must lie at a higher address than the one before it, which shows that key order
    // and declaration order agree. Starting at 1 gives every step a predecessor.
    for (std::size_t i = 1; i < fields.size(); ++i)
        EXPECT_LT(reinterpret_cast<const char*>(&(dto.*fields[i - 1])),
                  reinterpret_cast<const char*>(&(dto.*fields[i])))
            << "coding key " << i << " is out of declaration order";
}

TEST(ChimeCountsMapper, PairsEveryKindWithItsFieldByPosition) {
    const auto fields = fieldsInOrder();
    ChimeCountsDTO dto;
    // Gives each field a value that reveals its position: the first kind is fed by field 10, so
    // its count must be 110.
    for (std::size_t i = 0; i < fields.size(); ++i) dto.*fields[i] = 100 + static_cast<std::int64_t>(i);

    const auto counts = ChimeCountsMapper::toEntity(dto);
    // The table has 35 kinds, ten of them marked -1, which leaves 25 entries.
    EXPECT_EQ(counts.size(), 25u);
    for (const ChimeType kind : ChimeType::allCases()) {
        const int field = fieldOfKind[static_cast<ChimeType::Case>(kind)];
        const auto found = counts.find(kind);
        if (field < 0) {
            EXPECT_EQ(found, counts.end()) << kind.rawValue() << " has no count in the record";
        } else {
            ASSERT_NE(found, counts.end()) << kind.rawValue();
            EXPECT_EQ(found->second, 100 + field) << kind.rawValue();
        }
    }
}

TEST(ChimeCountsMapper, AZeroInAReadFieldIsAnEntryAndAnUnreadFieldGivesNothing) {
    const auto fields = fieldsInOrder();
    // Sets one field at a time. Position 10 must yield a single zero entry for the first kind,
    // while position 0 appears nowhere in the table and must yield an empty map.
    for (std::size_t position = 0; position < fields.size(); ++position) {
        ChimeCountsDTO dto;
        dto.*fields[position] = 0;
        std::unordered_map<ChimeType, std::int64_t> expected;
        for (const ChimeType kind : ChimeType::allCases())
            if (fieldOfKind[static_cast<ChimeType::Case>(kind)] == static_cast<int>(position))
                expected.emplace(kind, 0);
        EXPECT_EQ(ChimeCountsMapper::toEntity(dto), expected) << "field " << position;
    }
    EXPECT_TRUE(ChimeCountsMapper::toEntity(ChimeCountsDTO{}).empty());
}

TEST(ChimeCountsMapper, MapsCountsDecodedFromTheAPI) {
    // The achievement and survey counts are not zero, yet they give no entry because no kind reads
    // them. The null cooksnap count gives none either, while the zero for new followers is kept.
    const auto dto = Foundation::JSONDecoder().decode<ChimeCountsDTO>(Foundation::Data::fromString(
        R"({"comment": 2, "new_follower": 0, "system": 7, "achievement": 9, "survey": 4, "cooksnap": null})"));
    const std::unordered_map<ChimeType, std::int64_t> expected{
        {ChimeType::comment, 2}, {ChimeType::newFollower, 0}, {ChimeType::system, 7}};
    EXPECT_EQ(ChimeCountsMapper::toEntity(dto), expected);
}

} // namespace
