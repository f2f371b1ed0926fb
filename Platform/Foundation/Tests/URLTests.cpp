/*
 * Checks URL parsing, component access, path appending, file URL construction and equality. Most
 * tests run a table of cases through one loop, and SCOPED_TRACE puts the input of the failing case
 * into the message. The expected values are exact text, so they pin down both the decoded view
 * given by path() and lastPathComponent() and the encoded text kept by absoluteString() and
 * percentEncodedPath(). The tests share no state and can run in any order.
 */
#include "Platform/Foundation/URLs/URL.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>
#include <unordered_set>

namespace {

using Foundation::URL;
using std::nullopt;
using Text = std::optional<std::string>;

struct ParseCase {
    const char* text;
    Text scheme;
    Text host;
    std::optional<int> port;
    // Decoded, and without a trailing slash unless nothing else is left: "/a/" reads as "/a", but
    // "//" after the host reads as "/".
    std::string path;
    Text query;
    Text fragment;
    std::string lastPathComponent;
};

TEST(URLTests, ReadsTheComponentsOfValidReferences) {
    const ParseCase cases[] = {
        {"https://cdn.example.com/r/AB.1?w=1&h=2#top", "https", "cdn.example.com", nullopt, "/r/AB.1", "w=1&h=2", "top", "AB.1"},
        {"http://[::1]:8080/a/", "http", "::1", 8080, "/a", nullopt, nullopt, "a"},
        {"file:///tmp/a%20b/", "file", nullopt, nullopt, "/tmp/a b", nullopt, nullopt, "a b"},
        {"com.mealmoot.ios:///us/me/bookmarks", "com.mealmoot.ios", nullopt, nullopt, "/us/me/bookmarks", nullopt, nullopt, "bookmarks"},
        {"mailto:cook@example.com", "mailto", nullopt, nullopt, "cook@example.com", nullopt, nullopt, "cook@example.com"},
        {"relative/path.jpg", nullopt, nullopt, nullopt, "relative/path.jpg", nullopt, nullopt, "path.jpg"},
        {"//cdn.example.com/x", nullopt, "cdn.example.com", nullopt, "/x", nullopt, nullopt, "x"},
        {"http://h", "http", "h", nullopt, "", nullopt, nullopt, ""},
        {"http://h/", "http", "h", nullopt, "/", nullopt, nullopt, "/"},
        {"http://h//", "http", "h", nullopt, "/", nullopt, nullopt, "/"},
        {"http://h?", "http", "h", nullopt, "", "", nullopt, ""},
        {"http://h#", "http", "h", nullopt, "", nullopt, "", ""},
        {"HTTP://Ex%41mple.COM/%7Euser", "HTTP", "ExAmple.COM", nullopt, "/~user", nullopt, nullopt, "~user"},
        {"http://user:pw@h:/x", "http", "h", nullopt, "/x", nullopt, nullopt, "x"},
        {"http://h:99999999999/x", "http", "h", nullopt, "/x", nullopt, nullopt, "x"},
        {"http://h/a?b/c?d#e/f?g", "http", "h", nullopt, "/a", "b/c?d", "e/f?g", "a"},
        {"http://h/caf%C3%A9/%F0%9F%8D%B0", "http", "h", nullopt, "/café/🍰", nullopt, nullopt, "🍰"},
        // Escapes that do not decode to UTF-8 stay as written.
        {"http://h/%FF/x", "http", "h", nullopt, "/%FF/x", nullopt, nullopt, "x"},
        {"?only=query", nullopt, nullopt, nullopt, "", "only=query", nullopt, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = URL::fromString(c.text);
        // A case that does not parse ends the whole test here, because the lines below read
        // through url.
        ASSERT_TRUE(url.has_value());
        // The text is kept byte for byte. "HTTP" and "%7E" are not normalised, even though path()
        // shows the latter as "~".
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
        EXPECT_EQ(url->fragment(), c.fragment);
        EXPECT_EQ(url->lastPathComponent(), c.lastPathComponent);
    }
}

// These must give no URL at all, rather than a repaired one. Among them are raw spaces and
// non-ASCII bytes, cut-off or non-hex escapes such as "%4" and "%zz", a second port, a second "#",
// an unclosed bracket and a scheme that starts with a digit.
TEST(URLTests, RefusesTextThatIsNotAStrictReference) {
    const char* cases[] = {
        "",
        "a b",
        "https://example.com/a b",
        " https://example.com",
        "https://example.com/\n",
        "https://example.com/caf\xC3\xA9",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://example.com/100%",
        "https://example.com:80:90/",
        "https://example.com/a#b#c",
        "https://[::1/",
        "https://exa<mple.com/",
        "https://example.com/?q={}",
        "1http://example.com",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URL::fromString(text).has_value());
    }
    EXPECT_FALSE(URL::fromString(std::string_view("http://h/\0x", 10)).has_value());
}

TEST(URLTests, PercentEncodedPathKeepsTheTextAsWritten) {
    auto url = URL::fromString("http://h/a%20b/");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->percentEncodedPath(), "/a%20b/");
    EXPECT_EQ(url->path(), "/a b");
}

