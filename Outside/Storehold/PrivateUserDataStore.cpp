/*
 * Keeps private users as JSON rows in a table ordered by a sequence number, highest first. Storing
 * a user gives its row the next highest number, so it becomes the first one read. The bookmark
 * notices rewrite the JSON of that first row and leave its place alone. Errors from storing reach
 * the caller, while the notices catch Base::Error and log it.
 */
#include "Outside/Storehold/PrivateUserDataStore.hpp"

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Storehold {

namespace {

using Entityset::PrivateUser;
using Element = ResultsCollection<PrivateUser>::Element;

const Foundation::OSLog& storeLog() {
    static const Foundation::OSLog log("Storehold", "PrivateUserDataStore");
    return log;
}

// Only a Base::Error becomes a failure element; any other exception leaves readAll and ends the
// whole read.
Element decode(std::string_view json) {
    try {
        const Foundation::Data data(json.data(), json.size());
        return Element::success(Foundation::JSONDecoder().decode<PrivateUser>(data));
    } catch (const Base::Error& error) {
        return Element::failure(Base::makeAnyError(error));
    }
}

std::string encode(const PrivateUser& user) {
    return std::string(Foundation::JSONEncoder().encode(user).stringView());
}

} // namespace

// users_ is built from the member database_, as the parameter has been moved from by then, so
// database_ must stay declared first.
PrivateUserDataStore::PrivateUserDataStore(std::shared_ptr<Database> database)
    : database_(std::move(database)), users_(database_->results<PrivateUser>(&PrivateUserDataStore::readAll)) {}

ResultsCollection<PrivateUser>::Elements PrivateUserDataStore::readAll(DatabaseConnection& connection) {
    ResultsCollection<PrivateUser>::Elements users;
    auto select = connection.prepare("SELECT data FROM private_users ORDER BY sequence DESC");
    while (select.step()) users.push_back(decode(select.textColumn(0)));
    return users;
}

ResultsCollection<PrivateUser> PrivateUserDataStore::privateUsers() {
    return users_;
}

std::shared_ptr<HandlerToken> PrivateUserDataStore::observePrivateUsers(Handler handler) {
    return database_->observe<PrivateUser>(tableName, &PrivateUserDataStore::readAll, std::move(handler));
}

void PrivateUserDataStore::storePrivateUser(const PrivateUser& user) {
    // Encoded before the write starts, so a user that cannot be encoded throws with the table
    // untouched.
    const std::string data = encode(user);
    database_->write([&](DatabaseConnection& connection) {
        // With sequences 1 and 2 stored, storing the user at 1 again moves it to 3; in an empty
        // table the first user gets 1.
        auto upsert = connection.prepare(
            "INSERT INTO private_users (id, sequence, data) "
            "VALUES (?1, (SELECT IFNULL(MAX(sequence), 0) + 1 FROM private_users), ?2) "
            "ON CONFLICT (id) DO UPDATE SET sequence = excluded.sequence, data = excluded.data");
        upsert.bindInt64(1, user.id).bindText(2, data);
        upsert.run();
    });
}

void PrivateUserDataStore::userDidSaveRecipe() {
    adjustBookmarksCount(1, "a saved recipe");
}

void PrivateUserDataStore::userDidRemoveSavedRecipe() {
    adjustBookmarksCount(-1, "a removed saved recipe");
}

void PrivateUserDataStore::adjustBookmarksCount(std::int64_t delta, std::string_view notice) {
    try {
        database_->write([&](DatabaseConnection& connection) {
            std::int64_t rowId = 0;
            std::optional<PrivateUser> user;
            {
                // json is only a view of the column, so it is decoded inside this block, while the
                // statement still exists.
                auto select = connection.prepare("SELECT id, data FROM private_users ORDER BY sequence DESC LIMIT 1");
                // With no stored user there is nothing to adjust, and nothing is logged.
                if (!select.step()) return;
                rowId = select.int64Column(0);
                const std::string_view json = select.textColumn(1);
                user = Foundation::JSONDecoder().decode<PrivateUser>(Foundation::Data(json.data(), json.size()));
            }
            // A count of 0 with a delta of -1 stays 0.
            user->bookmarksCount = std::max<std::int64_t>(0, user->bookmarksCount + delta);
            auto update = connection.prepare("UPDATE private_users SET data = ?2 WHERE id = ?1");
            update.bindInt64(1, rowId).bindText(2, encode(*user));
            update.run();
        });
    } catch (const Base::Error& error) {
        storeLog().log(Foundation::OSLogType::error, "Could not record %{public}@ for the stored user: %{public}@",
                       notice, error.debugDescription());
    }
}

} // namespace Storehold
