#include "Outside/Storehold/Schema.hpp"

namespace Storehold {

std::span<const Migration> Schema::migrations() {
    // Rows keep their model as JSON, written by the models' own coding: a new optional field of a
    // model needs no step here. `sequence` orders the private users, the one stored last first.
    static constexpr Migration steps[] = {
        {"private users",
         "CREATE TABLE private_users ("
         "  id INTEGER PRIMARY KEY NOT NULL,"
         "  sequence INTEGER NOT NULL,"
         "  data TEXT NOT NULL"
         ");"
         "CREATE INDEX private_users_by_sequence ON private_users (sequence);"},
    };
    return steps;
}

} // namespace Storehold
