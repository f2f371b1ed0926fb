/*
 * Compares the built URLs as whole strings and the warning as the exact text on standard output.
 * Two helpers supply an image with a default prefix and id, and the warning line expected for a
 * given URL and size. The tests of geometry, prefix and query use valid sizes, so makeURL() prints
 * nothing there. The two warning tests put a StandardOutputCapture around the calls; it redirects
 * the whole process, so the output is taken before a result is asserted.
 */
#include "Frameworks/WispClient/Main/WispURLCreator.hpp"

#include "Frameworks/WispClient/Tests/StandardOutputCapture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace WispClient {
namespace {

using FileFormat = WispConfiguration::FileFormat;
using Size = WispSizeDescriptor;

constexpr const char* prefix = "https://img.example.com/images/AbC123";

// The default id, 17, occurs in no expected URL, so an id that leaked into the path would fail the
// comparisons.
WispImage image(const char* urlPrefix = prefix, std::optional<std::string> query = std::nullopt,
                std::optional<std::string> id = "17") {
    return WispImage(std::move(id), Foundation::URL::fromString(urlPrefix).value(), std::move(query));
}

// Spells the message out again instead of sharing it with the creator, so any change of wording
// there fails the tests. The size is given as geometry text, and the newline is part of the line.
std::string warningLine(const std::string& url, const std::string& size) {
    return "WARN: Attempted to get an image for " + url + " with invalid image size " + size +
           ". Please fix layout constraint errors if it's there. Currently, ImageViewWithLoader can show some"
           " image with that URL but it's unintentional behaviour so it will be deprecated.\n";
}

TEST(WispURLCreatorTests, GrammarByConfiguration) {
    struct Case {
        Size size;
        std::optional<std::int64_t> quality;
        FileFormat format;
        std::string path;
    };
    // The parts follow in a fixed order. For smallerThan(320, 240) at quality 75 they are
    // "320x240", the case letter "s", "q75", then "/photo" and ".webp". With no quality the "q" is
    // left out too, and jpeg ends in ".jpg".
    const std::vector<Case> cases = {
        {Size::cropping(320, 240), std::nullopt, FileFormat::jpeg, "320x240c/photo.jpg"},
        {Size::middle(), 60, FileFormat::webp, "mq60/photo.webp"},
        {Size::fixedHeight(240), std::nullopt, FileFormat::png, "x240/photo.png"},
        {Size::fixedWidth(320.7), std::nullopt, FileFormat::gif, "320/photo.gif"},
        {Size::smallerThan(320, 240), 75, FileFormat::webp, "320x240sq75/photo.webp"},
        {Size::fixed(128, 128), std::nullopt, FileFormat::jpeg, "128x128/photo.jpg"},
        // A quality of 0 is still asked for; quality is passed on unchecked.
        {Size::middle(), 0, FileFormat::webp, "mq0/photo.webp"},
        {Size::fixedWidth(64), -5, FileFormat::png, "64q-5/photo.png"},
        {Size::fixed(1, 1), std::numeric_limits<std::int64_t>::max(), FileFormat::webp,
         "1x1q9223372036854775807/photo.webp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WispConfiguration configuration(c.size, c.quality, c.format);
        // The default image has no query, so the URL must end with the file name.
        EXPECT_EQ(WispURLCreator::makeURL(image(), configuration).absoluteString(),
                  std::string(prefix) + "/" + c.path);
    }
}

TEST(WispURLCreatorTests, SizeOnlyFormIsWebpWithoutQuality) {
    EXPECT_EQ(WispURLCreator::makeURL(image(), Size::middle()).absoluteString(), std::string(prefix) + "/m/photo.webp");
    const Size size = Size::smallerThan(50, 60);
    // Compares the two overloads with each other, which holds the short form to the long one
    // whatever the grammar is.
    EXPECT_EQ(WispURLCreator::makeURL(image(), size),
              WispURLCreator::makeURL(image(), WispConfiguration(size, std::nullopt, FileFormat::webp)));
}

TEST(WispURLCreatorTests, PrefixShapesAndIdDoNotChangeThePath) {
    const WispConfiguration configuration(Size::fixed(10, 20), 80, FileFormat::jpeg);
    const Foundation::URL expected = WispURLCreator::makeURL(image(), configuration);
    // A prefix that already ends in "/" must not lead to a double slash.
    EXPECT_EQ(WispURLCreator::makeURL(image("https://img.example.com/images/AbC123/"), configuration), expected);
    EXPECT_EQ(WispURLCreator::makeURL(image(prefix, std::nullopt, std::nullopt), configuration), expected);
    EXPECT_EQ(WispURLCreator::makeURL(image(prefix, std::nullopt, "another"), configuration), expected);

    // A bare host gets its root "/" and then the components.
    EXPECT_EQ(WispURLCreator::makeURL(image("https://img.example.com"), configuration).absoluteString(),
              "https://img.example.com/10x20q80/photo.jpg");
}

TEST(WispURLCreatorTests, QueryFollowsTheFileNameEncodedAsAQuery) {
    struct Case {
        std::optional<std::string> query;
        std::string suffix;
    };
    // The query is given as plain text. "#" has to be encoded, or the rest would become a
    // fragment, and a bare "%" turns into "%25". Characters that are legal in a query, such as
    // "/", "?", ":" and "@", stay as they are. Text beyond ASCII is encoded byte by byte, so the
    // two bytes C3 A9 give "%C3%A9".
    const std::vector<Case> cases = {
        {std::nullopt, ""},
        {"w=1&h=2", "?w=1&h=2"},
        {"token=a/b?c:d@e", "?token=a/b?c:d@e"},
        {"name=a b", "?name=a%20b"},
        {"p=50%", "?p=50%25"},
        {"x=#1", "?x=%231"},
        {"q=\xC3\xA9", "?q=%C3%A9"},
        {"", "?"},
    };
    const std::string withoutQuery = std::string(prefix) + "/320x240c/photo.jpg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        const Foundation::URL url =
            WispURLCreator::makeURL(image(prefix, c.query), WispConfiguration(Size::cropping(320, 240), std::nullopt,
                                                                              FileFormat::jpeg));
        EXPECT_EQ(url.absoluteString(), withoutQuery + c.suffix);
        // The path is checked apart from the query to show that a "/" or "?" inside the query
        // doesn't move the border between them.
        EXPECT_EQ(url.percentEncodedPath(), "/images/AbC123/320x240c/photo.jpg");
        // substr(1) drops the "?" to leave the encoded query. The row without a query has an empty
        // suffix, on which substr(1) would throw, so it is compared with nullopt instead.
        EXPECT_EQ(url.query(), c.query ? std::optional<std::string>(c.suffix.substr(1)) : std::nullopt);
    }
}

TEST(WispURLCreatorTests, PrefixQueryIsReplacedByTheImageQuery) {
    // The new path goes before the prefix's own query, and setting the image's query then replaces
    // "old=1" instead of adding to it.
    const WispImage withPrefixQuery = image("https://img.example.com/i/1?old=1", "new=2");
    EXPECT_EQ(WispURLCreator::makeURL(withPrefixQuery, Size::middle()).absoluteString(),
              "https://img.example.com/i/1/m/photo.webp?new=2");
}

TEST(WispURLCreatorTests, FallsBackToTheURLWithoutQueryWhenComponentsFail) {
    // The URL layer accepts a port beyond int, but its components do not.
    const WispImage unsplittable = image("https://img.example.com:99999999999/i", "a=b");
    // makeURL() returns the URL it had before the query step, so "a=b" is missing from the result
    // and no error is reported.
    EXPECT_EQ(WispURLCreator::makeURL(unsplittable, Size::middle()).absoluteString(),
              "https://img.example.com:99999999999/i/m/photo.webp");
}

TEST(WispURLCreatorTests, InvalidSizeWarnsOnceAndStillBuildsTheURL) {
    struct Case {
        WispImage image;
        WispConfiguration configuration;
        std::string url;
        std::string warning;
    };
    const std::string base = prefix;
    // For -2.5 by 10 at quality 80, the URL in the warning contains "-2x10cq80", while the size
    // named after it is just "-2x10c". The warning is written before the query is added, so
    // "?a%20b=1" shows up in the returned URL alone.
    const std::vector<Case> cases = {
        {image(), WispConfiguration(Size::fixed(0, 100), std::nullopt), base + "/0x100/photo.webp",
         warningLine(base + "/0x100/photo.webp", "0x100")},
        // The warning shows neither the quality nor the query; the URL has both.
        {image(prefix, "a b=1"), WispConfiguration(Size::cropping(-2.5, 10), 80, FileFormat::jpeg),
         base + "/-2x10cq80/photo.jpg?a%20b=1", warningLine(base + "/-2x10cq80/photo.jpg", "-2x10c")},
        {image(), WispConfiguration(Size::fixedHeight(std::numeric_limits<double>::quiet_NaN()), std::nullopt),
         base + "/x0/photo.webp", warningLine(base + "/x0/photo.webp", "x0")},
        // Valid sizes, including one written 0, say nothing.
        {image(), WispConfiguration(Size::fixed(0.5, 10), std::nullopt), base + "/0x10/photo.webp", ""},
        {image(prefix, "k=v"), WispConfiguration(Size::middle(), 0), base + "/mq0/photo.webp?k=v", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh capture for each row keeps one row's warning out of the next row's comparison.
        Testing::StandardOutputCapture capture;
        const Foundation::URL url = WispURLCreator::makeURL(c.image, c.configuration);
        // take() restores standard output before the comparison is made, so a failure message
        // reaches the real output and not the temporary file. The exact match also proves that the
        // warning was written once.
        EXPECT_EQ(capture.take(), c.warning);
        EXPECT_EQ(url.absoluteString(), c.url);
    }
}

// Relies on the warning being a single fwrite(): if the line were written in pieces, the threads
// could mix their pieces and some lines would no longer match.
TEST(WispURLCreatorTests, ConcurrentWarningsStayWholeLines) {
    constexpr int threadCount = 4;
    constexpr int callsPerThread = 50;
    // A height of -1 is written "x-1" and is invalid, so each call in the threads prints one
    // warning.
    const std::string url = std::string(prefix) + "/x-1/photo.webp";
    const std::string expected = warningLine(url, "x-1");

    // One capture encloses all the threads, because descriptor 1 belongs to the process and not to
    // a thread.
    Testing::StandardOutputCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([] {
            // The lambda captures nothing: callsPerThread is a constant expression, and image()
            // builds a separate image for each call.
            for (int i = 0; i < callsPerThread; ++i) WispURLCreator::makeURL(image(), Size::fixedHeight(-1));
        });
    // The threads must be finished before take(), or late warnings would go to the restored output
    // and be missing from the count.
    for (std::thread& thread : threads) thread.join();
    const std::string output = capture.take();

    std::istringstream lines(output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // getline() strips the newline, so it is put back before comparing with the full warning
        // line.
        EXPECT_EQ(line + "\n", expected);
    }
    // 4 threads with 50 calls make 200 lines. Without this count, lost output would go unnoticed,
    // since the loop checks just the lines that arrived.
    EXPECT_EQ(count, threadCount * callsPerThread);
}

} // namespace
} // namespace WispClient
