/*
 * Launches the built runner as a separate process and judges it by its exit code, standard output
 * and standard error. Request files are written to a scratch directory, and those made from the
 * sample have their image URL pointed at a loopback server inside the test process. The command
 * goes through the shell, so files, redirections and pipes can all be tried as input. Images
 * stored by successful runs outlive the runner, so the tests that expect them remove them.
 */
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Foundation::Testing::LoopbackServer;

const fs::path samples = TESSEL_SOURCE_DIR "/TesselNotificationServiceExtension/Runner/Samples";

// Binary mode keeps image bytes unchanged for comparison. A file that cannot be opened reads as
// empty text.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An exitCode of -1 means the shell could not be started or did not exit normally; a real exit
// status lies between 0 and 255.
struct RunnerRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// Runs the runner through the shell with the given arguments (already quoted where needed); a
// feed is a shell command whose output is piped into the runner.
RunnerRun runRunner(const std::string& arguments, const fs::path& scratch, const std::string& feed = {}) {
    // popen captures standard output alone, so standard error goes through a file that each run
    // overwrites.
    const fs::path errors = scratch / "stderr.txt";
    // With feed "cat '/t/over.json'" and arguments "-", the line becomes: cat '/t/over.json' |
    // '<runner>' - 2>'/t/stderr.txt'. The redirection covers the runner and not the feed. Paths
    // stand in single quotes, so they must not contain one.
    const std::string command = (feed.empty() ? std::string() : feed + " | ") + "'" + NOTIFICATION_SERVICE_RUNNER +
                                "' " + arguments + " 2>'" + errors.string() + "'";
    RunnerRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    // The output is read to its end before this wait, so the runner cannot block on a full pipe.
    // In a pipeline the shell reports the status of the last command, which is the runner.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after the process has ended, when its error text is complete.
    run.errors = readFile(errors);
    return run;
}

class NotificationServiceRunnerTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so a handler still held at the gate
    // is let go before the server is torn down. The time-limit test relies on this, as it never
    // calls release() itself.
    ~NotificationServiceRunnerTest() override { server.release(); }

    // The sample request, its image URL moved from the README's port to this test's server.
    fs::path sampleRequest(std::string_view imagePath = "/images/sample") {
        std::string text = readFile(samples / "request.json");
        const std::string readmeURL = "http://127.0.0.1:8765/images/sample";
        const std::size_t at = text.find(readmeURL);
        // A non-fatal check, because ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, readmeURL.size(), server.url(imagePath));
        const fs::path path = scratch / "request.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the runner opens it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    const Foundation::Testing::TemporaryDirectory scratch{"notification-runner-test"};
    LoopbackServer server{[this](httplib::Server& routes) {
        // Maps URL paths onto the samples directory: /images/sample/m/photo.jpg is served from
        // images/sample/m/photo.jpg there.
        routes.set_mount_point("/", samples.string());
        // An image prefix of /held makes the service ask for this path, and the download then
        // hangs until the gate opens.
        routes.Get("/held/m/photo.jpg", [this](const httplib::Request&, httplib::Response& response) {
            server.gate();
            response.set_content(readFile(samples / "images/sample/m/photo.jpg"), "image/jpeg");
        });
    }};
};

// Output that is JSON but not an object gives an empty dictionary, so later lookups fail as
// ordinary expectations. The result is a copy because the parsed value dies on return.
Foundation::AnyDictionary parseContent(const std::string& output) {
    const Foundation::AnyValue value = Foundation::JSONSerialization::jsonObject(output);
    return value.dictionary() ? *value.dictionary() : Foundation::AnyDictionary();
}

// The marker keeps an absent or non-text value apart from a field that is present but empty.
std::string text(const Foundation::AnyDictionary& dictionary, std::string_view key) {
    const Foundation::AnyValue* value = dictionary.find(key);
    return value && value->string() ? *value->string() : std::string("<missing>");
}

