#pragma once

namespace WidgetKit {

// The sizes a home-screen widget comes in.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge, systemExtraLarge };

} // namespace WidgetKit
