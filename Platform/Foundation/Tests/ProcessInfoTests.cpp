/*
 * Checks what the process-wide ProcessInfo object reports about arguments, environment and system
 * version. The tests hold one reference to it and change its answers from outside, through scoped
 * overrides or the real environment, then confirm that the earlier answer returns. Because that
 * state is shared, an override must end before the test does.
 */
#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/Foundation/Testing/ScopedProcessArguments.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Foundation::OperatingSystemVersion;
using Foundation::ProcessInfo;

TEST(ProcessInfoTests, ArgumentsAreTheRealCommandLineUnlessReplaced) {
    ProcessInfo& info = ProcessInfo::processInfo();
    // A copy taken before any replacement, to compare against once the scopes below have ended.
    const std::vector<std::string> real = info.arguments();
    ASSERT_FALSE(real.empty());
    // The first argument may carry a directory, so it is searched, while processName must match
    // exactly. Renaming the test binary breaks both checks.
    EXPECT_NE(real.front().find("FoundationTests"), std::string::npos) << real.front();
    EXPECT_EQ(info.processName(), "FoundationTests");
    // gtest is started with its filter or listing flags under CTest: they show up as they were typed.
    EXPECT_EQ(real, info.arguments());

    {
        Foundation::Testing::ScopedProcessArguments outer({"app", "-KTForcedRTLEnabled", "YES"});
        EXPECT_EQ(info.arguments(), (std::vector<std::string>{"app", "-KTForcedRTLEnabled", "YES"}));
        {
            Foundation::Testing::ScopedProcessArguments inner({"app"});
            EXPECT_EQ(info.arguments(), std::vector<std::string>{"app"});
        }
        // Ending the inner scope brings back the outer replacement with its three entries, not the
        // real command line.
        EXPECT_EQ(info.arguments().size(), 3u);
    }
    EXPECT_EQ(info.arguments(), real);
}

TEST(ProcessInfoTests, EnvironmentIsReadAfreshOnEveryCall) {
    ProcessInfo& info = ProcessInfo::processInfo();
    ::unsetenv("TESSEL_PROCESS_INFO_TEST");
    EXPECT_FALSE(info.environment().contains("TESSEL_PROCESS_INFO_TEST"));
    ::setenv("TESSEL_PROCESS_INFO_TEST", "a=b", 1);
    // One snapshot serves both lookups below. The value a=b shows that an entry's name ends at its
    // first equals sign and the rest is kept whole.
    const auto environment = info.environment();
    ASSERT_TRUE(environment.contains("TESSEL_PROCESS_INFO_TEST"));
    EXPECT_EQ(environment.find("TESSEL_PROCESS_INFO_TEST")->second, "a=b");
    ::unsetenv("TESSEL_PROCESS_INFO_TEST");
    EXPECT_FALSE(info.environment().contains("TESSEL_PROCESS_INFO_TEST"));
}

TEST(ProcessInfoTests, OperatingSystemVersionDefaultsTo17AndCanBeSetForAScope) {
    ProcessInfo& info = ProcessInfo::processInfo();
    EXPECT_EQ(info.operatingSystemVersion(), (OperatingSystemVersion{17, 0, 0}));
    EXPECT_EQ(info.operatingSystemVersion().description(), "17.0.0");
    {
        Foundation::Testing::ScopedOperatingSystemVersion legacy({13, 4, 1});
        EXPECT_EQ(info.operatingSystemVersion().description(), "13.4.1");
        struct Case {
            OperatingSystemVersion asked;
            bool atLeast;
        };
        // Major, minor and patch are compared in that order against 13.4.1: 12.9.9 passes on its
        // major number although 9 exceeds 4, while 13.4.2 fails on the patch alone.
        const Case cases[] = {
            {{13, 0, 0}, true}, {{13, 4, 1}, true}, {{13, 4, 2}, false}, {{13, 5, 0}, false},
            {{14, 0, 0}, false}, {{12, 9, 9}, true},
        };
        for (const Case& c : cases)
            EXPECT_EQ(info.isOperatingSystemAtLeast(c.asked), c.atLeast) << c.asked.description();
    }
    EXPECT_EQ(info.operatingSystemVersion(), ProcessInfo::defaultOperatingSystemVersion);
}

} // namespace
