/*
 * Pins the icon constants to a second table and to the images in the framework bundle. The table
 * pairs each constant's name with its accessor; one test walks it side by side with allIcons() and
 * derives the expected asset name from the constant's name, and another loads each asset from the
 * bundle. The remaining tests check that an icon is equal to another by its asset name alone and
 * that sizes accept any raw value. A new icon needs a table entry at its sorted place, new counts
 * and a bundled image.
 */
#include "LumoCore/Main/Icons/LumoIcon.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace LumoCore {
namespace {

// The accessor is held as a function pointer, so the constant is fetched only when a test calls
// it. The name gives both the expected asset name and the failure message.
struct Entry {
    std::string name;
    const LumoIcon& (*constant)();
};

// Every icon constant by its name, in the design's order.
const std::vector<Entry>& icons() {
    // Built once on the first call, after which the returned reference stays valid. The order has
    // to match allIcons(), because the two lists are compared index by index.
    static const std::vector<Entry> entries{
        {"activity", &LumoIcon::activity},
        {"activitySelected", &LumoIcon::activitySelected},
        {"addAttachment", &LumoIcon::addAttachment},
        {"addCollection", &LumoIcon::addCollection},
        {"addComment", &LumoIcon::addComment},
        {"addCooksnap", &LumoIcon::addCooksnap},
        {"addQuestion", &LumoIcon::addQuestion},
        {"addReaction", &LumoIcon::addReaction},
        {"addRecipe", &LumoIcon::addRecipe},
        {"addTip", &LumoIcon::addTip},
        {"addUser", &LumoIcon::addUser},
        {"addedUser", &LumoIcon::addedUser},
        {"answer", &LumoIcon::answer},
        {"apple", &LumoIcon::apple},
        {"arrowBack", &LumoIcon::arrowBack},
        {"arrowDown", &LumoIcon::arrowDown},
        {"arrowDownRight", &LumoIcon::arrowDownRight},
        {"arrowForward", &LumoIcon::arrowForward},
        {"arrowLeft", &LumoIcon::arrowLeft},
        {"arrowRight", &LumoIcon::arrowRight},
        {"arrowTrendDown", &LumoIcon::arrowTrendDown},
        {"arrowTrendUp", &LumoIcon::arrowTrendUp},
        {"arrowUp", &LumoIcon::arrowUp},
        {"arrowUpRight", &LumoIcon::arrowUpRight},
        {"attachment", &LumoIcon::attachment},
        {"award", &LumoIcon::award},
        {"bin", &LumoIcon::bin},
        {"bookmark", &LumoIcon::bookmark},
        {"bookmarkSelected", &LumoIcon::bookmarkSelected},
        {"bookmarks", &LumoIcon::bookmarks},
        {"bookmarksSelected", &LumoIcon::bookmarksSelected},
        {"camera", &LumoIcon::camera},
        {"capture", &LumoIcon::capture},
        {"captureVideo", &LumoIcon::captureVideo},
        {"chart", &LumoIcon::chart},
        {"chartSelected", &LumoIcon::chartSelected},
        {"chat", &LumoIcon::chat},
        {"check", &LumoIcon::check},
        {"checkCircle", &LumoIcon::checkCircle},
        {"chevronBack", &LumoIcon::chevronBack},
        {"chevronDown", &LumoIcon::chevronDown},
        {"chevronForward", &LumoIcon::chevronForward},
        {"chevronLeft", &LumoIcon::chevronLeft},
        {"chevronRight", &LumoIcon::chevronRight},
        {"chevronUp", &LumoIcon::chevronUp},
        {"close", &LumoIcon::close},
        {"closeCircle", &LumoIcon::closeCircle},
        {"collection", &LumoIcon::collection},
        {"comment", &LumoIcon::comment},
        {"cooksnap", &LumoIcon::cooksnap},
        {"copy", &LumoIcon::copy},
        {"crop", &LumoIcon::crop},
        {"download", &LumoIcon::download},
        {"edit", &LumoIcon::edit},
        {"email", &LumoIcon::email},
        {"eye", &LumoIcon::eye},
        {"eyeOff", &LumoIcon::eyeOff},
        {"facebook", &LumoIcon::facebook},
        {"filter", &LumoIcon::filter},
        {"filterSelected", &LumoIcon::filterSelected},
        {"flash", &LumoIcon::flash},
        {"flashAuto", &LumoIcon::flashAuto},
        {"flashOff", &LumoIcon::flashOff},
        {"globe", &LumoIcon::globe},
        {"google", &LumoIcon::google},
        {"home", &LumoIcon::home},
        {"homeSelected", &LumoIcon::homeSelected},
        {"image", &LumoIcon::image},
        {"instagramPost", &LumoIcon::instagramPost},
        {"instagramStory", &LumoIcon::instagramStory},
        {"like", &LumoIcon::like},
        {"likeSelected", &LumoIcon::likeSelected},
        {"link", &LumoIcon::link},
        {"locked", &LumoIcon::locked},
        {"magicWand", &LumoIcon::magicWand},
        {"mailru", &LumoIcon::mailru},
        {"microphone", &LumoIcon::microphone},
        {"moveBars", &LumoIcon::moveBars},
        {"notification", &LumoIcon::notification},
        {"notificationSelected", &LumoIcon::notificationSelected},
        {"okru", &LumoIcon::okru},
        {"overflow", &LumoIcon::overflow},
        {"pauseCircle", &LumoIcon::pauseCircle},
        {"phone", &LumoIcon::phone},
        {"pin", &LumoIcon::pin},
        {"play", &LumoIcon::play},
        {"playCircle", &LumoIcon::playCircle},
        {"plus", &LumoIcon::plus},
        {"plusCircle", &LumoIcon::plusCircle},
        {"plusCreate", &LumoIcon::plusCreate},
        {"plusCreateSelected", &LumoIcon::plusCreateSelected},
        {"premium", &LumoIcon::premium},
        {"premiumRank1", &LumoIcon::premiumRank1},
        {"premiumRank2", &LumoIcon::premiumRank2},
        {"premiumRank3", &LumoIcon::premiumRank3},
        {"print", &LumoIcon::print},
        {"question", &LumoIcon::question},
        {"recipe", &LumoIcon::recipe},
        {"redo", &LumoIcon::redo},
        {"rotate", &LumoIcon::rotate},
        {"search", &LumoIcon::search},
        {"searchSelected", &LumoIcon::searchSelected},
        {"send", &LumoIcon::send},
        {"settings", &LumoIcon::settings},
        {"settingsSelected", &LumoIcon::settingsSelected},
        {"share", &LumoIcon::share},
        {"stopCircle", &LumoIcon::stopCircle},
        {"switch", &LumoIcon::switch_},
        {"telegram", &LumoIcon::telegram},
        {"time", &LumoIcon::time},
        {"tip", &LumoIcon::tip},
        {"twitter", &LumoIcon::twitter},
        {"undo", &LumoIcon::undo},
        {"user", &LumoIcon::user},
        {"users", &LumoIcon::users},
        {"videoCamera", &LumoIcon::videoCamera},
        {"vk", &LumoIcon::vk},
        {"wechat", &LumoIcon::wechat},
        {"weibo", &LumoIcon::weibo},
        {"whatsapp", &LumoIcon::whatsapp},
    };
    return entries;
}

// "Icon/", the name with a capital first letter, a trailing "Selected" written "_Selected".
std::string assetNameByRule(std::string name) {
    const std::string selected = "Selected";
    // The underscore goes in where the suffix starts. "plusCreateSelected" has 18 characters and
    // the suffix 8, so it is inserted at 10, giving "plusCreate_Selected" and in the end
    // "Icon/PlusCreate_Selected".
    if (name.ends_with(selected)) name.insert(name.size() - selected.size(), "_");
    // toupper is defined only for unsigned char values and EOF, and char may be signed, hence the
    // cast first.
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return "Icon/" + name;
}

TEST(LumoIconTests, TranscriptionIntegrity) {
    const auto& entries = icons();
    const auto& all = LumoIcon::allIcons();
    // These are ASSERTs because the loop below indexes both lists with one counter; with unequal
    // sizes it could read past the end of the shorter one.
    ASSERT_EQ(entries.size(), 120u);
    ASSERT_EQ(all.size(), 120u);
    // The set drops duplicates, so fewer than 120 elements would mean that two constants share an
    // asset name.
    std::unordered_set<LumoIcon> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), 120u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& name = entries[i].name;
        // Ties three things together at one index: the list's order, the accessor and, on the next
        // line, the asset name. A swapped pair in either list fails here with the constant's name.
        EXPECT_EQ(all[i], entries[i].constant()) << name;
        EXPECT_EQ(all[i].assetName(), assetNameByRule(name)) << name;
        // Ordered by character code; a selected form right after its icon.
        if (i > 0) {
            // Capitals sort before small letters: "addUser" comes before "addedUser" because 'U'
            // is 85 and 'e' is 101. Being strict, the comparison also excludes a repeated name.
            EXPECT_LT(entries[i - 1].name, name);
        }
        if (name.ends_with("Selected")) {
            // Reads the entry before this one, so the first entry must not be a selected form. The
            // sort order keeps the pairs together: "bookmarkSelected" comes before "bookmarks"
            // because 'S' sorts before 's'.
            EXPECT_EQ(entries[i - 1].name + "Selected", name);
        }
    }
    EXPECT_EQ(all.front(), LumoIcon::activity());
    EXPECT_EQ(all.back(), LumoIcon::whatsapp());
    // switch is a C++ keyword, so the accessor ends in an underscore, which must not reach the
    // asset name.
    EXPECT_EQ(LumoIcon::switch_().assetName(), "Icon/Switch");
    // Spelled out by hand, so these lines do not depend on assetNameByRule being right. Only the
    // first letter is raised: "Vk", not "VK".
    EXPECT_EQ(LumoIcon::vk().assetName(), "Icon/Vk");
    EXPECT_EQ(LumoIcon::plusCreateSelected().assetName(), "Icon/PlusCreate_Selected");
}

