#include "Platform/UIKit/Application/XdgOpenURLOpener.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder with a stand-in `xdg-open` that writes each argument it gets, NUL-terminated,
// to a file beside itself, and exits with the given status. PATH names only this folder while
// the fixture lives.
class XdgOpenURLOpenerTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) savedPath_ = path;
        setPath(folder_.string());
        UIKit::Testing::setURLOpener(nullptr);
    }
    void TearDown() override {
        if (savedPath_) ::setenv("PATH", savedPath_->c_str(), 1);
        else ::unsetenv("PATH");
        UIKit::Testing::resetApplication();
    }

    static void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }

    void installFakeOpener(const fs::path& where, int exitStatus = 0) {
        fs::create_directories(where);
        const fs::path script = where / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                                 "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done > \"${0%/*}/argv\"\n"
                                 "exit "
                              << exitStatus << "\n";
        ::chmod(script.c_str(), 0755);
    }

    std::vector<std::string> recordedArguments(const fs::path& where) const {
        std::ifstream in(where / "argv", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::vector<std::string> arguments;
        size_t start = 0;
        for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(bytes.substr(start, end - start));
        return arguments;
    }

    // Opens through the application and waits for the completion.
    std::optional<bool> openThroughApplication(const Foundation::URL& url) {
        std::optional<bool> heard;
        UIKit::UIApplication::shared()->open(url, {}, [&](bool success) { heard = success; });
        Dispatch::MainQueue::runUntil([&] { return heard.has_value(); }, 10);
        return heard;
    }

    const Foundation::Testing::TemporaryDirectory scratch_{"UIKitOpenerTests"};
    const fs::path folder_ = scratch_.path();
    std::optional<std::string> savedPath_;
};

TEST_F(XdgOpenURLOpenerTests, WithoutAnOpenerProgramNothingCanOpen) {
    const auto url = *Foundation::URL::fromString("https://example.com/");
    EXPECT_FALSE(UIKit::UIApplication::shared()->canOpenURL(url));
    EXPECT_EQ(openThroughApplication(url), false);

    ::unsetenv("PATH");
    EXPECT_FALSE(UIKit::UIApplication::shared()->canOpenURL(url));
    EXPECT_EQ(openThroughApplication(url), false);
}

// Whatever the URL holds, the program gets it as its one argument, untouched: nothing is run
// through a shell.
TEST_F(XdgOpenURLOpenerTests, TheURLIsOneUninterpretedArgument) {
    installFakeOpener(folder_);
    // Each is a URL (a raw space or backquote is not), so each reaches the program.
    const std::vector<std::string> urls = {
        "https://example.com/recipes?q=a%20b&lang=en",
        "https://example.com/a';touch$IFS'pwned';'",
        "https://example.com/$(touch$IFS'pwned')",
        "https://example.com/a;rm%20-rf&x=1*!",
        "mailto:cook@example.com?subject=%22hi%22",
    };
    for (const std::string& text : urls) {
        const std::optional<Foundation::URL> url = Foundation::URL::fromString(text);
        ASSERT_TRUE(url.has_value()) << text;
        EXPECT_TRUE(UIKit::UIApplication::shared()->canOpenURL(*url)) << text;
        EXPECT_EQ(openThroughApplication(*url), true) << text;
        EXPECT_EQ(recordedArguments(folder_), std::vector<std::string>{text}) << text;
    }
    EXPECT_FALSE(fs::exists(folder_ / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(XdgOpenURLOpenerTests, AFailingProgramOrARelativeURLAnswersFalse) {
    installFakeOpener(folder_, 3);
    const auto url = *Foundation::URL::fromString("https://example.com/");
    EXPECT_EQ(openThroughApplication(url), false);

    // A reference without a scheme never reaches the program (it could read as an option).
    installFakeOpener(folder_, 0);
    fs::remove(folder_ / "argv");
    const std::optional<Foundation::URL> relative = Foundation::URL::fromString("-help");
    ASSERT_TRUE(relative.has_value());
    EXPECT_FALSE(UIKit::UIApplication::shared()->canOpenURL(*relative));
    EXPECT_EQ(openThroughApplication(*relative), false);
    EXPECT_FALSE(fs::exists(folder_ / "argv"));
}

TEST_F(XdgOpenURLOpenerTests, OnlyAbsolutePathEntriesAreSearched) {
    // A program in the current folder, reachable only through an empty or a relative entry.
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    installFakeOpener(folder_ / "bin");
    setPath(":bin:.");
    EXPECT_EQ(UIKit::XdgOpenURLOpener::programPath(), std::nullopt);
    setPath("/nonexistent:" + (folder_ / "bin").string() + "/");
    EXPECT_EQ(UIKit::XdgOpenURLOpener::programPath(), (folder_ / "bin" / "xdg-open").string());
    fs::current_path(previous);
}

} // namespace
