// Base64 decoding of any bytes, and encoding of any bytes, must agree with each other.
#include "Platform/Foundation/Values/Data.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void check(bool condition) {
    if (!condition) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto decoded = Foundation::Data::fromBase64Encoded(text)) {
        check(decoded->count() <= size / 4 * 3);
        // Text with stray low bits decodes like its canonical form.
        check(Foundation::Data::fromBase64Encoded(decoded->base64EncodedString()) == decoded);
    }
    const Foundation::Data data(bytes, size);
    const std::string encoded = data.base64EncodedString();
    check(encoded.size() == (size + 2) / 3 * 4);
    check(Foundation::Data::fromBase64Encoded(encoded) == data);
    return 0;
}
