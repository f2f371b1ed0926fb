#pragma once

#include <string_view>

namespace Storehold {

// One step of the schema: the SQL that takes the database from the version before it to its own
// (its position in the list, counted from 1). Schema text only, never values; it runs in one
// transaction with the version change. A step, once shipped, is never edited: a change of the
// schema is a new step at the end.
struct Migration {
    std::string_view name;
    std::string_view sql;
};

} // namespace Storehold
