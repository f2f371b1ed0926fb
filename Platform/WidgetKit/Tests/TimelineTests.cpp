/*
 * Checks the widget timeline types, partly while compiling and partly at run time. Two stub
 * providers share one entry type, and the static assertions break the build if the provider
 * concept turns away the complete stub or lets the partial one in. The run-time test then covers
 * how reload policies compare and how their cases are read back.
 */
#include "Platform/WidgetKit/Timeline.hpp"
#include "Platform/WidgetKit/TimelineProvider.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct DatedEntry {
    Foundation::Date when;
    Foundation::Date date() const { return when; }
};

struct CountingProvider {
    using Entry = DatedEntry;
    Entry placeholder(const WidgetKit::TimelineProviderContext&) const { return {}; }
    void getSnapshot(const WidgetKit::TimelineProviderContext&, std::function<void(Entry)> completion) const {
        completion({});
    }
    void getTimeline(const WidgetKit::TimelineProviderContext&,
                     std::function<void(WidgetKit::Timeline<Entry>)> completion) const {
        completion(WidgetKit::Timeline<Entry>({}, WidgetKit::TimelineReloadPolicy::never()));
    }
};

// Has an entry type and a placeholder but no getSnapshot or getTimeline.
struct WithoutTimeline {
    using Entry = DatedEntry;
    Entry placeholder(const WidgetKit::TimelineProviderContext&) const { return {}; }
};

static_assert(WidgetKit::TimelineProvider<CountingProvider>);
static_assert(!WidgetKit::TimelineProvider<WithoutTimeline>);
// An int can be copied but has no date().
static_assert(!WidgetKit::TimelineEntry<int>);

TEST(TimelineReloadPolicyTest, ComparesByCaseAndDate) {
    const auto soon = Foundation::Date::fromTimeIntervalSinceReferenceDate(600);
    EXPECT_EQ(WidgetKit::TimelineReloadPolicy::after(soon), WidgetKit::TimelineReloadPolicy::after(soon));
    // Same case, dates 600 and 601.
    EXPECT_NE(WidgetKit::TimelineReloadPolicy::after(soon),
              WidgetKit::TimelineReloadPolicy::after(soon.addingTimeInterval(1)));
    EXPECT_NE(WidgetKit::TimelineReloadPolicy::after(soon), WidgetKit::TimelineReloadPolicy::never());
    const auto policy = WidgetKit::TimelineReloadPolicy::after(soon);
    // ASSERT ends the test on null, before the next line dereferences the pointer.
    ASSERT_NE(policy.as<WidgetKit::TimelineReloadPolicy::After>(), nullptr);
    EXPECT_EQ(policy.as<WidgetKit::TimelineReloadPolicy::After>()->date, soon);
    EXPECT_TRUE(WidgetKit::TimelineReloadPolicy::never().is<WidgetKit::TimelineReloadPolicy::Never>());
}

} // namespace
