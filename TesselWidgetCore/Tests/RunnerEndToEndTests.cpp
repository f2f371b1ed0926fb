/*
 * Runs the widget timeline runner as a separate process against a sample server inside the test,
 * and checks what it prints. runRunner starts the process, gathers its output and exit status, and
 * timelineOf decodes the output as JSON into the Printed types, whose coding keys spell out the
 * expected format. The tests cover the sources an entry can come from: no store, the built-in
 * sample and a store folder written beforehand. The server's request counts then show what the
 * runner fetched on the way.
 */
#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/PrivateUserDataStore.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "TesselWidgetCore/Runner/SampleServer.hpp"
#include "TesselWidgetCore/SavedRecipes/WidgetUrl.hpp"
#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn so that the runner inherits the test's environment. It stands outside the
// unnamed namespace because inside it would name a different variable from the C library's.
extern char** environ;

namespace {

// The runner's output, read back strictly.
struct PrintedCase {
    // The key is "case", a reserved word in C++, hence the different member name. The same type
    // reads captions and reload policies: a count comes with numberOfBookmarks, a date with the
    // policy "after", and the others have neither.
    std::string name;
    std::optional<std::int64_t> count;
    std::optional<std::string> date;
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("case", &PrintedCase::name), Foundation::key("count", &PrintedCase::count),
                               Foundation::key("date", &PrintedCase::date));
};
struct PrintedRecipe {
    std::int64_t id = 0;
    std::optional<std::string> url;
    double width = 0;
    double height = 0;
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &PrintedRecipe::id), Foundation::key("url", &PrintedRecipe::url),
                               Foundation::key("width", &PrintedRecipe::width), Foundation::key("height", &PrintedRecipe::height));
};
struct PrintedEntry {
    std::string date;
    std::optional<std::string> icon;
    std::string title;
    PrintedCase caption;
    std::optional<std::string> url;
    std::vector<PrintedRecipe> recipes;
    std::optional<std::string> additionalIconUrl;
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("date", &PrintedEntry::date), Foundation::key("icon", &PrintedEntry::icon),
        Foundation::key("title", &PrintedEntry::title), Foundation::key("caption", &PrintedEntry::caption),
        Foundation::key("url", &PrintedEntry::url), Foundation::key("recipes", &PrintedEntry::recipes),
        Foundation::key("additional_icon_url", &PrintedEntry::additionalIconUrl));
};
struct PrintedTimeline {
    std::vector<PrintedEntry> entries;
    PrintedCase policy;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("entries", &PrintedTimeline::entries),
                                                              Foundation::key("policy", &PrintedTimeline::policy));
};

struct RunResult {
    // The runner's exit code, or -1 when it could not be started or did not exit normally.
    int status = -1;
    std::string output;
    std::string errors;  // when asked for
};

// Runs the runner with the arguments and collects its standard output, and its standard error
// through the file when one is given.
RunResult runRunner(std::vector<std::string> arguments, const std::filesystem::path& errorsFile = {}) {
    // The program's path becomes the first argument, as is customary, and is also what posix_spawn
    // executes.
    arguments.insert(arguments.begin(), WIDGET_TIMELINE_RUNNER);
    std::vector<char*> argv;
    // These pointers lead into the strings' own buffers, so the arguments must not be changed
    // again before the process is started.
    for (auto& argument : arguments) argv.push_back(argument.data());
    // The argument list has no length, so a null pointer has to end it.
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions are carried out in the child, in the order added: its standard output becomes
    // the write end of the pipe, then it closes the read end, which it has no use for.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Truncated at each start, so a file used for several runs holds the messages of the latest
    // one only.
    if (!errorsFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or the loop below would never see the end of the
    // output.
    close(pipeEnds[1]);
    RunResult result;
    // posix_spawn returns the error number rather than setting errno; the result then keeps its
    // status of -1.
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }
    char buffer[4096];
    // Read to the end before waiting: a child with more output than the pipe holds would block in
    // its write while the parent waited for it to exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    // Also collects the exited child, which would otherwise remain as a zombie.
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!errorsFile.empty()) {
        // Opened only after the child has exited, when its messages are complete.
        std::ifstream errors(errorsFile, std::ios::binary);
        result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    }
    return result;
}

PrintedTimeline timelineOf(const RunResult& result) {
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(result.status, 0) << result.output;
    try {
        return Foundation::JSONDecoder().decode<PrintedTimeline>(Foundation::Data::fromString(result.output));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " in " << result.output;
        // An empty timeline, so that a caller checking for one entry stops there instead of
        // indexing into nothing.
        return {};
    }
}

