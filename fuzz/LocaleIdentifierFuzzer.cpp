// Any bytes as a locale identifier: the identifier is kept, every query answers without fault.
#include "Platform/Foundation/Text/Format.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A trap ends the process at once, which the fuzzer reports as a crash; returning 0 means the
// input passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Foundation::Locale locale(text);
    // The view carries its own length, so zero bytes inside the input take part in this comparison
    // too.
    if (locale.identifier() != text) __builtin_trap();

    std::size_t seen = 0;
    // Taking these addresses needs accessors that return references, not temporaries. Adding up
    // the sizes makes the loop read each code that is present; an absent one is skipped.
    for (const auto* code : {&locale.languageCode(), &locale.scriptCode(), &locale.regionCode()})
        if (*code) seen += code->value().size();
    for (int digit = 0; digit < 10; ++digit)
        if (locale.digit(digit).empty()) __builtin_trap();
    if (locale.minusSign().empty() || locale.numberingSystem().empty()) __builtin_trap();

    (void)locale.localizedStringForIdentifier(text);
    (void)locale.localizedStringForIdentifier("en_GB");
    (void)locale.localizedStringForRegionCode(text.substr(0, 3));
    (void)Foundation::Locale("en").localizedStringForIdentifier(text);
    (void)Foundation::Locale::characterDirection(text);
    (void)Foundation::format("%d %u", locale, {-1234567890, 42});
    (void)seen;
    return 0;
}
