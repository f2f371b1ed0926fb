// Any bytes through the Unicode text helpers: well-formed results, consistent counts, no fault.
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string repaired = Foundation::repairingUTF8(text);
    if (!Foundation::isValidUTF8(repaired)) __builtin_trap();
    // Holds in both directions: valid text must come back unchanged, and invalid text must come
    // back different.
    if (Foundation::isValidUTF8(text) != (repaired == text)) __builtin_trap();

    for (const std::string& mapped : {Foundation::lowercased(text), Foundation::uppercased(text),
                                      Foundation::trimmingControlCharacters(text)})
        if (!Foundation::isValidUTF8(mapped)) __builtin_trap();

    const std::size_t units = Foundation::utf16Count(text);
    const std::size_t characters = Foundation::graphemeCount(text);
    // Malformed input must count the same as its repaired form. A character takes at least one
    // UTF-16 unit and often more: U+1F600 is one character but two units.
    if (units != Foundation::utf16Count(repaired) || characters > units) __builtin_trap();
    // Trimming may only remove, so the repaired text is the upper limit.
    if (Foundation::trimmingControlCharacters(text).size() > repaired.size()) __builtin_trap();
    return 0;
}
