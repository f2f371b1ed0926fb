#pragma once

#include "Platform/Foundation/Values/Date.hpp"

#include <concepts>

namespace WidgetKit {

// A value the widget system shows from its date on. Entries declare no relevance of their own.
template <class E>
concept TimelineEntry = std::copy_constructible<E> && requires(const E& entry) {
    { entry.date() } -> std::convertible_to<Foundation::Date>;
};

} // namespace WidgetKit