std::vector<std::int64_t> ids(const PrintedEntry& entry) {
    std::vector<std::int64_t> result;
    for (const auto& recipe : entry.recipes) result.push_back(recipe.id);
    return result;
}

double seconds(const std::optional<std::string>& iso) {
    const auto date = iso ? Foundation::Date::fromISO8601(*iso) : std::nullopt;
    EXPECT_TRUE(date.has_value());
    // A missing or unreadable date has already been recorded as a failure; the zero merely lets
    // the calculation go on.
    return date ? date->timeIntervalSinceReferenceDate : 0;
}

class RunnerEndToEndTest : public ::testing::Test {
protected:
    // Every test gets a fresh fixture and so a fresh server, which is why its request counts can
    // be compared with exact numbers.
    WidgetRunner::SampleServer server{{}};
};

TEST_F(RunnerEndToEndTest, WithoutAStoreItPrintsTheHomeEntryOfTheSampleFeed) {
    ASSERT_TRUE(server.isListening());
    const auto timeline = timelineOf(runRunner({"--api-host", server.url(), "--region", "us"}));

    ASSERT_EQ(timeline.entries.size(), 1u);
    const auto& entry = timeline.entries[0];
    EXPECT_EQ(entry.icon, "home");
    EXPECT_EQ(entry.title, "home");
    EXPECT_EQ(entry.caption.name, "home");
    EXPECT_EQ(entry.url, TesselWidgetCore::WidgetUrl::inspirationFeed("us")->absoluteString());
    EXPECT_EQ(ids(entry), (std::vector<std::int64_t>{1, 2, 3, 4}));
    ASSERT_FALSE(entry.recipes.empty());
    EXPECT_EQ(entry.recipes[0].url, server.url() + "/recipes/1?source=widget");
    EXPECT_EQ(entry.recipes[0].width, 8);
    EXPECT_EQ(server.pictureRequests(), 4u);

    const auto query = server.lastFeedQuery();
    EXPECT_EQ(query.count("after"), 1u);
    EXPECT_EQ(query.find("after")->second, "");
    EXPECT_EQ(query.find("limit")->second, "10");

    EXPECT_EQ(timeline.policy.name, "after");
    // Both dates are read from the output. The reload time comes from its own reading of the
    // clock, so the gap is only about ten minutes: 600 seconds, with one second allowed on either
    // side.
    const double reloadAfter = seconds(timeline.policy.date) - seconds(entry.date);
    EXPECT_GE(reloadAfter, 599);
    EXPECT_LE(reloadAfter, 601);
}

TEST_F(RunnerEndToEndTest, TheBuiltInSampleShowsSavedRecipesThatNeverReload) {
    const auto timeline = timelineOf(runRunner({"--api-host", server.url(), "--sample", "--family", "medium"}));

    ASSERT_EQ(timeline.entries.size(), 1u);
    const auto& entry = timeline.entries[0];
    EXPECT_EQ(entry.icon, "bookmark");
    EXPECT_EQ(entry.title, "recentlySavedRecipes");
    EXPECT_EQ(entry.caption.name, "numberOfBookmarks");
    // The user's number of bookmarks, not the number of recipes shown, which is four.
    EXPECT_EQ(entry.caption.count, 12);
    EXPECT_EQ(ids(entry), (std::vector<std::int64_t>{301, 303, 304, 305}));
    EXPECT_EQ(entry.additionalIconUrl, TesselWidgetCore::WidgetUrl::inspirationFeed("us")->absoluteString());
    EXPECT_EQ(timeline.policy.name, "never");
    EXPECT_EQ(timeline.policy.date, std::nullopt);
    // With saved recipes to show, the feed must not be asked at all.
    EXPECT_EQ(server.requests("/guest/feed_items"), 0u);
}

