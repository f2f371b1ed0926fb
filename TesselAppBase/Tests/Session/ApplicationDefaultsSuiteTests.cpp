/*
 * Checks which user defaults suite the app works with. createUserDefaults returns the standard
 * suite or, for testing, a separate one that is erased whenever it is made; applicationStandard
 * takes that decision from the launch arguments and keeps it for the life of the process. Scoped
 * objects replace the arguments and the defaults, and a relaunch follows so that the suites start
 * from them. As the kept choice cannot be taken back, its cases run in child processes.
 */
#include "TesselAppBase/Main/Session/UserDefaults+ApplicationStandard.hpp"

#include "Platform/Foundation/Testing/ScopedProcessArguments.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace TesselAppBase {
namespace {

using Foundation::PropertyListValue;
using Foundation::Testing::ScopedProcessArguments;
using Foundation::Testing::ScopedUserDefaults;

TEST(ApplicationDefaultsSuite, WithoutTestingTheStandardSuiteIsUsed) {
    ScopedUserDefaults scoped;
    EXPECT_EQ(UserDefaults::createUserDefaults(false), Foundation::UserDefaults::standard());
}

TEST(ApplicationDefaultsSuite, TheTestingSuiteStartsEmptyAndCarriesTheLaunchArguments) {
    ScopedUserDefaults scoped;
    // The dash pair is Foundation's way of setting a default from the command line: KTPreset reads
    // as "hello" without ever being written.
    ScopedProcessArguments arguments({"app", "UI-Testing", "-KTPreset", "hello"});
    ScopedUserDefaults::relaunch();
    Foundation::UserDefaults::standard()->set(PropertyListValue("kept"), "KTStandardOnly");

    const auto first = UserDefaults::createUserDefaults(true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Foundation::UserDefaults::standard());
    EXPECT_EQ(first->domainName(), "com.mealmoot.ios.ui-testing");
    EXPECT_EQ(first->string("KTPreset"), "hello");
    // The testing suite does not fall back to values of the standard one.
    EXPECT_EQ(first->string("KTStandardOnly"), std::nullopt);
    first->set(PropertyListValue("one run"), "KTWritten");
    // Both suites are saved before the relaunch. Otherwise a value missing afterwards could simply
    // never have been stored.
    ASSERT_TRUE(first->synchronize());
    ASSERT_TRUE(Foundation::UserDefaults::standard()->synchronize());

    // The next launch with the switch: the suite's values are gone, the standard suite's stay.
    ScopedUserDefaults::relaunch();
    const auto second = UserDefaults::createUserDefaults(true);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->string("KTWritten"), std::nullopt);
    EXPECT_EQ(second->string("KTPreset"), "hello");
    EXPECT_EQ(Foundation::UserDefaults::standard()->string("KTStandardOnly"), "kept");
    EXPECT_EQ(Foundation::UserDefaults::standard()->object("KTWritten"), std::nullopt);

    // Within one run too, making the suite again erases it.
    second->set(PropertyListValue("again"), "KTWritten");
    const auto third = UserDefaults::createUserDefaults(true);
    EXPECT_EQ(third->string("KTWritten"), std::nullopt);
    // Erasing acts on the shared domain, so the object made earlier loses the value as well.
    EXPECT_EQ(second->string("KTWritten"), std::nullopt);
}

// The choice is made once per process, so each case runs in a process of its own.
TEST(ApplicationDefaultsSuiteDeathTest, TheSwitchIsTheWholeArgumentUITesting) {
    struct Case {
        std::vector<std::string> arguments;
        bool expectsTestingSuite;
    };
    // The switch counts at any position, but must match exactly: other letter case, a leading dash
    // or an added "=1" leaves the standard suite in place.
    const std::vector<Case> cases = {
        {{"app"}, false},
        {{"app", "UI-Testing", "-KTPreset", "hello"}, true},
        {{"app", "-KTPreset", "hello", "UI-Testing"}, true},
        {{"app", "ui-testing"}, false},
        {{"app", "-UI-Testing"}, false},
        {{"app", "UI-Testing=1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] : "no argument");
        // For {"app"} the suite is the standard one, so true != false passes; with the switch it
        // is false != true. Only the exit code reaches the parent.
        EXPECT_EXIT(
            {
                ScopedUserDefaults scoped;
                ScopedProcessArguments arguments(c.arguments);
                ScopedUserDefaults::relaunch();
                const std::shared_ptr<Foundation::UserDefaults> suite = UserDefaults::applicationStandard();
                const bool isStandard = suite == Foundation::UserDefaults::standard();
                bool ok = isStandard != c.expectsTestingSuite && UserDefaults::applicationStandard() == suite;
                if (c.expectsTestingSuite) ok = ok && suite->string("KTPreset") == "hello";
                // Later arguments change nothing: the choice stays.
                ScopedProcessArguments later({"app"});
                ok = ok && UserDefaults::applicationStandard() == suite;
                if (!ok) std::fputs("unexpected suite\n", stderr);
                std::exit(ok ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace TesselAppBase
