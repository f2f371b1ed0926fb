/*
 * Damages a database file in two ways, with bytes that are no database at all or by overwriting
 * the pages of one table, and checks what reading and writing then do. A database in the default
 * role moves the damaged file aside, starts a new one and runs the interrupted work again; one in
 * the reader role fails and leaves the file alone. Outcomes are checked through the files' bytes,
 * the log records and what is read back. Connections are closed before a file is altered by hand,
 * by letting the owning pointer go.
 */
#include "Outside/Storehold/Database.hpp"

#include "Outside/Storehold/Tests/FileBytes.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Storehold::Database;
using Storehold::DatabaseConnection;
using Storehold::Migration;
using Storehold::ResultsCollection;
using Change = Storehold::ResultsCollectionChange<std::string>;
using Element = ResultsCollection<std::string>::Element;
using Foundation::Testing::TemporaryDirectory;

constexpr Migration notes[] = {
    {"notes", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"},
};

void addNote(Database& database, const std::string& body) {
    database.write([&](DatabaseConnection& connection) {
        auto insert = connection.prepare("INSERT INTO notes (body) VALUES (?1)");
        insert.bindText(1, body);
        insert.run();
    });
}

ResultsCollection<std::string>::Elements readNotes(DatabaseConnection& connection) {
    ResultsCollection<std::string>::Elements result;
    auto select = connection.prepare("SELECT body FROM notes ORDER BY id");
    while (select.step()) result.push_back(Element::success(std::string(select.textColumn(0))));
    return result;
}

class DatabaseRecoveryTests : public testing::Test {
protected:
    void TearDown() override { Dispatch::MainQueue::drain(); }

    std::shared_ptr<Database> open() { return Database::make(folder.url("default.realm"), notes); }
    std::filesystem::path file() const { return folder / "default.realm"; }
    std::filesystem::path aside() const { return folder / "default.realm.corrupt"; }

    // A SQLite file does not start with these bytes, so it is rejected as a whole on first use,
    // unlike the table damage below.
    void writeGarbage() { StoreholdTests::write(file(), std::string(8192, 'x')); }

    // Overwrites the pages of the notes table and its index, leaving the rest of the file whole.
    void damageNotesTable() {
        std::vector<std::int64_t> pages;
        std::int64_t pageSize = 0;
        {
            // The inner scope closes the database before its file is edited; the note added first
            // makes the file and the table exist.
            auto database = open();
            addNote(*database, "lost");
            database->read([&](DatabaseConnection& connection) {
                auto size = connection.prepare("PRAGMA page_size");
                size.step();
                pageSize = size.int64Column(0);
                auto roots = connection.prepare("SELECT rootpage FROM sqlite_schema WHERE tbl_name = 'notes'");
                while (roots.step()) pages.push_back(roots.int64Column(0));
            });
        }  // the last connection checkpoints the log into the file
        // A log left behind could still hold good copies of the pages, and overwriting the main
        // file would then not be enough. A failed ASSERT here leaves only this function, not the
        // test that called it.
        ASSERT_FALSE(std::filesystem::exists(folder / "default.realm-wal"));
        ASSERT_FALSE(pages.empty());
        // Opening for both input and output keeps the existing bytes; output alone would truncate
        // the file.
        std::fstream bytes(file(), std::ios::binary | std::ios::in | std::ios::out);
        for (const auto page : pages) {
            // SQLite numbers pages from 1: with a page size of 4096, page 2 starts at byte 4096.
            // Page 1, which holds the header and the schema, is not among the table's pages, so
            // the file still opens and the damage shows only when the table is used.
            bytes.seekp((page - 1) * pageSize);
            bytes << std::string(static_cast<std::size_t>(pageSize), '\xff');
        }
    }

    TemporaryDirectory folder{"StoreholdTests"};
    Foundation::Testing::RecordingLogSink logs;
};

TEST_F(DatabaseRecoveryTests, AFileThatIsNotADatabaseIsMovedAsideAndANewOneCreated) {
    const std::string garbage(8192, 'x');
    StoreholdTests::write(file(), garbage);

    auto database = open();
    // The database opens its file on first use, so the recovery happens inside this call.
    addNote(*database, "after the recovery");

    EXPECT_EQ(StoreholdTests::contents(aside()), garbage) << "the damaged file is kept for a look";
    EXPECT_EQ(database->read(readNotes).size(), 1u);

    const auto records = logs.records("Storehold", "Database");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, Foundation::OSLogType::error);
    EXPECT_NE(records[0].message.find(file().string()), std::string::npos) << records[0].message;
    EXPECT_NE(records[0].message.find(aside().string()), std::string::npos) << records[0].message;
    EXPECT_NE(records[0].message.find("corrupt"), std::string::npos) << records[0].message;

    // Closing the first connection makes the next open read the note from disk.
    database.reset();
    EXPECT_EQ(open()->read(readNotes).front().value(), "after the recovery") << "the new file persists";
}