TEST(LumoIconTests, EveryIconHasARegularSizedTemplateAssetInTheBundle) {
    const auto& bundle = Bundle::framework();
    ASSERT_NE(bundle, nullptr);
    for (const auto& icon : LumoIcon::allIcons()) {
        const auto image = UIKit::UIImage::fromNamed(icon.assetName(), bundle);
        // Ends the test at the first missing image, because the checks that follow dereference it.
        ASSERT_NE(image, nullptr) << icon.assetName();
        // The size must match exactly in both directions, 24 by 24, so an asset exported at
        // another size fails here.
        EXPECT_EQ(image->size(), LumoIcon::Size::regular().rawValue()) << icon.assetName();
        // Icons take the colour of where they are shown.
        EXPECT_EQ(image->renderingMode(), UIKit::UIImage::RenderingMode::alwaysTemplate) << icon.assetName();
    }
    // Shows that the lookup answers an unknown name with null, without which the non-null results
    // above would prove little.
    EXPECT_EQ(UIKit::UIImage::fromNamed("Icon/NotAnIcon", bundle), nullptr);
}

TEST(LumoIconTests, IconsAreTheirAssetNames) {
    // An icon built from a plain string equals the constant of that name; there is no separate
    // identity behind the constants.
    const LumoIcon chevron("Icon/ChevronBack");
    EXPECT_EQ(chevron, LumoIcon::chevronBack());
    // Equal icons must hash alike, or the unordered_set used for the duplicate check would count
    // them as distinct.
    EXPECT_EQ(std::hash<LumoIcon>{}(chevron), std::hash<LumoIcon>{}(LumoIcon::chevronBack()));
    EXPECT_NE(LumoIcon::bookmark(), LumoIcon::bookmarkSelected());
    EXPECT_EQ(LumoIcon::bookmarkSelected().assetName(), "Icon/Bookmark_Selected");

    // The constructor does not check the name: an empty or unknown one is kept as given and still
    // compares by its text.
    const LumoIcon empty("");
    EXPECT_EQ(empty.assetName(), "");
    EXPECT_EQ(empty, LumoIcon(""));
    EXPECT_NE(empty, LumoIcon("Icon/Unknown"));
    EXPECT_EQ(LumoIcon("Icon/Unknown").assetName(), "Icon/Unknown");
}

TEST(LumoIconTests, SizesKeepAnyRawValue) {
    EXPECT_EQ(LumoIcon::Size({16, 16}), LumoIcon::Size::small());
    EXPECT_EQ(LumoIcon::Size::medium().rawValue(), (CoreGraphics::CGSize{20, 20}));
    EXPECT_EQ(LumoIcon::Size::regular().rawValue(), (CoreGraphics::CGSize{24, 24}));
    // None of these is a named size. {16, 20} shares its width with small and its height with
    // medium, so a comparison of just one dimension would fail below. The zero and negative values
    // show that nothing is clamped.
    for (const CoreGraphics::CGSize raw : {CoreGraphics::CGSize{16, 20}, CoreGraphics::CGSize{0, 0},
                                           CoreGraphics::CGSize{-3, 7.5}}) {
        const LumoIcon::Size size(raw);
        EXPECT_EQ(size.rawValue(), raw);
        // Both ways of building a size from a raw value must agree.
        EXPECT_EQ(LumoIcon::Size::fromRawValue(raw), size);
        for (const auto& named : {LumoIcon::Size::small(), LumoIcon::Size::medium(), LumoIcon::Size::regular()})
            EXPECT_NE(size, named);
    }
}

} // namespace
} // namespace LumoCore