TEST_F(RunnerEndToEndTest, ReadsTheAppDatabaseAndSavedRecipesOfAStoreFolder) {
    const Foundation::Testing::TemporaryDirectory folder{"tessel-widget-tests"};
    {
        // Kept in a block of its own so that the test lets go of the database before the runner,
        // another process, opens it.
        const auto database = Storehold::Database::make(
            Foundation::URL::fileURLWithPath((folder.path() / std::string(Storehold::Database::fileName)).string()));
        Storehold::PrivateUserDataStore(database).storePrivateUser(WidgetTestSupport::user(2));
    }
    {
        // The block closes the file, and so flushes it, before the runner reads it.
        std::ofstream file(folder.path() / "recently-saved-recipes.json");
        // The first recipe has full addresses and the second only paths. The paths must be
        // completed with the API host: "/recipes/9" is expected as server.url() followed by
        // "/recipes/9?source=widget".
        file << R"([{"id": 8, "href": "https://cook.example/recipes/8", "image_url": ")" << server.url()
             << R"(/images/eight"}, {"id": 9, "href": "/recipes/9", "image_url": "/images/nine"}])";
    }

    const auto timeline = timelineOf(
        runRunner({"--api-host", server.url(), "--store", folder.path().string(), "--region", "in-hi", "--family", "small"}));

    ASSERT_EQ(timeline.entries.size(), 1u);
    const auto& entry = timeline.entries[0];
    EXPECT_EQ(entry.title, "savedRecipes");
    EXPECT_EQ(entry.caption.count, 2);
    EXPECT_EQ(entry.url, TesselWidgetCore::WidgetUrl::savedRecipes("in-hi")->absoluteString());
    EXPECT_EQ(ids(entry), (std::vector<std::int64_t>{8, 9}));
    ASSERT_EQ(entry.recipes.size(), 2u);
    EXPECT_EQ(entry.recipes[0].url, "https://cook.example/recipes/8?source=widget");
    EXPECT_EQ(entry.recipes[1].url, server.url() + "/recipes/9?source=widget");
    // The stored address is only a prefix: the runner adds the size and file name of the rendition
    // it requests.
    EXPECT_EQ(server.requests("/images/eight/128x128/photo.jpg"), 1u);
}

// A store the runner cannot use still gives the home entry, and the log says why.
TEST_F(RunnerEndToEndTest, FallbacksFromAStoreFolderAreLogged) {
    const Foundation::Testing::TemporaryDirectory folder{"tessel-widget-tests"};
    const auto empty = folder.path() / "empty";
    std::filesystem::create_directories(empty);
    // A signed-in user whose saved-recipes file cannot be read: one malformed, one a folder.
    auto signedIn = [&](const char* name) {
        const auto store = folder.path() / name;
        std::filesystem::create_directories(store);
        const auto database = Storehold::Database::make(
            Foundation::URL::fileURLWithPath((store / std::string(Storehold::Database::fileName)).string()));
        Storehold::PrivateUserDataStore(database).storePrivateUser(WidgetTestSupport::user(2));
        return store;
    };
    const auto malformed = signedIn("malformed");
    // Valid JSON, but with a string where the identifier must be a number. The temporary stream is
    // closed at the end of the statement.
    std::ofstream(malformed / "recently-saved-recipes.json") << R"([{"id": "eight"}])";
    const auto unopenable = signedIn("unopenable");
    std::filesystem::create_directories(unopenable / "recently-saved-recipes.json");

    struct Case {
        std::filesystem::path store;
        std::string line;  // a pattern for the one line on standard error
    };
    // The first two are noticed while the runner opens the folder and are logged under its own
    // category. A folder without a database is logged at the default level, a missing folder as an
    // error. The last two have a usable store, so the failure appears only when the saved recipes
    // are read, under the category "widget".
    const Case cases[] = {
        {folder.path() / "missing", "error \\[com\\.mealmoot\\.ios:widget-timeline\\] The store folder .*/missing is "
                                    "missing or not a folder; the widget has no store"},
        {empty, "default \\[com\\.mealmoot\\.ios:widget-timeline\\] The store folder .*/empty holds no database; "
                "the widget has no store"},
        {malformed, "error \\[com\\.mealmoot\\.ios:widget\\] The saved recipes could not be read, showing the feed: .*"},
        {unopenable, "error \\[com\\.mealmoot\\.ios:widget\\] The saved recipes could not be read, showing the feed: .*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store.string());
        const auto result = runRunner({"--api-host", server.url(), "--store", c.store.string()}, folder.path() / "errors");
        const auto timeline = timelineOf(result);
        ASSERT_EQ(timeline.entries.size(), 1u);
        EXPECT_EQ(timeline.entries[0].icon, "home");
        // The pattern has to match the whole of standard error; its first part stands for whatever
        // the log writes before the level.
        EXPECT_THAT(result.errors, ::testing::MatchesRegex("[^\n]* " + c.line + "\n"));
    }
}

// Status 2 stands for a refused command line: no arguments at all, two sources of data at once,
// and an unknown family. The host is valid in the last two, so the refusal must come from the
// other arguments.
TEST_F(RunnerEndToEndTest, RefusesAnIncompleteCommandLine) {
    EXPECT_EQ(runRunner({}).status, 2);
    EXPECT_EQ(runRunner({"--api-host", server.url(), "--sample", "--store", "/tmp"}).status, 2);
    EXPECT_EQ(runRunner({"--api-host", server.url(), "--family", "huge"}).status, 2);
}

} // namespace
