/*
 * Converts a PropertyListValue tree to the binary property-list layout and back. The Encoder first
 * numbers the values and collects the references between them, then writes the objects in number
 * order, followed by the table of their offsets and the trailer. The Decoder goes the other way:
 * it reads the trailer, checks the table's bounds, and builds values recursively from the top
 * object. Along the way it charges what it builds to a budget and marks the containers it is
 * inside. Both report failure by throwing PropertyListError, and encode and decode use a new
 * Encoder or Decoder for each call.
 */
#include "Platform/Foundation/PropertyList/BinaryPropertyList.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Foundation {

namespace {

constexpr std::string_view magic = "bplist00";
// Byte 6 of the trailer holds the offset width and byte 7 the reference width. Three 8-byte
// big-endian numbers follow at 8, 16 and 24: the object count, the top object and the position of
// the offset table.
constexpr std::size_t trailerSize = 32;
// Above this an 8-byte integer would read back as negative, so larger unsigned values need the
// 16-byte form.
constexpr std::uint64_t int64Limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// The smallest of the widths 1, 2, 4 and 8 that holds the value: 255 gives 1, 256 gives 2, 65536
// gives 4.
unsigned bytesFor(std::uint64_t value) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFFFFu) return 4;
    return 8;
}

// ---- writing ----

class Encoder {
public:
    Data run(const PropertyListValue& root) {
        // Numbering has to finish before anything is written, because the width of each reference
        // depends on the total number of items.
        assign(root, 1);
        const std::uint64_t count = items_.size();
        // The largest index is count - 1, so 256 items still get one-byte references. The root
        // always makes an item, so the subtraction cannot wrap.
        refSize_ = bytesFor(count - 1);

        out_.reserve(64 + count * 8);
        out_.insert(out_.end(), magic.begin(), magic.end());
        std::vector<std::uint64_t> offsets;
        offsets.reserve(items_.size());
        for (const Item& item : items_) {
            // The offset is taken before the item is written, so it points at the item's marker
            // byte.
            offsets.push_back(out_.size());
            write(item);
        }
        const std::uint64_t tableOffset = out_.size();
        // The table comes after every object, so a width that holds its position holds each object
        // offset too.
        const unsigned offsetSize = bytesFor(tableOffset);
        for (std::uint64_t offset : offsets) appendBigEndian(offset, offsetSize);

        std::uint8_t trailer[trailerSize] = {};
        trailer[6] = static_cast<std::uint8_t>(offsetSize);
        trailer[7] = static_cast<std::uint8_t>(refSize_);
        storeBigEndian(trailer + 8, count);
        // The root is numbered first, so the top object is always 0.
        storeBigEndian(trailer + 16, 0);
        storeBigEndian(trailer + 24, tableOffset);
        out_.insert(out_.end(), trailer, trailer + trailerSize);
        return Data(std::move(out_));
    }

private:
    // One object of the output. The pointers refer to the caller's tree, which must stay alive and
    // unchanged during the run. A text value is stored through key as well, with value null.
    struct Item {
        const PropertyListValue* value;  // null for a dictionary key
        const std::string* key;
        // Start of this container's children in refs_. For a dictionary refCount is the number of
        // entries, and the range is twice that long.
        std::size_t firstRef = 0;
        std::size_t refCount = 0;
    };

    static void storeBigEndian(std::uint8_t* at, std::uint64_t value) {
        for (int i = 7; i >= 0; --i) {
            at[i] = static_cast<std::uint8_t>(value);
            value >>= 8;
        }
    }

