#pragma once

#include "Outside/Storehold/DatabaseConnection.hpp"
#include "Outside/Storehold/DatabaseError.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Outside/Storehold/Migration.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"
#include "Outside/Storehold/Schema.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/URL.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Storehold {

// The app's one SQLite database file, shared by the stores (and by the app's extensions, which
// open the same file). Nothing is opened until the first read or write; the file is then put in
// WAL mode and brought to the schema's version, each migration in its own transaction. Reads and
// writes may come from any thread and are serialised; each write is one transaction.
//
// After a write commits, every observation of a table it changed gets an update report, posted
// to the main queue in commit order. Changes made by another process show in live collections
// but are not reported.
//
// A file that is not a database, or whose content is damaged, is moved aside (to
// "<file>.corrupt", replacing an earlier one) and a new database is created in its place, with a
// log line; the read or write that met the damage then runs again once on the new file. A file
// of a newer schema than this build's is left untouched and every use fails with
// DatabaseError::Kind::incompatible.
//
// A live collection keeps its database open while it exists. Owned by std::shared_ptr (made with
// make or makeInAppGroup).
class Database : public std::enable_shared_from_this<Database> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr std::string_view fileName = "default.realm";

    // Reads the matches of a query through the connection, one element per record.
    template <class T>
    using Query = std::function<typename ResultsCollection<T>::Elements(DatabaseConnection&)>;

    // At this file.
    static std::shared_ptr<Database> make(Foundation::URL fileURL,
                                          std::span<const Migration> migrations = Schema::migrations());
    // At "default.realm" in the container of the app group, found when first opened.
    static std::shared_ptr<Database> makeInAppGroup(std::string groupIdentifier,
                                                    std::span<const Migration> migrations = Schema::migrations());

    Database(Passkey, std::variant<Foundation::URL, std::string> location, std::span<const Migration> migrations);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Absent when the app group has no container.
    std::optional<Foundation::URL> fileURL() const;

    // Runs the work in one transaction and returns its value. Throws DatabaseError when the
    // database cannot be opened or a statement fails, and passes on the work's own exceptions;
    // either rolls the transaction back. The work may run twice when the file had to be recreated
    // (see above). A write inside the work of another write of this database is a precondition
    // failure; read through the connection instead.
    template <class Work>
    auto write(Work&& work) -> std::invoke_result_t<Work&, DatabaseConnection&>;

    // Runs the work in one read transaction (a consistent view) and returns its value.
    template <class Work>
    auto read(Work&& work) -> std::invoke_result_t<Work&, DatabaseConnection&>;

    // A live collection of the query's matches.
    template <class T>
    ResultsCollection<T> results(Query<T> query);

    // Observes the query: reports, on the main queue and never inside this call, the initial
    // matches, then an update after each commit that changed the table, or one error (reading
    // failed), which ends the observation. When the database goes away first, a last report says
    // that the observation was invalidated. The token ends the observation (also on release).
    template <class T>
    std::shared_ptr<HandlerToken> observe(std::string_view table, Query<T> query,
                                          std::function<void(ResultsCollectionChange<T>)> handler);

private:
    enum class Report { initial, update, invalidated };
    struct Observation {
        std::string table;
        // Called on the main queue; the database is null for the invalidated report.
        std::function<void(const std::shared_ptr<Database>&, Observation&, Report)> deliver;
        std::atomic<bool> active{true};
    };
    // Which state of the database a cached read shows: our commits and recoveries, and the
    // commits of other connections (SQLite's data version).
    struct Stamp {
        bool valid = false;
        std::uint64_t generation = 0;
        std::int64_t dataVersion = 0;
        bool operator==(const Stamp&) const = default;
    };
    template <class T>
    class LiveSource;

    using ErasedWork = void (*)(void* context, DatabaseConnection& connection);
    using ErasedRefresh = void (*)(void* context, DatabaseConnection* connection);
    template <class Call, class Argument>
    static void invoke(void* context, Argument argument) {
        (*static_cast<Call*>(context))(argument);
    }
    template <class Work>
    auto perform(void (Database::*erased)(ErasedWork, void*), Work& work)
        -> std::invoke_result_t<Work&, DatabaseConnection&>;
    void performWrite(ErasedWork work, void* context);
    void performRead(ErasedWork work, void* context);
    // Under the lock: calls refresh with the connection when the database changed since the stamp
    // (then updates the stamp), with null when it did not.
    void performCachedRead(Stamp& stamp, ErasedRefresh refresh, void* context);

    // With the lock held.
    DatabaseConnection& openConnection();
    std::unique_ptr<DatabaseConnection> openAndMigrate(const std::string& path);
    void migrate(DatabaseConnection& connection);
    void moveAside(const std::string& path, const DatabaseError& reason);
    void recover(const DatabaseError& reason);
    std::string resolvedPath() const;
    static void rollback(DatabaseConnection& connection) noexcept;

    std::shared_ptr<HandlerToken> addObservation(std::shared_ptr<Observation> observation);
    void endObservation(Observation& observation);
    // Posts an update to the active observations of these tables (of every table when null).
    void postUpdates(const std::vector<std::string>* tables);
    static void logReadFailure(const Base::Error& error);

    const std::variant<Foundation::URL, std::string> location_;
    const std::vector<Migration> migrations_;

    std::recursive_mutex mutex_;
    std::unique_ptr<DatabaseConnection> connection_;
    bool inTransaction_ = false;
    bool hasBeenOpen_ = false;
    std::uint64_t generation_ = 0;

    std::mutex observationsMutex_;
    std::vector<std::shared_ptr<Observation>> observations_;
};

