/*
 * Checks where a text gets its string from and how its modifiers behave. Lookup tests use two
 * fixture bundles that both hold the key greeting with different values, so the result shows which
 * bundle and table was read. The remaining tests cover modifiers as changed copies and equality
 * over content, bundle identity and modifiers.
 */
#include "Platform/DeclarativeUI/Text.hpp"

#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"

#include <gtest/gtest.h>

namespace {

using DeclarativeUI::Color;
using DeclarativeUI::Font;
using DeclarativeUI::LocalizedStringKey;
using DeclarativeUI::Text;

std::shared_ptr<Foundation::Bundle> fixture(const char* name) {
    return Foundation::Bundle::fromPath(std::string(TESSEL_SOURCE_DIR "/Platform/DeclarativeUI/Tests/Fixtures/") + name);
}

TEST(TextTests, VerbatimTextIsNeverLookedUp) {
    // This main bundle does have an entry for greeting, so a mistaken lookup would change the
    // string and fail the test.
    Foundation::Testing::ScopedMainBundle main(fixture("Main.bundle"));
    const Text text("greeting");
    EXPECT_EQ(text.string(), "greeting");
    EXPECT_FALSE(text.key().has_value());
}

TEST(TextTests, KeyIsLookedUpInItsTableAndBundle) {
    const auto texts = fixture("Texts.bundle");
    // A null bundle would make the lookups below fall back to the main bundle, so the test stops
    // here if the fixture did not load.
    ASSERT_NE(texts, nullptr);
    Foundation::Testing::ScopedMainBundle main(fixture("Main.bundle"));

    EXPECT_EQ(Text(LocalizedStringKey{"greeting"}, std::nullopt, texts).string(), "Hello");
    EXPECT_EQ(Text(LocalizedStringKey{"greeting"}, "Other", texts).string(), "Hi from another table");
    // No bundle: the host's main bundle, whatever other bundle has the key.
    const Text fromMain(LocalizedStringKey{"greeting"});
    EXPECT_EQ(fromMain.string(), "Hello from the main bundle");
    EXPECT_EQ(fromMain.bundle(), nullptr);
    EXPECT_EQ(fromMain.key(), LocalizedStringKey{"greeting"});
    // A key that is not found comes back as its own text.
    EXPECT_EQ(Text(LocalizedStringKey{"missing"}).string(), "missing");
}

TEST(TextTests, ModifiersSetWhatTheyNameAndLeaveTheRest) {
    const Text plain("Save");
    EXPECT_EQ(plain.font(), std::nullopt);
    EXPECT_EQ(plain.kerning(), std::nullopt);
    EXPECT_EQ(plain.foregroundColor(), std::nullopt);

    const Font font = Font::custom("Noto Sans", 16, Font::TextStyle::callout).weight(Font::Weight::medium);
    const Color color(UIKit::UIColor::make(1, 0, 0, 1));
    // Each call returns a new Text that carries over what the earlier calls set.
    const Text styled = plain.font(font).kerning(-0.2).foregroundColor(color);
    EXPECT_EQ(styled.font(), font);
    EXPECT_EQ(styled.kerning(), -0.2);
    EXPECT_EQ(styled.foregroundColor(), color);
    EXPECT_EQ(styled.string(), "Save");
    // The original is a separate value.
    EXPECT_EQ(plain.font(), std::nullopt);

    // Passing nullopt selects the modifier and clears the font; the call without arguments reads
    // it. The kerning has to survive the clearing.
    EXPECT_EQ(styled.font(std::nullopt).font(), std::nullopt);
    EXPECT_EQ(styled.font(std::nullopt).kerning(), -0.2);
}

TEST(TextTests, EqualityCoversContentAndModifiers) {
    const auto texts = fixture("Texts.bundle");
    EXPECT_EQ(Text("a").kerning(1), Text("a").kerning(1));
    EXPECT_NE(Text("a").kerning(1), Text("a"));
    EXPECT_NE(Text("a"), Text("b"));
    // The characters match, but one is verbatim content and the other a key.
    EXPECT_NE(Text("greeting"), Text(LocalizedStringKey{"greeting"}));
    EXPECT_EQ(Text(LocalizedStringKey{"k"}, "T", texts), Text(LocalizedStringKey{"k"}, "T", texts));
    // Loading the same path again gives a different bundle object, and bundles are compared by
    // identity.
    EXPECT_NE(Text(LocalizedStringKey{"k"}, "T", texts), Text(LocalizedStringKey{"k"}, "T", fixture("Texts.bundle")));
    EXPECT_NE(Text("a").foregroundColor(Color(UIKit::UIColor::black())),
              Text("a").foregroundColor(Color(UIKit::UIColor::white())));
}

} // namespace
