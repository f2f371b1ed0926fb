/*
 * Checks what the app derives from a region or provider: text direction and alignment, the
 * preferred font and the logo. The direction tests keep one helper and change the region stub and
 * the suite beneath it, which shows that both are read at each query. Other tests go through
 * process-wide state, the shared session store and the Lumo configuration, and put the former
 * value back at the end because later tests in the process would see it.
 */
#include "TesselAppBase/Main/Session/LayoutHelper.hpp"

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "LumoCore/Main/LumoConfiguration.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "TesselAppBase/Main/Extensions/LumoCore/LumoConfiguration+Region.hpp"
#include "TesselAppBase/Main/Session/UserDefaults+ApplicationStandard.hpp"
#include "TesselAppBase/Main/Utilities/CurrentRegionProvider.hpp"
#include "TesselAppBase/Main/Utilities/ImageVariationSelector.hpp"
#include "TesselResources/Main/R.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using TesselAppBase::LayoutHelper;
using UIKit::NSTextAlignment;

// Has to equal the key the helper reads, or the forced cases would have no effect.
constexpr const char* forcedRTLKey = "KTForcedRTLEnabled";

// The region is a public field, so a test can change it after the helper has received the
// provider.
class SettableRegion final : public TesselAppBase::CurrentRegionProvider {
public:
    Core::Region region() const override { return current; }
    Core::Region current = Core::Region::us;
};

class LayoutHelperTest : public testing::Test {
protected:
    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    std::shared_ptr<SettableRegion> region = std::make_shared<SettableRegion>();
    std::shared_ptr<Foundation::UserDefaults> defaults = Foundation::UserDefaults::fromSuiteName("layout-helper-tests");
    // Must stay last: it is initialised from region and defaults, which have to be built before
    // it.
    LayoutHelper helper{region, defaults};
};

TEST_F(LayoutHelperTest, RightToLeftByRegionDirectionAndForcedSetting) {
    struct Case {
        Core::Region region;
        // Absent and false are separate inputs, although both leave the decision to the region.
        std::optional<bool> forced;
        bool isRTL;
    };
    // The result is "region is right-to-left or forced". The setting can only switch the direction
    // on: sa with false remains right-to-left, while us needs true.
    const Case cases[] = {
        {Core::Region::us, std::nullopt, false}, {Core::Region::us, false, false}, {Core::Region::us, true, true},
        {Core::Region::sa, std::nullopt, true},  {Core::Region::sa, false, true},  {Core::Region::sa, true, true},
        {Core::Region::ir, std::nullopt, true},
    };
    for (const Case& c : cases) {
        region->current = c.region;
        if (c.forced) {
            defaults->set(Foundation::PropertyListValue(*c.forced), forcedRTLKey);
        } else {
            // The suite lives through the whole loop. Without the removal, sa with no setting
            // would still see the true left by the us case before it and would not test the region
            // alone.
            defaults->removeObject(forcedRTLKey);
        }
        const auto context = testing::Message() << "region " << c.region.rawValue() << " forced "
                                                << (c.forced ? (*c.forced ? "true" : "false") : "absent");
        EXPECT_EQ(helper.isRTL(), c.isRTL) << context;
        // Leading and trailing swap together: right and left for sa, left and right for us.
        EXPECT_EQ(helper.leadingTextAlignment(), c.isRTL ? NSTextAlignment::right : NSTextAlignment::left) << context;
        EXPECT_EQ(helper.trailingTextAlignment(), c.isRTL ? NSTextAlignment::left : NSTextAlignment::right) << context;
    }
}

TEST_F(LayoutHelperTest, ASettingOfAnotherTypeCountsAsAbsent) {
    defaults->set(Foundation::PropertyListValue(std::string("yes")), forcedRTLKey);
    // The stub starts at us, so a "yes" taken for true would show up here as right-to-left.
    EXPECT_FALSE(helper.isRTL());
}

