/*
 * Exercises FileManager on real files in a scratch folder: moving, making, finding and removing
 * items, and choosing the container and temporary folders. Operations that fail throw
 * FileManagerError, which the caught helper turns into a value so that its code and message can be
 * checked; fileExists and containerURL report failure through their result instead. The manager is
 * a fixture member, so settings made in one test do not reach the next. Two tests change
 * environment variables of the whole process and put them back, so they must not run beside
 * threads that use the environment.
 */
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/System/FileManagerError.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Foundation::FileManager;
using Foundation::FileManagerError;
using Foundation::URL;
using Code = FileManagerError::Code;

class FileManagerTests : public testing::Test {
protected:
    // The path need not exist, so this also names destinations and missing items.
    URL url(const std::string& relative, bool isDirectory = false) const {
        return URL::fileURLWithPath((root / relative).string(), isDirectory);
    }
    void write(const std::string& relative, const std::string& contents) const {
        std::ofstream(root / relative) << contents;
    }
    // A file that cannot be opened reads as an empty string, not as an error, so a comparison with
    // non-empty contents is what exposes it.
    std::string read(const fs::path& path) const {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the operation and returns the error by value. Other exception types pass through to the
    // test framework. When nothing is thrown it records a failure and returns a fileWriteUnknown
    // error, so the caller runs on and its own code check fails as well.
    static FileManagerError caught(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const FileManagerError& error) {
            return error;
        }
        ADD_FAILURE() << "no FileManagerError thrown";
        return FileManagerError(Code::fileWriteUnknown, "", "");
    }

    FileManager manager;
    // Must stay above root, which is initialised from it.
    const Foundation::Testing::TemporaryDirectory scratch{"FileManagerTests"};
    const fs::path root = scratch.path();
};

TEST_F(FileManagerTests, MovesAFileAndRefusesAnExistingDestination) {
    write("photo.jpg", "jpeg bytes");
    manager.moveItem(url("photo.jpg"), url("UUID photo.jpg"));
    EXPECT_FALSE(manager.fileExists(url("photo.jpg")));
    EXPECT_EQ(read(root / "UUID photo.jpg"), "jpeg bytes");

    write("other.jpg", "other");
    // A plain POSIX rename silently replaces an existing file, so this refusal cannot be left to
    // it.
    const FileManagerError exists = caught([&] { manager.moveItem(url("other.jpg"), url("UUID photo.jpg")); });
    EXPECT_EQ(exists.code(), Code::fileWriteFileExists);
    EXPECT_EQ(exists.rawCode(), 516);
    // The message uses typographic quotes and a curly apostrophe, so straight ones would not
    // match.
    EXPECT_NE(exists.description().find("\u201Cother.jpg\u201D couldn\u2019t be moved"), std::string::npos)
        << exists.description();
    EXPECT_NE(exists.description().find("already exists"), std::string::npos);
    EXPECT_NE(exists.debugDescription().find("already exists"), std::string::npos);
    EXPECT_EQ(Foundation::localizedDescription(exists), exists.description());
    EXPECT_EQ(read(root / "UUID photo.jpg"), "jpeg bytes") << "the destination is never replaced";
    EXPECT_TRUE(manager.fileExists(url("other.jpg")));

    const FileManagerError missing = caught([&] { manager.moveItem(url("gone.jpg"), url("new.jpg")); });
    EXPECT_EQ(missing.code(), Code::fileNoSuchFile);
    EXPECT_NE(missing.description().find("doesn\u2019t exist"), std::string::npos);

    // A missing destination folder gives the same code as a missing source: moveItem does not make
    // parent folders.
    const FileManagerError noFolder = caught([&] { manager.moveItem(url("other.jpg"), url("no/such/dir.jpg")); });
    EXPECT_EQ(noFolder.code(), Code::fileNoSuchFile);
}

TEST_F(FileManagerTests, MovesAFolderWithItsContents) {
    manager.createDirectory(url("a/b", true), true);
    write("a/b/file.txt", "x");
    manager.moveItem(url("a", true), url("moved", true));
    EXPECT_EQ(read(root / "moved/b/file.txt"), "x");
    EXPECT_FALSE(fs::exists(root / "a"));
}

