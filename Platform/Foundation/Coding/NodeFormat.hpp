#pragma once

#include <cstdint>

namespace Foundation::detail {

// The value type behind a decoding backend, for the containers to decode nested values straight
// from it rather than through the virtual interface. other: only the virtual interface.
enum class NodeFormat : std::uint8_t { other, jsonDOM };

} // namespace Foundation::detail
