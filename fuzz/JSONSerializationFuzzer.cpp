// JSON reading on any bytes, with and without fragments; whatever reads must write and read back
// to the same value.
#include "Platform/Foundation/Coding/JSONSerialization.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Traps on a false condition, which the fuzzer sees as a crash. The entry point reads the same
// text twice, strictly and then with fragments allowed, and passes each value it gets to
// roundTrip.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The two option sets must match: a lone 5 at the top level needs fragments allowed both for
// writing and for reading back.
void roundTrip(const Foundation::AnyValue& value, Foundation::JSONSerialization::ReadingOptions reading,
               Foundation::JSONSerialization::WritingOptions writing) {
    const Foundation::Data written = Foundation::JSONSerialization::data(value, writing);
    check(Foundation::JSONSerialization::jsonObject(written, reading) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using Foundation::JSONSerialization;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    bool strictParsed = false;
    try {
        const Foundation::AnyValue value = JSONSerialization::jsonObject(text);
        strictParsed = true;
        // Without fragments the top level has to be an array or a dictionary.
        check(value.array() != nullptr || value.dictionary() != nullptr);
        check(JSONSerialization::isValidJSONObject(value));
        roundTrip(value, {}, {});
    } catch (const Foundation::JSONSerializationError&) {
    }
    try {
        // Runs whatever the strict pass did, since text such as a lone number is readable only
        // here.
        const Foundation::AnyValue value = JSONSerialization::jsonObject(text, JSONSerialization::fragmentsAllowed);
        roundTrip(value, JSONSerialization::fragmentsAllowed, JSONSerialization::fragmentsAllowedForWriting);
    } catch (const Foundation::JSONSerializationError&) {
        // What reads strictly reads with fragments allowed too.
        check(!strictParsed);
    }
    return 0;
}
