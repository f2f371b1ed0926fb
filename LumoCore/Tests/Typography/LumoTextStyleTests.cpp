/*
 * Checks the 25 named text styles against the rules their names follow, then the equality, hash
 * and description of a style. The accessors are listed by hand next to their names, so each can be
 * compared with preferredStyles() at the same index and its fields worked out from the name.
 * Letter spacing is the exception and has a parallel array of its own. The list, that array and
 * preferredStyles() must stay in the same order and of the same length.
 */
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace LumoCore {
namespace {

struct Entry {
    std::string name;
    LumoTextStyle style;
};

// Every named style, in the design table's order.
const std::vector<Entry>& namedStyles() {
    static const std::vector<Entry> entries{
        {"body10", LumoTextStyle::body10()},
        {"body10Semibold", LumoTextStyle::body10Semibold()},
        {"body12", LumoTextStyle::body12()},
        {"body14", LumoTextStyle::body14()},
        {"body14Semibold", LumoTextStyle::body14Semibold()},
        {"body16", LumoTextStyle::body16()},
        {"body16Semibold", LumoTextStyle::body16Semibold()},
        {"body20", LumoTextStyle::body20()},
        {"button12", LumoTextStyle::button12()},
        {"button16", LumoTextStyle::button16()},
        {"context12", LumoTextStyle::context12()},
        {"context14", LumoTextStyle::context14()},
        {"link", LumoTextStyle::link()},
        {"overline10", LumoTextStyle::overline10()},
        {"title10Semibold", LumoTextStyle::title10Semibold()},
        {"title12Semibold", LumoTextStyle::title12Semibold()},
        {"title14Semibold", LumoTextStyle::title14Semibold()},
        {"title16Regular", LumoTextStyle::title16Regular()},
        {"title16Medium", LumoTextStyle::title16Medium()},
        {"title16Semibold", LumoTextStyle::title16Semibold()},
        {"title18Semibold", LumoTextStyle::title18Semibold()},
        {"title20Regular", LumoTextStyle::title20Regular()},
        {"title20Medium", LumoTextStyle::title20Medium()},
        {"title20Semibold", LumoTextStyle::title20Semibold()},
        {"title24Semibold", LumoTextStyle::title24Semibold()},
    };
    return entries;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(LumoTextStyleTests, TranscriptionIntegrity) {
    const auto& entries = namedStyles();
    const auto preferred = LumoTextStyle::preferredStyles();
    // Sizes are asserted first because the loop below uses one index for all the lists; a shorter
    // one would be read past its end.
    ASSERT_EQ(entries.size(), 25u);
    ASSERT_EQ(preferred.size(), 25u);
    // The letter spacing does not follow from the name; the design table's column, in order.
    const double kerning[] = {0, 0, -0.2, -0.2, -0.2, -0.4, -0.4, -0.2, -0.2, -0.2, 0, 0, -0.2,
                              1.5, 0, -0.2, -0.2, -0.2, -0.4, -0.2, -0.4, -0.4, -0.4, -0.6, -0.6};

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& name = entries[i].name;
        const auto& style = entries[i].style;
        SCOPED_TRACE(name);
        EXPECT_EQ(preferred[i], style);
        EXPECT_EQ(style.kerning(), kerning[i]);

        // The size is the number in the name (link is 12).
        std::string digits;
        for (char c : name)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        // title16Medium yields the digits 16 and so 16.0; link has none, and std::stod would throw
        // on an empty string.
        EXPECT_EQ(style.baseSize(), digits.empty() ? 12.0 : std::stod(digits));

        // The weight is the name's suffix, else regular (medium for buttons and the overline).
        LumoWeight weight = LumoWeight::regular;
        // The semibold suffix is tested before the prefixes, so such a name is semibold whatever
        // it starts with.
        if (name.ends_with("Semibold"))
            weight = LumoWeight::semibold;
        else if (name.ends_with("Medium") || startsWith(name, "button") || startsWith(name, "overline"))
            weight = LumoWeight::medium;
        EXPECT_EQ(style.weight(), weight);
        // The bold-text weight is one step heavier, at most semibold.
        EXPECT_EQ(style.accessibilityWeight(),
                  weight == LumoWeight::regular ? LumoWeight::medium : LumoWeight::semibold);

        EXPECT_EQ(style.preferredColor(), startsWith(name, "context") ? LumoColor::gray6() : LumoColor::primaryText());

        // Starts from body, and later matches overwrite earlier ones. So button16 gives callout,
        // context12 gives footnote, and title24Semibold is the one title on title2 instead of
        // title3.
        LumoScalingStyle curve = LumoScalingStyle::body;
        if (startsWith(name, "button") || name == "link") curve = LumoScalingStyle::callout;
        if (startsWith(name, "context")) curve = LumoScalingStyle::footnote;
        if (startsWith(name, "overline")) curve = LumoScalingStyle::caption1;
        if (startsWith(name, "title"))
            curve = name == "title24Semibold" ? LumoScalingStyle::title2 : LumoScalingStyle::title3;
        EXPECT_EQ(style.scalingStyle(), curve);
    }
    // Anchors that do not go through namedStyles(), so the same shift in both lists would still
    // show.
    EXPECT_EQ(preferred.front(), LumoTextStyle::body10());
    EXPECT_EQ(preferred[10], LumoTextStyle::context12());
    EXPECT_EQ(preferred.back(), LumoTextStyle::title24Semibold());
}

// Builds body14 by hand and then changes one of its six fields at a time, so a comparison that
// skips a field fails on the row for that field.
TEST(LumoTextStyleTests, EqualityAndHashCoverEveryField) {
    const LumoTextStyle base(14, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(),
                             LumoScalingStyle::body);
    EXPECT_EQ(base, LumoTextStyle::body14());
    // Equal styles must hash alike, or an unordered_set could keep both; unequal ones are free to
    // collide.
    EXPECT_EQ(std::hash<LumoTextStyle>{}(base), std::hash<LumoTextStyle>{}(LumoTextStyle::body14()));
    const LumoTextStyle changed[] = {
        {15, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::body},
        {14, LumoWeight::medium, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::body},
        {14, LumoWeight::regular, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::body},
        {14, LumoWeight::regular, LumoWeight::medium, -0.4, LumoColor::primaryText(), LumoScalingStyle::body},
        {14, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::gray6(), LumoScalingStyle::body},
        {14, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::callout},
    };
    for (const auto& other : changed) EXPECT_NE(base, other) << other.description();

    // Both pairs agree in size, weights, kerning and colour and differ only in the scaling style:
    // body against title3 in the first, body against callout in the second.
    EXPECT_NE(LumoTextStyle::body14Semibold(), LumoTextStyle::title14Semibold());
    EXPECT_NE(LumoTextStyle::body12(), LumoTextStyle::link());

    std::unordered_set<LumoTextStyle> all(LumoTextStyle::preferredStyles().begin(),
                                          LumoTextStyle::preferredStyles().end());
    all.insert(base);
    // A count of 25 means that no two named styles are equal and that inserting base, which equals
    // body14, added nothing.
    EXPECT_EQ(all.size(), 25u);
}

TEST(LumoTextStyleTests, DescriptionIsWeightAtSizeInPoints) {
    EXPECT_EQ(LumoTextStyle::body14().description(), "regular@14.0pt");
    EXPECT_EQ(LumoTextStyle::title24Semibold().description(), "semibold@24.0pt");
    EXPECT_EQ(LumoTextStyle::overline10().description(), "medium@10.0pt");
    EXPECT_EQ(LumoTextStyle::button16().description(), "medium@16.0pt");

    auto describe = [](double size) {
        return LumoTextStyle(size, LumoWeight::bold, LumoWeight::bold, 0, LumoColor::clear(), LumoScalingStyle::body)
            .description();
    };
    EXPECT_EQ(describe(13.5), "bold@13.5pt");
    // 0.1 has no exact binary value, so this fails if the stored value is printed with all its
    // digits.
    EXPECT_EQ(describe(0.1), "bold@0.1pt");
    EXPECT_EQ(describe(0), "bold@0.0pt");
    EXPECT_EQ(describe(-2), "bold@-2.0pt");
    EXPECT_EQ(describe(1000000), "bold@1000000.0pt");
    // Whole numbers get a .0, and a million is still written out in full, but 1e16 switches to
    // exponent form. Neither that form nor infinity gets a .0 added.
    EXPECT_EQ(describe(1e16), "bold@1e+16pt");
    EXPECT_EQ(describe(std::numeric_limits<double>::infinity()), "bold@infpt");
}

} // namespace
} // namespace LumoCore
