/*
 * Checks that the framework bundle is a single object, distinct from the main bundle, and finds
 * its own assets.
 */
#include "LumoCore/Main/Utilities/Bundle.hpp"

#include "LumoCore/Tests/Support/HostBundle.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace LumoCore {
namespace {

TEST(BundleTests, FrameworkIsOneObjectAndLumoCoresOwnBundle) {
    Tests::HostBundle host;
    const auto& first = Bundle::framework();
    ASSERT_NE(first, nullptr);
    // Compares the addresses of the returned references, so equal but separate pointers would
    // fail.
    EXPECT_EQ(&first, &Bundle::framework());
    EXPECT_EQ(first, Bundle::framework());
    EXPECT_NE(first, Foundation::Bundle::main());
    EXPECT_EQ(std::filesystem::path(first->bundlePath()).filename(), "LumoCore.bundle");
    EXPECT_TRUE(first->path("Assets", std::nullopt).has_value());
}

} // namespace
} // namespace LumoCore
