#pragma once

#include "Platform/Base/OptionSet.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONSerializationError.hpp"

namespace Foundation {

// JSON text <-> AnyValue. Objects become AnyDictionary with text keys in document order (a key
// given twice keeps its first place and its last value); integers that fit become Int64, larger
// non-negative ones UInt64, numbers with a fraction or exponent a double; integers beyond UInt64
// and numbers beyond double's range are errors. true and false stay booleans, null is null.
// Failures throw JSONSerializationError, never abort. Reading may run on any thread.
class JSONSerialization {
public:
    struct ReadingTag;
    using ReadingOptions = Base::OptionSet<ReadingTag>;
    struct WritingTag;
    using WritingOptions = Base::OptionSet<WritingTag>;

    // Accept a top level that is neither object nor array.
    static constexpr ReadingOptions fragmentsAllowed = ReadingOptions::bit(0);
    // Write a top level that is neither array nor dictionary.
    static constexpr WritingOptions fragmentsAllowedForWriting = WritingOptions::bit(0);

    // Containers nested deeper than this are refused on both paths.
    static constexpr int maximumDepth = 512;

    // Input must be UTF-8 (a byte-order mark is skipped). Malformed JSON, a fragment top level
    // without fragmentsAllowed, or nesting deeper than maximumDepth throw.
    static AnyValue jsonObject(const Data& data, ReadingOptions options = {});
    static AnyValue jsonObject(std::string_view text, ReadingOptions options = {});

    // Compact UTF-8 JSON, dictionary entries in their order. Throws for a non-text key, a value
    // with no JSON form (Data, Date, URL, opaque objects, not-a-number or infinite doubles), a
    // fragment top level without fragmentsAllowedForWriting, or nesting deeper than maximumDepth.
    static Data data(const AnyValue& value, WritingOptions options = {});

    // Whether data(value) would succeed for an array or dictionary top level.
    static bool isValidJSONObject(const AnyValue& value);
};

} // namespace Foundation