// The scheme is compared whole and without regard to case: "FILE" counts, "files" does not, and
// neither does "file" inside a path.
TEST(URLTests, FileURLsAreRecognisedByScheme) {
    EXPECT_TRUE(URL::fromString("file:///tmp")->isFileURL());
    EXPECT_TRUE(URL::fromString("FILE:///tmp")->isFileURL());
    EXPECT_FALSE(URL::fromString("files:///tmp")->isFileURL());
    EXPECT_FALSE(URL::fromString("http://h/file")->isFileURL());
    EXPECT_FALSE(URL::fromString("tmp/file")->isFileURL());
}

struct AppendCase {
    const char* base;
    const char* component;
    // True ends the result with a slash, without doubling one the component already has. An empty
    // component adds a slash even when this is false.
    bool isDirectory;
    const char* expected;
};

// The component is raw text, not an encoded one: "%" becomes "%25" and "?" becomes "%3F", so
// neither can start an escape or a query. A "/" stays a separator, so "a/b" adds two segments. The
// new segment goes before any query or fragment of the base.
TEST(URLTests, AppendingPathComponentPutsExactlyOneSeparatorAndEncodes) {
    const AppendCase cases[] = {
        {"https://cdn.example.com/r/AB", "320x240c", false, "https://cdn.example.com/r/AB/320x240c"},
        {"https://cdn.example.com/r/AB/", "320x240c", false, "https://cdn.example.com/r/AB/320x240c"},
        {"https://cdn.example.com", "m", false, "https://cdn.example.com/m"},
        {"https://cdn.example.com/", "m", false, "https://cdn.example.com/m"},
        {"https://cdn.example.com/x?q=1#f", "a", false, "https://cdn.example.com/x/a?q=1#f"},
        {"https://cdn.example.com?q=1", "a", false, "https://cdn.example.com/a?q=1"},
        {"https://cdn.example.com/x", "a b?#%[]", false, "https://cdn.example.com/x/a%20b%3F%23%25%5B%5D"},
        {"https://cdn.example.com/x", "caf\xC3\xA9", false, "https://cdn.example.com/x/caf%C3%A9"},
        {"https://cdn.example.com/x", "\xFF", false, "https://cdn.example.com/x/%FF"},
        {"https://cdn.example.com/x", "a/b", false, "https://cdn.example.com/x/a/b"},
        {"https://cdn.example.com/x", "/a", false, "https://cdn.example.com/x/a"},
        {"https://cdn.example.com/x", "!$&'()*+,;=:@-._~", false, "https://cdn.example.com/x/!$&'()*+,;=:@-._~"},
        {"https://cdn.example.com/x", "dir", true, "https://cdn.example.com/x/dir/"},
        {"https://cdn.example.com/x", "dir/", true, "https://cdn.example.com/x/dir/"},
        {"https://cdn.example.com/x", "", false, "https://cdn.example.com/x/"},
        {"file:///tmp/", "ABCphoto.jpg", false, "file:///tmp/ABCphoto.jpg"},
        {"relative", "a:b", false, "relative/a:b"},
        // Without scheme or authority a ":" in the first segment would read as a scheme.
        {"?q", "a:b", false, "a%3Ab?q"},
        {"mailto:", "a:b", false, "mailto:a:b"},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.component);
        auto base = URL::fromString(c.base);
        ASSERT_TRUE(base);
        URL appended = base->appendingPathComponent(c.component, c.isDirectory);
        EXPECT_EQ(appended.absoluteString(), c.expected);
        // The result must itself be a strict reference that parses back to an equal URL, so an
        // appended URL can be stored as text.
        EXPECT_EQ(URL::fromString(appended.absoluteString()), appended);
    }
}

