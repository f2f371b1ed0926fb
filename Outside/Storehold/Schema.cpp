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
        // Tip drafts in columns: image edits are rows of their own, which the uploader updates.
        {"tip edits",
         "CREATE TABLE tip_edits ("
         "  local_id TEXT PRIMARY KEY NOT NULL,"
         "  remote_id INTEGER,"
         "  sequence INTEGER NOT NULL,"
         "  title TEXT NOT NULL"
         ");"
         "CREATE INDEX tip_edits_by_remote_id ON tip_edits (remote_id);"
         "CREATE TABLE tip_edit_sections ("
         "  tip_local_id TEXT NOT NULL,"
         "  position INTEGER NOT NULL,"
         "  remote_id INTEGER,"
         "  marked_for_removal INTEGER NOT NULL,"
         "  description TEXT NOT NULL,"
         "  media_kind INTEGER,"
         "  image_local_id TEXT,"
         "  video_id TEXT,"
         "  PRIMARY KEY (tip_local_id, position)"
         ");"
         "CREATE TABLE image_edits ("
         "  local_id TEXT PRIMARY KEY NOT NULL,"
         "  tip_local_id TEXT NOT NULL,"
         "  sequence INTEGER NOT NULL,"
         "  source_kind INTEGER NOT NULL,"
         "  local_path TEXT,"
         "  image_id TEXT,"
         "  image_url TEXT,"
         "  image_url_query TEXT,"
         "  uploader_status INTEGER NOT NULL"
         ");"
         "CREATE INDEX image_edits_by_tip_edit ON image_edits (tip_local_id, sequence);"},
        // Recently saved recipes, one row per recipe. Newest first by bookmark id (the server hands
        // them out rising), then by the order they were written in.
        {"recently saved recipes",
         "CREATE TABLE recently_saved_recipes ("
         "  recipe_id INTEGER PRIMARY KEY NOT NULL,"
         "  bookmark_id INTEGER,"
         "  sequence INTEGER NOT NULL,"
         "  data TEXT NOT NULL"
         ");"
         "CREATE INDEX recently_saved_recipes_by_order ON recently_saved_recipes (bookmark_id, sequence);"},
        // Comments keep their thread as JSON; a deleted comment keeps its row. Cooksnaps keep
        // only their text.
        {"comments and cooksnaps",
         "CREATE TABLE comments ("
         "  id INTEGER PRIMARY KEY NOT NULL,"
         "  deleted INTEGER NOT NULL,"
         "  data TEXT NOT NULL"
         ");"
         "CREATE TABLE cooksnaps ("
         "  id INTEGER PRIMARY KEY NOT NULL,"
         "  body TEXT NOT NULL"
         ");"},
    };
    return steps;
}

} // namespace Storehold