    void appendBigEndian(std::uint64_t value, unsigned size) {
        for (unsigned i = size; i-- > 0;) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    // Equal texts share one item, whether they are keys or values. The map key is a view of the
    // first such text in the caller's tree, so no text is copied.
    std::uint64_t stringItem(const std::string& text) {
        auto [found, inserted] = strings_.try_emplace(std::string_view(text), items_.size());
        if (inserted) items_.push_back(Item{nullptr, &text});
        return found->second;
    }

    // Numbers a value and everything below it, and returns its index. A container takes its index
    // before its children do. For ["a", ["b"]] the root is 0, "a" is 1, the inner array 2 and "b"
    // 3.
    std::uint64_t assign(const PropertyListValue& value, int depth) {
        if (const std::string* text = value.as<std::string>()) return stringItem(*text);
        const bool isContainer = value.is<PropertyListValue::Array>() || value.is<PropertyListValue::Dictionary>();
        // The root is at depth 1 and only containers are checked, so plain values may sit inside a
        // container at the last permitted level. The Decoder applies the same limit.
        if (isContainer && depth > BinaryPropertyList::maximumDepth) {
            throw PropertyListError("property list nested deeper than " +
                                    std::to_string(BinaryPropertyList::maximumDepth) + " levels");
        }
        const std::uint64_t index = items_.size();
        items_.push_back(Item{&value, nullptr});
        if (const auto* array = value.as<PropertyListValue::Array>()) {
            // The children's indexes are gathered here first, because nested containers append
            // their own ranges to refs_ during the recursion. In the example above refs_ ends as
            // 3, 1, 2: the inner range comes first, then the root's unbroken one.
            std::vector<std::uint64_t> children;
            children.reserve(array->size());
            for (const PropertyListValue& member : *array) children.push_back(assign(member, depth + 1));
            // Reached by index, since the recursion may have grown items_ and moved its elements.
            items_[index].firstRef = refs_.size();
            items_[index].refCount = children.size();
            refs_.insert(refs_.end(), children.begin(), children.end());
        } else if (const auto* dictionary = value.as<PropertyListValue::Dictionary>()) {
            std::vector<std::uint64_t> children;
            children.reserve(dictionary->size() * 2);
            // All keys come first, then all values in the same order, so the value for key i lies
            // refCount places after it. The reader relies on this pairing.
            for (const auto& entry : *dictionary) children.push_back(stringItem(entry.first));
            for (const auto& entry : *dictionary) children.push_back(assign(entry.second, depth + 1));
            items_[index].firstRef = refs_.size();
            items_[index].refCount = dictionary->size();
            refs_.insert(refs_.end(), children.begin(), children.end());
        }
        return index;
    }

    // A count below 15 fits the marker's low half; otherwise that half is 0x0F and an integer
    // object with the count follows. Three ASCII characters start with 0x53, twenty with 0x5F 0x10
    // 0x14.
    void marker(std::uint8_t kind, std::uint64_t count) {
        if (count < 15) {
            out_.push_back(static_cast<std::uint8_t>(kind | count));
        } else {
            out_.push_back(static_cast<std::uint8_t>(kind | 0x0F));
            integer(count);
        }
    }

    // The low half of the marker is the base-2 logarithm of the width, so 300 becomes 0x11 0x01
    // 0x2C.
    void integer(std::uint64_t value) {
        const unsigned size = bytesFor(value);
        out_.push_back(static_cast<std::uint8_t>(0x10 | std::countr_zero(size)));
        appendBigEndian(value, size);
    }

    void signedInteger(std::int64_t value) {
        if (value >= 0) {
            integer(static_cast<std::uint64_t>(value));
        } else {
            // Negative numbers take all 8 bytes, because the narrower widths read back as
            // unsigned: -1 is 0x13 followed by eight 0xFF bytes.
            out_.push_back(0x13);
            appendBigEndian(static_cast<std::uint64_t>(value), 8);
        }
    }

    void text(const std::string& value) {
        // This check comes first because the conversion below relies on it: it takes the sequence
        // length from the lead byte and reads the following bytes without testing for the end.
        if (!simdjson::validate_utf8(value.data(), value.size())) throw PropertyListError("text is not valid UTF-8");
        bool ascii = true;
        for (char c : value) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            marker(0x50, value.size());
            out_.insert(out_.end(), value.begin(), value.end());
            return;
        }
        std::vector<std::uint16_t> units;
        // UTF-16 never needs more units than UTF-8 needs bytes, so this reservation is enough.
        units.reserve(value.size());
        for (std::size_t i = 0; i < value.size();) {
            const auto lead = static_cast<unsigned char>(value[i]);
            std::uint32_t scalar;
            std::size_t length;
            if (lead < 0x80) {
                scalar = lead;
                length = 1;
            } else if (lead < 0xE0) {
                scalar = lead & 0x1F;
                length = 2;
            } else if (lead < 0xF0) {
                scalar = lead & 0x0F;
                length = 3;
            } else {
                scalar = lead & 0x07;
                length = 4;
            }
            // Each continuation byte adds six bits. For the bytes C3 A9 the lead leaves 3, and (3
            // << 6) | 0x29 gives 0xE9.
            for (std::size_t k = 1; k < length; ++k) scalar = (scalar << 6) | (static_cast<unsigned char>(value[i + k]) & 0x3F);
            i += length;
            // Scalars beyond 16 bits become a surrogate pair. U+1F600 less 0x10000 is 0xF600,
            // whose upper ten bits give 0xD83D and lower ten 0xDE00.
            if (scalar >= 0x10000) {
                scalar -= 0x10000;
                units.push_back(static_cast<std::uint16_t>(0xD800 | (scalar >> 10)));
                units.push_back(static_cast<std::uint16_t>(0xDC00 | (scalar & 0x3FF)));
            } else {
                units.push_back(static_cast<std::uint16_t>(scalar));
            }
        }
        // The count is in 16-bit units, not bytes or characters, so a surrogate pair counts as
        // two.
        marker(0x60, units.size());
        for (std::uint16_t unit : units) appendBigEndian(unit, 2);
    }

