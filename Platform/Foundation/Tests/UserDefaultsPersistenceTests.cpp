/*
 * Checks how UserDefaults keeps a suite in its property list file: when it writes, what it does
 * about damaged, unreadable or left-over files, and how processes share a suite. A test works in
 * the folder of its ScopedUserDefaults, often edits the file directly, and then looks at the file
 * or reads the values back after relaunch(). Where a second process is needed, the test starts
 * this same binary with a filter for one UserDefaultsPersistenceChild test and passes the folder
 * in the environment. Those child tests skip themselves in an ordinary run. A parent and its child
 * must agree on test name, suite name and keys.
 */
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/Testing/UserDefaultsFileWriteCounter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Declared outside the unnamed namespace, inside which it would name a different variable with
// internal linkage.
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
using Foundation::Testing::UserDefaultsFileWriteCounter;
using Dictionary = PropertyListValue::Dictionary;
using Array = PropertyListValue::Array;

// Hands the parent's folder to a child test. A child that does not find it takes the run for an
// ordinary one and skips itself.
constexpr const char* childRootVariable = "TESSEL_USER_DEFAULTS_CHILD_ROOT";
// Tells apart two children that run the same test. spawnChildTest() sets it together with the
// root, so a child that has the one has the other.
constexpr const char* childNameVariable = "TESSEL_USER_DEFAULTS_CHILD_NAME";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so callers cannot
// tell it from an empty file.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Overwrites the file in place, with no temporary file. The explicit length lets contents hold NUL
// bytes.
void writeFile(const std::string& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// Includes names that start with a dot, which the checks for temporary files rely on. Directory
// order is unspecified, so the names are sorted; tests compare whole lists and pick entries by
// index.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Values of many kinds, with edge cases: the lowest signed and highest unsigned 64-bit integer,
// bytes with a NUL, a fractional date and an empty nested array. Parent and child process both
// build it here, so the child knows what to expect without being told.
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

    // Provides the folder for the test; its root() is also what child processes are pointed at.
    ScopedUserDefaults sandbox_;
};

// Does not call synchronize(), so the file can come only from the background write that
// finishPendingWrites() waits for. The file is decoded directly first, and then read again through
// the suite after a relaunch.
TEST_F(UserDefaultsPersistenceTests, WritesABinaryPlistInTheBackgroundAndReadsItAtTheNextStart) {
    auto defaults = suite();
    for (const auto& [key, value] : everyKind()) defaults->set(value, key);
    // A burst: only the last value need reach the file.
    for (int count = 0; count < 1000; ++count) defaults->set(count, "burst");

    ScopedUserDefaults::finishPendingWrites();
    Dictionary expected = everyKind();
    expected.emplace("burst", 999);
    const std::string bytes = readFile(sandbox_.filePath("group.persisted"));
    // The signature of the binary format. Without this check an XML file with the same values
    // could pass the comparison below.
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

    // A suite without values has no file, rather than a file with an empty dictionary. The next
    // start therefore finds no domain at all: nullopt, not an empty dictionary.
    defaults->removePersistentDomain("group.persisted");
    ASSERT_TRUE(defaults->synchronize());
    EXPECT_TRUE(filesIn(sandbox_.root()).empty());
    ScopedUserDefaults::relaunch();
    EXPECT_EQ(suite()->persistentDomain("group.persisted"), std::nullopt);
}

// Starts this test binary again with only the given test, the root (and a name) passed in the
// environment; -1 when it could not.
pid_t spawnChildTest(const std::string& test, const std::string& root, const std::string& name = "") {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(childRootVariable) + "=" + root);
    environment.push_back(std::string(childNameVariable) + "=" + name);
    std::vector<char*> environmentPointers;
    // Pointers are taken only after environment is complete, because adding to the vector can move
    // its strings and leave earlier pointers dangling.
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    // posix_spawn() takes the environment, like the arguments, as an array that ends with a null
    // pointer.
    environmentPointers.push_back(nullptr);
    // The link is resolved in the spawned process before it loads the new program, when it still
    // names this test binary. No path to the binary has to be known.
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environmentPointers.data()) != 0) {
        return -1;
    }
    return child;
}

