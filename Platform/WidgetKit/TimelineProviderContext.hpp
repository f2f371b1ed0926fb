#pragma once

#include "Platform/WidgetKit/WidgetFamily.hpp"

namespace WidgetKit {

// What the widget system tells a provider about the widget it asks for: its family, and whether
// the entry is for the widget gallery (a preview, which should come at once and without the
// network).
struct TimelineProviderContext {
    WidgetFamily family = WidgetFamily::systemSmall;
    bool isPreview = false;

    friend bool operator==(const TimelineProviderContext&, const TimelineProviderContext&) = default;
};

} // namespace WidgetKit