    // Writes the indexes of the item's children at the width run chose; a dictionary passes twice
    // its entry count.
    void refs(const Item& item, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) appendBigEndian(refs_[item.firstRef + i], refSize_);
    }

    void write(const Item& item) {
        // Text items have to be handled before the visit, since their value pointer is null.
        if (item.key != nullptr) {
            text(*item.key);
            return;
        }
        std::visit(Base::overloaded{
                       [&](bool flag) { out_.push_back(flag ? 0x09 : 0x08); },
                       [&](std::int64_t number) { signedInteger(number); },
                       [&](std::uint64_t number) {
                           if (number <= int64Limit) {
                               integer(number);
                           } else {
                               // The upper eight bytes are zero, which tells the reader that the
                               // lower eight are an unsigned number and not a negative one.
                               out_.push_back(0x14);
                               appendBigEndian(0, 8);
                               appendBigEndian(number, 8);
                           }
                       },
                       [&](float number) {
                           out_.push_back(0x22);
                           appendBigEndian(std::bit_cast<std::uint32_t>(number), 4);
                       },
                       [&](double number) {
                           out_.push_back(0x23);
                           appendBigEndian(std::bit_cast<std::uint64_t>(number), 8);
                       },
                       [&](const std::string& value) { text(value); },
                       [&](const Data& data) {
                           marker(0x40, data.count());
                           out_.insert(out_.end(), data.bytes().begin(), data.bytes().end());
                       },
                       [&](const Date& date) {
                           out_.push_back(0x33);
                           appendBigEndian(std::bit_cast<std::uint64_t>(date.timeIntervalSinceReferenceDate), 8);
                       },
                       [&](const PropertyListValue::Array&) {
                           marker(0xA0, item.refCount);
                           refs(item, item.refCount);
                       },
                       [&](const PropertyListValue::Dictionary&) {
                           marker(0xD0, item.refCount);
                           refs(item, item.refCount * 2);
                       },
                   },
                   item.value->storage());
    }

    std::vector<Item> items_;
    // The child indexes of all containers, one unbroken range for each, found through firstRef.
    std::vector<std::uint64_t> refs_;
    std::unordered_map<std::string_view, std::uint64_t> strings_;
    unsigned refSize_ = 1;
    std::vector<std::uint8_t> out_;
};

// ---- reading ----

