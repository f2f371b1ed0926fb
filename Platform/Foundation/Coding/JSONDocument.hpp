#pragma once

#include "Platform/Foundation/Coding/JSONParsers.hpp"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>

namespace Foundation::detail {

// A JSON document read whole into simdjson's DOM, for one decode call, with the thread's reused
// parsers. Invalid JSON, and nesting deeper than the coding limit, throw DecodingError.dataCorrupted.
class JSONDocument {
public:
    JSONDocument(const std::uint8_t* bytes, std::size_t count) {
        parsers_.load(bytes, count);
        root_ = parsers_.parseDOM();
    }

    simdjson::dom::element root() const { return root_; }

private:
    JSONParsers parsers_;
    simdjson::dom::element root_;
};

} // namespace Foundation::detail
