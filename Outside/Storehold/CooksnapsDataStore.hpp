#pragma once

#include "Outside/Storehold/CooksnapsDataStoreProtocol.hpp"
#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/Detail/ChangeObservers.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Storehold {

// The cooksnap store over the app database: one row of id and text per cooksnap. Each write's
// changes are reported by id on the main queue after it commits. Writes throw DatabaseError.
class CooksnapsDataStore final : public CooksnapsDataStoreProtocol {
public:
    static constexpr std::string_view tableName = "cooksnaps";

    explicit CooksnapsDataStore(std::shared_ptr<Database> database);

    std::shared_ptr<HandlerToken> observeCooksnaps(ChangeHandler handler) override;
    void storeCooksnaps(const std::vector<CooksnapsDataStoreItem>& items) override;
    void storeCooksnap(const Entityset::Comment& comment) override;
    void removeCooksnap(std::int64_t id) override;

    // Every stored cooksnap, by id.
    std::vector<CooksnapsDataStoreItem> cooksnaps() const;
    std::optional<CooksnapsDataStoreItem> cooksnap(std::int64_t id) const;

private:
    std::shared_ptr<Database> database_;
    detail::ChangeObservers<Changes> observers_;
};

} // namespace Storehold