TEST_F(LayoutHelperTest, TheDefaultHelperSeesARegionChangeAtTheNextRead) {
    const auto& store = Core::SessionDataStore::shared();
    const Core::Region previous = store->region();
    // A forced setting left in the app's own suite would make us right-to-left too and spoil the
    // first check.
    TesselAppBase::UserDefaults::applicationStandard()->removeObject(forcedRTLKey);

    store->setRegion(Core::Region::us);
    EXPECT_FALSE(LayoutHelper::defaultIsRTL());
    EXPECT_EQ(LayoutHelper::defaultLeadingTextAlignment(), NSTextAlignment::left);
    store->setRegion(Core::Region::sa);
    EXPECT_TRUE(LayoutHelper::defaultIsRTL());
    EXPECT_EQ(LayoutHelper::defaultTrailingTextAlignment(), NSTextAlignment::left);
    // The checks above use EXPECT, which does not leave the test on failure, so the region is put
    // back either way.
    store->setRegion(previous);
}

TEST(LumoConfigurationRegionTest, PlatformFontForTheNineLocalizationsOnly) {
    using Core::Localization;
    using Preference = LumoCore::LumoConfiguration::FontPreference;
    const Localization* systemFont[] = {&Localization::ar(), &Localization::bnBD(), &Localization::bnIn(),
                                        &Localization::zhHans(), &Localization::zhHant(), &Localization::gu(),
                                        &Localization::fa(), &Localization::ta(), &Localization::th()};
    for (const Localization* localization : systemFont) {
        EXPECT_EQ(TesselAppBase::detail::fontPreference(*localization), Preference::system)
            << localization->locale().identifier();
    }
    // Hindi and Marathi keep the custom font although Gujarati and Tamil do not, so the rule
    // follows the localization and not the country.
    for (const Localization* localization : {&Localization::en(), &Localization::hi(), &Localization::ptBr(),
                                             &Localization::mr()}) {
        EXPECT_EQ(TesselAppBase::detail::fontPreference(*localization), Preference::custom)
            << localization->locale().identifier();
    }
}

TEST(LumoConfigurationRegionTest, ApplyingARegionOverwritesThePreferenceEachTime) {
    using Preference = LumoCore::LumoConfiguration::FontPreference;
    // The preference is global, so it is saved here and set again on the last line.
    const Preference saved = LumoCore::LumoConfiguration::fontPreference();
    TesselAppBase::LumoConfiguration::applyConfiguration(Core::Region::th);
    EXPECT_EQ(LumoCore::LumoConfiguration::fontPreference(), Preference::system);
    // Moving from th to us must set custom explicitly; an implementation that only ever switched
    // to system would fail here.
    TesselAppBase::LumoConfiguration::applyConfiguration(Core::Region::us);
    EXPECT_EQ(LumoCore::LumoConfiguration::fontPreference(), Preference::custom);
    TesselAppBase::LumoConfiguration::applyConfiguration(Core::Region::tw);
    EXPECT_EQ(LumoCore::LumoConfiguration::fontPreference(), Preference::system);
    // China's region speaks English here, so it keeps the design system's family.
    TesselAppBase::LumoConfiguration::applyConfiguration(Core::Region::cn);
    EXPECT_EQ(LumoCore::LumoConfiguration::fontPreference(), Preference::custom);
    LumoCore::LumoConfiguration::setFontPreference(saved);
}

TEST(ImageVariationSelectorTest, LogosPerProvider) {
    namespace image = TesselResources::R::image;
    using Selector = TesselAppBase::ImageVariationSelector;
    // Held, so that a second load of the same file gives the same object.
    const UIKit::UIImageRef splash[] = {image::logo_splash(), image::logo_splash_ar(), image::logo_splash_fa(),
                                        image::logo_splash_cn()};
    const UIKit::UIImageRef top[] = {image::logo_top(), image::logo_top_ar(), image::logo_top_fa(), image::logo_top_cn()};
    // Two images that failed to load would both be null and compare equal, so they are ruled out
    // before the comparison.
    for (const auto& logo : splash) ASSERT_NE(logo, nullptr);
    for (const auto& logo : top) ASSERT_NE(logo, nullptr);

    // The variant is the index into both arrays: mena gives 1 (ar), iran 2 (fa), china 3 (cn), and
    // every other provider 0, the plain logo. A provider added later is expected to use the plain
    // logo until it gets a branch here.
    for (Core::Provider provider : Core::Provider::allCases()) {
        const size_t variant = provider == Core::Provider::mena ? 1
                               : provider == Core::Provider::iran ? 2
                               : provider == Core::Provider::china ? 3
                                                                   : 0;
        EXPECT_EQ(Selector::logoSplash(provider), splash[variant]) << int(provider);
        EXPECT_EQ(Selector::logoTop(provider), top[variant]) << int(provider);
    }
}

} // namespace
