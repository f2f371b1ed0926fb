/*
 * Checks that equality of images takes the id, the prefix and the query into account, by comparing
 * a base image with variants that differ from it in a single field.
 */
#include "Frameworks/WispClient/Main/WispImage.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace WispClient {
namespace {

// The text must parse as a URL, since value() unwraps the result without a fallback.
Foundation::URL url(const char* text) {
    return Foundation::URL::fromString(text).value();
}

TEST(WispImageTests, EqualityComparesAllThreeFields) {
    const WispImage base("42", url("https://img.example.com/r/42"), "t=1");
    // Built afresh from the same text, so the match is by value and not by identity.
    EXPECT_EQ(base, WispImage("42", url("https://img.example.com/r/42"), "t=1"));
    EXPECT_EQ(base.id(), "42");
    EXPECT_EQ(base.urlPrefix(), url("https://img.example.com/r/42"));
    EXPECT_EQ(base.urlQuery(), "t=1");

    // Absent is no wildcard: a missing id differs from "42", and a missing query differs from
    // "t=1".
    const std::vector<WispImage> different = {
        WispImage(std::nullopt, url("https://img.example.com/r/42"), "t=1"),
        WispImage("", url("https://img.example.com/r/42"), "t=1"),
        WispImage("43", url("https://img.example.com/r/42"), "t=1"),
        // A prefix with a trailing "/" is a different URL, although it builds the same renditions.
        WispImage("42", url("https://img.example.com/r/42/"), "t=1"),
        WispImage("42", url("https://img.example.com/r/42"), std::nullopt),
        WispImage("42", url("https://img.example.com/r/42"), ""),
    };
    for (std::size_t i = 0; i < different.size(); ++i) {
        // The index names the failing row, as the images themselves have no short text to show.
        SCOPED_TRACE(i);
        EXPECT_NE(different[i], base);
    }
    // Absent equals absent.
    EXPECT_EQ(WispImage(std::nullopt, url("https://a.example/x"), std::nullopt),
              WispImage(std::nullopt, url("https://a.example/x"), std::nullopt));
}

} // namespace
} // namespace WispClient
