/*
 * Exercises the database wrapper against real files: lazy opening, schema migrations, writes as
 * transactions, observations and live collections. The tests open one or more connections on the
 * same path, write notes through one and check what the others, the observers or a cached query
 * see. Observers are called while the main queue is drained, so a test sets the moment at which
 * reports arrive, and a drain right after registering separates the initial report from later
 * ones. Databases are held by shared pointers, and letting the last one go closes the file.
 */
#include "Outside/Storehold/Database.hpp"

#include "Outside/Storehold/Tests/FileBytes.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Storehold::Database;
using Storehold::DatabaseConnection;
using Storehold::DatabaseError;
using Storehold::Migration;
using Storehold::ResultsCollection;
using Change = Storehold::ResultsCollectionChange<std::string>;
using Element = ResultsCollection<std::string>::Element;
using Foundation::Testing::TemporaryDirectory;

constexpr Migration notesV1[] = {
    {"notes", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"},
};
// The first step repeats notesV1 and the new one is appended, because steps already applied to a
// file are not run again: the stored version is 1 after the first list and 2 after this one.
// SQLite accepts an added NOT NULL column only with a non-null default, which fills pinned in rows
// that exist.
constexpr Migration notesV2[] = {
    {"notes", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"},
    {"tags", "CREATE TABLE tags (name TEXT PRIMARY KEY NOT NULL); ALTER TABLE notes ADD COLUMN pinned INTEGER NOT NULL DEFAULT 0;"},
};
// The second CREATE TABLE fails on the name the first has just taken, so the step breaks halfway,
// after a statement that worked.
constexpr Migration notesWithBrokenStep[] = {
    {"notes", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"},
    {"broken", "CREATE TABLE tags (name TEXT); CREATE TABLE tags (name TEXT);"},
};

void addNote(Database& database, const std::string& body) {
    database.write([&](DatabaseConnection& connection) {
        auto insert = connection.prepare("INSERT INTO notes (body) VALUES (?1)");
        insert.bindText(1, body);
        insert.run();
    });
}

ResultsCollection<std::string>::Elements readNotes(DatabaseConnection& connection) {
    ResultsCollection<std::string>::Elements notes;
    auto select = connection.prepare("SELECT body FROM notes ORDER BY id");
    while (select.step()) notes.push_back(Element::success(std::string(select.textColumn(0))));
    return notes;
}

// Failed elements become "<error>", so they show up in a comparison instead of vanishing.
std::vector<std::string> bodies(const ResultsCollection<std::string>& results) {
    std::vector<std::string> values;
    for (const auto& element : *results.snapshot()) values.push_back(element.value().value_or("<error>"));
    return values;
}

// Reading opens the file first and so runs any migration still due; -1 means the metadata row is
// missing.
std::int64_t schemaVersion(Database& database) {
    return database.read([](DatabaseConnection& connection) {
        auto select = connection.prepare("SELECT value FROM storehold_metadata WHERE key = 'schemaVersion'");
        return select.step() ? select.int64Column(0) : -1;
    });
}

DatabaseError caughtDatabaseError(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const DatabaseError& error) {
        return error;
    }
    ADD_FAILURE() << "no DatabaseError thrown";
    // Needed only for the return type; the failure already added fails the test even when it
    // expects Kind::failed.
    return DatabaseError(DatabaseError::Kind::failed, 0, "none");
}

// Records the reports of one observation with the thread they came on.
struct Reports {
    std::vector<Change> changes;
    bool allOnMainThread = true;

    // The handler captures this, so the object must not move or go away while its observation can
    // still report.
    std::function<void(Change)> handler() {
        return [this](Change change) {
            allOnMainThread = allOnMainThread && Dispatch::isMainThread();
            changes.push_back(std::move(change));
        };
    }
    // Positions in the change variant, as the tests below use them: 0 initial, 1 update, 2 error,
    // 3 ended.
    std::vector<std::size_t> kinds() const {
        std::vector<std::size_t> indexes;
        for (const auto& change : changes) indexes.push_back(change.index());
        return indexes;
    }
    std::vector<std::string> last() const { return bodies(changes.back().result()->value().value()); }
};

class DatabaseTests : public testing::Test {
protected:
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Each call makes a separate Database on the same file, which is how the tests get a second
    // connection.
    std::shared_ptr<Database> open(std::span<const Migration> migrations = notesV1) {
        return Database::make(folder.url("default.realm"), migrations);
    }

    TemporaryDirectory folder{"StoreholdTests"};
};

TEST_F(DatabaseTests, OpensLazilyInWALModeAtTheSchemasVersion) {
    auto database = open();
    EXPECT_FALSE(std::filesystem::exists(folder / "default.realm")) << "nothing is opened before the first use";

    addNote(*database, "first");
    EXPECT_TRUE(std::filesystem::exists(folder / "default.realm"));
    EXPECT_EQ(schemaVersion(*database), 1);
    const std::string mode = database->read([](DatabaseConnection& connection) {
        auto pragma = connection.prepare("PRAGMA journal_mode");
        pragma.step();
        return std::string(pragma.textColumn(0));
    });
    EXPECT_EQ(mode, "wal");
}

TEST_F(DatabaseTests, MigratesAnOlderFileStepByStepAndKeepsItsRows) {
    addNote(*open(notesV1), "kept");

    auto upgraded = open(notesV2);
    EXPECT_EQ(upgraded->read(readNotes).front().value(), "kept");
    EXPECT_EQ(schemaVersion(*upgraded), 2);
    // Both statements work only if the whole second step ran: one needs the new table, the other
    // the new column.
    upgraded->write([](DatabaseConnection& connection) {
        connection.prepare("INSERT INTO tags (name) VALUES ('quick')").run();
        connection.prepare("UPDATE notes SET pinned = 1").run();
    });
}

TEST_F(DatabaseTests, AFileOfANewerSchemaIsRefusedAndLeftAsItIs) {
    addNote(*open(notesV2), "written by a newer build");

    // The file is at version 2 and this list knows one step. That is kept apart from damage: the
    // read gets an error, and no copy is moved aside.
    auto older = open(notesV1);
    const auto error = caughtDatabaseError([&] { older->read(readNotes); });
    EXPECT_EQ(error.kind(), DatabaseError::Kind::incompatible);
    EXPECT_NE(error.message().find("2"), std::string::npos) << error.debugDescription();
    EXPECT_TRUE(older->results<std::string>(readNotes).isEmpty()) << "a live read of it reads as empty";
    EXPECT_FALSE(std::filesystem::exists(folder / "default.realm.corrupt"));

    EXPECT_EQ(open(notesV2)->read(readNotes).front().value(), "written by a newer build");
}

TEST_F(DatabaseTests, AFailingMigrationLeavesTheFileAtTheLastGoodVersion) {
    addNote(*open(notesV1), "kept");

    auto broken = open(notesWithBrokenStep);
    EXPECT_EQ(caughtDatabaseError([&] { broken->read(readNotes); }).kind(), DatabaseError::Kind::failed);
    broken.reset();

    // The failed attempt must not have raised the stored version, or this open would be refused as
    // incompatible.
    auto good = open(notesV1);
    EXPECT_EQ(schemaVersion(*good), 1);
    EXPECT_EQ(good->read(readNotes).size(), 1u);
}

TEST_F(DatabaseTests, AWriteThatThrowsCommitsNothingAndReportsNothing) {
    auto database = open();
    Reports reports;
    auto token = database->observe<std::string>("notes", readNotes, reports.handler());
    Dispatch::MainQueue::drain();

    EXPECT_THROW(database->write([](DatabaseConnection& connection) {
        // The insert has succeeded by the time the work throws, so the empty table below shows
        // that the transaction was rolled back. The exception reaches the caller with its own
        // type.
        connection.prepare("INSERT INTO notes (body) VALUES ('lost')").run();
        throw std::runtime_error("the work gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(caughtDatabaseError([&] {
                  database->write([](DatabaseConnection& connection) {
                      // NULL breaks the NOT NULL rule on body, so here the failure comes from
                      // SQLite and arrives as a DatabaseError.
                      connection.prepare("INSERT INTO notes (body) VALUES (NULL)").run();
                  });
              }).kind(),
              DatabaseError::Kind::failed);
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(database->read(readNotes).empty());
    EXPECT_EQ(reports.kinds(), (std::vector<std::size_t>{0})) << "only the initial report";
}

TEST_F(DatabaseTests, ReportsTheInitialMatchesAndEachCommitLaterOnTheMainQueue) {
    auto database = open();
    addNote(*database, "before");

    Reports reports;
    auto token = database->observe<std::string>("notes", readNotes, reports.handler());
    EXPECT_TRUE(reports.changes.empty()) << "nothing is reported inside the call that registers";

    // Committed on another thread before the initial report has run: the initial report still
    // comes first.
    std::thread([&] { addNote(*database, "from a worker"); }).join();
    EXPECT_TRUE(reports.changes.empty()) << "reports wait for the main queue";

    Dispatch::MainQueue::drain();
    EXPECT_EQ(reports.kinds(), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(reports.allOnMainThread);
    EXPECT_EQ(reports.last(), (std::vector<std::string>{"before", "from a worker"}));

    // Two commits before one drain are not merged: the list of kinds grows from two to four.
    addNote(*database, "third");
    addNote(*database, "fourth");
    Dispatch::MainQueue::drain();
    EXPECT_EQ(reports.kinds(), (std::vector<std::size_t>{0, 1, 1, 1})) << "one update per commit";
    EXPECT_EQ(reports.last().size(), 4u);
}

TEST_F(DatabaseTests, AReportComesOnlyAfterTheCommitIsVisibleToOtherConnections) {
    auto database = open();
    auto other = open();
    std::vector<std::size_t> seenElsewhere;
    auto token = database->observe<std::string>("notes", readNotes, [&](Change change) {
        // Reads through the second connection inside the report; a report sent ahead of its commit
        // would count 0 and 1 instead of 1 and 2.
        if (change.is<Change::Update>()) seenElsewhere.push_back(other->read(readNotes).size());
    });
    Dispatch::MainQueue::drain();

    addNote(*database, "one");
    Dispatch::MainQueue::drain();
    addNote(*database, "two");
    Dispatch::MainQueue::drain();
    EXPECT_EQ(seenElsewhere, (std::vector<std::size_t>{1, 2}));
}

TEST_F(DatabaseTests, OnlyCommitsThatChangeTheObservedTableAreReported) {
    auto database = open(notesV2);
    Reports reports;
    auto token = database->observe<std::string>("notes", readNotes, reports.handler());
    Dispatch::MainQueue::drain();

    database->write([](DatabaseConnection& connection) { connection.prepare("INSERT INTO tags (name) VALUES ('x')").run(); });
    database->write([](DatabaseConnection& connection) {
        // No row has id 99, so the commit changes nothing although its statement names the table.
        connection.prepare("UPDATE notes SET body = 'none' WHERE id = 99").run();
    });
    database->write([](DatabaseConnection& connection) { connection.markChanged("notes"); });
    Dispatch::MainQueue::drain();
    EXPECT_EQ(reports.kinds(), (std::vector<std::size_t>{0, 1})) << "only the commit that named the table";
}

TEST_F(DatabaseTests, AnInvalidatedObservationHearsNothingMoreEvenFromReportsAlreadyPosted) {
    auto database = open();
    Reports early;
    auto earlyToken = database->observe<std::string>("notes", readNotes, early.handler());
    // Invalidated before the first drain, so even the initial report is dropped.
    earlyToken->invalidate();

    Reports later;
    // Declared apart from its assignment so the lambda can refer to it; it is set by the time the
    // lambda runs, since reports wait for the drain.
    std::shared_ptr<Storehold::HandlerToken> laterToken;
    laterToken = database->observe<std::string>("notes", readNotes, [&](Change change) {
        later.changes.push_back(std::move(change));
        if (later.changes.size() == 2) laterToken->invalidate();  // from inside its own report
    });
    Reports released;
    auto releasedToken = database->observe<std::string>("notes", readNotes, released.handler());
    Dispatch::MainQueue::drain();

    addNote(*database, "one");
    addNote(*database, "two");
    // Both updates are still waiting for the drain when the token is released; dropping the last
    // reference ends the observation as invalidate() does.
    releasedToken.reset();
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(early.changes.empty());
    EXPECT_EQ(later.kinds(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(released.kinds(), (std::vector<std::size_t>{0}));
}

TEST_F(DatabaseTests, AnObservationOfADatabaseThatCannotOpenReportsOneErrorAndEnds) {
    // A plain file stands where the path needs a folder, so the database file cannot be created.
    StoreholdTests::write(folder / "not-a-folder", "a plain file");
    auto database = Database::make(folder.url("not-a-folder/default.realm"), notesV1);
    Reports reports;
    auto token = database->observe<std::string>("notes", readNotes, reports.handler());
    Dispatch::MainQueue::drain();

    ASSERT_EQ(reports.kinds(), (std::vector<std::size_t>{2}));
    const auto error = std::dynamic_pointer_cast<const DatabaseError>(reports.changes[0].as<Change::Error>()->error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), DatabaseError::Kind::unavailable);
    EXPECT_EQ(caughtDatabaseError([&] { addNote(*database, "x"); }).kind(), DatabaseError::Kind::unavailable);
}

TEST_F(DatabaseTests, ObservationsStillRunningWhenTheDatabaseGoesAwayHearThatTheyEnded) {
    auto database = open();
    // Only the kinds: a kept collection would keep the database open.
    std::vector<std::size_t> kinds;
    auto token = database->observe<std::string>("notes", readNotes, [&](Change change) { kinds.push_back(change.index()); });
    Dispatch::MainQueue::drain();

    database.reset();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 3}));
    // The token may outlive the database, and invalidating it after the end must still work.
    token->invalidate();
}

TEST_F(DatabaseTests, ALiveCollectionQueriesAgainOnlyAfterAChangeAlsoOfAnotherConnection) {
    auto database = open();
    auto other = open();
    addNote(*database, "one");
    int queries = 0;
    const auto results = database->results<std::string>([&](DatabaseConnection& connection) {
        // Counts runs of the query: the first reads share one, and one more follows each of the
        // commits by database and by other, which makes 3.
        ++queries;
        return readNotes(connection);
    });

    EXPECT_EQ(bodies(results), (std::vector<std::string>{"one"}));
    EXPECT_EQ(results.count(), 1u);
    EXPECT_EQ(results.first()->value(), "one");
    EXPECT_EQ(queries, 1) << "reads without a change in between use the last result";

    addNote(*database, "two");
    EXPECT_EQ(results.count(), 2u);
    addNote(*other, "three");
    EXPECT_EQ(bodies(results), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(queries, 3);

    const auto snapshot = results.snapshot();
    addNote(*database, "four");
    EXPECT_EQ(snapshot->size(), 3u) << "a snapshot does not move";
    EXPECT_EQ(results.count(), 4u);
}

TEST_F(DatabaseTests, OpensInTheAppGroupsContainer) {
    auto& files = Foundation::FileManager::default_();
    // The file manager is shared by the whole process, so the root is saved here and put back at
    // the end.
    const auto previousRoot = files.containerRoot();
    files.setContainerRoot(Foundation::URL::fileURLWithPath(folder.path().string(), true));

    auto database = Database::makeInAppGroup("group.example.tessel", notesV1);
    ASSERT_TRUE(database->fileURL().has_value());
    EXPECT_EQ(database->fileURL()->lastPathComponent(), "default.realm");
    addNote(*database, "in the group");
    EXPECT_TRUE(std::filesystem::exists(folder / "group.example.tessel" / "default.realm"));

    // Once a set of known groups is given, a group outside it has no container: the database is
    // still made, but without a file URL, and fails on use.
    files.setKnownGroups(std::set<std::string, std::less<>>{"group.other"});
    auto unknown = Database::makeInAppGroup("group.example.missing", notesV1);
    EXPECT_FALSE(unknown->fileURL().has_value());
    EXPECT_EQ(caughtDatabaseError([&] { unknown->read(readNotes); }).kind(), DatabaseError::Kind::unavailable);

    files.setKnownGroups(std::nullopt);
    files.setContainerRoot(previousRoot);
}

TEST_F(DatabaseTests, ConcurrentWritersAreSerialisedAndEveryCommitIsReported) {
    auto database = open();
    Reports reports;
    auto token = database->observe<std::string>("notes", readNotes, reports.handler());
    const auto live = database->results<std::string>(readNotes);

    std::atomic<bool> done{false};
    std::vector<std::thread> writers;
    // Four threads with ten notes each make 40 commits, and the initial report brings the total to
    // 41.
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) addNote(*database, std::to_string(t) + "." + std::to_string(i));
        });
    }
    std::thread reader([&] {
        while (!done.load()) (void)live.count();
    });
    // The order matters: the reader loops until done is set, so it has to be joined after the
    // store. The reports need no lock because their handler runs in the drain on this thread.
    for (auto& writer : writers) writer.join();
    done.store(true);
    reader.join();
    Dispatch::MainQueue::drain();

    EXPECT_EQ(live.count(), 40u);
    EXPECT_EQ(reports.changes.size(), 41u);
    EXPECT_EQ(reports.last().size(), 40u);
}

TEST_F(DatabaseTests, AWriteInsideAnotherWriteIsAProgrammingError) {
    auto database = open();
    // EXPECT_DEATH runs the statement in a child process and matches the text against its error
    // output, so the outer write does not take place in the test's own process.
    EXPECT_DEATH(database->write([&](DatabaseConnection&) { addNote(*database, "nested"); }),
                 "a write inside the work of another write");
}

} // namespace
