/*
 * Gives the widget read access to a store folder. open() checks the folder and its database and
 * returns a store, or null with a log entry if either is absent. The store serves user data from
 * the database, and saved recipes from a separate JSON file that is read again on each call. It
 * acts as its own recipe store, so callers share ownership of the whole object.
 */
#include "TesselWidgetCore/Runner/FolderWidgetStore.hpp"

#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "TesselWidgetCore/Runner/SavedRecipeRecord.hpp"

#include <stdexcept>
#include <string>
#include <system_error>

namespace WidgetRunner {

namespace {

// The runner's component in the system log.
const Foundation::OSLog& runnerLog() {
    static const Foundation::OSLog log("com.mealmoot.ios", "widget-timeline");
    return log;
}

} // namespace

std::shared_ptr<FolderWidgetStore> FolderWidgetStore::open(const std::filesystem::path& folder, std::string apiBaseURL) {
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined yields false and is
    // treated like a missing folder.
    if (!std::filesystem::is_directory(folder, error)) {
        runnerLog().log(Foundation::OSLogType::error, "The store folder %{public}@ is missing or not a folder; the widget has no store",
                        folder.string());
        return nullptr;
    }
    const auto file = folder / std::string(Storehold::Database::fileName);
    // Checked before the database is opened, so a folder without one ends in a null store and a
    // log entry of default level, not error level.
    if (!std::filesystem::is_regular_file(file, error)) {
        runnerLog().log(Foundation::OSLogType::default_,
                        "The store folder %{public}@ holds no database; the widget has no store", folder.string());
        return nullptr;
    }
    // The widget only reads the app's database: a damaged one is left for the app to recover.
    auto database = Storehold::Database::make(Foundation::URL::fileURLWithPath(file.string()),
                                              Storehold::Schema::migrations(), Storehold::Database::Role::reader);
    // The store has to be owned by a shared_ptr, because recentlySavedRecipesDataStore() calls
    // shared_from_this().
    return std::make_shared<FolderWidgetStore>(folder, std::move(database), std::move(apiBaseURL));
}

FolderWidgetStore::FolderWidgetStore(const std::filesystem::path& folder, std::shared_ptr<Storehold::Database> database,
                                     std::string apiBaseURL)
    : folder_(folder),
      users_(std::make_shared<Storehold::PrivateUserDataStore>(std::move(database))),
      apiBaseURL_(std::move(apiBaseURL)) {}

std::shared_ptr<TesselWidgetCore::RecentlySavedRecipesDataStoreType> FolderWidgetStore::recentlySavedRecipesDataStore() const {
    // In a const method shared_from_this() yields a pointer to const, while the return type is not
    // const, hence the cast. The result keeps this store alive.
    return std::const_pointer_cast<FolderWidgetStore>(shared_from_this());
}

std::vector<Entityset::Bookmark> FolderWidgetStore::recentlySavedRecipes() const {
    const auto path = folder_ / savedRecipesFileName;
    const auto contents = Foundation::contentsOfFile(path.string());
    if (contents.isFailure()) {
        const Foundation::FileReadError& failure = contents.failureValue();
        using Reason = Foundation::FileReadError::Reason;
        // A missing file means that there are no saved recipes, so the list is empty and nothing
        // is thrown.
        if (failure.reason() == Reason::missing) return {};
        // Anything else that cannot be read fails the read, as a malformed file does.
        if (failure.reason() == Reason::directory || failure.reason() == Reason::notRegularFile)
            throw std::runtime_error("cannot read " + path.string() + ": not a regular file");
        throw std::runtime_error(failure.debugDescription());
    }
    const auto records = Foundation::JSONDecoder().decode<std::vector<SavedRecipeRecord>>(contents.successValue());
    std::vector<Entityset::Bookmark> bookmarks;
    bookmarks.reserve(records.size());
    // Bookmarks keep the order of the file, and each is built with the base URL given to open().
    for (const auto& record : records) bookmarks.push_back(record.bookmark(apiBaseURL_));
    return bookmarks;
}

} // namespace WidgetRunner
