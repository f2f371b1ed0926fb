/*
 * Tests the disk and memory stores and the rule for when a cached picture may answer a request.
 * The disk tests write through DiskCache into a fresh folder, then look at the folder itself, so
 * that they check names, sizes and leftovers as well as what read() returns. The eviction tests
 * fix the order of use first, by file times on disk and by the order of calls in memory, and then
 * add one entry too many.
 */
#include "Outside/Picturebox/Detail/CachedPicture.hpp"
#include "Outside/Picturebox/Detail/DiskCache.hpp"
#include "Outside/Picturebox/Detail/MemoryCache.hpp"
#include "Outside/Picturebox/Tests/CacheFolder.hpp"
#include "Outside/Picturebox/Tests/TestPictures.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>

using namespace Picturebox;
using detail::DiskCache;

namespace {

DiskCache::Record record(std::string bytes, std::string url = "https://cdn.example/p") {
    // Width and height differ, so a record that swapped them would fail when read back.
    return {Foundation::Data::fromString(bytes), std::move(url), 7, 9};
}

// Sets access and modification time to a moment in the past, so the order of use does not depend
// on how fast the test runs. A failed ASSERT leaves only this helper, not the calling test.
void setModificationTime(const std::filesystem::path& path, time_t secondsAgo) {
    const struct timespec times[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(DiskCache, FileNamesAreHashesAndNoIdentifierLeavesTheFolder) {
    CacheFolder folder;
    DiskCache disk(folder.cache(), 1 << 20);
    // Path separators, parent folders, an empty name and 5000 characters would all go wrong as
    // plain file names. The explicit length 10 counts three letters, the null and six letters;
    // without it the string would end at the null.
    const std::vector<std::string> identifiers{
        "wisp_images_recipes_ab-12", "../../escape", "/etc/passwd", "a/b/c", "", "..", "name with spaces",
        "\xc3\xbc\xe2\x82\xac", std::string("nul\0inside", 10), std::string(5000, 'x')};
    const std::regex hashed("[0-9a-f]{16}\\.img");
    std::set<std::string> names;
    for (const std::string& identifier : identifiers) {
        const std::string name = DiskCache::fileName(identifier);
        EXPECT_TRUE(std::regex_match(name, hashed)) << name;
        names.insert(name);
        ASSERT_TRUE(disk.write(identifier, record("bytes of " + identifier)));
    }
    // As many names as identifiers means that no two of them share a file. The folder holding
    // exactly these names also shows that the writes left no temporary files.
    EXPECT_EQ(names.size(), identifiers.size());
    EXPECT_EQ(namesIn(folder.cache()), names);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"cache"});

    // Read back only after all writes, so an entry overwritten by a later identifier would be
    // noticed.
    for (const std::string& identifier : identifiers) {
        const auto read = disk.read(identifier);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->bytes.stringView(), "bytes of " + identifier);
        EXPECT_EQ(read->sourceURL, "https://cdn.example/p");
        EXPECT_EQ(read->pixelWidth, 7u);
        EXPECT_EQ(read->pixelHeight, 9u);
    }
    EXPECT_FALSE(disk.read("never written"));
}

