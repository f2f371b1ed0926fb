#pragma once

#include "Outside/Storehold/Migration.hpp"

#include <span>

namespace Storehold {

// The app database's schema: every migration, oldest first. The schema version of a database is
// the number of steps applied to it.
class Schema {
public:
    Schema() = delete;

    static std::span<const Migration> migrations();
};

} // namespace Storehold
