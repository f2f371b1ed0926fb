#pragma once

#include "Platform/WidgetKit/TimelineEntry.hpp"
#include "Platform/WidgetKit/TimelineReloadPolicy.hpp"

#include <utility>
#include <vector>

namespace WidgetKit {

// The entries a widget shows, in date order, and when to ask for the next timeline.
template <TimelineEntry Entry>
struct Timeline {
    Timeline(std::vector<Entry> entries, TimelineReloadPolicy policy)
        : entries(std::move(entries)), policy(std::move(policy)) {}

    std::vector<Entry> entries;
    TimelineReloadPolicy policy;
};

} // namespace WidgetKit