// The child's exit code, or -1.
int waitForChild(pid_t child) {
    int status = 0;
    // A child of -1 means the spawn failed and must not reach waitpid(), which would take it as a
    // wait for any child.
    if (child <= 0 || ::waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal has no exit code and gives -1. The test that kills its writer
    // relies on this.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A skipped test also exits with 0, so 0 alone does not show that the child did its work. The
// callers therefore look for what it wrote as well.
int runChildTest(const std::string& test, const std::string& root) {
    return waitForChild(spawnChildTest(test, root));
}

// Calls check until it holds or a few seconds have gone; what check gave last.
template <class Check>
bool eventually(Check&& check) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!check()) {
        // The time is looked at only after a failed check, so check runs at least once. At one
        // call about every 5 ms it can run up to a thousand times and must bear repeating.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Decodes the file without going through UserDefaults, so a test sees what is on disk and not what
// the suite holds in memory. Contents that do not decode give nullopt instead of an exception,
// which lets eventually() poll it.
std::optional<PropertyListValue> fileContents(const std::string& path) {
    try {
        return PropertyListSerialization::propertyListFromData(Data::fromString(readFile(path)));
    } catch (const Foundation::PropertyListError&) {
        return std::nullopt;
    }
}

TEST_F(UserDefaultsPersistenceTests, ValuesSurviveANewProcess) {
    auto defaults = suite();
    for (const auto& [key, value] : everyKind()) defaults->set(value, key);
    // The child reads the file as soon as it starts, so the values must be on disk before it is
    // spawned.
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
    // Must come before the suite is opened, so that it is looked up in the parent's folder.
    UserDefaults::setPersistenceRoot(root);
    auto defaults = UserDefaults::fromSuiteName("group.persisted");
    Dictionary expected = everyKind();
    // Compared before the child adds its own key, which would make the two dictionaries differ.
    ASSERT_EQ(defaults->persistentDomain("group.persisted"), expected);
    defaults->set("read everything", "answer");
    // Left to the write at exit.
}

TEST_F(UserDefaultsPersistenceTests, ADamagedFileIsLoggedMovedAsideAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::string contents;
    };
    // A well-formed property list with an array at the top. It decodes without error, yet cannot
    // hold a suite's keys, and so counts as damage too.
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
        // A round needs a suite that has not been read yet and a folder without the files of the
        // round before.
        ScopedUserDefaults::relaunch();
        std::filesystem::remove_all(sandbox_.root());
        std::filesystem::create_directory(sandbox_.root());
        const std::string path = sandbox_.filePath("group.persisted");
        writeFile(path, c.contents);

        // Installed before suite(), because the damage is found and logged when the suite is first
        // opened.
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
        // The message has to name the copy as well as the original path, so that whoever reads the
        // log can find the data.
        EXPECT_NE(records[0].message.find(files[0]), std::string::npos) << records[0].message;
        EXPECT_EQ(readFile(sandbox_.root() + "/" + files[0]), c.contents);

        defaults->set(1, "fresh");
        ASSERT_TRUE(defaults->synchronize());
        // The damaged copy and the new file, side by side. The write must not touch the copy,
        // which is compared byte for byte again.
        EXPECT_EQ(filesIn(sandbox_.root()).size(), 2u);
        EXPECT_EQ(readFile(sandbox_.root() + "/" + files[0]), c.contents);
        ScopedUserDefaults::relaunch();
        EXPECT_EQ(suite()->persistentDomain("group.persisted"), (Dictionary{{"fresh", 1}}));
    }
}

