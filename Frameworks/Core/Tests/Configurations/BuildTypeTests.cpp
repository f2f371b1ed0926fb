/*
 * Checks the fixed properties of the build types and the override that test() puts in place for
 * current() while a body runs. The override can outlive a test() call whose body throws, so it is
 * state that tests here may pass on to each other. A test that leaves it set has to clear it
 * before it ends.
 */
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

namespace Core {
namespace {

// Clears the override whatever a test left behind.
void clearOverride() { BuildType(BuildType::release).test([] {}); }

TEST(BuildTypeTests, MembersOfEveryType) {
    struct Row {
        BuildType type;
        std::string_view name;
        std::string_view suffix;
        bool isInternal;
        bool isForAppStore;
        bool isEnterpriseDistributed;
    };
    const Row rows[] = {
        {BuildType::release, "Release", "", false, true, false},
        {BuildType::deploygateBeta, "DeployGate Beta", ".beta", true, false, true},
        {BuildType::deploygatePR, "DeployGate PR", ".pull-request", true, false, true},
        {BuildType::deploygateRC, "DeployGate RC", ".rc", true, false, true},
        {BuildType::local, "Local", "", true, false, false},
    };
    // Five separate entries in the set show that no two types compare equal.
    std::unordered_set<BuildType> distinct;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.type.name(), row.name);
        EXPECT_EQ(row.type.bundleIdentifierSuffix(), row.suffix);
        EXPECT_EQ(row.type.isInternal(), row.isInternal);
        EXPECT_EQ(row.type.isForAppStore(), row.isForAppStore);
        EXPECT_EQ(row.type.isEnterpriseDistributed(), row.isEnterpriseDistributed);
        distinct.insert(row.type);
    }
    EXPECT_EQ(distinct.size(), 5u);
    // The hash has to equal that of the int 3, which is also this type's place in the rows above,
    // counting from 0.
    EXPECT_EQ(std::hash<BuildType>{}(BuildType::deploygateRC), std::hash<int>{}(3));
}

// The presets configure no build type, so the tree is built as release.
TEST(BuildTypeTests, WithoutOverrideTheBuiltTypeIsRelease) {
    const BuildType current = BuildType::current();
    EXPECT_EQ(current, BuildType::release);
    EXPECT_TRUE(current.isForAppStore());
    EXPECT_EQ(current.name(), "Release");
}

TEST(BuildTypeTests, OverrideSemantics) {
    // Read before the first override, so the last two expected steps follow whatever type the tree
    // was built as.
    const BuildType built = BuildType::current();

    struct Step {
        const char* what;
        BuildType expected;
    };
    std::vector<std::pair<std::string, BuildType>> seen;
    auto record = [&](const char* what) { seen.emplace_back(what, BuildType::current()); };

    BuildType(BuildType::deploygateRC).test([&] {
        record("outer body");
        BuildType(BuildType::local).test([&] { record("inner body"); });
        record("outer body after inner"); // cleared, not restored
    });
    record("after outer");

    // The inner call replaces deploygateRC with local and clears the override when it ends, so the
    // rest of the outer body already reads the built type. The outer call's own clearing then
    // changes nothing more.
    const Step expected[] = {
        {"outer body", BuildType::deploygateRC},
        {"inner body", BuildType::local},
        {"outer body after inner", built},
        {"after outer", built},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].what);
        EXPECT_EQ(seen[i].second, expected[i].expected) << expected[i].what;
    }
}

TEST(BuildTypeTests, AFailingBodyLeavesTheOverrideSet) {
    // The exception passes out of test() to the caller, and the override is still in force
    // afterwards.
    EXPECT_THROW(BuildType(BuildType::deploygatePR).test([] { throw std::runtime_error("body failed"); }),
                 std::runtime_error);
    EXPECT_EQ(BuildType::current(), BuildType::deploygatePR);
    EXPECT_EQ(BuildType::current().bundleIdentifierSuffix(), ".pull-request");
    // An empty body returns normally, which clears the override. Without this call, later tests in
    // the same process would read deploygatePR from current().
    clearOverride();
    EXPECT_EQ(BuildType::current(), BuildType::release);
}

} // namespace
} // namespace Core
