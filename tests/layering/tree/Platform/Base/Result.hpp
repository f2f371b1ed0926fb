#pragma once

namespace Base {
struct Result {};
} // namespace Base
