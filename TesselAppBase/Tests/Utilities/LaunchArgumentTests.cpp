/*
 * Checks launch arguments in two ways: the conversion between cases and raw text, and the search
 * for a case among the process arguments. The match is exact in both, so spelling, letter case and
 * length all count. The process arguments are swapped for each row of the table.
 */
#include "TesselAppBase/Main/Utilities/LaunchArgument.hpp"

#include "Platform/Foundation/Testing/ScopedProcessArguments.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TesselAppBase::LaunchArgument;

TEST(LaunchArgumentTest, RawValues) {
    EXPECT_EQ(LaunchArgument(LaunchArgument::logJsonResponses).rawValue(), "KTVA_LOG_JSON_RESPONSES");
    EXPECT_EQ(LaunchArgument::fromRawValue("UI-Testing"), LaunchArgument::isUITesting);
    EXPECT_EQ(LaunchArgument::fromRawValue("ui-testing"), std::nullopt);
    // The enumerator's own name is not its raw value, so it is refused like other unknown text.
    EXPECT_EQ(LaunchArgument::fromRawValue("isUITesting"), std::nullopt);
    EXPECT_EQ(LaunchArgument::allCases().size(), 2u);
}

TEST(LaunchArgumentTest, PresentOnlyForAWholeArgument) {
    struct Case {
        std::vector<std::string> arguments;
        bool uiTesting;
        bool logJson;
    };
    // The second row holds near misses only: a leading dash, a suffix, other letter case and an
    // attached value. None may count, which rules out prefix, substring and case-insensitive
    // matching.
    const Case cases[] = {
        {{"/app", "UI-Testing"}, true, false},
        {{"/app", "-UI-Testing", "UI-Testing-2", "ui-testing", "UI-Testing=YES"}, false, false},
        {{"/app", "KTVA_LOG_JSON_RESPONSES", "-k", "v", "UI-Testing"}, true, true},
        {{"UI-Testing"}, true, false}, // the program's own path counts too
        {{"/app"}, false, false},
    };
    for (const Case& c : cases) {
        // Must be in place before isPresent() is called, and lasts for one row only, so no
        // arguments carry over to the next.
        Foundation::Testing::ScopedProcessArguments arguments(c.arguments);
        EXPECT_EQ(LaunchArgument(LaunchArgument::isUITesting).isPresent(), c.uiTesting) << c.arguments.size();
        EXPECT_EQ(LaunchArgument(LaunchArgument::logJsonResponses).isPresent(), c.logJson) << c.arguments.size();
    }
}

} // namespace
