/*
 * Checks how a bundle is found from the place of a library, and what the main bundle is. Most
 * tests lay out empty library files and bundle folders in a scratch folder and ask for the bundle
 * by library path; one uses the real Foundation library and the build's own bundle folder. Failed
 * lookups must give null, and a log recorder shows that a missing bundle is reported.
 */
#include "Platform/Foundation/System/Bundle.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;
using Foundation::Testing::RecordingLogSink;
using Foundation::Testing::ScopedMainBundle;

class BundleLocation : public testing::Test {
protected:
    // An (empty) library file and a bundle folder, both relative to root.
    void layout(const std::string& library, const std::string& bundle) const {
        // Opening the file for writing does not create its folders, so they come first.
        fs::create_directories((root / library).parent_path());
        std::ofstream(root / library) << "";
        if (!bundle.empty()) fs::create_directories(root / bundle);
    }

    // Must stay declared before root, which is initialized from it; members are initialized in
    // declaration order.
    const Foundation::Testing::TemporaryDirectory scratch{"BundleLocationTests"};
    const fs::path root = scratch.path();
};

TEST_F(BundleLocation, FindsTheBundleOfTheBuildTreeAndOfAnInstall) {
    struct Case {
        const char* name;
        const char* library;
        const char* bundle;
    };
    const Case cases[] = {
        {"build tree", "build/lib/libCore.so", "build/bundles/Core.bundle"},
        {"install", "usr/lib/libCore.so.1", "usr/share/tessel/Core.bundle"},
        {"multiarch install", "usr/lib/x86_64-linux-gnu/libCore.so.1", "usr/share/tessel/Core.bundle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layout(c.library, c.bundle);
        const auto bundle = Bundle::forLibraryPath((root / c.library).string(), "Core");
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->bundlePath(), (root / c.bundle).string());
        // Removes the top folder of the case, such as "usr" for "usr/lib/libCore.so.1". The two
        // install cases share one bundle path, so a leftover could let the next case pass by
        // mistake.
        fs::remove_all(root / fs::path(c.library).begin()->string());
    }
}

TEST_F(BundleLocation, FollowsALinkedLibraryFolderToItsRealPlace) {
    // A merged /usr: the library is loaded through /lib, its bundle is under /usr/share.
    layout("usr/lib/libCore.so", "usr/share/tessel/Core.bundle");
    // Going up from "lib/libCore.so" by name alone leads to root and its "share", which does not
    // exist. Only the resolved path, "usr/lib/libCore.so", leads to "usr/share".
    fs::create_directory_symlink(root / "usr" / "lib", root / "lib");
    const auto bundle = Bundle::forLibraryPath((root / "lib" / "libCore.so").string(), "Core");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundlePath(), (root / "usr/share/tessel/Core.bundle").string());
}

TEST_F(BundleLocation, MissingBundleIsLoggedAndAbsent) {
    layout("build/lib/libCore.so", "build/bundles/Other.bundle");
    // Records from here on, so exactly one entry belongs to the failed lookup below.
    RecordingLogSink logs;
    EXPECT_EQ(Bundle::forLibraryPath((root / "build/lib/libCore.so").string(), "Core"), nullptr);
    const auto records = logs.records("tessel.foundation", "Bundle");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].message.find("Core.bundle"), std::string::npos) << records[0].message;

    // A name must be a single plain folder name. "../bundles/Other" would reach the existing
    // Other.bundle if it were simply joined to the bundles folder, so null here means refused and
    // not just absent.
    for (const char* name : {"", "..", "../bundles/Other", "bundles/Other"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Bundle::forLibraryPath((root / "build/lib/libCore.so").string(), name), nullptr);
    }
}

TEST_F(BundleLocation, FindsTheBundleBesideTheLoadedLibrary) {
    // Foundation's own library lives in <build>/lib, so a bundle in <build>/bundles is its.
    const fs::path bundles(TESSEL_BUNDLE_DIR);
    // The process id keeps test processes that run at the same time from using the same folder.
    const std::string name = "BundleLocationTests-" + std::to_string(::getpid());
    // Remembered so that the cleanup removes the bundles folder only if this test made it.
    const bool madeFolder = !fs::exists(bundles);
    fs::create_directories(bundles / (name + ".bundle"));

    // Any address inside the library's image will do, as it only serves to tell which library is
    // loaded there.
    const void* insideFoundation = &Foundation::OSLog::default_();
    const auto bundle = Bundle::forLibraryContaining(insideFoundation, name);
    // Cleans up before the assertions, because a failed ASSERT returns at once and would leave the
    // folder in the build tree.
    fs::remove_all(bundles / (name + ".bundle"));
    if (madeFolder) fs::remove(bundles);

    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundlePath(), (bundles / (name + ".bundle")).lexically_normal().string());

    RecordingLogSink logs;
    // The same lookup succeeded above; with the folder gone it must fail, so an earlier answer may
    // not be reused.
    EXPECT_EQ(Bundle::forLibraryContaining(insideFoundation, name), nullptr);
    EXPECT_EQ(Bundle::forLibraryContaining(nullptr, name), nullptr);
}

TEST_F(BundleLocation, MainIsTheExecutableFolderUnlessReplaced) {
    // On Linux this link names the running program, which gives the expected folder independently
    // of Bundle.
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    ASSERT_NE(Bundle::main(), nullptr);
    EXPECT_EQ(Bundle::main()->bundlePath(), executable.parent_path().string());

    const auto replacement = Bundle::fromPath(root.string());
    {
        ScopedMainBundle scope(replacement);
        EXPECT_EQ(Bundle::main(), replacement);
        {
            // The inner scope must restore the outer replacement, not the executable's folder;
            // that comes back only when the outer scope ends.
            ScopedMainBundle inner(Bundle::fromPath("/"));
            EXPECT_EQ(Bundle::main()->bundlePath(), "/");
        }
        EXPECT_EQ(Bundle::main(), replacement);
    }
    EXPECT_EQ(Bundle::main()->bundlePath(), executable.parent_path().string());
}

} // namespace
