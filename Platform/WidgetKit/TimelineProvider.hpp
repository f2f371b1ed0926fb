#pragma once

#include "Platform/WidgetKit/Timeline.hpp"
#include "Platform/WidgetKit/TimelineEntry.hpp"
#include "Platform/WidgetKit/TimelineProviderContext.hpp"

#include <concepts>
#include <functional>

namespace WidgetKit {

// What the widget system asks of a widget's provider, over its entry type `P::Entry`:
// - placeholder(context): an entry at once, shown while the widget loads;
// - getSnapshot(context, completion): one entry, soon (at once for a preview);
// - getTimeline(context, completion): one timeline.
// Each completion is called exactly once, on a thread of the provider's choice.
template <class P>
concept TimelineProvider = TimelineEntry<typename P::Entry> &&
    requires(const P& provider, const TimelineProviderContext& context,
             std::function<void(typename P::Entry)> entryCompletion,
             std::function<void(Timeline<typename P::Entry>)> timelineCompletion) {
        { provider.placeholder(context) } -> std::same_as<typename P::Entry>;
        provider.getSnapshot(context, entryCompletion);
        provider.getTimeline(context, timelineCompletion);
    };

} // namespace WidgetKit
