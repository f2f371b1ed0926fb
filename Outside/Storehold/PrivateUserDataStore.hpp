#pragma once

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/PrivateUserDataStoreType.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Storehold {

// The private-user store over the app database: one record per user id, kept as the model's JSON,
// ordered by when it was stored, the latest first. A record that no longer decodes shows as an
// error element. Changes are reported on the main queue after they commit.
class PrivateUserDataStore final : public PrivateUserDataStoreType {
public:
    static constexpr std::string_view tableName = "private_users";

    explicit PrivateUserDataStore(std::shared_ptr<Database> database);

    ResultsCollection<Entityset::PrivateUser> privateUsers() override;
    std::shared_ptr<HandlerToken> observePrivateUsers(Handler handler) override;

    // Throws Foundation::EncodingError or DatabaseError.
    void storePrivateUser(const Entityset::PrivateUser& user) override;

    // Adjust the bookmark count of the first stored user (never below zero); nothing when there is
    // no readable user.
    void userDidSaveRecipe() override;
    void userDidRemoveSavedRecipe() override;

    const std::shared_ptr<Database>& database() const { return database_; }

private:
    static ResultsCollection<Entityset::PrivateUser>::Elements readAll(DatabaseConnection& connection);
    void adjustBookmarksCount(std::int64_t delta, std::string_view notice);

    std::shared_ptr<Database> database_;
    // One live collection for every reader: a read after no change costs no query.
    ResultsCollection<Entityset::PrivateUser> users_;
};

} // namespace Storehold
