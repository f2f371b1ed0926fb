/*
 * Checks ReactionResourceTypeDTO against a literal table in both directions, from case to text and
 * from text to case, and shows that unknown text is kept without a known case.
 */
#include "Outside/Endpointry/DTOs/ReactionResourceTypeDTO.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

using Endpointry::ReactionResourceTypeDTO;

// The texts come from the model's table; this pins them to what the server sends.
TEST(ReactionResourceTypeDTO, EveryKnownKindKeepsItsWireText) {
    constexpr std::pair<ReactionResourceTypeDTO::Case, std::string_view> wire[] = {
        {ReactionResourceTypeDTO::recipe, "recipe"},
        {ReactionResourceTypeDTO::comment, "comment"},
        {ReactionResourceTypeDTO::tip, "tip"},
    };
    const auto known = ReactionResourceTypeDTO::knownCases();
    // Has to stop the test on a mismatch, since the loop indexes both lists. It also makes a newly
    // added kind fail until it has a row.
    ASSERT_EQ(known.size(), std::size(wire));
    for (std::size_t i = 0; i < std::size(wire); ++i) {
        const auto [kind, text] = wire[i];
        EXPECT_EQ(known[i], kind) << text;
        EXPECT_EQ(ReactionResourceTypeDTO(kind).rawValue(), text);
        EXPECT_EQ(ReactionResourceTypeDTO(std::string(text)).knownCase(), kind);
    }
    // Matching is case-sensitive: "Recipe" is not "recipe", yet its text is kept unchanged.
    EXPECT_EQ(ReactionResourceTypeDTO(std::string("Recipe")).knownCase(), std::nullopt);
    EXPECT_EQ(ReactionResourceTypeDTO(std::string("Recipe")).rawValue(), "Recipe");
}

} // namespace