// Three unreadable things appear at the same path in turn, and each must get a copy with a name of
// its own; a reused name would lose an earlier one. The contents are sorted before the comparison,
// as the order of the name endings is not fixed.
TEST_F(UserDefaultsPersistenceTests, EveryDamagedCopyIsKept) {
    RecordingLogSink logs;
    const std::string path = sandbox_.filePath("group.persisted");
    std::filesystem::create_directory(path);  // a folder where the file should be: unreadable too
    writeFile(path + "/inside", "kept");
    (void)suite();
    for (const char* contents : {"first damage", "second damage"}) {
        // Starts afresh so that the following suite() reads the newly damaged file.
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

TEST_F(UserDefaultsPersistenceTests, DamageFoundLaterIsMovedAsideAndWhatThisProcessHoldsIsWrittenInItsPlace) {
    const std::string path = sandbox_.filePath("group.persisted");
    auto defaults = suite();
    defaults->set("held", "value");
    ASSERT_TRUE(defaults->synchronize());

    RecordingLogSink logs;
    writeFile(path, "damaged by someone else");
    // synchronize() looks at the file again and comes upon the damage. It must still succeed and
    // keep the values in memory, as this process holds a good copy of them.
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(defaults->string("value"), "held");
    ScopedUserDefaults::finishPendingWrites();
    EXPECT_EQ(fileContents(path), PropertyListValue(Dictionary{{"value", "held"}}));
    const std::vector<std::string> files = filesIn(sandbox_.root());
    ASSERT_EQ(files.size(), 2u);
    // In sorted order "group.persisted.plist" comes before the longer name that starts with it, so
    // index 1 is the damaged copy.
    EXPECT_EQ(readFile(sandbox_.root() + "/" + files[1]), "damaged by someone else");
    const auto records = logs.records("tessel.foundation", "UserDefaults");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].message.find("the suite keeps what it holds"), std::string::npos) << records[0].message;
}

TEST_F(UserDefaultsPersistenceTests, AFailedWriteIsLoggedAndTheValuesStayInMemory) {
    // A regular file in the middle of the path makes it impossible to create the folder, whatever
    // rights the user has. The test thus works for a superuser too.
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
    // Only the last record is checked, because the background write may try again and log more
    // than one error.
    EXPECT_EQ(records.back().type, Foundation::OSLogType::error);
    EXPECT_NE(records.back().message.find("could not be written (folder: Not a directory)"), std::string::npos)
        << records.back().message;
    ScopedUserDefaults::relaunch();  // its last attempt is logged here too
}

// While alive, every new file descriptor of the process fails with "too many open files".
class DescriptorExhaustion {
public:
    // Lowers the soft limit to at most 256, so that few opens are needed, and then opens files
    // until one fails. A limit that is already lower stays as it is.
    DescriptorExhaustion() {
        ::getrlimit(RLIMIT_NOFILE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = std::min<rlim_t>(previous_.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) break;
            held_.push_back(fd);
        }
    }
    // Gives the descriptors back and restores the old limit, so files can be opened again from the
    // end of the scope.
    ~DescriptorExhaustion() {
        for (int fd : held_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &previous_);
    }
    // A copy would close the same descriptors a second time.
    DescriptorExhaustion(const DescriptorExhaustion&) = delete;
    DescriptorExhaustion& operator=(const DescriptorExhaustion&) = delete;

private:
    rlimit previous_{};
    std::vector<int> held_;
};

