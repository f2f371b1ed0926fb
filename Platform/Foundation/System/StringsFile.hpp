#pragma once

#include "Platform/Foundation/Text/StringsTable.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Foundation {

// The platform's text format for localized strings:
//
//     /* A comment */  // or to the end of the line
//     "key" = "value";
//     "key alone";                  (the value is the key)
//     unquoted_key = 'single-quoted value';
//
// Encoded as UTF-8 (with or without a byte order mark) or UTF-16 with a byte order mark (either
// endianness). Quoted text understands \" \' \\ \n \t \r \a \b \f \v, \Uhhhh (one to four hex
// digits, one UTF-16 unit; a surrogate pair is two escapes), octal \ooo below \200, and a
// backslash before any other character stands for that character. Unquoted words hold
// A-Z a-z 0-9 _ $ / : . -. A key written twice keeps its last value.
class StringsFile {
public:
    // Throws StringsFileError naming the line and the fault; never reads past the bytes.
    static StringsTable parse(std::span<const std::uint8_t> bytes);
    static StringsTable parse(std::string_view bytes);

    // The table of the file at an absolute path, read and parsed once per path for the life of
    // the process (concurrent first uses parse once); null when no regular file is there (not
    // remembered, so a file added later is found). Once read, a path is served from memory without
    // touching the disk. A file that cannot be read or parsed is logged once and gives an empty
    // table. Tables are never released, so views into them stay valid.
    static const StringsTable* load(const std::string& path);
};

} // namespace Foundation