TEST(DiskCache, DamagedFilesAreRemovedAndOtherFilesLeftAlone) {
    CacheFolder folder;
    DiskCache disk(folder.cache(), 1 << 20);
    ASSERT_TRUE(disk.write("seed", record("seed")));
    const auto path = disk.pathFor("damaged");
    // Takes the bytes of a file that DiskCache wrote itself, so that each damaged variant below
    // differs from a readable file in a known way.
    const std::string valid = [&] {
        EXPECT_TRUE(disk.write("damaged", record("picture")));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::string wrongMagic = valid;
    // This edit and the next one change a single byte near the end and keep the file's length, so
    // read() can refuse them only by looking at the content.
    wrongMagic.back() ^= 0x20;
    std::string longLengths = valid;
    longLengths[longLengths.size() - 8] = '\x7f';
    for (const std::string& damage : {std::string(), std::string("short"), std::string(100, '\x01'), wrongMagic,
                                      longLengths, valid.substr(0, valid.size() - 1)}) {
        // Writes the file anew on each turn, since the failed read() of the turn before has
        // removed it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damage;
        EXPECT_FALSE(disk.read("damaged"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }

    // Only files named as ours are touched: a crash's temporary file goes at the first scan.
    std::ofstream(folder.cache() / "notes.txt") << "mine";
    // Starts with a complete cache file name, so matching only the beginning of a name would
    // delete it.
    std::ofstream(folder.cache() / (DiskCache::fileName("seed") + ".bak")) << "mine too";
    const std::string leftover = DiskCache::fileName("x").substr(0, 16) + ".img.tmp-1-1";
    std::ofstream(folder.cache() / leftover) << "half";
    DiskCache reopened(folder.cache(), 1 << 20);
    EXPECT_TRUE(reopened.read("seed"));
    // This object has written nothing, so its size can only come from files already in the folder.
    EXPECT_GT(reopened.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder.cache() / leftover));
    reopened.removeAll();
    EXPECT_EQ(namesIn(folder.cache()),
              (std::set<std::string>{"notes.txt", DiskCache::fileName("seed") + ".bak"}));
    EXPECT_EQ(reopened.size(), 0u);
}

TEST(DiskCache, PastItsCapacityTheLeastRecentlyUsedGoFirst) {
    CacheFolder folder;
    // Each file is 1000 bytes of picture plus the rest of its record, so three fit in 4000 and a
    // fourth does not.
    DiskCache disk(folder.cache(), 4000);
    const std::string body(1000, 'p');
    for (const char* identifier : {"a", "b", "c"}) ASSERT_TRUE(disk.write(identifier, record(body)));
    // The three writes may be too close together to order by time, so their ages are set by hand,
    // with a as the oldest.
    setModificationTime(disk.pathFor("a"), 300);
    setModificationTime(disk.pathFor("b"), 200);
    setModificationTime(disk.pathFor("c"), 100);
    ASSERT_TRUE(disk.read("a"));  // a use: now the most recent

    ASSERT_TRUE(disk.write("d", record(body)));
    EXPECT_TRUE(std::filesystem::exists(disk.pathFor("a")));
    EXPECT_FALSE(std::filesystem::exists(disk.pathFor("b")));
    // Without b the total would be back at three files, which fitted before. That c goes too shows
    // that trimming continues to some point below the capacity.
    EXPECT_FALSE(std::filesystem::exists(disk.pathFor("c")));
    EXPECT_TRUE(std::filesystem::exists(disk.pathFor("d")));
    EXPECT_EQ(disk.size(),
              std::filesystem::file_size(disk.pathFor("a")) + std::filesystem::file_size(disk.pathFor("d")));

    // Replacing a file counts its new size only.
    const auto before = disk.size();
    ASSERT_TRUE(disk.write("d", record(body)));
    EXPECT_EQ(disk.size(), before);
    disk.remove("d");
    // Removing a file that is already gone must not lower the size a second time.
    disk.remove("d");
    EXPECT_EQ(disk.size(), std::filesystem::file_size(disk.pathFor("a")));
}

TEST(DiskCache, AnUnwritableFolderFailsTheWrite) {
    CacheFolder folder;
    // A plain file where a parent folder is needed stops the cache folder from being made, even
    // for root, whom permission bits would not stop.
    std::ofstream(folder.path() / "file") << "in the way";
    DiskCache disk(folder.path() / "file" / "cache", 1 << 20);
    EXPECT_FALSE(disk.write("a", record("x")));
    EXPECT_FALSE(disk.read("a"));
}

TEST(MemoryCache, EvictsTheLeastRecentlyUsedPastItsCapacity) {
    const auto picture = [] { return solidImage(8, 8, 0xff000000); };  // 256 bytes each
    // Room for exactly three pictures of 8 x 8 x 4 = 256 bytes; a total equal to the capacity is
    // still allowed.
    detail::MemoryCache memory(3 * 256);
    for (const char* identifier : {"a", "b", "c"}) memory.insert(identifier, picture(), "url");
    // Makes b the least recently used, so the insert of d drops b and not a.
    EXPECT_NE(memory.find("a", "url", std::nullopt), nullptr);  // a use
    memory.insert("d", picture(), "url");
    EXPECT_EQ(memory.find("b", "url", std::nullopt), nullptr);
    for (const char* identifier : {"a", "c", "d"}) EXPECT_NE(memory.find(identifier, "url", std::nullopt), nullptr);
    EXPECT_EQ(memory.cost(), 3u * 256);

    // Replacing keeps one entry; a picture larger than everything is not kept, and its old one goes.
    memory.insert("a", picture(), "other");
    EXPECT_EQ(memory.count(), 3u);
    // 16 x 16 x 4 = 1024 bytes is more than the whole capacity of 768. The old c goes although the
    // new one is not kept, which leaves a and d.
    memory.insert("c", solidImage(16, 16, 0xff000000), "url");
    EXPECT_EQ(memory.find("c", "url", std::nullopt), nullptr);
    EXPECT_EQ(memory.count(), 2u);
    memory.removeAll();
    EXPECT_EQ(memory.cost(), 0u);
    EXPECT_EQ(memory.find("a", "other", std::nullopt), nullptr);
}

TEST(CachedPicture, SuitsTheSameDownloadNoSizeOrACoveredSize) {
    const FetchContext twenty{{20, 20}, ContentMode::scaleAspectFill};
    const FetchContext wide{{40, 10}, ContentMode::scaleAspectFit};
    // No comparison with a NaN width holds, so not even 64 x 64 covers it; only the same URL lets
    // the picture answer.
    const FetchContext notANumber{{std::nan(""), 5}, ContentMode::scaleAspectFill};
    const struct {
        std::uint32_t width, height;
        const char* url;
        std::optional<FetchContext> context;
        bool suits;
    } rows[] = {
        {16, 16, "other", std::nullopt, true},  {16, 16, "same", twenty, true},   {16, 16, "other", twenty, false},
        {20, 20, "other", twenty, true},        {32, 16, "other", twenty, false}, {40, 10, "other", wide, true},
        {64, 64, "other", notANumber, false},   {64, 64, "same", notANumber, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(detail::pictureSuits(row.url, row.width, row.height, "same", row.context), row.suits)
            << row.width << "x" << row.height << " " << row.url;
    }
}

} // namespace
