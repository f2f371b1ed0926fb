/*
 * Checks four URL helpers against tables of inputs: swapping the host, reading a query parameter,
 * turning loose text into a URL, and deciding whether the in-app browser can open an address.
 * Results are mostly compared as text, so percent-encoding is part of what is pinned.
 */
#include "TesselAppBase/Main/Extensions/Foundation/URL+Utils.hpp"
#include "TesselAppBase/Main/Extensions/SafariServices/SFSafariViewController+CanOpenURL.hpp"

#include <gtest/gtest.h>

namespace {

// Throws on text that does not parse, so a mistyped input fails its test at once instead of
// looking like a helper that returned nothing.
Foundation::URL url(std::string_view text) {
    auto parsed = Foundation::URL::fromString(text);
    if (!parsed) throw std::invalid_argument(std::string(text));
    return *parsed;
}

// Keeps a missing URL apart from any text, so one comparison covers both outcomes.
std::optional<std::string> text(const std::optional<Foundation::URL>& value) {
    if (!value) return std::nullopt;
    return value->absoluteString();
}

TEST(URLWithReplacedHost, ChangesOnlyTheHost) {
    // User, port, path, query and fragment all have to survive the change of host.
    EXPECT_EQ(text(TesselAppBase::URLWithReplacedHost(url("https://user@api.example.com:8443/v1/recipes?page=2#top"),
                                                      "staging.example.org")),
              "https://user@staging.example.org:8443/v1/recipes?page=2#top");
    EXPECT_EQ(text(TesselAppBase::URLWithReplacedHost(url("http://a.example/"), "b.example")), "http://b.example/");
    // A host that a URL cannot hold as it stands is encoded.
    EXPECT_EQ(text(TesselAppBase::URLWithReplacedHost(url("http://a.example/x"), "b c")), "http://b%20c/x");
    // A path without a leading "/" cannot stand beside a host.
    EXPECT_EQ(TesselAppBase::URLWithReplacedHost(url("mailto:cook@example.com"), "example.org"), std::nullopt);
}

TEST(ParameterValueWithName, ReadsTheFirstItemOfThatExactName) {
    struct Case {
        const char* url;
        const char* name;
        std::optional<std::string> expected;
    };
    // With id twice, the first value wins, and names are case-sensitive, so ID does not answer for
    // id. A bare flag has no value and gives none, while "empty=" gives an empty string. Names and
    // values are percent-decoded, so "na%6De" matches name, but "+" stays a plus and does not
    // become a space.
    const Case cases[] = {
        {"https://x.example/p?id=1&id=2", "id", "1"},
        {"https://x.example/p?ID=1", "id", std::nullopt},
        {"https://x.example/p", "id", std::nullopt},
        {"https://x.example/p?", "id", std::nullopt},
        {"https://x.example/p?flag&id=3", "flag", std::nullopt},
        {"https://x.example/p?empty=&id=3", "empty", ""},
        {"https://x.example/p?q=a%20b+c&id=3", "q", "a b+c"},
        {"https://x.example/p?na%6De=v", "name", "v"},
        {"/relative?id=7", "id", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TesselAppBase::parameterValueWithName(url(c.url), c.name), c.expected) << c.url << " " << c.name;
    }
}

TEST(MakeURLFromHttpString, EncodesTheTextAndAddsHttpWhenThereIsNoScheme) {
    struct Case {
        const char* input;
        std::optional<std::string> expected;
    };
    // The input counts as plain text, not as a URL that is already encoded: the "%" of "%20"
    // becomes "%25", which gives "%2520". Bytes outside ASCII are encoded one by one, so C3 A9
    // becomes "%C3%A9".
    const Case cases[] = {
        {"https://example.com/a?b=c", "https://example.com/a?b=c"},
        {"http://example.com/a b", "http://example.com/a%20b"},
        {"//example.com/path", "http://example.com/path"},
        // Without "//" the host is read as a path.
        {"example.com/path", "http:example.com/path"},
        // Escapes are encoded again, and "#" never starts a fragment.
        {"https://example.com/a%20b", "https://example.com/a%2520b"},
        {"https://example.com/a#b", "https://example.com/a%23b"},
        {"https://example.com/caf\xC3\xA9", "https://example.com/caf%C3%A9"},
        {"https://example.com/[x]", "https://example.com/%5Bx%5D"},
        {"", "http:"},
        // Not UTF-8.
        {"https://example.com/\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(TesselAppBase::makeURL(c.input)), c.expected) << c.input;
    }
}

TEST(SFSafariViewControllerCanOpenURL, AcceptsOnlyLowerCaseHttpAndHttps) {
    // The scheme is compared exactly as written, although schemes are case-insensitive by the URL
    // standard. It must also match in full, so httpx fails, and an address without a scheme is
    // refused.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com", true},   {"https://example.com/a", true}, {"HTTPS://example.com", false},
        {"Http://example.com", false},  {"ftp://example.com", false},    {"mailto:a@example.com", false},
        {"//example.com/a", false},     {"/relative/path", false},       {"httpx://example.com", false},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(TesselAppBase::SFSafariViewController::canOpenURL(url(input)), expected) << input;
    }
}

} // namespace
