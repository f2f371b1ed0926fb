#include "Platform/Foundation/UserDefaults.hpp"

#include "Platform/Foundation/PropertyListSerialization.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Foundation::Data;
using Foundation::Date;
using Foundation::PropertyListFormat;
using Foundation::PropertyListSerialization;
using Foundation::PropertyListValue;
using Foundation::UserDefaults;
using Foundation::Testing::RecordingLogSink;
using Foundation::Testing::ScopedUserDefaults;
using Dictionary = PropertyListValue::Dictionary;
using Array = PropertyListValue::Array;

constexpr const char* childRootVariable = "TESSEL_USER_DEFAULTS_CHILD_ROOT";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

const Dictionary& everyKind() {
    static const Dictionary values{
        {"bool", true},
        {"int", std::numeric_limits<std::int64_t>::min()},
        {"uint", std::numeric_limits<std::uint64_t>::max()},
        {"double", 0.1},
        {"float", 0.1f},
        {"text", "Grüße, 東京 & <tags>"},
        {"data", Data::fromString(std::string("\0\x01\xff", 3))},
        {"date", Date{123456.5}},
        {"array", Array{1, "two", Array{}}},
        {"dictionary", Dictionary{{"nested", Dictionary{{"deep", false}}}}},
    };
    return values;
}

class UserDefaultsPersistenceTests : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> suite(std::string_view name = "group.persisted") {
        return UserDefaults::fromSuiteName(name);
    }

    ScopedUserDefaults sandbox_;
};

TEST_F(UserDefaultsPersistenceTests, WritesABinaryPlistInTheBackgroundAndReadsItAtTheNextStart) {
    auto defaults = suite();
    for (const auto& [key, value] : everyKind()) defaults->set(value, key);
    // A burst: only the last value need reach the file.
    for (int count = 0; count < 1000; ++count) defaults->set(count, "burst");

    ScopedUserDefaults::finishPendingWrites();
    Dictionary expected = everyKind();
    expected.emplace("burst", 999);
    const std::string bytes = readFile(sandbox_.filePath("group.persisted"));
    ASSERT_TRUE(bytes.starts_with("bplist00"));
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(Data::fromString(bytes)), PropertyListValue(expected));
    // The temporary file was renamed into place: nothing else is left in the folder.
    EXPECT_EQ(filesIn(sandbox_.root()), std::vector<std::string>{"group.persisted.plist"});

    ScopedUserDefaults::relaunch();
    EXPECT_EQ(suite()->persistentDomain("group.persisted"), expected);
    EXPECT_EQ(suite()->integer("burst"), 999);
}

TEST_F(UserDefaultsPersistenceTests, SynchronizeWritesAtOnceAndAnEmptiedSuiteRemovesItsFile) {
    auto defaults = suite();
    defaults->set("v", "k");
    ASSERT_TRUE(defaults->synchronize());
    const Data written = Data::fromString(readFile(sandbox_.filePath("group.persisted")));
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(written), PropertyListValue(Dictionary{{"k", "v"}}));
    EXPECT_TRUE(defaults->synchronize());  // nothing pending

    defaults->removePersistentDomain("group.persisted");
    ASSERT_TRUE(defaults->synchronize());
    EXPECT_TRUE(filesIn(sandbox_.root()).empty());
    ScopedUserDefaults::relaunch();
    EXPECT_EQ(suite()->persistentDomain("group.persisted"), std::nullopt);
}

