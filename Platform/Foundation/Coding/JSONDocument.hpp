#pragma once

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Foundation::codingDetail {

// A parsed JSON document for one decode call. Each thread keeps one parser and reuses its buffers
// (documents up to 256 KB); a nested parse on the same thread, or a larger document, gets a
// parser of its own. Nesting deeper than the coding limit is refused by the parser itself.
// Invalid JSON throws DecodingError.dataCorrupted.
class JSONDocument {
public:
    JSONDocument(const std::uint8_t* bytes, std::size_t count);
    ~JSONDocument();
    JSONDocument(const JSONDocument&) = delete;
    JSONDocument& operator=(const JSONDocument&) = delete;

    simdjson::dom::element root() const { return root_; }

private:
    simdjson::dom::parser* parser_ = nullptr;
    std::unique_ptr<simdjson::dom::parser> ownParser_;
    bool* threadParserBusy_ = nullptr;
    simdjson::dom::element root_;
};

} // namespace Foundation::codingDetail
