// Our JSON decoder on any bytes, into a coded struct that uses every coded form (keyed records,
// optionals, lists, maps, raw values, a recursive record and hand-written keyed, list and single
// forms). Whatever decodes must encode, in JSON and as a property list, and decode back equal.
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListDecoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListEncoder.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Traps on a false condition, so a broken rule reaches the fuzzer as a crash. The entry point
// decodes the input into a Document, whose members pull in Label, Node and Item, and then sends
// that value through the JSON coders and the property list coders. Equality is judged between
// decoded values, not between texts, because spacing and key order in the input may differ from
// what the encoder writes.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

// An enum wrapped in a class so that it can carry its raw texts. It declares no equality of its
// own: comparisons go through the conversion to Case, and Document's defaulted comparison depends
// on that.
class Label {
public:
    enum Case : std::uint8_t { plain, featured };
    static constexpr bool codesAsRawValue = true;
    constexpr Label(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }
    std::string_view rawValue() const { return value_ == plain ? "plain" : "featured"; }
    // Must stay the exact inverse of rawValue, or a label would not survive the round trip. Other
    // texts give nullopt.
    static std::optional<Label> fromRawValue(std::string_view raw) {
        if (raw == "plain") return Label(plain);
        if (raw == "featured") return Label(featured);
        return std::nullopt;
    }

private:
    Case value_;
};

// The recursive record: a node holds its children by value in a vector, so equality compares whole
// trees.
struct Node {
    std::int64_t id = 0;
    std::vector<Node> children;
    bool operator==(const Node&) const = default;
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Node::id), Foundation::key("children", &Node::children));
};

// {"kind":"text","value":...} | {"kind":"pair","value":[n, n]} | a bare number.
class Item {
public:
    // The alternative held is the only record of the form. encode derives "kind" from it, and
    // decode chooses it from "kind".
    std::variant<std::string, std::pair<std::int32_t, std::uint16_t>, double> value;
    bool operator==(const Item&) const = default;

    // The pair 3 and 7 becomes {"kind":"pair","value":[3,7]}, the text "a" becomes
    // {"kind":"text","value":"a"}, and 1.5 is written bare.
    void encode(Foundation::Encoder& encoder) const {
        if (const auto* text = std::get_if<std::string>(&value)) {
            auto container = encoder.container();
            container.encode("kind", "text");
            container.encode("value", *text);
        } else if (const auto* pair = std::get_if<1>(&value)) {
            auto container = encoder.container();
            container.encode("kind", "pair");
            auto list = container.nestedUnkeyedContainer("value");
            list.encode(pair->first);
            list.encode(pair->second);
        } else {
            encoder.singleValueContainer().encode(std::get<double>(value));
        }
    }

    static Item decode(Foundation::Decoder& decoder) {
        // The bare number has no "kind" to look at, so it is tried first. A failure here only
        // means that the value is not a number, and the keyed form is read next.
        try {
            return Item{decoder.singleValueContainer().decode<double>()};
        } catch (const Foundation::DecodingError&) {
        }
        auto container = decoder.container();
        std::string kind = container.decode<std::string>("kind");
        if (kind == "text") return Item{container.decode<std::string>("value")};
        if (kind == "pair") {
            auto list = container.nestedUnkeyedContainer("value");
            // The elements are read in the order encode writes them. Nothing here looks beyond the
            // second one.
            auto first = list.decode<std::int32_t>();
            auto second = list.decode<std::uint16_t>();
            return Item{std::pair{first, second}};
        }
        // An unknown kind is an ordinary rejection of the input, reported like other malformed
        // data.
        throw container.dataCorruptedError("kind", "unknown kind");
    }
};

struct Document {
    bool flag = false;
    std::int8_t small = 0;
    std::uint64_t large = 0;
    std::int64_t signedValue = 0;
    float single = 0;
    double real = 0;
    std::string text;
    std::optional<std::string> note;
    Foundation::Data data;
    Foundation::Date date;
    std::vector<std::optional<std::int64_t>> numbers;
    std::map<std::string, std::vector<bool>> flags;
    std::optional<Label> label;
    std::vector<Label> labels;
    std::optional<Node> tree;
    std::vector<Item> items;
    // Covers every member, so a loss in any coded field shows up in the round trip.
    bool operator==(const Document&) const = default;

    // A new member needs an entry here too: without one it would keep its default on both sides
    // and compare equal untested. The key "signed" differs from its member's name because that
    // word is reserved in C++.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("flag", &Document::flag), Foundation::key("small", &Document::small),
        Foundation::key("large", &Document::large), Foundation::key("signed", &Document::signedValue),
        Foundation::key("single", &Document::single), Foundation::key("real", &Document::real),
        Foundation::key("text", &Document::text), Foundation::key("note", &Document::note),
        Foundation::key("data", &Document::data), Foundation::key("date", &Document::date),
        Foundation::key("numbers", &Document::numbers), Foundation::key("flags", &Document::flags),
        Foundation::key("label", &Document::label), Foundation::key("labels", &Document::labels),
        Foundation::key("tree", &Document::tree), Foundation::key("items", &Document::items));
};

// The plist coders write absent list elements as "$null", which reads back absent: the one text
// that does not survive, so documents holding it are compared without the plist round trip.
bool holdsPropertyListNull(const Document& document) {
    // An absent note compares unequal to the text, so it does not count. A new member that can
    // hold free text has to be checked here as well.
    if (document.note == "$null" || document.text == "$null") return true;
    for (const Item& item : document.items)
        if (const auto* text = std::get_if<std::string>(&item.value); text && *text == "$null") return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Foundation::Data input(bytes, size);
    Document document;
    try {
        document = Foundation::JSONDecoder().decode<Document>(input);
    } catch (const Foundation::DecodingError& error) {
        // Most random input is rejected here, which is fine as long as the error explains itself.
        // Other exception types are not caught and end the run as a crash.
        check(!error.debugDescription().empty());
        return 0;
    }
    const Foundation::Data json = Foundation::JSONEncoder().encode(document);
    check(Foundation::JSONDecoder().decode<Document>(json) == document);
    if (!holdsPropertyListNull(document)) {
        // Starts from the decoded document rather than from the JSON, so a failure here points to
        // the property list coders.
        const Foundation::Data plist = Foundation::PropertyListEncoder().encode(document);
        check(Foundation::PropertyListDecoder().decode<Document>(plist) == document);
    }
    return 0;
}
