// The reuse of the thread's parsers across documents of every size and across threads, and the
// keyed container that hand-written decode functions read from.
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include "Platform/Foundation/Coding/Decoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::DecodingError;
using Kind = DecodingError::Kind;

struct Leaf {
    std::int64_t id = 0;
    std::optional<std::string> name;
    std::vector<double> values;
    bool operator==(const Leaf&) const = default;

    // Binds each JSON key to a member pointer, which lets the decoder fill the record without a
    // decode function.
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Leaf::id), Foundation::key("name", &Leaf::name),
                               Foundation::key("values", &Leaf::values));
};

struct Tree {
    std::string title;
    std::vector<Leaf> leaves;
    bool operator==(const Tree&) const = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("title", &Tree::title), Foundation::key("leaves", &Tree::leaves));
};

// Adds leaves until the text reaches the wanted size, so the result runs slightly over it. Ids are
// multiples of the seed: with seed 3 they go 0, 3, 6. Trees built from different seeds thus
// differ, and content left over from another document would show.
std::string treeOfSize(std::size_t bytes, int seed) {
    std::string json = R"({"title":"tree )" + std::to_string(seed) + R"(","leaves":[)";
    for (int id = 0; json.size() < bytes; ++id)
        json += (id ? "," : "") + std::string(R"({"id":)") + std::to_string(id * seed) + R"(,"name":"leaf )" +
                std::to_string(id) + R"(","values":[0.5,1,2]})";
    return json + "]}";
}

// The fatal assertions leave this function at the first bad leaf, which keeps a broken large tree
// from printing a failure for each of its leaves.
void expectWholeTree(const Tree& tree, int seed) {
    EXPECT_EQ(tree.title, "tree " + std::to_string(seed));
    ASSERT_FALSE(tree.leaves.empty());
    for (std::size_t index = 0; index < tree.leaves.size(); ++index) {
        const Leaf& leaf = tree.leaves[index];
        ASSERT_EQ(leaf.id, static_cast<std::int64_t>(index) * seed);
        ASSERT_EQ(leaf.name, "leaf " + std::to_string(index));
        ASSERT_EQ(leaf.values, (std::vector<double>{0.5, 1, 2}));
    }
}

// The thread's parsers grow with the documents (past the sizes a fresh parser was once made for),
// shrink back after a very large one, and are shared by no two decodes at once.
TEST(JSONDecoderReuseTests, ReusedParsersReadEachDocumentWhole) {
    // Small documents follow large ones on purpose, so that a parser already grown by 600 KiB,
    // 1200 KiB or 17 MiB of input must still read a short text correctly.
    for (std::size_t bytes : {std::size_t(100), std::size_t(600) << 10, std::size_t(2000), std::size_t(1200) << 10,
                              std::size_t(17) << 20, std::size_t(300)}) {
        SCOPED_TRACE(bytes);
        expectWholeTree(Foundation::JSONDecoder().decode<Tree>(Data::fromString(treeOfSize(bytes, 3))), 3);
    }
    // A malformed document leaves the parsers fit for the next.
    EXPECT_THROW(Foundation::JSONDecoder().decode<Tree>(Data::fromString(R"({"title":"x","leaves":[)")),
                 DecodingError);
    // Decodes on the same thread right after the failure, when any state left by the cut-off
    // document would do harm.
    expectWholeTree(Foundation::JSONDecoder().decode<Tree>(Data::fromString(treeOfSize(5000, 2))), 2);

    // Sized before the threads start and not resized afterwards, so each thread can write its own
    // element without a lock.
    std::vector<Tree> decoded(4);
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index)
        threads.emplace_back([&decoded, index] {
            // Documents grow from 50000 to 250000 bytes over the rounds. Each round overwrites the
            // thread's element, so the last and largest tree is the one checked.
            for (int round = 0; round < 5; ++round)
                decoded[index] = Foundation::JSONDecoder().decode<Tree>(
                    Data::fromString(treeOfSize(50000 * (round + 1), index + 1)));
        });
    // Joining first makes the threads' writes visible here, before the results are read.
    for (std::thread& thread : threads) thread.join();
    for (int index = 0; index < 4; ++index) expectWholeTree(decoded[index], index + 1);
}

// A hand-written form over a keyed value with more members than fit inline, reading its keys
// in reverse order and one of them twice.
struct Wide {
    static constexpr int count = 40;
    std::vector<std::int64_t> values;
    std::vector<std::string> keys;
    std::int64_t again = 0;

    static Wide decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        Wide wide;
        // Counting down puts the value of k39 at values[0] and that of k0 at values[39].
        for (int index = count - 1; index >= 0; --index)
            wide.values.push_back(container.decode<std::int64_t>("k" + std::to_string(index)));
        wide.again = container.decode<std::int64_t>("k7");
        wide.keys = container.allKeys();
        // Both ways of asking for an absent key must report nothing. If either finds one, again
        // turns to -1 and the test's check for 70 fails.
        if (container.contains("missing") || container.decodeIfPresent<std::int64_t>("missing")) wide.again = -1;
        return wide;
    }
};

struct Repeated {
    std::int64_t a = 0;
    std::optional<std::int64_t> b;
    std::vector<std::string> keys;

    static Repeated decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        // Braced initialisers are evaluated left to right, so "a" is asked for before "b" although
        // the document gives "b" first.
        return {container.decode<std::int64_t>("a"), container.decodeIfPresent<std::int64_t>("b"), container.allKeys()};
    }
};

TEST(JSONDecoderReuseTests, HandWrittenKeyedContainersFindEveryMember) {
    std::string json = "{";
    for (int index = 0; index < Wide::count; ++index)
        json += (index ? "," : "") + std::string("\"k") + std::to_string(index) + "\":" + std::to_string(index * 10);
    Wide wide = Foundation::JSONDecoder().decode<Wide>(Data::fromString(json + "}"));
    ASSERT_EQ(wide.values.size(), std::size_t(Wide::count));
    // Undoes the reversed reading: for index 0 the slot is 40 - 1 - 0 = 39, which holds the value
    // of k0.
    for (int index = 0; index < Wide::count; ++index) EXPECT_EQ(wide.values[Wide::count - 1 - index], index * 10);
    EXPECT_EQ(wide.again, 70);
    EXPECT_EQ(wide.keys.size(), std::size_t(Wide::count));
    EXPECT_EQ(wide.keys.front(), "k0");

    // A repeated key reads its first value, in whatever order the function asks.
    Repeated repeated =
        Foundation::JSONDecoder().decode<Repeated>(Data::fromString(R"({"b":1,"a":2,"b":3,"a":4})"));
    EXPECT_EQ(repeated.a, 2);
    EXPECT_EQ(repeated.b, 1);
    // The list of keys keeps repeats and document order, although lookups settle on the first
    // value.
    EXPECT_EQ(repeated.keys, (std::vector<std::string>{"b", "a", "b", "a"}));

    // The function reads from k39 downwards. That key is present, so k38 is the first one missing.
    // Should nothing be thrown, the fallback error has another kind and fails the check below.
    DecodingError error = [&] {
        try {
            (void)Foundation::JSONDecoder().decode<Wide>(Data::fromString(R"({"k39":1})"));
        } catch (const DecodingError& caught) {
            return caught;
        }
        return DecodingError::dataCorrupted({}, "none");
    }();
    EXPECT_EQ(error.kind(), Kind::keyNotFound);
    EXPECT_EQ(error.codingPathDescription(), "k38");
}

} // namespace
