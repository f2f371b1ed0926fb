/*
 * Runs reads and writes on one SQLite file through a single connection, opened and migrated on
 * first use, and reports commits to observers on the main queue. Writes, reads and cached reads
 * hold mutex_ throughout; on corruption the damaged file is set aside and the work tried once
 * more, unless the role is reader. Counters raised by commits and recoveries tell cached readers
 * when to refresh. mutex_ must allow re-entry, because a write's work may read or call
 * afterCommit, and it is taken before observationsMutex_, never the other way round.
 */
#include "Outside/Storehold/Database.hpp"

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace Storehold {

namespace {

const Foundation::OSLog& databaseLog() {
    static const Foundation::OSLog log("Storehold", "Database");
    return log;
}

constexpr std::string_view corruptSuffix = ".corrupt";
constexpr std::string_view schemaVersionKey = "schemaVersion";

} // namespace

// Goes through make_shared because addObservation and postUpdates call shared_from_this. Nothing
// is opened yet: a bad location or a damaged file shows at the first access.
std::shared_ptr<Database> Database::make(Foundation::URL fileURL, std::span<const Migration> migrations, Role role) {
    return std::make_shared<Database>(Passkey(), std::move(fileURL), migrations, role);
}

std::shared_ptr<Database> Database::makeInAppGroup(std::string groupIdentifier, std::span<const Migration> migrations,
                                                   Role role) {
    return std::make_shared<Database>(Passkey(), std::move(groupIdentifier), migrations, role);
}

Database::Database(Passkey, std::variant<Foundation::URL, std::string> location, std::span<const Migration> migrations,
                   Role role)
    : location_(std::move(location)), migrations_(migrations.begin(), migrations.end()), role_(role) {}

// Queued initial and update reports hold the database strongly, so this runs only once they are
// gone and the invalidated report comes last.
Database::~Database() {
    // Observations still running hear that no more reports will come.
    std::vector<std::shared_ptr<Observation>> remaining;
    {
        std::lock_guard lock(observationsMutex_);
        remaining.swap(observations_);
    }
    for (auto& observation : remaining) {
        if (!observation->active.load()) continue;
        Dispatch::DispatchQueue::main().async([observation] {
            // The exchange lets the report through once, and not at all if the token was
            // invalidated while it was queued. The null database tells the handler that there is
            // nothing left to read.
            if (!observation->active.exchange(false)) return;
            observation->deliver(nullptr, *observation, Report::invalidated);
        });
    }
}

// An app group's container is looked up on each call; nullopt means the system gave none, which
// resolvedPath turns into an error.
std::optional<Foundation::URL> Database::fileURL() const {
    if (const auto* url = std::get_if<Foundation::URL>(&location_)) return *url;
    const auto container = Foundation::FileManager::default_().containerURL(std::get<std::string>(location_));
    if (!container) return std::nullopt;
    return container->appendingPathComponent(fileName);
}

std::string Database::resolvedPath() const {
    const auto url = fileURL();
    if (!url) {
        throw DatabaseError(DatabaseError::Kind::unavailable, 0,
                            "the app group " + std::get<std::string>(location_) + " has no container");
    }
    if (!url->isFileURL()) {
        throw DatabaseError(DatabaseError::Kind::unavailable, 0, "not a file URL: " + url->absoluteString());
    }
    return url->path();
}

// MARK: - Opening

DatabaseConnection& Database::openConnection() {
    // The callers hold mutex_. connection_ is assigned only after opening and migrating have both
    // succeeded, so a failure leaves it null and the next call starts from the beginning.
    if (connection_) return *connection_;
    const std::string path = resolvedPath();
    // Keeps everything up to and including the last slash: "/a/b/store.db" gives "/a/b/".
    const auto folder = Foundation::URL::fileURLWithPath(path.substr(0, path.find_last_of('/') + 1), true);
    try {
        Foundation::FileManager::default_().createDirectory(folder, true);
    } catch (const Base::Error& error) {
        throw DatabaseError(DatabaseError::Kind::unavailable, 0,
                            "cannot make the folder of " + path + ": " + error.debugDescription());
    }
    try {
        connection_ = openAndMigrate(path);
    } catch (const DatabaseError& error) {
        // A reader hands the damage to the caller, who reports it.
        if (!error.isCorruption() || role_ == Role::reader) throw;
        // The path is free after this, so the next open creates a new file; if that fails too, the
        // error goes to the caller.
        moveAside(path, error);
        connection_ = openAndMigrate(path);
    }
    // Still false on the very first open, even one that replaced a damaged file: this object has
    // handed out no data yet that could be stale.
    if (hasBeenOpen_) {
        // Reopened after a recovery: everything may have changed.
        ++generation_;
        ++recoveries_;
        postUpdates(nullptr);
    }
    hasBeenOpen_ = true;
    return *connection_;
}

std::unique_ptr<DatabaseConnection> Database::openAndMigrate(const std::string& path) {
    auto connection = DatabaseConnection::open(path);
    // The first statements read the file's header: a file that is not a database fails here.
    connection->prepare("PRAGMA journal_mode = WAL").run();
    // In WAL mode this syncs less often than at each commit: a power cut may cost the latest
    // commits, but not the file's consistency.
    connection->prepare("PRAGMA synchronous = NORMAL").run();
    migrate(*connection);
    // Installed after the migrations, so the rows they touch are not recorded as changes.
    connection->installUpdateHook();
    return connection;
}

// The stored version is the number of migrations applied, and so the index of the next one. With
// three known and version 1 stored, it runs index 1, stores 2, runs index 2, stores 3 and stops.
// Migrations may therefore only be appended: reordering or removing one would shift the index for
// existing files.
void Database::migrate(DatabaseConnection& connection) {
    connection.executeScript(
        "CREATE TABLE IF NOT EXISTS storehold_metadata (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");

    const auto readVersion = [&] {
        auto select = connection.prepare("SELECT value FROM storehold_metadata WHERE key = ?1");
        select.bindText(1, schemaVersionKey);
        // No row means a new file, on which all migrations are still to run.
        return select.step() ? select.int64Column(0) : std::int64_t{0};
    };
    const std::int64_t known = static_cast<std::int64_t>(migrations_.size());
    std::int64_t version = readVersion();
    if (version > known) {
        throw DatabaseError(DatabaseError::Kind::incompatible, 0,
                            "the file's schema version " + std::to_string(version) + " is newer than this build's " +
                                std::to_string(known));
    }
    while (version < known) {
        // Another process may have migrated meanwhile: check again inside the write lock.
        connection.prepare("BEGIN IMMEDIATE").run();
        try {
            version = readVersion();
            if (version < known) {
                const Migration& step = migrations_[static_cast<std::size_t>(version)];
                // The script and its new version commit together, so a failure leaves the file at
                // the previous version. The script must not begin or end a transaction itself, as
                // it already runs in one.
                connection.executeScript(step.sql);
                auto update = connection.prepare(
                    "INSERT INTO storehold_metadata (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
                update.bindText(1, schemaVersionKey).bindInt64(2, version + 1);
                update.run();
            }
            connection.prepare("COMMIT").run();
        } catch (...) {
            rollback(connection);
            throw;
        }
        version = readVersion();
    }
}

void Database::moveAside(const std::string& path, const DatabaseError& reason) {
    auto& files = Foundation::FileManager::default_();
    // An earlier damaged copy may still be wanted: each one keeps a name of its own.
    const auto taken = [&](const std::string& name) {
        return files.fileExists(Foundation::URL::fileURLWithPath(name)) ||
               files.fileExists(Foundation::URL::fileURLWithPath(name + "-wal"));
    };
    std::string aside = path + std::string(corruptSuffix);
    // The first copy ends in ".corrupt", the next in ".corrupt.2", then ".corrupt.3". A leftover
    // log alone also makes a name count as taken.
    for (int number = 2; taken(aside); ++number) aside = path + std::string(corruptSuffix) + "." + std::to_string(number);
    // The write-ahead log belongs to the damaged file: a new file must not replay it.
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        const auto source = Foundation::URL::fileURLWithPath(path + suffix);
        const auto destination = Foundation::URL::fileURLWithPath(aside + suffix);
        try {
            if (!files.fileExists(source)) continue;
            // The shared-memory file is only an index of the log, which SQLite rebuilds, so it is
            // not worth keeping.
            if (suffix == "-shm") {
                files.removeItem(source);
            } else {
                files.moveItem(source, destination);
            }
        } catch (const Base::Error& error) {
            try {
                // Getting the file out of the way matters more than keeping it: if it cannot be
                // moved it is deleted, and only if that fails as well does the recovery give up.
                if (files.fileExists(source)) files.removeItem(source);
            } catch (const Base::Error&) {
                throw DatabaseError(DatabaseError::Kind::unavailable, 0,
                                    "cannot move the damaged file " + path + suffix +
                                        " aside: " + error.debugDescription());
            }
        }
    }
    databaseLog().log(Foundation::OSLogType::error,
                      "The database %{public}@ could not be read (%{public}@); it was moved to %{public}@ and a new "
                      "database was created",
                      path, reason.debugDescription(), aside);
}

void Database::recover(const DatabaseError& reason) {
    // Closed first, so that no open connection still uses the files being moved.
    connection_.reset();
    moveAside(resolvedPath(), reason);
    openConnection();
}

// Returning normally means that the database was replaced and the caller should loop once more;
// every other outcome throws.
void Database::recoverOrRethrow(const DatabaseError& error, bool retried) {
    // Called from a handler: `throw;` passes the error on as it came.
    if (retried || !error.isCorruption() || inTransaction_) throw;
    if (role_ == Role::reader) {
        const auto url = fileURL();
        databaseLog().log(Foundation::OSLogType::error,
                          "The database %{public}@ could not be read (%{public}@); it is left in place for the app "
                          "to recover",
                          url ? url->path() : std::string(), error.debugDescription());
        throw;
    }
    recover(error);
}

// Must not throw: the callers are handling the original error and rethrow it afterwards.
void Database::rollback(DatabaseConnection& connection) noexcept {
    try {
        connection.prepare("ROLLBACK").run();
    } catch (const std::exception&) {
        // No transaction was open, or the file is gone; nothing was committed either way.
    }
}

// MARK: - Reading and writing

void Database::performWrite(ErasedWork work, void* context) {
    std::lock_guard lock(mutex_);
    // The re-entrant lock does not stop a nested write on the same thread, and SQLite cannot begin
    // a transaction inside another, so it is refused here.
    Base::precondition(!inTransaction_, "Storehold: a write inside the work of another write of the same database");
    // At most two rounds. The second runs the same work again on a new, empty database, so the
    // work must tolerate being run twice.
    for (int attempt = 0;; ++attempt) {
        try {
            DatabaseConnection& connection = openConnection();
            // Drops leftovers, so that what is taken after the commit belongs to this write alone.
            connection.takeChangedTables();
            commitActions_.clear();
            connection.prepare("BEGIN IMMEDIATE").run();
            inTransaction_ = true;
            try {
                work(context, connection);
                connection.prepare("COMMIT").run();
            } catch (...) {
                // Cleared before the error reaches the outer handler, where recoverOrRethrow would
                // otherwise refuse to recover.
                inTransaction_ = false;
                commitActions_.clear();
                rollback(connection);
                connection.takeChangedTables();
                throw;
            }
            inTransaction_ = false;
            const auto changed = connection.takeChangedTables();
            if (!changed.empty()) {
                // Raised only after a successful commit that touched a table, so a rolled-back or
                // empty write leaves cached values valid.
                ++generation_;
                for (const auto& table : changed) ++tableGenerations_[table];
            }
            // Still under mutex_, so no other thread gets in between the commit and its actions.
            // They finish before updates are posted, so observers see their effects.
            runCommitActions();
            if (!changed.empty()) postUpdates(&changed);
            return;
        } catch (const DatabaseError& error) {
            recoverOrRethrow(error, attempt > 0);
        }
    }
}

// Records the table's stamp as it was before this write counts. If the table was at generation 4
// and the write changes it, the action gets 4 as before and 5 as after; if the table was
// untouched, both stamps are equal. The action is dropped when the write rolls back.
void Database::afterCommit(std::string_view table, std::function<void(const Stamp&, const Stamp&)> action) {
    std::lock_guard lock(mutex_);
    Base::precondition(inTransaction_ && connection_, "Storehold: afterCommit outside the work of a write");
    // Read inside the write lock: no other connection can commit until this write has.
    commitActions_.push_back(CommitAction{std::string(table), tableStamp(table, dataVersion()), std::move(action)});
}

void Database::runCommitActions() {
    auto actions = std::exchange(commitActions_, {});
    for (auto& entry : actions) {
        // Our own commit leaves the data version as it was; reading it again could take in a
        // commit another process made since.
        const Stamp after = tableStamp(entry.table, entry.before.dataVersion);
        entry.action(entry.before, after);
    }
}

void Database::performRead(ErasedWork work, void* context) {
    std::lock_guard lock(mutex_);
    for (int attempt = 0;; ++attempt) {
        try {
            DatabaseConnection& connection = openConnection();
            if (inTransaction_) {
                // Inside a write on this thread: its transaction is the view.
                work(context, connection);
                return;
            }
            // One transaction around the work lets all its queries see the same state, even if
            // another process commits meanwhile.
            connection.prepare("BEGIN").run();
            try {
                work(context, connection);
                connection.prepare("COMMIT").run();
            } catch (...) {
                rollback(connection);
                throw;
            }
            return;
        } catch (const DatabaseError& error) {
            recoverOrRethrow(error, attempt > 0);
        }
    }
}

// SQLite changes this value when another connection commits, not for commits of this one, which
// the generation counters cover. Values are comparable only within one connection.
std::int64_t Database::dataVersion() {
    auto version = connection_->prepare("PRAGMA data_version");
    return version.step() ? version.int64Column(0) : 0;
}

// The recovery count keeps stamps from before a reopening from matching, since a new connection's
// data version could repeat an old one. A table not written yet has generation 0.
Database::Stamp Database::tableStamp(std::string_view table, std::int64_t dataVersion) const {
    const auto found = tableGenerations_.find(table);
    return Stamp{true, recoveries_, found == tableGenerations_.end() ? 0 : found->second, dataVersion};
}

// Calls refresh with null when the cached value still holds, and with the connection when it must
// be read again.
void Database::performCachedRead(std::string_view table, Stamp& stamp, ErasedRefresh refresh, void* context) {
    std::lock_guard lock(mutex_);
    for (int attempt = 0;; ++attempt) {
        try {
            openConnection();
            const std::int64_t version = dataVersion();
            // Without a table any change counts. The recovery field can stay 0 there, because a
            // reopening also raises generation_. A commit by another process outdates the stamps
            // of all tables, as the data version does not name the table.
            const Stamp current = table.empty() ? Stamp{true, 0, generation_, version} : tableStamp(table, version);
            if (stamp == current) {
                refresh(context, nullptr);
                return;
            }
            refresh(context, connection_.get());
            // Set only after refresh succeeded, and with the version read before it: a foreign
            // commit during the refresh makes the next call refresh again instead of being missed.
            stamp = current;
            return;
        } catch (const DatabaseError& error) {
            recoverOrRethrow(error, attempt > 0);
        }
    }
}

void Database::logReadFailure(const Base::Error& error) {
    databaseLog().log(Foundation::OSLogType::error, "Reading the database failed: %{public}@",
                      error.debugDescription());
}

// MARK: - Observations

std::shared_ptr<HandlerToken> Database::addObservation(std::shared_ptr<Observation> observation) {
    {
        std::lock_guard lock(observationsMutex_);
        observations_.push_back(observation);
        // Posted under the lock, so that no update of a later commit can come first.
        Dispatch::DispatchQueue::main().async([database = shared_from_this(), observation] {
            if (!observation->active.load()) return;
            observation->deliver(database, *observation, Report::initial);
        });
    }
    // The token holds both weakly, so keeping it does not keep the database open. Clearing active
    // first silences reports already queued, even if the database is gone.
    return std::make_shared<AnyHandlerToken>(
        [weakDatabase = weak_from_this(), weakObservation = std::weak_ptr<Observation>(observation)] {
            auto registered = weakObservation.lock();
            if (!registered) return;
            registered->active.store(false);
            if (auto database = weakDatabase.lock()) database->endObservation(*registered);
        });
}

void Database::endObservation(Observation& observation) {
    observation.active.store(false);
    std::lock_guard lock(observationsMutex_);
    std::erase_if(observations_, [&](const auto& entry) { return entry.get() == &observation; });
}

// Null stands for every table, as after a recovery. Reports are queued rather than run, so
// handlers are not called under either lock.
void Database::postUpdates(const std::vector<std::string>* tables) {
    std::lock_guard lock(observationsMutex_);
    if (observations_.empty()) return;
    const auto database = shared_from_this();
    for (const auto& observation : observations_) {
        if (!observation->active.load()) continue;
        if (tables && std::find(tables->begin(), tables->end(), observation->table) == tables->end()) continue;
        Dispatch::DispatchQueue::main().async([database, observation] {
            // Checked again, since the observation may have ended between queueing and delivery.
            if (!observation->active.load()) return;
            observation->deliver(database, *observation, Report::update);
        });
    }
}

} // namespace Storehold