TEST_F(DatabaseRecoveryTests, DamageMetInAReadIsRecoveredAndTheReadRunsAgainOnTheNewFile) {
    damageNotesTable();
    const std::string damaged = StoreholdTests::contents(file());
    // Takes the first name for a kept copy, so the recovery has to pick the next one, ending in
    // .2.
    StoreholdTests::write(aside(), "an older damaged file");

    auto database = open();
    // The read comes back empty instead of throwing: the note "lost" went with the old file, and
    // the reading function ran again on the new one.
    EXPECT_TRUE(database->read(readNotes).empty());
    EXPECT_EQ(StoreholdTests::contents(aside()), "an older damaged file") << "an earlier copy is kept";
    EXPECT_TRUE(StoreholdTests::contents(folder / "default.realm.corrupt.2") == damaged) << "the new one beside it";
    EXPECT_EQ(logs.records("Storehold", "Database").size(), 1u);

    addNote(*database, "fresh");
    EXPECT_EQ(database->read(readNotes).size(), 1u);
}

TEST_F(DatabaseRecoveryTests, EachDamageKeepsItsOwnCopyBesideTheEarlierOnes) {
    const std::vector<std::string> damages = {std::string(8192, 'a'), std::string(8192, 'b'), std::string(8192, 'c')};
    for (const auto& garbage : damages) {
        StoreholdTests::write(file(), garbage);
        // The temporary database is closed at the end of this statement, before the next pass
        // overwrites the file.
        addNote(*open(), "after");
    }
    EXPECT_TRUE(StoreholdTests::contents(aside()) == damages[0]);
    EXPECT_TRUE(StoreholdTests::contents(folder / "default.realm.corrupt.2") == damages[1]);
    EXPECT_TRUE(StoreholdTests::contents(folder / "default.realm.corrupt.3") == damages[2]);
    EXPECT_EQ(logs.records("Storehold", "Database").size(), 3u);
}

// A process that only reads the file (the widget, the notification extension) must not take the
// app's data away from it: the damage is the app's to recover.
TEST_F(DatabaseRecoveryTests, AReaderLeavesADamagedFileWhereItIsAndFailsAsForAMissingStore) {
    struct Damage {
        const char* name;
        std::function<void()> make;
    };
    const Damage damages[] = {
        {"not a database", [this] { writeGarbage(); }},
        {"a damaged table", [this] { damageNotesTable(); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        damage.make();
        const std::string before = StoreholdTests::contents(file());
        // Drops what was logged before the reader exists, such as the previous pass's recovery, so
        // records[0] belongs to the reader.
        logs.clear();

        auto reader = Database::make(folder.url("default.realm"), notes, Database::Role::reader);
        try {
            reader->read(readNotes);
            ADD_FAILURE() << "the read succeeded";
        } catch (const Storehold::DatabaseError& error) {
            EXPECT_EQ(error.kind(), Storehold::DatabaseError::Kind::corrupt);
        }
        // The same query throws through read() but yields an empty result through a live
        // collection.
        EXPECT_TRUE(reader->results<std::string>(readNotes).isEmpty()) << "a live collection reads as empty";
        EXPECT_THROW(addNote(*reader, "from the reader"), Storehold::DatabaseError);

        EXPECT_TRUE(StoreholdTests::contents(file()) == before) << "the file is left as it was";
        EXPECT_FALSE(std::filesystem::exists(aside()));
        const auto records = logs.records("Storehold", "Database");
        ASSERT_FALSE(records.empty());
        EXPECT_NE(records[0].message.find("left in place"), std::string::npos) << records[0].message;
        reader.reset();

        // The app recovers it.
        addNote(*open(), "in the app");
        EXPECT_TRUE(StoreholdTests::contents(aside()) == before);
        // Frees the name for the next pass, which expects no copy until the app has recovered the
        // file.
        std::filesystem::remove(aside());
    }
}

TEST_F(DatabaseRecoveryTests, DamageMetInAWriteIsRecoveredAndObserversHearOfTheNewContents) {
    damageNotesTable();
    auto database = open();
    std::vector<std::size_t> kinds;
    std::vector<std::size_t> counts;
    // The query never touches the connection, and the observed table is not the one written to, so
    // the second report comes from the recovery and not from the added note.
    auto token = database->observe<std::string>("people", [](DatabaseConnection&) { return ResultsCollection<std::string>::Elements{}; },
                                                [&](Change change) {
                                                    kinds.push_back(change.index());
                                                    counts.push_back(change.result()->value()->count());
                                                });
    Dispatch::MainQueue::drain();  // opens the file, whose damaged table is not read yet
    ASSERT_EQ(kinds, (std::vector<std::size_t>{0}));

    addNote(*database, "written after the damage");  // meets the damaged pages, recovers, writes again
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(std::filesystem::exists(aside()));
    // One row: the failed attempt left nothing behind and the repeated write added the note once.
    EXPECT_EQ(database->read(readNotes).size(), 1u);
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 1})) << "a recovery changes every table";
}

} // namespace
