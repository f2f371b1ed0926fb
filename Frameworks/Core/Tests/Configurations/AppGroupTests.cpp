#include "Frameworks/Core/Main/Configurations/AppGroup.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/System/FileManager.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Core {
namespace {

// The first read happens in the death test's own process, so the constants start unbuilt there.
void readDatabaseLocationWithoutContainers(BuildType type) {
    Foundation::FileManager::default_().setKnownGroups(std::set<std::string, std::less<>>{});
    type.test([] { (void)AppGroup::main::realmDatabaseURL(); });
}

TEST(AppGroupDeathTest, GroupWithoutContainerStops) {
    EXPECT_DEATH(readDatabaseLocationWithoutContainers(BuildType::release),
                 "Fatal error: app group identifier=group\\.com\\.mealmoot\\.ios is not valid");
    EXPECT_DEATH(readDatabaseLocationWithoutContainers(BuildType::deploygateRC),
                 "Fatal error: app group identifier=group\\.com\\.mealmoot\\.ios\\.rc is not valid");
}

} // namespace
} // namespace Core
