#pragma once

#include "Outside/Storehold/DatabaseConnection.hpp"
#include "Outside/Storehold/DatabaseError.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Outside/Storehold/Migration.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"
#include "Outside/Storehold/Schema.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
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
// In the app's own process, a file that is not a database, or whose content is damaged, is moved
// aside (to "<file>.corrupt", or "<file>.corrupt.2" and on when that is taken, so that no earlier
// copy is overwritten) and a new database is created in its place, with a log line; the read or
// write that met the damage then runs again once on the new file. A process that only reads the
// file (an extension) never moves it: the damage is logged and the use fails with
// DatabaseError::Kind::corrupt, leaving the recovery to the app. A file of a newer schema than
// this build's is left untouched and every use fails with DatabaseError::Kind::incompatible.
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

    // The process that opens the file: only the app's own recovers a damaged one (see above).
    enum class Role { app, reader };

    // Which state of the database (or of one table of it) a cached read shows: its commits and
    // recoveries, and the commits of other connections (SQLite's data version). A default stamp
    // shows nothing.
    struct Stamp {
        bool valid = false;
        std::uint64_t recoveries = 0;
        std::uint64_t generation = 0;
        std::int64_t dataVersion = 0;
        bool operator==(const Stamp&) const = default;
    };

    // A live source of a query's matches that can also tell that reading failed: collections read
    // through it read a failure as empty (and log it), an observation reports it.
    template <class T>
    class CheckedSource;

    // At this file.
    static std::shared_ptr<Database> make(Foundation::URL fileURL,
                                          std::span<const Migration> migrations = Schema::migrations(),
                                          Role role = Role::app);
    // At "default.realm" in the container of the app group, found when first opened.
    static std::shared_ptr<Database> makeInAppGroup(std::string groupIdentifier,
                                                    std::span<const Migration> migrations = Schema::migrations(),
                                                    Role role = Role::app);

    Database(Passkey, std::variant<Foundation::URL, std::string> location, std::span<const Migration> migrations,
             Role role);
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

    // The same with the collection of each report made by makeSource, whose load() failing is the
    // error report.
    template <class T>
    using MakeSource = std::function<std::shared_ptr<const CheckedSource<T>>(const std::shared_ptr<Database>&)>;
    template <class T>
    std::shared_ptr<HandlerToken> observeSource(std::string_view table, MakeSource<T> makeSource,
                                                std::function<void(ResultsCollectionChange<T>)> handler);

    // For a cache of what was read from one table: under the database's lock, calls refresh with
    // the connection when the table may have changed since the stamp (and then moves the stamp
    // on), with null when it has not. Throws as read() does. The stamp is guarded by this lock.
    template <class Refresh>
    void readIfChanged(std::string_view table, Stamp& stamp, Refresh&& refresh);

    // Inside the work of a write: once the write has committed, the action runs under the
    // database's lock, before any report of the write is posted, with the table's stamp from
    // before and after the write (a cache whose stamp is `before` may apply the write it knows of
    // and take `after`). Dropped when the write rolls back. The action must not throw.
    void afterCommit(std::string_view table, std::function<void(const Stamp& before, const Stamp& after)> action);