TEST_F(NotificationServiceRunnerTest, SampleRequestComesBackWithThreadAndImage) {
    const RunnerRun run = runRunner("'" + sampleRequest().string() + "'", scratch.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A failed attachment is logged to standard error while the exit code stays 0, so this check
    // is what shows that no failure was logged.
    EXPECT_EQ(run.errors, "");

    const Foundation::AnyDictionary content = parseContent(run.output);
    EXPECT_EQ(text(content, "threadIdentifier"), "cooksnap-comments-4711");
    EXPECT_EQ(text(content, "title"), "Mina replied to your cooksnap");
    ASSERT_TRUE(content.find("attachments") && content.find("attachments")->array());
    const auto& attachments = *content.find("attachments")->array();
    ASSERT_EQ(attachments.size(), 1u);
    const Foundation::AnyDictionary& attachment = *attachments[0].dictionary();
    // The service joins a UUID of 36 characters and the file name without a separator, 45
    // characters in all.
    EXPECT_THAT(text(attachment, "identifier"), ::testing::MatchesRegex("[0-9A-F-]{36}photo\\.jpg"));
    EXPECT_EQ(text(attachment, "type"), "public.jpeg");
    const fs::path stored = text(attachment, "path");
    // The service takes the identifier from the last path component of the stored file, so the two
    // must agree.
    EXPECT_EQ(stored.filename().string(), text(attachment, "identifier"));
    EXPECT_EQ(readFile(stored), readFile(samples / "images/sample/m/photo.jpg"));
    std::error_code ignored;
    // The image lies in the runner's temporary directory and not in scratch, so the fixture's
    // cleanup would miss it. A failed removal does not fail the test.
    fs::remove(stored, ignored);
    // Exactly one request is expected, with the size and file name appended to the prefix from the
    // payload.
    EXPECT_THAT(server.paths(), ::testing::ElementsAre("/images/sample/m/photo.jpg"));
}

// From standard input, with a time limit shorter than the download: the expiry hands back the
// content without the image, and the cancelled download writes its one line.
TEST_F(NotificationServiceRunnerTest, TimeLimitEndsTheDownload) {
    // The held route cannot answer while the runner is alive, so 0.2 seconds always ends in an
    // expiry, however slow the machine is.
    const RunnerRun run = runRunner("--timeout 0.2 - < '" + sampleRequest("/held").string() + "'", scratch.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Foundation::AnyDictionary content = parseContent(run.output);
    EXPECT_EQ(text(content, "threadIdentifier"), "cooksnap-comments-4711");
    ASSERT_TRUE(content.find("attachments") && content.find("attachments")->array());
    EXPECT_TRUE(content.find("attachments")->array()->empty());
    // The pattern must match the whole text and allows a newline only at the end, so a second log
    // line would fail it. The error's description is left open.
    EXPECT_THAT(run.errors, ::testing::MatchesRegex(
                                "[^\n]* error \\[com\\.mealmoot\\.ios:notification-service\\] Error occured during "
                                "Notification Service attachment process: [^\n]*\n"));
}

// Push payloads are a few kilobytes: a request over 1 MiB is refused before it is read, whether it
// comes from a file, a redirected standard input or a pipe.
TEST_F(NotificationServiceRunnerTest, ARequestOverOneMebibyteIsRefused) {
    constexpr std::size_t limit = 1 << 20;
    const std::string sample = readFile(sampleRequest());
    // resize() below would cut a longer sample short instead of padding it.
    ASSERT_LT(sample.size(), limit);
    auto padded = [&](const char* name, std::size_t size) {
        std::string text = sample;
        // Spaces after the closing brace leave the JSON valid, so size is the one thing that sets
        // the padded files apart from the sample.
        text.resize(size, ' ');
        const fs::path path = scratch / name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path.string() + "'";
    };
    // The pair brackets the limit: 1048576 bytes are accepted and 1048577 are refused.
    const std::string fits = padded("fits.json", limit);
    const std::string over = padded("over.json", limit + 1);
    const fs::path huge = scratch / "huge.json";
    std::ofstream(huge, std::ios::binary) << sample;
    // Growing the file fills it with zero bytes up to 104857600, without building that much text
    // in memory.
    fs::resize_file(huge, std::uintmax_t{100} << 20);

    struct Case {
        std::string arguments;
        std::string feed;
        int exitCode;
    };
    // The feeds use cat, which may be stopped by a closed pipe once the runner gives up; that does
    // not change the status checked here.
    const std::vector<Case> cases = {
        {fits, "", 0},
        {over, "", 1},
        {"- < " + over, "", 1},
        {"< " + over, "", 1},
        {"'" + huge.string() + "'", "", 1},
        {"- < '" + huge.string() + "'", "", 1},
        {"-", "cat " + over, 1},
        {"", "cat '" + huge.string() + "'", 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.feed + " | " + item.arguments);
        const RunnerRun run = runRunner(item.arguments, scratch.path(), item.feed);
        EXPECT_EQ(run.exitCode, item.exitCode) << run.errors;
        if (item.exitCode == 0) {
            // The accepted request downloads its image like the plain sample, so the stored file
            // has to be removed here too.
            const Foundation::AnyDictionary content = parseContent(run.output);
            EXPECT_EQ(text(content, "threadIdentifier"), "cooksnap-comments-4711");
            const Foundation::AnyValue* attachments = content.find("attachments");
            if (attachments && attachments->array())
                for (const auto& attachment : *attachments->array())
                    if (attachment.dictionary()) fs::remove(text(*attachment.dictionary(), "path"));
        } else {
            EXPECT_EQ(run.output, "");
            EXPECT_THAT(run.errors, ::testing::MatchesRegex("tessel-notification-service: the request in [^\n]* is "
                                                            "larger than 1048576 bytes\n"));
        }
    }
}

// Separates the two kinds of refusal: status 2 for a command line that cannot be parsed, and 1 for
// a request that cannot be read or decoded.
TEST_F(NotificationServiceRunnerTest, BadInvocationsAndRequestsAreRefused) {
    std::ofstream(scratch / "broken.json") << "{\"identifier\": \"x\", \"content\": ";
    std::ofstream(scratch / "no-content.json") << "{\"identifier\": \"x\"}";
    std::ofstream(scratch / "bad-user-info.json") << R"({"identifier": "x", "content": {"userInfo": 3}})";
    struct Case {
        std::string arguments;
        int exitCode;
    };
    // The unquoted names such as x.json need not exist, since parsing fails before a file is
    // opened. "soon" is rejected because strtod consumes none of it, and a lone --timeout because
    // no value follows.
    const std::vector<Case> cases = {
        {"--timeout", 2},
        {"--timeout soon x.json", 2},
        {"--verbose x.json", 2},
        {"a.json b.json", 2},
        {"'" + (scratch / "missing.json").string() + "'", 1},
        {"'" + (scratch / "broken.json").string() + "'", 1},
        {"'" + (scratch / "no-content.json").string() + "'", 1},
        {"'" + (scratch / "bad-user-info.json").string() + "'", 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.arguments);
        const RunnerRun run = runRunner(item.arguments, scratch.path());
        EXPECT_EQ(run.exitCode, item.exitCode);
        EXPECT_EQ(run.output, "");
        // Usage errors print the usage line, while the others begin with the program's name and a
        // colon, so the prefix shows which path was taken.
        EXPECT_THAT(run.errors, ::testing::StartsWith(item.exitCode == 2 ? "usage: tessel-notification-service"
                                                                         : "tessel-notification-service: "));
    }
}

} // namespace
