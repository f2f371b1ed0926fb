#include "Platform/Foundation/Coding/JSONDocument.hpp"

#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/DecodingError.hpp"

#include <string>

namespace Foundation::codingDetail {

namespace {

// simdjson keeps about 15 bytes per input byte; a thread keeps at most this much input capacity.
constexpr std::size_t reusedCapacityLimit = std::size_t(256) << 10;

// simdjson counts a scalar inside the innermost container as one more level.
constexpr std::size_t parserDepth = maximumDepth + 1;

std::unique_ptr<simdjson::dom::parser> makeParser(std::size_t capacity) {
    auto parser = std::make_unique<simdjson::dom::parser>();
    if (parser->allocate(capacity, parserDepth) != simdjson::SUCCESS)
        throw DecodingError::dataCorrupted({}, "The given data could not be read: out of memory.");
    return parser;
}

struct ThreadParser {
    std::unique_ptr<simdjson::dom::parser> parser;
    bool busy = false;
};

ThreadParser& threadParser() {
    thread_local ThreadParser state;
    return state;
}

} // namespace

JSONDocument::JSONDocument(const std::uint8_t* bytes, std::size_t count) {
    // A UTF-8 byte order mark is skipped, as the platform's decoder does.
    if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes += 3;
        count -= 3;
    }
    // Empty input may come without a buffer at all; simdjson must not copy from it.
    if (count == 0)
        throw DecodingError::dataCorrupted(
            {}, std::string("The given data was not valid JSON: ") + simdjson::error_message(simdjson::EMPTY));
    ThreadParser& shared = threadParser();
    if (!shared.busy && count <= reusedCapacityLimit) {
        if (!shared.parser) shared.parser = makeParser(4096);
        parser_ = shared.parser.get();
        shared.busy = true;
        threadParserBusy_ = &shared.busy;
    } else {
        ownParser_ = makeParser(count);
        parser_ = ownParser_.get();
    }
    simdjson::error_code error = parser_->parse(bytes, count).get(root_);
    if (error != simdjson::SUCCESS) {
        if (threadParserBusy_) *threadParserBusy_ = false;
        threadParserBusy_ = nullptr;
        if (error == simdjson::DEPTH_ERROR)
            throw DecodingError::dataCorrupted(
                {}, "The given data was not valid JSON: containers are nested deeper than " +
                        std::to_string(maximumDepth) + " levels.");
        throw DecodingError::dataCorrupted(
            {}, std::string("The given data was not valid JSON: ") + simdjson::error_message(error));
    }
}

JSONDocument::~JSONDocument() {
    if (threadParserBusy_) *threadParserBusy_ = false;
}

} // namespace Foundation::codingDetail
