/*
 * Checks how URLComponents takes URL text apart, changes single parts and composes text again.
 * Most tests parse a literal through the components() helper, call a setter and compare string(),
 * or the decoded and percent-encoded getters. Two distinctions run through the tables: an absent
 * part is nullopt while a present but empty one is an empty value, and setters may accept parts
 * that together form no URL, which shows only when url() or string() returns nullopt. The last
 * test chains percent-encoding, parsing and a default scheme.
 */
#include "Platform/Foundation/URLs/PercentEncoding.hpp"
#include "Platform/Foundation/URLs/URLComponents.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Foundation::URL;
using Foundation::URLComponents;
using Foundation::URLQueryItem;
using std::nullopt;
using Items = std::vector<URLQueryItem>;

// Parses text that is expected to be valid. ASSERT macros need a function returning void, so a
// failure is recorded with EXPECT and the caller goes on with empty components instead of
// dereferencing nothing.
URLComponents components(const char* text) {
    auto parsed = URLComponents::fromString(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(URLComponents());
}

TEST(URLComponentsTests, QueryItemsKeepOrderDuplicatesAndPlusSigns) {
    struct Case {
        const char* url;
        std::optional<Items> items;
    };
    // An item is split at its first equals sign, so "a=b=c" has the value "b=c". No equals sign
    // gives a nullopt value, while "empty=" gives an empty one. In the same way "?" alone gives an
    // empty list and a missing query gives nullopt. The lone "&" separates two nameless items. A
    // plus sign is not turned into a space.
    const Case cases[] = {
        {"https://h/p?a=1&b=2", Items{{"a", "1"}, {"b", "2"}}},
        {"https://h/p?a=1&a=2", Items{{"a", "1"}, {"a", "2"}}},
        {"https://h/p?flag", Items{{"flag", nullopt}}},
        {"https://h/p?empty=", Items{{"empty", ""}}},
        {"https://h/p?q=a+b%20c%26d", Items{{"q", "a+b c&d"}}},
        {"https://h/p?a=b=c", Items{{"a", "b=c"}}},
        {"https://h/p?&", Items{{"", nullopt}, {"", nullopt}}},
        {"https://h/p?caf%C3%A9=%F0%9F%8D%B0", Items{{"café", "🍰"}}},
        {"https://h/p?", Items{}},
        {"https://h/p", nullopt},
        {"https://h/p#a=1", nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(components(c.url).queryItems(), c.items);
    }
}

TEST(URLComponentsTests, SettingQueryItemsEncodesNamesAndValues) {
    struct Case {
        const char* url;
        std::optional<Items> items;
        const char* expected;
    };
    // In "c&d=e+f" only the ampersand is escaped: an equals sign in a value is harmless, since the
    // first one ends the name. In the name "x=y" it has to become %3D. The item with empty name
    // and empty value is written as a bare "=". A nullopt list removes the query together with its
    // question mark, an empty list leaves "?" behind.
    const Case cases[] = {
        {"com.mealmoot.ios:///us/me/bookmarks", Items{{"source", "widget"}}, "com.mealmoot.ios:///us/me/bookmarks?source=widget"},
        {"com.mealmoot.ios.rc:///in-hi/me/bookmarks", Items{{"source", "widget"}},
         "com.mealmoot.ios.rc:///in-hi/me/bookmarks?source=widget"},
        {"https://h/p?a=1", Items{{"a", "1"}, {"source", "widget"}}, "https://h/p?a=1&source=widget"},
        {"https://h/p", Items{{"a b", "c&d=e+f"}, {"x=y", nullopt}, {"", ""}}, "https://h/p?a%20b=c%26d=e+f&x%3Dy&="},
        {"https://h/p", Items{{"q", "caf\xC3\xA9 #1"}}, "https://h/p?q=caf%C3%A9%20%231"},
        {"https://h/p?a=1#frag", nullopt, "https://h/p#frag"},
        {"https://h/p?a=1", Items{}, "https://h/p?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        URLComponents parts = components(c.url);
        parts.setQueryItems(c.items);
        EXPECT_EQ(parts.string(), c.expected);
        if (c.items) {
            // Reading the composed text back must give the same items, nullopt and empty values
            // included.
            EXPECT_EQ(URLComponents::fromString(c.expected)->queryItems(), c.items);
        }
    }
}

TEST(URLComponentsTests, AppendingAnItemTwiceGivesTwoItems) {
    auto url = URL::fromString("com.mealmoot.ios:///us/suggested_feed_items");
    ASSERT_TRUE(url);
    for (int round = 0; round < 2; ++round) {
        // Each round parses the URL made by the previous one, so the second round must keep the
        // item already there instead of replacing it.
        URLComponents parts = *URLComponents::fromURL(*url, true);
        // The first URL has no query, hence the fallback to an empty list.
        Items items = parts.queryItems().value_or(Items{});
        items.push_back({"source", "widget"});
        parts.setQueryItems(items);
        url = parts.url();
        ASSERT_TRUE(url);
    }
    EXPECT_EQ(url->absoluteString(), "com.mealmoot.ios:///us/suggested_feed_items?source=widget&source=widget");
}

TEST(URLComponentsTests, SetQueryEncodesOnlyWhatAQueryMayNotHold) {
    struct Case {
        const char* query;
        const char* encoded;
    };
    // setQuery takes unencoded text, so a percent sign is itself escaped: "50%" becomes "50%25",
    // and query() decodes it back to "50%". Separators such as & and = pass through unchanged,
    // unlike in setQueryItems, where & inside a value is escaped.
    const Case cases[] = {
        {"w=320&h=240", "w=320&h=240"},
        {"a b", "a%20b"},
        {"50%", "50%25"},
        {"a+b", "a+b"},
        {"k=v/x?y:z@!$'()*,;", "k=v/x?y:z@!$'()*,;"},
        {"#frag", "%23frag"},
        {"[x]", "%5Bx%5D"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        URLComponents parts = components("https://cdn.example.com/x/m/photo.webp");
        parts.setQuery(std::string(c.query));
        EXPECT_EQ(parts.percentEncodedQuery(), c.encoded);
        EXPECT_EQ(parts.query(), c.query);
        // The question mark is part of the prefix even for the empty query, which still counts as
        // present.
        EXPECT_EQ(parts.string(), std::string("https://cdn.example.com/x/m/photo.webp?") + c.encoded);
    }
    URLComponents parts = components("https://h/p?a=1");
    // Only nullopt removes the query, and the question mark with it.
    parts.setQuery(nullopt);
    EXPECT_EQ(parts.string(), "https://h/p");
}

TEST(URLComponentsTests, ReplacingTheHostKeepsEveryOtherComponent) {
    URLComponents parts = components("https://user:pw@old.example.com:8443/a%20b/c?q=1&r#frag");
    EXPECT_EQ(parts.host(), "old.example.com");
    EXPECT_EQ(parts.user(), "user");
    EXPECT_EQ(parts.password(), "pw");
    EXPECT_EQ(parts.port(), 8443);
    // path() decodes, but the composed text below must still contain a%20b: replacing the host may
    // not re-encode or decode the other parts.
    EXPECT_EQ(parts.path(), "/a b/c");
    EXPECT_EQ(parts.fragment(), "frag");
    parts.setHost(std::string("new.example.org"));
    EXPECT_EQ(parts.string(), "https://user:pw@new.example.org:8443/a%20b/c?q=1&r#frag");
    // A space is escaped rather than refused, and host() returns the text as it was set.
    parts.setHost(std::string("bad host"));
    EXPECT_EQ(parts.percentEncodedHost(), "bad%20host");
    EXPECT_EQ(parts.host(), "bad host");
}

TEST(URLComponentsTests, ComposedTextRoundTrips) {
    const char* cases[] = {
        "https://cdn.example.com/r/AB.1/m/photo.jpg?w=1&w=2#f",
        "http://u:p@h:8/p?q#f",
        "file:///tmp/a%20b",
        "com.mealmoot.ios:///us/me/bookmarks",
        "mailto:cook@example.com",
        "http://h?",
        "http://h#",
        "http://[::1]:80/",
        "//h/p",
        "relative/path?x",
        "http://@h/",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(components(text).string(), text);
    }
}

TEST(URLComponentsTests, EmptyAuthorityIsAnEmptyHost) {
    // The two slashes make an authority even when nothing stands in it, so the host is an empty
    // string. Without them it is nullopt, and composing must not add them.
    EXPECT_EQ(components("file:///tmp").host(), "");
    EXPECT_EQ(components("file:/tmp").host(), nullopt);
    EXPECT_EQ(components("file:/tmp").string(), "file:/tmp");
}

TEST(URLComponentsTests, ComponentsThatFormNoURLGiveNone) {
    auto withAuthorityAndRelativePath = components("http://h");
    withAuthorityAndRelativePath.setPercentEncodedPath("rel");
    auto doubleSlashWithoutAuthority = URLComponents();
    doubleSlashWithoutAuthority.setScheme("x");
    doubleSlashWithoutAuthority.setPercentEncodedPath("//p");
    auto colonInFirstSegment = URLComponents();
    colonInFirstSegment.setPath("a:b");
    auto badScheme = components("http://h/");
    badScheme.setScheme("1ht tp");
    auto badEncodedQuery = components("http://h/");
    badEncodedQuery.setPercentEncodedQuery("a b");
    auto negativePort = components("http://h/");
    negativePort.setPort(-1);
    const URLComponents cases[] = {withAuthorityAndRelativePath, doubleSlashWithoutAuthority, colonInFirstSegment,
                                   badScheme, badEncodedQuery, negativePort};
    for (const URLComponents& parts : cases) {
        EXPECT_EQ(parts.url(), nullopt);
        EXPECT_EQ(parts.string(), nullopt);
    }
}

TEST(URLComponentsTests, ParsingMayFail) {
    // Unlike the setters taking unencoded text, parsing escapes nothing, so a raw space, a broken
    // percent escape and an oversized port each fail.
    EXPECT_FALSE(URLComponents::fromString("https://h/a b"));
    EXPECT_FALSE(URLComponents::fromString("https://h/%zz"));
    EXPECT_FALSE(URLComponents::fromString("https://h:99999999999/"));
    // Empty text parses and equals default components, yet url() gives nothing for it, so a
    // successful parse doesn't guarantee a URL.
    auto empty = URLComponents::fromString("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, URLComponents());
    EXPECT_EQ(empty->url(), nullopt);
}

// The link-text rule of the app shell: encode as query text, parse, default the scheme to http.
std::optional<std::string> httpURLString(const std::string& text) {
    // Encoding comes before parsing, so a space can't make the parse fail. The price is that
    // existing escapes are encoded again (%25 becomes %2525) and "#" becomes %23, which leaves it
    // in the path instead of starting a fragment.
    auto encoded = Foundation::addingPercentEncoding(text, Foundation::PercentEncoding::urlQueryAllowed());
    if (!encoded) return nullopt;
    auto parts = URLComponents::fromString(*encoded);
    if (!parts) return nullopt;
    // Text without a scheme is parsed as a bare path, with no host. "example.com/path" therefore
    // becomes "http:example.com/path", without the two slashes.
    if (!parts->scheme()) parts->setScheme("http");
    return parts->string();
}

TEST(URLComponentsTests, ServesTheLinkTextRule) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"https://example.com/a b", "https://example.com/a%20b"},
        {"example.com/path", "http:example.com/path"},
        {"https://example.com/100%25", "https://example.com/100%2525"},
        {"https://example.com/#top", "https://example.com/%23top"},
        {"https://example.com/caf\xC3\xA9", "https://example.com/caf%C3%A9"},
        {"\xFF", nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(httpURLString(c.text), c.expected);
    }
}

} // namespace