private:
    enum class Report { initial, update, invalidated };
    struct Observation {
        std::string table;
        // Called on the main queue; the database is null for the invalidated report.
        std::function<void(const std::shared_ptr<Database>&, Observation&, Report)> deliver;
        std::atomic<bool> active{true};
    };
    struct CommitAction {
        std::string table;
        Stamp before;
        std::function<void(const Stamp&, const Stamp&)> action;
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
    // Under the lock: calls refresh with the connection when the database (or the table, when it
    // is not empty) changed since the stamp (then updates the stamp), with null when it did not.
    void performCachedRead(std::string_view table, Stamp& stamp, ErasedRefresh refresh, void* context);
    // With the lock held and the connection open.
    Stamp tableStamp(std::string_view table, std::int64_t dataVersion) const;
    std::int64_t dataVersion();

    // With the lock held.
    DatabaseConnection& openConnection();
    std::unique_ptr<DatabaseConnection> openAndMigrate(const std::string& path);
    void migrate(DatabaseConnection& connection);
    void moveAside(const std::string& path, const DatabaseError& reason);
    void recover(const DatabaseError& reason);
    // In a handler of the error met by the work's attempt: recovers from damage in the app's
    // process (once), else rethrows; a reader logs the damage it leaves in place.
    void recoverOrRethrow(const DatabaseError& error, bool retried);
    void runCommitActions();
    std::string resolvedPath() const;
    static void rollback(DatabaseConnection& connection) noexcept;

    std::shared_ptr<HandlerToken> addObservation(std::shared_ptr<Observation> observation);
    void endObservation(Observation& observation);
    // Posts an update to the active observations of these tables (of every table when null).
    void postUpdates(const std::vector<std::string>* tables);
    static void logReadFailure(const Base::Error& error);

    const std::variant<Foundation::URL, std::string> location_;
    const std::vector<Migration> migrations_;
    const Role role_;

    std::recursive_mutex mutex_;
    std::unique_ptr<DatabaseConnection> connection_;
    bool inTransaction_ = false;
    bool hasBeenOpen_ = false;
    // Moves on with every commit and recovery.
    std::uint64_t generation_ = 0;
    std::uint64_t recoveries_ = 0;
    // Per table, moves on with each commit that changed it.
    std::map<std::string, std::uint64_t, std::less<>> tableGenerations_;
    std::vector<CommitAction> commitActions_;

    std::mutex observationsMutex_;
    std::vector<std::shared_ptr<Observation>> observations_;
};

template <class T>
class Database::CheckedSource : public ResultsCollection<T>::Source {
public:
    // Brings the source up to date; throws when reading fails.
    virtual void load() const = 0;

protected:
    static void logReadFailure(const Base::Error& error) { Database::logReadFailure(error); }
};

template <class T>
class Database::LiveSource final : public CheckedSource<T> {
public:
    using Elements = typename ResultsCollection<T>::Elements;

    LiveSource(std::shared_ptr<Database> database, std::shared_ptr<const Query<T>> query)
        : database_(std::move(database)), query_(std::move(query)) {}

    std::shared_ptr<const Elements> elements() const override {
        try {
            return current();
        } catch (const Base::Error& error) {
            logReadFailure(error);
            return std::make_shared<const Elements>();
        }
    }

    void load() const override { current(); }

private:
    // The current elements, read again only after a change; throws when reading fails.
    std::shared_ptr<const Elements> current() const {
        std::shared_ptr<const Elements> current;
        auto refresh = [&](DatabaseConnection* connection) {
            if (connection) cached_ = std::make_shared<const Elements>((*query_)(*connection));
            current = cached_;
        };
        database_->performCachedRead({}, stamp_, &invoke<decltype(refresh), DatabaseConnection*>, &refresh);
        return current;
    }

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

template <class Refresh>
void Database::readIfChanged(std::string_view table, Stamp& stamp, Refresh&& refresh) {
    performCachedRead(table, stamp, &invoke<std::remove_reference_t<Refresh>, DatabaseConnection*>, &refresh);
}

template <class T>
ResultsCollection<T> Database::results(Query<T> query) {
    return ResultsCollection<T>(
        std::make_shared<const LiveSource<T>>(shared_from_this(), std::make_shared<const Query<T>>(std::move(query))));
}

template <class T>
std::shared_ptr<HandlerToken> Database::observe(std::string_view table, Query<T> query,
                                                std::function<void(ResultsCollectionChange<T>)> handler) {
    MakeSource<T> makeSource = [query = std::make_shared<const Query<T>>(std::move(query))](
                                   const std::shared_ptr<Database>& database) {
        return std::make_shared<const LiveSource<T>>(database, query);
    };
    return observeSource<T>(table, std::move(makeSource), std::move(handler));
}

template <class T>
std::shared_ptr<HandlerToken> Database::observeSource(std::string_view table, MakeSource<T> makeSource,
                                                      std::function<void(ResultsCollectionChange<T>)> handler) {
    auto observation = std::make_shared<Observation>();
    observation->table = std::string(table);
    observation->deliver = [makeSource = std::move(makeSource), handler = std::move(handler)](
                               const std::shared_ptr<Database>& database, Observation& self, Report report) {
        using Change = ResultsCollectionChange<T>;
        if (report == Report::invalidated) {
            handler(Change::invalidated());
            return;
        }
        std::shared_ptr<const CheckedSource<T>> source = makeSource(database);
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
