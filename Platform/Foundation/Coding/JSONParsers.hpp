#pragma once

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Foundation::detail {

// The padded input buffer and the simdjson parser one decode call uses. Each thread keeps one
// pair and reuses it, its capacity growing with the largest document seen (up to a limit past
// which the buffers are released after the call), so that a large page costs no fresh
// allocation and no fresh page faults. A decode nested inside another on the same thread gets a
// pair of its own.
class JSONParsers {
public:
    JSONParsers();
    ~JSONParsers();
    JSONParsers(const JSONParsers&) = delete;
    JSONParsers& operator=(const JSONParsers&) = delete;

    // Copies the document into the padded input buffer, a UTF-8 byte order mark skipped, as the
    // platform's decoder does. Empty input throws DecodingError.dataCorrupted.
    void load(const std::uint8_t* bytes, std::size_t count);

    // The loaded document read whole into simdjson's DOM. Invalid JSON, or containers nested
    // deeper than the coding limit, throw DecodingError.dataCorrupted.
    simdjson::dom::element parseDOM();

    struct State;

private:
    State* state_;
    std::unique_ptr<State> own_;
    bool* busy_ = nullptr;
};

// The bytes after a UTF-8 byte order mark, which is not part of a JSON document.
inline void skipByteOrderMark(const std::uint8_t*& bytes, std::size_t& count) {
    if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes += 3;
        count -= 3;
    }
}

// The errors of reading malformed JSON: dataCorrupted at the top of the document, as the
// platform's decoder reports them.
[[noreturn]] void throwInvalidJSON(simdjson::error_code error);

} // namespace Foundation::detail
