#pragma once

#include "Platform/WidgetKit/Timeline.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineEntry.hpp"

#include <string>

namespace WidgetRunner {

// A timeline as one line of JSON:
// {"entries": [{"date": "<ISO 8601>", "icon": "home"|"bookmark", "title": "<case>",
//               "caption": {"case": "numberOfBookmarks", "count": N} | {"case": "home"},
//               "url": "...", "recipes": [{"id": N, "url": "...", "width": W, "height": H}],
//               "additional_icon_url": "..."}],
//  "policy": {"case": "after", "date": "<ISO 8601>"} | {"case": "never"}}
// Absent values are left out; width and height are the picture's size in points.
struct TimelineJSON {
    TimelineJSON() = delete;

    static std::string encode(const WidgetKit::Timeline<TesselWidgetCore::SavedRecipesTimelineEntry>& timeline);
};

} // namespace WidgetRunner
