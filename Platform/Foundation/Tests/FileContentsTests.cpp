/*
 * Checks reading whole files and open descriptors, where the outcome is either the bytes or a
 * FileReadError with a reason. The fixture gives each test its own scratch folder, in which the
 * tests make real files, folders and pipes. A byte limit runs through the tests: content exactly
 * as long as the limit succeeds, and one byte more fails as tooLarge.
 */
#include "Platform/Foundation/System/FileContents.hpp"

#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Foundation::FileReadError;
using Reason = FileReadError::Reason;

class FileContentsTests : public testing::Test {
protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed back for reading.
    std::string write(const std::string& name, const std::string& contents) const {
        std::ofstream(root / name, std::ios::binary) << contents;
        return (root / name).string();
    }

    // Must stay above root: members are initialised in declaration order, and root takes its value
    // from scratch.
    const Foundation::Testing::TemporaryDirectory scratch{"FileContentsTests"};
    const fs::path root = scratch.path();
};

TEST_F(FileContentsTests, AFileIsReadWholeUpToAndIncludingTheLimit) {
    const std::string text(70000, 'x');  // more than one read's worth
    const std::string path = write("plain.bin", text);
    const std::string empty = write("empty.bin", "");

    const auto whole = Foundation::contentsOfFile(path);
    ASSERT_TRUE(whole.isSuccess()) << whole.failureValue().debugDescription();
    EXPECT_EQ(whole.successValue().stringView(), text);

    const auto atLimit = Foundation::contentsOfFile(Foundation::URL::fileURLWithPath(path), text.size());
    ASSERT_TRUE(atLimit.isSuccess());
    EXPECT_EQ(atLimit.successValue().count(), text.size());

    // A limit of zero still admits an empty file, since zero bytes do not exceed it.
    const auto none = Foundation::contentsOfFile(empty, 0);
    ASSERT_TRUE(none.isSuccess());
    EXPECT_TRUE(none.successValue().isEmpty());
}

TEST_F(FileContentsTests, AFileThatReportsNoSizeIsStillReadWhole) {
    // Linux reports a size of 0 for files under /proc although they have content, so a reader that
    // relied on the reported size would return nothing.
    const auto status = Foundation::contentsOfFile(std::string("/proc/self/status"));
    ASSERT_TRUE(status.isSuccess());
    EXPECT_NE(status.successValue().stringView().find("Name:"), std::string_view::npos);
    // Its size is only known while reading, and the limit still holds.
    const auto limited = Foundation::contentsOfFile(std::string("/proc/self/status"), 4);
    ASSERT_TRUE(limited.isFailure());
    EXPECT_EQ(limited.failureValue().reason(), Reason::tooLarge);
}

TEST_F(FileContentsTests, EachFailureSaysWhy) {
    const std::string file = write("file.txt", "12345");
    const std::string fifo = (root / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(root / "folder");

    struct Case {
        const char* name;
        Foundation::URL url;
        std::size_t limit;
        Reason reason;
    };
    // The limit of 100 keeps size from being the cause in the other rows; file holds five bytes,
    // so 4 is one too few. For a path below a regular file the system reports ENOTDIR, not ENOENT,
    // yet the expected reason is the same as for a missing file.
    const Case cases[] = {
        {"missing", Foundation::URL::fileURLWithPath((root / "nothing").string()), 100, Reason::missing},
        {"below a file", Foundation::URL::fileURLWithPath(file + "/inner"), 100, Reason::missing},
        {"folder", Foundation::URL::fileURLWithPath((root / "folder").string()), 100, Reason::directory},
        // A pipe with no writer: refused at once rather than waited on.
        {"pipe", Foundation::URL::fileURLWithPath(fifo), 100, Reason::notRegularFile},
        {"one byte over", Foundation::URL::fileURLWithPath(file), 4, Reason::tooLarge},
        {"web URL", *Foundation::URL::fromString("https://example.com/file.txt"), 100, Reason::notAFileURL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = Foundation::contentsOfFile(c.url, c.limit);
        ASSERT_TRUE(outcome.isFailure());
        EXPECT_EQ(outcome.failureValue().reason(), c.reason);
        EXPECT_NE(outcome.failureValue().debugDescription().find("cannot read "), std::string::npos);
    }
}

TEST_F(FileContentsTests, AFileThatCannotBeOpenedIsUnreadableWithItsErrno) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string path = write("secret.txt", "x");
    // Deleting a file needs rights on its folder, not on the file, so the scratch folder can still
    // be cleared afterwards.
    fs::permissions(path, fs::perms::none);
    const auto outcome = Foundation::contentsOfFile(path);
    ASSERT_TRUE(outcome.isFailure());
    EXPECT_EQ(outcome.failureValue().reason(), Reason::unreadable);
    EXPECT_EQ(outcome.failureValue().posixError(), EACCES);
}

TEST_F(FileContentsTests, AStreamIsReadToItsEndWithinTheLimit) {
    // Small enough to sit in the pipe's buffer. The write below runs before anything reads, so a
    // text larger than the buffer would block the test for good.
    const std::string text(3000, 'p');
    for (const std::size_t limit : {text.size(), text.size() - 1}) {
        SCOPED_TRACE(limit);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(ends[1]);
        // The write end is already closed, because a reader sees the end of a pipe once no writer
        // is left; with it open, this call could wait forever. The read end stays the test's to
        // close, and the name passed here is what an error reports as its path.
        const auto outcome = Foundation::contentsOfDescriptor(ends[0], "the pipe", limit);
        ::close(ends[0]);
        if (limit == text.size()) {
            ASSERT_TRUE(outcome.isSuccess());
            EXPECT_EQ(outcome.successValue().stringView(), text);
        } else {
            ASSERT_TRUE(outcome.isFailure());
            EXPECT_EQ(outcome.failureValue().reason(), Reason::tooLarge);
            EXPECT_EQ(outcome.failureValue().path(), "the pipe");
        }
    }
}

} // namespace
