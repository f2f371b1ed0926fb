#pragma once

#include <cstdint>

namespace Foundation {

// How a log argument is shown. `automatic` follows the system log's rule: text and objects are
// private, numbers are public.
enum class OSLogPrivacy : std::uint8_t { automatic, public_, private_ };

} // namespace Foundation
