/*
 * Feeds raw bytes to the strings-file parser, accepting a table or a StringsFileError; any other
 * exception escapes and fails the run.
 */
#include "Platform/Foundation/System/StringsFile.hpp"
#include "Platform/Foundation/Text/StringsFileError.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto table = Foundation::StringsFile::parse({reinterpret_cast<const char*>(data), size});
        (void)table;
    } catch (const Foundation::StringsFileError&) {
    }
    return 0;
}