// While alive, the file cannot be read by this thread: its mode allows nothing, and the thread
// gives up the capabilities that let a superuser read it all the same.
class ReadingRefused {
public:
    // Mode 0 stops an ordinary user, but CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH let a superuser
    // past it. Only their effective bits are cleared; the permitted ones stay, which is what
    // allows the destructor to raise them again.
    explicit ReadingRefused(std::string path) : path_(std::move(path)) {
        ::chmod(path_.c_str(), 0);
        ::syscall(SYS_capget, &header_, saved_);
        // Version 3 of the interface spreads the capabilities over two 32-bit words. Both that
        // matter here have numbers below 32, so only the first word changes.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header_, lowered);
    }
    // Must run on the thread that made the object, as the capabilities belong to a thread. The
    // file ends up with mode 0600, whatever mode it had before.
    ~ReadingRefused() {
        ::syscall(SYS_capset, &header_, saved_);
        ::chmod(path_.c_str(), 0600);
    }
    ReadingRefused(const ReadingRefused&) = delete;
    ReadingRefused& operator=(const ReadingRefused&) = delete;

private:
    std::string path_;
    // The 0 stands for the calling thread. Other threads of the process keep their capabilities.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// The file is valid here, but reading it fails at first. The suite must then answer from memory
// without treating the file as damaged, and merge once the obstacle is gone: {"kept": "yes"} from
// the file and {"added": "new"} from this process.
TEST_F(UserDefaultsPersistenceTests, AFileThatCannotBeOpenedIsNotDamageItIsLeftInPlaceAndReadAgain) {
    struct Case {
        const char* what;
        const char* reason;
        // For the whole process: a write fails as well.
        bool processWide;
    };
    const Case cases[] = {
        {"too many open files", "Too many open files", true},
        {"permission denied", "Permission denied", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        // The sanitizers' own checks need descriptors.
        if (c.processWide) continue;
#endif
#endif
        ScopedUserDefaults::relaunch();
        std::filesystem::remove_all(sandbox_.root());
        std::filesystem::create_directory(sandbox_.root());
        const std::string path = sandbox_.filePath("group.persisted");
        const Data original = PropertyListSerialization::dataFromPropertyList(Dictionary{{"kept", "yes"}},
                                                                              PropertyListFormat::binary);
        writeFile(path, original.stringView());

        RecordingLogSink logs;
        std::shared_ptr<UserDefaults> defaults;
        {
            // Optionals, so that just one of the two obstacles is set up and is lifted at the end
            // of this block.
            std::optional<DescriptorExhaustion> exhausted;
            std::optional<ReadingRefused> refused;
            if (c.processWide) {
                exhausted.emplace();
            } else {
                refused.emplace(path);
            }
            defaults = suite();
            EXPECT_EQ(defaults->object("kept"), std::nullopt);  // from memory
            if (c.processWide) {
                // set() takes the value first: this stores "new" under the key "added".
                defaults->set("new", "added");
                EXPECT_FALSE(defaults->synchronize());  // and memory's values do not replace the file's
            }
        }
        if (!c.processWide) {
            // Checked only where the block set nothing. In the other case a pending write may
            // already have merged "added" into the file.
            EXPECT_EQ(readFile(path), original.stringView());
        }
        // A write that can run now merges into the file, and never drops what it holds.
        ScopedUserDefaults::finishPendingWrites();
        EXPECT_EQ(filesIn(sandbox_.root()), std::vector<std::string>{"group.persisted.plist"});
        const auto kept = fileContents(path);
        ASSERT_TRUE(kept.has_value());
        EXPECT_NE(kept->find("kept"), nullptr);
        const auto records = logs.records("tessel.foundation", "UserDefaults");
        ASSERT_FALSE(records.empty());
        // The failed read comes first; errors from failed writes may follow it, so the number of
        // records is left open.
        EXPECT_EQ(records[0].type, Foundation::OSLogType::error);
        EXPECT_NE(records[0].message.find(path + " could not be read (" + c.reason + ")"), std::string::npos)
            << records[0].message;
        // A message about moving would mean that the file had been taken for a damaged one.
        for (const auto& record : records) EXPECT_EQ(record.message.find("moved"), std::string::npos) << record.message;

        // Read again once it can be, by a later read; this process's change is kept over it.
        EXPECT_TRUE(eventually([&] { return defaults->string("kept") == "yes"; }));
        // For the case with too many open files this repeats the set() above, for the other it is
        // the first. Both end with the same two keys.
        defaults->set("new", "added");
        ASSERT_TRUE(defaults->synchronize());
        EXPECT_EQ(fileContents(path), PropertyListValue(Dictionary{{"kept", "yes"}, {"added", "new"}}));
    }
}

TEST_F(UserDefaultsPersistenceTests, TemporaryFilesOfThisSuiteLeftByAnInterruptedWriteAreRemovedAtTheFirstUse) {
    const std::string path = sandbox_.filePath("group.persisted");
    writeFile(path, PropertyListSerialization::dataFromPropertyList(Dictionary{{"k", 1}}, PropertyListFormat::binary)
                        .stringView());
    // The first two names belong to this suite and end in six characters, and they have to go. The
    // third is another suite's, and "backup1" is seven characters long; these stay, as does
    // "notes".
    for (const char* name : {".group.persisted.plist.a1B2c3", ".group.persisted.plist.Zz9_x-",
                             ".group.other.plist.a1B2c3", ".group.persisted.plist.backup1", "notes"}) {
        writeFile(sandbox_.root() + "/" + name, "partial");
    }
    // Opening the suite is what starts the clean-up. The value read shows that the real file was
    // left alone.
    EXPECT_EQ(suite()->integer("k"), 1);
    // Another suite's, and names a write does not make, are left alone.
    EXPECT_EQ(filesIn(sandbox_.root()), (std::vector<std::string>{".group.other.plist.a1B2c3",
                                                                   ".group.persisted.plist.backup1",
                                                                   "group.persisted.plist", "notes"}));
}

TEST_F(UserDefaultsPersistenceTests, AWriterKilledWhileWritingLeavesAReadableSuiteAndNoTemporaryFile) {
    const std::string path = sandbox_.filePath("group.persisted");
    const pid_t child =
        spawnChildTest("UserDefaultsPersistenceChild.WritesLargeValuesUntilKilled", sandbox_.root());
    // Also protects the kill() below: with a pid of -1 it would signal every process this user may
    // signal.
    ASSERT_GT(child, 0);
    // Killed while a temporary file is being written, once one write has landed.
    bool caught = eventually([&] {
        // Until the first write has landed there is nothing to recover, and killing the child
        // would leave no suite to read.
        if (!std::filesystem::exists(path)) return false;
        const std::vector<std::string> files = filesIn(sandbox_.root());
        // A leading dot marks the temporary file of a write in progress.
        return std::any_of(files.begin(), files.end(), [](const std::string& name) { return name[0] == '.'; });
    });
    ::kill(child, SIGKILL);
    // Shows that the signal ended the child, and that it had not finished or failed on its own.
    EXPECT_EQ(waitForChild(child), -1);
    ASSERT_TRUE(caught) << "the child never wrote";

    // One whole value of the child's, whichever write landed last.
    const auto blob = suite()->data("blob");
    ASSERT_TRUE(blob.has_value());
    // A value is 1 MiB of a single repeated byte. A write that was cut short would show in the
    // size, and a mixture of two writes in a byte that differs from the first.
    ASSERT_EQ(blob->count(), 1u << 20);
    EXPECT_TRUE(std::all_of(blob->data(), blob->data() + blob->count(),
                            [&](std::uint8_t byte) { return byte == blob->data()[0]; }));
    EXPECT_EQ(filesIn(sandbox_.root()), std::vector<std::string>{"group.persisted.plist"});
}

// Run by AWriterKilledWhileWritingLeavesAReadableSuiteAndNoTemporaryFile in a process of its own.
TEST(UserDefaultsPersistenceChild, WritesLargeValuesUntilKilled) {
    const char* root = std::getenv(childRootVariable);
    if (root == nullptr) GTEST_SKIP() << "run by AWriterKilledWhileWritingLeavesAReadableSuiteAndNoTemporaryFile";
    UserDefaults::setPersistenceRoot(root);
    auto defaults = UserDefaults::fromSuiteName("group.persisted");
    // The bound only stops the child if its parent never kills it.
    for (int count = 1; count < 100000; ++count) {
        // The byte follows count and wraps after 256 rounds, so consecutive values differ.
        defaults->set(Data::fromString(std::string(1u << 20, static_cast<char>(count))), "blob");
        ASSERT_TRUE(defaults->synchronize());
    }
}

TEST_F(UserDefaultsPersistenceTests, AStreamOfSetsIsWrittenAtMostTwiceASecondAndSynchronizeWritesAtOnce) {
    const std::string path = sandbox_.filePath("group.persisted");
    auto defaults = suite();
    defaults->set(0, "progress");
    // Puts the first value on disk before the counter is set up, so that the stream starts with
    // nothing pending.
    ASSERT_TRUE(defaults->synchronize());
    UserDefaultsFileWriteCounter writes(path);
    ASSERT_TRUE(writes.isValid());

    // One set every 20 ms for 1.2 s.
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    for (int index = 1; index <= 60; ++index) {
        defaults->set(index, "progress");
        // Sleeps until fixed points in time, so that the time spent in set() does not add up: 60
        // steps of 20 ms make 1.2 s.
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int streamed = writes.count();
    // One write per half second, plus one for the interval already begun: 1.2 s gives 2.4, cut to
    // 2, and so at most 3 writes. The time is measured, so a slow machine is allowed more.
    EXPECT_LE(streamed, static_cast<int>(seconds / 0.5) + 1) << "over " << seconds << " s";
    // Writes must also happen during the stream; putting them off until the sets stop would leave
    // the count at 0.
    EXPECT_GE(streamed, 1);
    // The last value follows without synchronize().
    EXPECT_TRUE(eventually([&] { return fileContents(path) == PropertyListValue(Dictionary{{"progress", 60}}); }));

    defaults->set(61, "progress");
    const int before = writes.count();
    ASSERT_TRUE(defaults->synchronize());
    // synchronize() must not wait for the half second to pass: the write has happened by the time
    // it returns.
    EXPECT_EQ(writes.count(), before + 1);
    EXPECT_EQ(fileContents(path), PropertyListValue(Dictionary{{"progress", 61}}));
}

TEST_F(UserDefaultsPersistenceTests, TwoProcessesWritingOneSuiteLoseNothing) {
    auto defaults = suite("group.shared");
    defaults->set("own", "parent");
    ASSERT_TRUE(defaults->synchronize());

    // The names "a" and "b" keep the children's keys apart, so whatever is missing at the end was
    // lost when the file was written, not overwritten on purpose.
    const pid_t first = spawnChildTest("UserDefaultsPersistenceChild.Writes200KeysOfItsOwn", sandbox_.root(), "a");
    const pid_t second = spawnChildTest("UserDefaultsPersistenceChild.Writes200KeysOfItsOwn", sandbox_.root(), "b");
    EXPECT_EQ(waitForChild(first), 0);
    EXPECT_EQ(waitForChild(second), 0);

    // Grows to 401 entries: "parent" and 200 from each child.
    Dictionary expected{{"parent", "own"}};
    for (const char* name : {"a", "b"}) {
        for (int index = 0; index < 200; ++index) expected.emplace(std::string(name) + ".key." + std::to_string(index), index);
    }
    // What is missing, rather than two dictionaries of 400 keys.
    auto missing = [&](const std::optional<Dictionary>& domain) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : expected) {
            const auto found = domain ? domain->find(key) : Dictionary::const_iterator();
            // Without a domain, found is only a placeholder. The test of domain comes first, so it
            // is not looked at and all expected keys are listed as missing.
            if (!domain || found == domain->end() || !(found->second == value)) keys.push_back(key);
        }
        return keys;
    };
    // This process takes both children's writes, and keeps them at its own next write.
    ASSERT_TRUE(defaults->synchronize());
    EXPECT_EQ(missing(defaults->persistentDomain("group.shared")), std::vector<std::string>{});
    defaults->set("again", "parent");
    // Kept in step with the set() above. That write must carry the children's keys along, although
    // this process never set them.
    expected.insert_or_assign("parent", "again");
    ASSERT_TRUE(defaults->synchronize());
    ScopedUserDefaults::relaunch();
    const auto relaunched = suite("group.shared")->persistentDomain("group.shared");
    EXPECT_EQ(missing(relaunched), std::vector<std::string>{});
    // missing() looks only for expected keys, so the size check is what rules out extra ones.
    EXPECT_EQ(relaunched ? relaunched->size() : 0u, expected.size());
}

// Run by TwoProcessesWritingOneSuiteLoseNothing in processes of their own, side by side.
TEST(UserDefaultsPersistenceChild, Writes200KeysOfItsOwn) {
    const char* root = std::getenv(childRootVariable);
    if (root == nullptr) GTEST_SKIP() << "run by TwoProcessesWritingOneSuiteLoseNothing";
    UserDefaults::setPersistenceRoot(root);
    const std::string name = std::getenv(childNameVariable);
    auto defaults = UserDefaults::fromSuiteName("group.shared");
    for (int index = 0; index < 200; ++index) {
        defaults->set(index, name + ".key." + std::to_string(index));
        // Some writes at once, the rest in the background and at exit.
        if (index % 4 == 0) {
            // 50 of the 200 writes go to the file at once. The two children thus keep merging into
            // a file that the other has just changed.
            ASSERT_TRUE(defaults->synchronize());
        }
    }
}

TEST_F(UserDefaultsPersistenceTests, AnotherProcessesWritesAreSeenByTheNextReadsOrAtOnceBySynchronize) {
    // Plain reads may take a while to notice the other process's write and are polled.
    // synchronize() has to bring it in before it returns, so that branch checks once.
    for (const bool bySynchronize : {false, true}) {
        SCOPED_TRACE(bySynchronize ? "synchronize" : "reads");
        ScopedUserDefaults::relaunch();
        std::filesystem::remove_all(sandbox_.root());
        std::filesystem::create_directory(sandbox_.root());
        auto defaults = suite("group.shared");
        defaults->set("old", "shared");
        ASSERT_TRUE(defaults->synchronize());
        // Shows that this process holds the old value, so that its absence later must come from
        // the child's write.
        EXPECT_EQ(defaults->string("shared"), "old");

        ASSERT_EQ(runChildTest("UserDefaultsPersistenceChild.ChangesWhatTheParentHolds", sandbox_.root()), 0);
        if (bySynchronize) {
            ASSERT_TRUE(defaults->synchronize());
            EXPECT_EQ(defaults->string("fromChild"), "hello");
        } else {
            EXPECT_TRUE(eventually([&] { return defaults->string("fromChild") == "hello"; }));
        }
        EXPECT_EQ(defaults->object("shared"), std::nullopt);  // removed by the child
    }
}

TEST_F(UserDefaultsPersistenceTests, AnotherProcessesWriteRaisesTheChangeGenerationOnceTaken) {
    auto defaults = suite("group.shared");
    defaults->set("old", "shared");
    ASSERT_TRUE(defaults->synchronize());
    // Taken after this process's own write, so that a higher number later can come only from the
    // child's.
    const std::uint64_t before = defaults->changeGeneration();

    ASSERT_EQ(runChildTest("UserDefaultsPersistenceChild.ChangesWhatTheParentHolds", sandbox_.root()), 0);
    // The generation alone notices the file, with no value read in between.
    EXPECT_TRUE(eventually([&] { return defaults->changeGeneration() > before; }));
    // Checked without polling: once the generation has risen, the new values must already be there
    // to read.
    EXPECT_EQ(defaults->string("fromChild"), "hello");
}

// Run by AnotherProcessesWritesAreSeenByTheNextReadsOrAtOnceBySynchronize and
// AnotherProcessesWriteRaisesTheChangeGenerationOnceTaken in a process of its own.
TEST(UserDefaultsPersistenceChild, ChangesWhatTheParentHolds) {
    const char* root = std::getenv(childRootVariable);
    if (root == nullptr) GTEST_SKIP() << "run by AnotherProcessesWritesAreSeenByTheNextReadsOrAtOnceBySynchronize";
    UserDefaults::setPersistenceRoot(root);
    auto defaults = UserDefaults::fromSuiteName("group.shared");
    // Makes sure the child has read the parent's file; removing a key it never saw would prove
    // nothing.
    ASSERT_EQ(defaults->string("shared"), "old");
    defaults->removeObject("shared");
    defaults->set("hello", "fromChild");
    // Left to the write at exit.
}

} // namespace