TEST_F(FileManagerTests, MovesAcrossFileSystems) {
    struct stat here {}, shm {};
    // Rename cannot cross file systems, so such a move has to copy and then delete. Equal device
    // numbers would mean that this path is not reached, hence the skip.
    if (::stat(root.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system to move across";
    // mkdtemp overwrites the six X characters in place, so the pattern must be writable and
    // afterwards holds the real folder name.
    std::string pattern = "/dev/shm/FileManagerTests-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path other = pattern;
    std::ofstream(other / "download.tmp") << "downloaded";
    manager.moveItem(URL::fileURLWithPath((other / "download.tmp").string()), url("photo.jpg"));
    EXPECT_EQ(read(root / "photo.jpg"), "downloaded");
    EXPECT_FALSE(fs::exists(other / "download.tmp"));
    // This folder lies outside scratch, so the test removes it itself; the error_code overload
    // keeps a failed cleanup from throwing.
    std::error_code ignored;
    fs::remove_all(other, ignored);
}

TEST_F(FileManagerTests, RefusesURLsThatAreNotFileURLs) {
    write("a.txt", "a");
    const URL web = *URL::fromString("https://example.com/a.txt");
    struct Case {
        std::string_view name;
        std::function<void()> operation;
        Code code;
    };
    // The role of the URL decides the code: a bad source gives the read code, while a bad
    // destination, a folder to make or an item to remove gives the write code.
    const Case cases[] = {
        {"move from", [&] { manager.moveItem(web, url("b.txt")); }, Code::fileReadUnsupportedScheme},
        {"move to", [&] { manager.moveItem(url("a.txt"), web); }, Code::fileWriteUnsupportedScheme},
        {"create", [&] { manager.createDirectory(web, true); }, Code::fileWriteUnsupportedScheme},
        {"remove", [&] { manager.removeItem(web); }, Code::fileWriteUnsupportedScheme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileManagerError error = caught(c.operation);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_NE(error.description().find("https://example.com/a.txt"), std::string::npos);
    }
    EXPECT_FALSE(manager.fileExists(web));
    // This file was the source of the refused "move to", so finding it here shows that the refusal
    // came before anything was moved.
    EXPECT_TRUE(manager.fileExists(url("a.txt")));
}

TEST_F(FileManagerTests, CreatesDirectoriesWithAndWithoutIntermediates) {
    // The last argument changes two things: with true, missing parent folders are made and an
    // existing folder counts as success; with false, both cases throw.
    manager.createDirectory(url("one", true), false);
    bool isDirectory = false;
    EXPECT_TRUE(manager.fileExists(url("one"), &isDirectory));
    EXPECT_TRUE(isDirectory);

    EXPECT_EQ(caught([&] { manager.createDirectory(url("one", true), false); }).code(), Code::fileWriteFileExists);
    EXPECT_NO_THROW(manager.createDirectory(url("one", true), true)) << "an existing folder is fine with intermediates";

    EXPECT_EQ(caught([&] { manager.createDirectory(url("x/y/z", true), false); }).code(), Code::fileNoSuchFile);
    manager.createDirectory(url("x/y/z", true), true);
    EXPECT_TRUE(fs::is_directory(root / "x/y/z"));

    write("plain", "file");
    // Accepting what exists goes for folders alone: a regular file in the way is refused in both
    // modes.
    EXPECT_EQ(caught([&] { manager.createDirectory(url("plain", true), true); }).code(), Code::fileWriteFileExists);
    EXPECT_EQ(caught([&] { manager.createDirectory(url("plain", true), false); }).code(), Code::fileWriteFileExists);
    // isDirectory still holds true from the earlier call, so the check below also proves that
    // fileExists writes false for a file.
    EXPECT_TRUE(manager.fileExists(url("plain"), &isDirectory));
    EXPECT_FALSE(isDirectory);
}

TEST_F(FileManagerTests, FileExistsFollowsLinksAndTakesPaths) {
    write("target", "t");
    fs::create_symlink(root / "target", root / "link");
    // The target is never made. Following this link finds nothing, so the answer is false although
    // the link itself exists.
    fs::create_symlink(root / "nowhere", root / "dangling");
    EXPECT_TRUE(manager.fileExists(url("link")));
    EXPECT_FALSE(manager.fileExists(url("dangling")));
    EXPECT_TRUE(manager.fileExists((root / "target").string()));
    EXPECT_FALSE(manager.fileExists((root / "missing").string()));
    // A default string_view has a null data pointer as well as no length, and must simply give
    // false.
    EXPECT_FALSE(manager.fileExists(std::string_view()));
}

TEST_F(FileManagerTests, RemovesFilesFoldersAndLinksButNotWhatLinksPointTo) {
    write("file", "f");
    manager.createDirectory(url("tree/deep/er", true), true);
    write("tree/deep/er/leaf", "l");
    write("target", "t");
    fs::create_symlink(root / "target", root / "link");

    manager.removeItem(url("file"));
    manager.removeItem(url("tree", true));
    // Removal has to act on the link's own name; following it would delete target, which is read
    // again below.
    manager.removeItem(url("link"));
    EXPECT_FALSE(fs::exists(root / "file"));
    EXPECT_FALSE(fs::exists(root / "tree"));
    // is_symlink looks at the link itself, where fs::exists would follow it.
    EXPECT_FALSE(fs::is_symlink(root / "link"));
    EXPECT_EQ(read(root / "target"), "t");

    const FileManagerError missing = caught([&] { manager.removeItem(url("file")); });
    EXPECT_EQ(missing.code(), Code::fileNoSuchFile);
    EXPECT_NE(missing.description().find("\u201Cfile\u201D couldn\u2019t be removed"), std::string::npos);
}

TEST_F(FileManagerTests, ContainerURLIsAFolderPerGroupUnderTheRoot) {
    // The containers folder does not exist yet, so the first containerURL call has to make both it
    // and the group's folder.
    manager.setContainerRoot(url("containers", true));
    const std::optional<URL> container = manager.containerURL("group.com.example.app");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->path(), (root / "containers/group.com.example.app").string());
    EXPECT_TRUE(fs::is_directory(container->path())) << "made on first use";
    // A second call finds the folder already there and must give the same URL instead of failing.
    EXPECT_EQ(manager.containerURL("group.com.example.app"), container);
    EXPECT_EQ(container->appendingPathComponent("default.realm").lastPathComponent(), "default.realm");

    // A group name has to be a single real path component. Joined to the root, "../escape" would
    // name a folder beside containers instead of inside it.
    for (std::string_view bad : {"", ".", "..", "a/b", "../escape"})
        EXPECT_FALSE(manager.containerURL(bad)) << bad;

    // A set limits containerURL to the listed groups, while nullopt, as passed below, lifts the
    // limit. std::less<> allows lookup by string_view without building a string.
    manager.setKnownGroups(std::set<std::string, std::less<>>{"group.com.example.app"});
    EXPECT_TRUE(manager.containerURL("group.com.example.app"));
    EXPECT_FALSE(manager.containerURL("group.com.example.unknown"));
    manager.setKnownGroups(std::nullopt);
    EXPECT_TRUE(manager.containerURL("group.com.example.unknown"));

    // A root that cannot hold folders gives no container.
    write("blocker", "file");
    // No folder can be made below a regular file; this shows up as an empty optional, not as an
    // exception.
    manager.setContainerRoot(url("blocker", true));
    EXPECT_FALSE(manager.containerURL("group.com.example.app"));
}

TEST_F(FileManagerTests, DefaultContainerRootFollowsTheDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards saved is
    // tested only for null, which tells an unset variable from an empty one.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
    // No container root is set here, so the default applies. The variable is put back before the
    // assertion below, because a failing ASSERT_TRUE leaves the test at once and would skip the
    // restore.
    const std::optional<URL> container = manager.containerURL("group.test");
    if (saved) ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->path(), (root / "tessel/AppGroups/group.test").string());
}

TEST_F(FileManagerTests, TemporaryDirectoryFollowsTMPDIR) {
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    ::setenv("TMPDIR", root.c_str(), 1);
    // The manager was built before the variable changed, so a folder remembered from construction
    // would fail the checks below.
    const URL temporary = manager.temporaryDirectory();
    if (saved) ::setenv("TMPDIR", previous.c_str(), 1);
    else ::unsetenv("TMPDIR");
    EXPECT_TRUE(temporary.isFileURL());
    // The URL text ends in a slash to mark a folder, while path() gives the same place without it.
    EXPECT_EQ(temporary.absoluteString().back(), '/');
    EXPECT_EQ(temporary.path(), root.string());
    // Compares addresses: both calls must return the same shared object, not equal copies.
    EXPECT_EQ(&FileManager::default_(), &FileManager::default_());
}

} // namespace
