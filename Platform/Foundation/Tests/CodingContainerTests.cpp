/*
 * Tests the rules for hand-written encode and decode functions: how containers open and close,
 * what counts as misuse, and which coding path each container reports. Encoding scripts are
 * supplied as lambdas inside a Scripted value and run through json(), so a test row is a script
 * with its expected text or error. The coding path test instead uses PathProbe, whose encode and
 * decode functions append to one shared list that the test then reads.
 */
#include "Platform/Foundation/Coding/Encoder.hpp"

#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::EncodingError;

// A value whose encode function is given by the test.
struct Scripted {
    // Has to be set, since calling an empty std::function throws std::bad_function_call.
    std::function<void(Foundation::Encoder&)> script;
    void encode(Foundation::Encoder& encoder) const { script(encoder); }
};

// Copies the text into a string before the encoder's temporary result goes away, so callers never
// hold a view of it.
std::string json(const Scripted& value) {
    return std::string(Foundation::JSONEncoder().encode(value).stringView());
}

// Containers have no closing call. Writing to a parent ends whatever was open below it, and the
// end of the script ends the rest, so the expected text depends on the order of the calls.
TEST(CodingContainerTests, ContainersStreamInTheOrderOfTheCalls) {
    struct Case {
        const char* name;
        Scripted value;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing written is an empty keyed value", {[](Foundation::Encoder&) {}}, "{}"},
        {"the keyed container asked for twice is one",
         {[](Foundation::Encoder& encoder) {
             encoder.container().encode("a", 1);
             encoder.container().encode("b", 2);
         }},
         R"({"a":1,"b":2})"},
        {"writing to the parent closes the nested container",
         {[](Foundation::Encoder& encoder) {
             auto top = encoder.container();
             auto nested = top.nestedContainer("n");
             nested.encode("x", true);
             auto list = nested.nestedUnkeyedContainer("l");
             list.encode(1);
             // The inner list is a temporary that receives one value. The null written to the
             // outer list next closes it, which gives [2],null.
             list.nestedUnkeyedContainer().encode(2);
             list.encodeNil();
             // Closes two levels at once: both the list "l" and the object "n" end before "after"
             // is written.
             top.encode("after", "done");
             top.encodeNil("none");
             // An absent optional leaves its key out altogether, whereas encodeNil above writes
             // the key with null.
             top.encodeIfPresent("absent", std::optional<int>());
             top.encodeIfPresent("present", std::optional<int>(3));
         }},
         R"({"n":{"x":true,"l":[1,[2],null]},"after":"done","none":null,"present":3})"},
        {"lists of keyed values",
         {[](Foundation::Encoder& encoder) {
             auto list = encoder.unkeyedContainer();
             list.nestedContainer().encode("i", 0);
             list.nestedContainer().encode("i", 1);
             EXPECT_EQ(list.count(), 2u);
         }},
         R"([{"i":0},{"i":1}])"},
        {"a single value", {[](Foundation::Encoder& encoder) { encoder.singleValueContainer().encodeNil(); }}, "null"},
        {"a hand-written value inside a hand-written value",
         {[](Foundation::Encoder& encoder) {
             // The inner value gets to choose its own form, here a list, although the value around
             // it is keyed. The outer container then carries on as before.
             Scripted inner{[](Foundation::Encoder& e) { e.unkeyedContainer().encode("in"); }};
             auto top = encoder.container();
             top.encode("inner", inner);
             top.encode("outer", 1);
         }},
         R"({"inner":["in"],"outer":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json(c.value), c.expected);
    }
}

// Each script breaks one rule of order or form and has to end in an EncodingError with the exact
// message, so that bad calls can't turn into malformed JSON.
TEST(CodingContainerTests, MisusedContainersAreErrorsNotBrokenOutput) {
    struct Case {
        const char* name;
        Scripted value;
        const char* message;
    };
    const Case cases[] = {
        {"a nested container written after its parent moved on",
         {[](Foundation::Encoder& encoder) {
             auto top = encoder.container();
             auto nested = top.nestedContainer("n");
             // Ends "n", so the write through nested on the next line has no open object to go to.
             top.encode("after", 1);
             nested.encode("late", 2);
         }},
         "A container was written to after its parent had moved on."},
        {"a list after a keyed value",
         {[](Foundation::Encoder& encoder) {
             encoder.container().encode("a", 1);
             // Nothing is written to the list: asking for a second form is already the error.
             encoder.unkeyedContainer();
         }},
         "A value was already encoded here in another form."},
        {"two single values",
         {[](Foundation::Encoder& encoder) {
             encoder.singleValueContainer().encode(1);
             encoder.singleValueContainer().encode(2);
         }},
         "A value was already encoded here."},
        {"writing on after a caught error",
         {[](Foundation::Encoder& encoder) {
             auto top = encoder.container();
             try {
                 // NaN has no JSON form, so this throws. The script swallows the exception to see
                 // whether the encoder itself remembers the failure.
                 top.encode("ratio", std::numeric_limits<double>::quiet_NaN());
             } catch (const EncodingError&) {
             }
             // An ordinary number under the same key is refused as well, since an encoder that has
             // failed once accepts nothing more.
             top.encode("ratio", 0.0);
         }},
         "The encoder was used after an error."},
        {"a keyed value after a single value",
         {[](Foundation::Encoder& encoder) {
             encoder.singleValueContainer().encode(1);
             encoder.container();
         }},
         "A value was already encoded here in another form."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            json(c.value);
            // Reached only if the script ran through, which would otherwise pass unnoticed because
            // there is no exception to check.
            ADD_FAILURE() << "no error";
        } catch (const EncodingError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// Records the coding paths its encode and decode functions see.
struct PathProbe {
    // One list for all probes and for both directions, in the order of the calls. It lasts as long
    // as the process, so a test has to clear it first.
    static std::vector<std::string>& seen() {
        static std::vector<std::string> paths;
        return paths;
    }
    void encode(Foundation::Encoder& encoder) const {
        seen().push_back(Foundation::codingPathDescription(encoder.codingPath()));
        auto top = encoder.container();
        auto list = top.nestedUnkeyedContainer("list");
        seen().push_back(Foundation::codingPathDescription(list.codingPath()));
        // Asking for the nested object is enough to write an empty one, which becomes element 0 of
        // the list; the 1 that follows is element 1.
        seen().push_back(Foundation::codingPathDescription(list.nestedContainer().codingPath()));
        list.encode(1);
    }
    static PathProbe decode(Foundation::Decoder& decoder) {
        seen().push_back(Foundation::codingPathDescription(decoder.codingPath()));
        auto top = decoder.container();
        auto list = top.nestedUnkeyedContainer("list");
        seen().push_back(Foundation::codingPathDescription(list.codingPath()));
        // Stepping into the nested object uses up element 0, so the index checked below is 1 and
        // the next value decoded is the number.
        seen().push_back(Foundation::codingPathDescription(list.nestedContainer().codingPath()));
        EXPECT_EQ(list.currentIndex(), 1u);
        EXPECT_EQ(list.decode<int>(), 1);
        EXPECT_TRUE(list.isAtEnd());
        return {};
    }
};

// The key table lets the coder handle the vector under "probes", while each element goes through
// PathProbe's own functions.
struct Holder {
    std::vector<PathProbe> probes;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("probes", &Holder::probes));
};

TEST(CodingContainerTests, HandWrittenFormsSeeTheirCodingPath) {
    PathProbe::seen().clear();
    Data data = Foundation::JSONEncoder().encode(Holder{{PathProbe{}, PathProbe{}}});
    EXPECT_EQ(data.stringView(), R"({"probes":[{"list":[{},1]},{"list":[{},1]}]})");
    (void)Foundation::JSONDecoder().decode<Holder>(data);
    const std::vector<std::string> once = {"probes[1]", "probes[1].list", "probes[1].list[0]"};
    // Two probes record three paths each, once while encoding and once while decoding: 2 * 3 * 2 =
    // 12. ASSERT guards the indexing below.
    ASSERT_EQ(PathProbe::seen().size(), 12u);
    // The records fall into four groups of three: encode probes[0], encode probes[1], decode
    // probes[0], decode probes[1]. Groups 1 and 3 start at positions 3 and 9 and belong to the
    // second probe, so both must equal the list above.
    for (int pass : {1, 3}) {
        for (std::size_t i = 0; i < once.size(); ++i)
            EXPECT_EQ(PathProbe::seen()[pass * 3 + i], once[i]) << "pass " << pass;
    }
    EXPECT_EQ(PathProbe::seen()[0], "probes[0]");
}

} // namespace