class Decoder {
public:
    // The bytes are only viewed, so they must outlive the Decoder.
    explicit Decoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    PropertyListValue run() {
        if (!BinaryPropertyList::hasBinaryHeader(bytes_)) fail("not a binary property list");
        // The least possible file has the header, one byte of object and the trailer. This also
        // keeps the trailer position from wrapping below zero.
        if (bytes_.size() < magic.size() + 1 + trailerSize) fail("binary property list too short");
        const std::size_t trailer = bytes_.size() - trailerSize;
        offsetSize_ = bytes_[trailer + 6];
        refSize_ = bytes_[trailer + 7];
        const std::uint64_t count = readBigEndian(trailer + 8, 8);
        const std::uint64_t top = readBigEndian(trailer + 16, 8);
        tableOffset_ = readBigEndian(trailer + 24, 8);
        // The widths must be checked before they are used: a zero would divide by zero in the
        // table check below, and a width above 8 would not fit the 64-bit reads.
        if (!validSize(offsetSize_) || !validSize(refSize_)) fail("bad offset or reference size in the trailer");
        if (count == 0 || top >= count) fail("bad object count or top object in the trailer");
        // Dividing the room instead of multiplying the count keeps a huge count from overflowing.
        // It also ties the count to the size of the data before visiting_ is allocated from it.
        if (tableOffset_ < magic.size() + 1 || tableOffset_ > trailer ||
            count > (trailer - tableOffset_) / offsetSize_) {
            fail("offset table outside the data");
        }
        count_ = count;
        limit_ = std::max<std::uint64_t>(minimumBudget, bytesBuiltPerByte * bytes_.size());
        budget_ = limit_;
        visiting_.assign(count, false);
        // The root has no container to pay for its slot, so it is charged here.
        charge(valueFloor);
        return object(top, 1);
    }

private:
    // Objects may be referenced many times, which is legal and common (other writers store equal
    // values once), so a small file can describe a huge value. What reading builds is counted in
    // bytes, each value at least its own size, and charged before it is allocated. A tree of the
    // data's own objects stays far below the budget.
    static constexpr std::uint64_t minimumBudget = 64u << 20;
    static constexpr std::uint64_t bytesBuiltPerByte = 64;
    static constexpr std::uint64_t valueFloor = sizeof(PropertyListValue);
    // A dictionary entry: its tree node with the key and the value.
    static constexpr std::uint64_t entryFloor =
        sizeof(std::pair<const std::string, PropertyListValue>) + 4 * sizeof(void*);

    [[noreturn]] static void fail(const std::string& what) { throw PropertyListError(what); }

    void charge(std::uint64_t bytes) {
        // Compared before subtracting, so the unsigned budget cannot wrap around.
        if (bytes > budget_) {
            fail("object graph expands beyond the data (shared objects would build more than " +
                 std::to_string(limit_ >> 20) + " MiB)");
        }
        budget_ -= bytes;
    }

    static bool validSize(unsigned size) { return size == 1 || size == 2 || size == 4 || size == 8; }

    // Does no bounds check of its own; callers must have shown that the range lies within the
    // data.
    std::uint64_t readBigEndian(std::size_t at, unsigned size) const {
        std::uint64_t value = 0;
        for (unsigned i = 0; i < size; ++i) value = (value << 8) | bytes_[at + i];
        return value;
    }

    // Checks that [at, at + length) lies in the object area.
    void require(std::uint64_t at, std::uint64_t length) const {
        // Written as a subtraction because at + length could overflow with a length taken from the
        // data.
        if (at > tableOffset_ || length > tableOffset_ - at) fail("object runs past the object area");
    }

    // The index must be below count_, which run checks for the top object and ref for all others.
    // The returned offset leaves at least the marker byte inside the object area.
    std::uint64_t offsetOf(std::uint64_t index) const {
        const std::uint64_t offset = readBigEndian(static_cast<std::size_t>(tableOffset_ + index * offsetSize_), offsetSize_);
        if (offset < magic.size() || offset >= tableOffset_) fail("object offset outside the object area");
        return offset;
    }

