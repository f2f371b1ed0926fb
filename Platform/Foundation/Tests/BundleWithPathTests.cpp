/*
 * Checks that Bundle::withPath hands out one lasting object per folder, where fromPath makes a new
 * one for each call. The tests compare shared pointers to prove identity, then change the disk to
 * show which answers the kept object remembers and which it looks up again. The last test has
 * several threads ask for the same new folder at once.
 */
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;

struct Folder : Foundation::Testing::TemporaryDirectory {
    Folder() : TemporaryDirectory("BundleWithPathTests") {}
};

TEST(BundleWithPath, EverySpellingOfAFolderGivesOneObjectThatKeepsWhatItRead) {
    Folder folder;
    fs::create_directories(folder.path() / "de.lproj");
    std::ofstream(folder.path() / "de.lproj" / "Localizable.strings") << "\"k\" = \"first\";";
    const std::string path = (folder.path() / "de.lproj").string();

    const auto bundle = Bundle::withPath(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->localizedString("k"), "first");
    EXPECT_EQ(Bundle::withPath(path), bundle);
    EXPECT_EQ(Bundle::withPath(path + "/"), bundle);
    EXPECT_EQ(Bundle::withPath(folder.path().string() + "//./de.lproj"), bundle);
    // The current directory belongs to the whole process, so it is put back right after the check.
    // EXPECT rather than ASSERT matters between the two changes: a failure must not skip the
    // restore.
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    EXPECT_EQ(Bundle::withPath("de.lproj"), bundle);
    fs::current_path(previous);

    // fromPath still makes a new object each time.
    EXPECT_NE(Bundle::fromPath(path), bundle);
}

TEST(BundleWithPath, AbsentUntilTheFolderExistsThenKeptWithWhatItRead) {
    Folder folder;
    const std::string path = (folder.path() / "kept").string();
    // Asked before the folder exists. The null answer must not be remembered, or the call after
    // create_directories would fail.
    EXPECT_EQ(Bundle::withPath(path), nullptr);
    EXPECT_EQ(Bundle::withPath(""), nullptr);
    fs::create_directories(path + "/en.lproj");
    const auto bundle = Bundle::withPath(path);
    ASSERT_NE(bundle, nullptr);
    ASSERT_TRUE(bundle->path("en", "lproj"));
    EXPECT_EQ(*bundle->path("en", "lproj"), path + "/en.lproj");
    EXPECT_EQ(bundle->url("en", "lproj"), Foundation::URL::fileURLWithPath(path + "/en.lproj", true));

    // The root's entries were read once: later changes are not seen through the kept object, but
    // a bundle made with fromPath sees them.
    fs::create_directories(path + "/fr.lproj");
    // These changes come after the lookups of en above, which made the bundle read its root; done
    // earlier, they would be visible through it.
    fs::remove(path + "/en.lproj");
    EXPECT_EQ(bundle->path("fr", "lproj"), std::nullopt);
    EXPECT_TRUE(bundle->path("en", "lproj"));
    EXPECT_TRUE(Bundle::fromPath(path)->path("fr", "lproj"));
    EXPECT_EQ(Bundle::fromPath(path)->path("en", "lproj"), std::nullopt);
    // Lookups below the root still look at the disk, and names leaving the bundle are refused.
    std::ofstream(path + "/fr.lproj/Localizable.strings") << "";
    // Succeeds although the same object has just denied that fr.lproj exists at the root.
    EXPECT_TRUE(bundle->url("Localizable", "strings", std::nullopt, "fr"));
    EXPECT_EQ(bundle->path("..", std::nullopt), std::nullopt);
    // Leads out of the bundle and back to its own root, a folder that exists, and is still
    // refused.
    EXPECT_EQ(bundle->path("fr.lproj/../../kept", std::nullopt), std::nullopt);

    fs::remove_all(path);
    // An object already kept is returned without its folder being there, unlike the first call in
    // this test.
    EXPECT_EQ(Bundle::withPath(path), bundle);
}

TEST(BundleWithPath, ConcurrentFirstUsesAgree) {
    Folder folder;
    const std::string path = folder.path().string();
    // Sized before the threads start, so each writes only its own slot and no lock is needed. Odd
    // slots use the plain path and even ones add "/.", which also races two spellings against each
    // other.
    std::vector<std::shared_ptr<Bundle>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = Bundle::withPath(i % 2 ? path : path + "/."); });
    for (auto& thread : threads) thread.join();
    for (const auto& bundle : seen) EXPECT_EQ(bundle, seen.front());
}

} // namespace
