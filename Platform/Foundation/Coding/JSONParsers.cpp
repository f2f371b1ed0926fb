#include "Platform/Foundation/Coding/JSONParsers.hpp"

#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace Foundation::detail {

namespace {

// simdjson counts a scalar inside the innermost container as one more level.
constexpr std::size_t parserDepth = maximumDepth + 1;

// A thread keeps buffers for documents up to this size; the buffers of a larger one are
// released when its decode ends.
constexpr std::size_t retainedCapacityLimit = std::size_t(16) << 20;

// Capacities grow by half again, in whole 64 KB steps, so a run of slowly growing pages does not
// reallocate on every page.
std::size_t grownCapacity(std::size_t current, std::size_t needed) {
    std::size_t capacity = std::max(needed, current + current / 2);
    constexpr std::size_t step = std::size_t(64) << 10;
    return (capacity + step - 1) / step * step;
}

[[noreturn]] void throwOutOfMemory() {
    throw DecodingError::dataCorrupted({}, "The given data could not be read: out of memory.");
}

} // namespace

struct JSONParsers::State {
    std::unique_ptr<char[]> input;
    std::size_t inputCapacity = 0;  // without the padding
    const char* bytes = nullptr;
    std::size_t count = 0;
    simdjson::dom::parser dom;
    bool busy = false;

    void release() {
        input.reset();
        inputCapacity = 0;
        dom = simdjson::dom::parser();
    }
};

namespace {
JSONParsers::State& threadState() {
    thread_local JSONParsers::State state;
    return state;
}
} // namespace

JSONParsers::JSONParsers() {
    State& shared = threadState();
    if (shared.busy) {
        own_ = std::make_unique<State>();
        state_ = own_.get();
    } else {
        state_ = &shared;
        shared.busy = true;
        busy_ = &shared.busy;
    }
}

JSONParsers::~JSONParsers() {
    if (!busy_) return;
    if (state_->inputCapacity > retainedCapacityLimit) state_->release();
    state_->bytes = nullptr;
    state_->count = 0;
    *busy_ = false;
}

void JSONParsers::load(const std::uint8_t* bytes, std::size_t count) {
    skipByteOrderMark(bytes, count);
    // Empty input may come without a buffer at all; nothing must be copied from it.
    if (count == 0) throwInvalidJSON(simdjson::EMPTY);
    State& state = *state_;
    if (count > state.inputCapacity) {
        std::size_t capacity = own_ ? count : grownCapacity(state.inputCapacity, count);
        state.input.reset(new (std::nothrow) char[capacity + simdjson::SIMDJSON_PADDING]);
        if (!state.input) {
            state.inputCapacity = 0;
            throwOutOfMemory();
        }
        state.inputCapacity = capacity;
    }
    std::memcpy(state.input.get(), bytes, count);
    // simdjson reads the padding but never depends on it; defined bytes keep checkers quiet.
    std::memset(state.input.get() + count, 0, simdjson::SIMDJSON_PADDING);
    state.bytes = state.input.get();
    state.count = count;
}

simdjson::dom::element JSONParsers::parseDOM() {
    State& state = *state_;
    if (state.count > state.dom.capacity() || state.dom.max_depth() != parserDepth) {
        std::size_t capacity = own_ ? state.count : grownCapacity(state.dom.capacity(), state.count);
        if (state.dom.allocate(capacity, parserDepth) != simdjson::SUCCESS) throwOutOfMemory();
    }
    simdjson::dom::element root;
    simdjson::error_code error =
        state.dom.parse(reinterpret_cast<const std::uint8_t*>(state.bytes), state.count, false).get(root);
    if (error != simdjson::SUCCESS) throwInvalidJSON(error);
    return root;
}

void throwInvalidJSON(simdjson::error_code error) {
    if (error == simdjson::DEPTH_ERROR)
        throw DecodingError::dataCorrupted({}, "The given data was not valid JSON: containers are nested deeper than " +
                                                   std::to_string(maximumDepth) + " levels.");
    throw DecodingError::dataCorrupted(
        {}, std::string("The given data was not valid JSON: ") + simdjson::error_message(error));
}

} // namespace Foundation::detail
