// Any bytes as a format, with a few arguments chosen by the first byte: no read past the
// arguments, no fault, and text without "%" comes back unchanged.
#include "Platform/Foundation/Text/Format.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const Foundation::Locale locales[] = {Foundation::Locale("en_US"), Foundation::Locale("ar"),
                                                 Foundation::Locale("fa_IR"), Foundation::Locale("bn_IN")};
    const std::uint8_t choice = data[0];
    const std::string_view format(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto& locale = locales[choice & 3];

    // Bits 2..4: how many arguments; bits 5..7: which of the first three are texts.
    const std::size_t count = (choice >> 2) & 7;
    std::vector<Foundation::FormatArgument> arguments;
    const std::int64_t integers[] = {0, -1, std::numeric_limits<std::int64_t>::min(), 12345};
    const std::string_view texts[] = {"", "%@ %d %1$@ %%", "\xD9\xA1 \xF0\x9F\x98\x80"};
    for (std::size_t i = 0; i < count; ++i) {
        if (i < 3 && (choice >> (5 + i)) & 1)
            arguments.emplace_back(texts[i]);
        else
            arguments.emplace_back(integers[i & 3]);
    }

    const std::string out = Foundation::format(format, locale, arguments);
    if (format.find('%') == std::string_view::npos && out != format) __builtin_trap();
    if (Foundation::isValidUTF8(format) && !Foundation::isValidUTF8(out)) __builtin_trap();
    return 0;
}