template <class T>
class Database::LiveSource final : public ResultsCollection<T>::Source {
public:
    using Elements = typename ResultsCollection<T>::Elements;

    LiveSource(std::shared_ptr<Database> database, std::shared_ptr<const Query<T>> query)
        : database_(std::move(database)), query_(std::move(query)) {}

    std::shared_ptr<const Elements> elements() const override {
        try {
            return load();
        } catch (const Base::Error& error) {
            logReadFailure(error);
            return std::make_shared<const Elements>();
        }
    }

    // The current elements, read again only after a change; throws when reading fails.
    std::shared_ptr<const Elements> load() const {
        std::shared_ptr<const Elements> current;
        auto refresh = [&](DatabaseConnection* connection) {
            if (connection) cached_ = std::make_shared<const Elements>((*query_)(*connection));
            current = cached_;
        };
        database_->performCachedRead(stamp_, &invoke<decltype(refresh), DatabaseConnection*>, &refresh);
        return current;
    }

private:
    std::shared_ptr<Database> database_;
    std::shared_ptr<const Query<T>> query_;
    // Guarded by the database's lock.
    mutable Stamp stamp_;
    mutable std::shared_ptr<const Elements> cached_;
};

template <class Work>
auto Database::write(Work&& work) -> std::invoke_result_t<Work&, DatabaseConnection&> {
    return perform(&Database::performWrite, work);
}

template <class Work>
auto Database::read(Work&& work) -> std::invoke_result_t<Work&, DatabaseConnection&> {
    return perform(&Database::performRead, work);
}

template <class Work>
auto Database::perform(void (Database::*erased)(ErasedWork, void*), Work& work)
    -> std::invoke_result_t<Work&, DatabaseConnection&> {
    using Result = std::invoke_result_t<Work&, DatabaseConnection&>;
    static_assert(!std::is_reference_v<Result>, "the work returns a value, not a reference into the database");
    if constexpr (std::is_void_v<Result>) {
        auto call = [&](DatabaseConnection& connection) { work(connection); };
        (this->*erased)(&invoke<decltype(call), DatabaseConnection&>, &call);
    } else {
        // Emplaced again when the work runs a second time after a recovery.
        std::optional<Result> result;
        auto call = [&](DatabaseConnection& connection) { result.emplace(work(connection)); };
        (this->*erased)(&invoke<decltype(call), DatabaseConnection&>, &call);
        return std::move(*result);
    }
}

template <class T>
ResultsCollection<T> Database::results(Query<T> query) {
    return ResultsCollection<T>(
        std::make_shared<const LiveSource<T>>(shared_from_this(), std::make_shared<const Query<T>>(std::move(query))));
}

template <class T>
std::shared_ptr<HandlerToken> Database::observe(std::string_view table, Query<T> query,
                                                std::function<void(ResultsCollectionChange<T>)> handler) {
    auto observation = std::make_shared<Observation>();
    observation->table = std::string(table);
    observation->deliver = [query = std::make_shared<const Query<T>>(std::move(query)), handler = std::move(handler)](
                               const std::shared_ptr<Database>& database, Observation& self, Report report) {
        using Change = ResultsCollectionChange<T>;
        if (report == Report::invalidated) {
            handler(Change::invalidated());
            return;
        }
        auto source = std::make_shared<const LiveSource<T>>(database, query);
        try {
            source->load();
        } catch (const Base::Error& error) {
            database->endObservation(self);
            handler(Change::error(Base::makeAnyError(error)));
            return;
        }
        ResultsCollection<T> results(std::move(source));
        handler(report == Report::initial ? Change::initial(std::move(results)) : Change::update(std::move(results)));
    };
    return addObservation(std::move(observation));
}

} // namespace Storehold
