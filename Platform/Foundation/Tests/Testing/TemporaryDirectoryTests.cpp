/*
 * Checks that two temporary folders made from one prefix get different paths directly under the
 * system temporary directory, and that a folder disappears together with its nested contents when
 * its object leaves scope.
 */
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Foundation::Testing::TemporaryDirectory;

TEST(TemporaryDirectory, IsAFreshFolderUnderTheTemporaryDirectoryRemovedWithItsContents) {
    // Declared outside the block so the path can still be checked after the folder object is
    // destroyed.
    fs::path kept;
    {
        const TemporaryDirectory folder("tessel-temporary-test");
        const TemporaryDirectory other("tessel-temporary-test");
        kept = folder.path();
        EXPECT_NE(folder.path(), other.path());
        EXPECT_TRUE(fs::is_directory(kept));
        EXPECT_TRUE(fs::is_empty(kept));
        EXPECT_EQ(kept.parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(kept.filename().string().starts_with("tessel-temporary-test."));
        EXPECT_EQ(folder.url("a/b.txt").path(), (kept / "a/b.txt").string());

        fs::create_directories(folder / "nested/deeper");
        std::ofstream(folder / "nested/deeper/file.txt") << "x";
    }
    EXPECT_FALSE(fs::exists(kept));
}

} // namespace