// Runs this test binary again with only the given test, the root passed in the environment.
int runChildTest(const std::string& test, const std::string& root) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(childRootVariable) + "=" + root);
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environmentPointers.data()) != 0) {
        return -1;
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(UserDefaultsPersistenceTests, ValuesSurviveANewProcess) {
    auto defaults = suite();
    for (const auto& [key, value] : everyKind()) defaults->set(value, key);
    ASSERT_TRUE(defaults->synchronize());

    ASSERT_EQ(runChildTest("UserDefaultsPersistenceChild.ReadsWhatTheParentWroteAndAnswers", sandbox_.root()), 0);

    // The child's answer shows that it ran and that its own write was persisted.
    ScopedUserDefaults::relaunch();
    EXPECT_EQ(suite()->string("answer"), "read everything");
}

// Run by ValuesSurviveANewProcess in a process of its own.
TEST(UserDefaultsPersistenceChild, ReadsWhatTheParentWroteAndAnswers) {
    const char* root = std::getenv(childRootVariable);
    if (root == nullptr) GTEST_SKIP() << "run by UserDefaultsPersistenceTests.ValuesSurviveANewProcess";
    UserDefaults::setPersistenceRoot(root);
    auto defaults = UserDefaults::fromSuiteName("group.persisted");
    Dictionary expected = everyKind();
    ASSERT_EQ(defaults->persistentDomain("group.persisted"), expected);
    defaults->set("read everything", "answer");
    // Left to the write at exit.
}

TEST_F(UserDefaultsPersistenceTests, ADamagedFileIsLoggedMovedAsideAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::string contents;
    };
    const Data validArray = PropertyListSerialization::dataFromPropertyList(Array{1}, PropertyListFormat::binary);
    const Case cases[] = {
        {"text", "not a property list"},
        {"empty", ""},
        {"truncated binary", "bplist00\xd1\x01\x02"},
        {"not a dictionary", std::string(validArray.stringView())},
        {"broken XML", "<?xml version=\"1.0\"?><plist><dict><key>k</key></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedUserDefaults::relaunch();
        std::filesystem::remove_all(sandbox_.root());
        std::filesystem::create_directory(sandbox_.root());
        const std::string path = sandbox_.filePath("group.persisted");
        writeFile(path, c.contents);

        RecordingLogSink logs;
        auto defaults = suite();
        EXPECT_EQ(defaults->persistentDomain("group.persisted"), std::nullopt);
        const auto records = logs.records("tessel.foundation", "UserDefaults");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, Foundation::OSLogType::error);
        EXPECT_NE(records[0].message.find(path + " is unreadable"), std::string::npos) << records[0].message;

        const std::vector<std::string> files = filesIn(sandbox_.root());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(files[0].starts_with("group.persisted.plist.damaged-")) << files[0];
        EXPECT_NE(records[0].message.find(files[0]), std::string::npos) << records[0].message;
        EXPECT_EQ(readFile(sandbox_.root() + "/" + files[0]), c.contents);

        defaults->set(1, "fresh");
        ASSERT_TRUE(defaults->synchronize());
        EXPECT_EQ(filesIn(sandbox_.root()).size(), 2u);
        EXPECT_EQ(readFile(sandbox_.root() + "/" + files[0]), c.contents);
        ScopedUserDefaults::relaunch();
        EXPECT_EQ(suite()->persistentDomain("group.persisted"), (Dictionary{{"fresh", 1}}));
    }
}

TEST_F(UserDefaultsPersistenceTests, EveryDamagedCopyIsKept) {
    RecordingLogSink logs;
    const std::string path = sandbox_.filePath("group.persisted");
    std::filesystem::create_directory(path);  // a folder where the file should be: unreadable too
    writeFile(path + "/inside", "kept");
    (void)suite();
    for (const char* contents : {"first damage", "second damage"}) {
        ScopedUserDefaults::relaunch();
        writeFile(path, contents);
        (void)suite();
    }

    const std::vector<std::string> files = filesIn(sandbox_.root());
    ASSERT_EQ(files.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : files) {
        EXPECT_TRUE(name.starts_with("group.persisted.plist.damaged-")) << name;
        const std::string full = sandbox_.root() + "/" + name;
        contents.push_back(std::filesystem::is_directory(full) ? readFile(full + "/inside") : readFile(full));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "kept", "second damage"}));
}

TEST_F(UserDefaultsPersistenceTests, AFailedWriteIsLoggedAndTheValuesStayInMemory) {
    writeFile(sandbox_.root() + "/file", "a file where a folder should be");
    UserDefaults::setPersistenceRoot(sandbox_.root() + "/file/Preferences");
    ScopedUserDefaults::relaunch();

    RecordingLogSink logs;
    auto defaults = suite();
    defaults->set(1, "k");
    EXPECT_FALSE(defaults->synchronize());
    EXPECT_EQ(defaults->integer("k"), 1);
    ScopedUserDefaults::finishPendingWrites();
    const auto records = logs.records("tessel.foundation", "UserDefaults");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().type, Foundation::OSLogType::error);
    EXPECT_NE(records.back().message.find("could not be written (folder: Not a directory)"), std::string::npos)
        << records.back().message;
    ScopedUserDefaults::relaunch();  // its last attempt is logged here too
}

} // namespace