    // The element count of an object at `at` whose marker is `marker`; `at` moves past it.
    std::uint64_t countOf(std::uint8_t marker, std::uint64_t& at) const {
        std::uint64_t count = marker & 0x0F;
        if (count != 0x0F) return count;
        require(at, 1);
        const std::uint8_t intMarker = bytes_[at];
        // A long count must be an integer object of 1, 2, 4 or 8 bytes, so only the markers 0x10
        // to 0x13 pass.
        if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3) fail("malformed length");
        const unsigned size = 1u << (intMarker & 0x0F);
        require(at + 1, size);
        count = readBigEndian(static_cast<std::size_t>(at + 1), size);
        at += 1 + size;
        return count;
    }

    // The caller has already checked that the whole reference list lies in the object area; only
    // the index itself is tested here.
    std::uint64_t ref(std::uint64_t at) const {
        const std::uint64_t index = readBigEndian(static_cast<std::size_t>(at), refSize_);
        if (index >= count_) fail("object reference out of range");
        return index;
    }

    std::string utf16(std::uint64_t at, std::uint64_t units) const {
        std::string out;
        out.reserve(static_cast<std::size_t>(units));
        for (std::uint64_t i = 0; i < units; ++i) {
            std::uint32_t scalar = static_cast<std::uint32_t>(readBigEndian(static_cast<std::size_t>(at + 2 * i), 2));
            if (scalar >= 0xD800 && scalar <= 0xDBFF) {
                if (i + 1 >= units) fail("unpaired surrogate in text");
                const auto low = static_cast<std::uint32_t>(readBigEndian(static_cast<std::size_t>(at + 2 * (i + 1)), 2));
                if (low < 0xDC00 || low > 0xDFFF) fail("unpaired surrogate in text");
                // Undoes the split made when writing: D83D DE00 gives 0x10000 + 0xF400 + 0x200,
                // which is U+1F600. The extra step of i skips the second unit.
                scalar = 0x10000 + ((scalar - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else if (scalar >= 0xDC00 && scalar <= 0xDFFF) {
                fail("unpaired surrogate in text");
            }
            // Lone surrogates failed above, so every scalar here is one.
            appendUTF8(out, scalar);
        }
        return out;
    }

    // The value's own slot is charged by whoever holds it; here only what it owns.
    PropertyListValue object(std::uint64_t index, int depth) {
        std::uint64_t at = offsetOf(index);
        const std::uint8_t marker = bytes_[static_cast<std::size_t>(at)];
        ++at;
        // The upper half of the marker selects the kind of object, the lower half its width, count
        // or exact form.
        switch (marker >> 4) {
        case 0x0:
            if (marker == 0x08) return false;
            if (marker == 0x09) return true;
            fail("unsupported object marker");
        case 0x1: {
            const unsigned kind = marker & 0x0F;
            if (kind > 4) fail("malformed integer");
            const unsigned size = 1u << kind;
            require(at, size);
            if (size == 16) {
                const std::uint64_t high = readBigEndian(static_cast<std::size_t>(at), 8);
                const std::uint64_t low = readBigEndian(static_cast<std::size_t>(at + 8), 8);
                if (high == 0) {
                    if (low <= int64Limit) return static_cast<std::int64_t>(low);
                    return low;
                }
                // An upper half of all ones with the sign bit set in the lower half is a negative
                // number that fits Int64. Other nonzero upper halves are out of range.
                if (high == ~std::uint64_t{0} && low > int64Limit) return static_cast<std::int64_t>(low);
                fail("integer out of range");
            }
            const std::uint64_t value = readBigEndian(static_cast<std::size_t>(at), size);
            // Widths below 8 bytes are unsigned; 8 bytes are two's complement.
            return static_cast<std::int64_t>(value);
        }
        case 0x2:
            if (marker == 0x22) {
                require(at, 4);
                return std::bit_cast<float>(static_cast<std::uint32_t>(readBigEndian(static_cast<std::size_t>(at), 4)));
            }
            if (marker == 0x23) {
                require(at, 8);
                return std::bit_cast<double>(readBigEndian(static_cast<std::size_t>(at), 8));
            }
            fail("malformed real");
        case 0x3:
            if (marker != 0x33) fail("malformed date");
            require(at, 8);
            return Date{std::bit_cast<double>(readBigEndian(static_cast<std::size_t>(at), 8))};
        case 0x4: {
            const std::uint64_t length = countOf(marker, at);
            require(at, length);
            charge(length);
            return Data(bytes_.data() + at, static_cast<std::size_t>(length));
        }
        case 0x5: {
            const std::uint64_t length = countOf(marker, at);
            require(at, length);
            const auto* text = reinterpret_cast<const char*>(bytes_.data() + at);
            if (!simdjson::validate_utf8(text, static_cast<std::size_t>(length))) fail("text is not valid UTF-8");
            charge(length);
            return std::string(text, static_cast<std::size_t>(length));
        }
        case 0x6: {
            const std::uint64_t units = countOf(marker, at);
            // Dividing the remaining room avoids the overflow that units * 2 could have. Once this
            // passes, units * 3 cannot overflow either.
            if (units > (tableOffset_ - std::min(at, tableOffset_)) / 2) fail("object runs past the object area");
            charge(units * 3);  // UTF-8 takes at most three bytes per UTF-16 unit
            return utf16(at, units);
        }
        case 0xA: {
            const std::uint64_t count = countOf(marker, at);
            if (count > (tableOffset_ - std::min(at, tableOffset_)) / refSize_) fail("object runs past the object area");
            // Stays in place while the members are read and clears its mark on leaving, even by an
            // exception. An array may therefore be referenced twice side by side, but not from
            // within itself.
            Enter enter(*this, index, depth);
            // Charged before the reserve, so a count that is too costly fails without allocating.
            charge(count * valueFloor);
            PropertyListValue::Array array;
            array.reserve(static_cast<std::size_t>(count));
            for (std::uint64_t i = 0; i < count; ++i) array.push_back(object(ref(at + i * refSize_), depth + 1));
            return array;
        }
        case 0xD: {
            const std::uint64_t count = countOf(marker, at);
            // Each entry needs two references, hence the further division by two.
            if (count > (tableOffset_ - std::min(at, tableOffset_)) / refSize_ / 2) fail("object runs past the object area");
            Enter enter(*this, index, depth);
            charge(count * entryFloor);
            PropertyListValue::Dictionary dictionary;
            for (std::uint64_t i = 0; i < count; ++i) {
                PropertyListValue key = object(ref(at + i * refSize_), depth + 1);
                std::string* name = key.as<std::string>();
                if (name == nullptr) fail("dictionary key is not text");
                // The value's reference lies count places after its key's. When a key repeats, the
                // later entry replaces the earlier one.
                dictionary.insert_or_assign(std::move(*name), object(ref(at + (count + i) * refSize_), depth + 1));
            }
            return dictionary;
        }
        default: fail("unsupported object marker");
        }
    }

    // Marks a container as being read, so that a reference back to it is caught.
    class Enter {
    public:
        Enter(Decoder& decoder, std::uint64_t index, int depth) : decoder_(decoder), index_(index) {
            if (depth > BinaryPropertyList::maximumDepth) {
                fail("property list nested deeper than " + std::to_string(BinaryPropertyList::maximumDepth) + " levels");
            }
            // A set mark means the container is still being read further up, as when array 0 holds
            // a reference to 0. Throwing here runs no destructor for this Enter, so the outer
            // one's mark stays until that one ends.
            if (decoder_.visiting_[index_]) fail("cyclic property list");
            decoder_.visiting_[index_] = true;
        }
        ~Enter() { decoder_.visiting_[index_] = false; }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        Decoder& decoder_;
        std::uint64_t index_;
    };

    std::span<const std::uint8_t> bytes_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t tableOffset_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t limit_ = 0;
    std::uint64_t budget_ = 0;
    // One flag for each object, set only for containers on the path now being read.
    std::vector<bool> visiting_;
};

} // namespace

Data BinaryPropertyList::encode(const PropertyListValue& value) { return Encoder().run(value); }

PropertyListValue BinaryPropertyList::decode(std::span<const std::uint8_t> bytes) { return Decoder(bytes).run(); }

bool BinaryPropertyList::hasBinaryHeader(std::span<const std::uint8_t> bytes) {
    // The size is tested first so that short input is not read past its end. Only the prefix is
    // compared, so a match does not mean the rest will decode.
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

} // namespace Foundation