TEST(URLTests, AppendedComponentReadsBackDecoded) {
    URL url = URL::fromString("https://cdn.example.com/x")->appendingPathComponent("a b%.jpg");
    EXPECT_EQ(url.lastPathComponent(), "a b%.jpg");
    EXPECT_EQ(url.path(), "/x/a b%.jpg");
}

// The absolute working directory, or an empty string when getcwd() fails, for instance because the
// path does not fit the buffer. The characters are copied into the returned string before buffer
// goes away.
std::string workingDirectory() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

TEST(URLTests, FileURLWithPathEncodesAndMakesPathsAbsolute) {
    const std::string cwd = workingDirectory();
    ASSERT_FALSE(cwd.empty());
    const std::string cwdSlash = cwd == "/" ? "/" : cwd + "/";
    struct Case {
        std::string path;
        // Asks for a trailing slash. A path that already ends in one keeps it when this is false,
        // as "/tmp/d/" shows.
        bool isDirectory;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/x.jpg", false, "file:///tmp/x.jpg"},
        {"/tmp/a b", false, "file:///tmp/a%20b"},
        {"/tmp/d", true, "file:///tmp/d/"},
        {"/tmp/d/", false, "file:///tmp/d/"},
        {"/", true, "file:///"},
        {"/tmp/%?#", false, "file:///tmp/%25%3F%23"},
        {"/tmp/\xFF", false, "file:///tmp/%FF"},
        {"rel/x", false, "file://" + cwdSlash + "rel/x"},
        {"", false, "file://" + cwdSlash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        URL url = URL::fileURLWithPath(c.path, c.isDirectory);
        EXPECT_EQ(url.absoluteString(), c.expected);
        EXPECT_TRUE(url.isFileURL());
        EXPECT_EQ(url.host(), nullopt);
    }
    EXPECT_EQ(URL::fileURLWithPath("/tmp/a b/c.jpg").path(), "/tmp/a b/c.jpg");
    EXPECT_EQ(URL::fileURLWithPath("/tmp/dir", true).path(), "/tmp/dir");
    // A file name is bytes, UTF-8 or not.
    EXPECT_EQ(URL::fileURLWithPath("/tmp/\xFF%.bin").path(), "/tmp/\xFF%.bin");
    // In the parse table "%FF" in an http path stays as written, since it is not UTF-8. Here it
    // must come back as the byte 0xFF, so that the name still matches the file on disk.
    EXPECT_EQ(URL::fileURLWithPath("/tmp/\xFF%.bin").lastPathComponent(), "\xFF%.bin");
}

// Equality compares text, not meaning: a different case in the scheme or an extra final slash
// makes two URLs unequal.
TEST(URLTests, EqualityAndHashingFollowTheText) {
    auto a = URL::fromString("https://example.com/a");
    auto b = URL::fromString("https://example.com/a");
    auto slash = URL::fromString("https://example.com/a/");
    auto upper = URL::fromString("HTTPS://example.com/a");
    ASSERT_TRUE(a && b && slash && upper);
    EXPECT_EQ(*a, *b);
    EXPECT_NE(*a, *slash);
    EXPECT_NE(*a, *upper);
    // Three insertions leave two elements, because a and b are equal. This works only if equal
    // URLs also have equal hashes.
    std::unordered_set<URL> set{*a, *b, *slash};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(std::hash<URL>{}(*a), std::hash<URL>{}(*b));
}

} // namespace
