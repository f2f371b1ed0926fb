/*
 * Tracks which form one value is being written in and opens its container on the shared backend.
 * level_ is the number of containers that were open when the encoder was made, and so the index of
 * the frame this value may open. Backend work runs through guarded(), and finish() must come last
 * to close what is still open.
 */
#include "Platform/Foundation/Coding/Encoder.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"

namespace Foundation {

CodingPath Encoder::codingPath() const {
    return detail::makeCodingPath(path_);
}

std::uint32_t Encoder::openFrame(bool isObject, State state) {
    if (state_ != State::empty)
        detail::throwEncodingInvalid(path_, "A value was already encoded here in another form.");
    if (depth_ + 1 > detail::maximumDepth) detail::throwEncodingTooDeep(path_);
    // Closing down to level_ first puts the new frame at index level_, where resume() looks for
    // it. state_ changes after this succeeds, so a failed open does not count as a written form.
    backend_->guarded(path_, [&] {
        backend_->closeDownTo(level_);
        frameId_ = backend_->open(isObject, path_);
    });
    state_ = state;
    return frameId_;
}

KeyedEncodingContainer Encoder::container() {
    if (state_ == State::keyed) {
        // A repeated request reuses the open frame and closes any child left open inside it; it
        // throws if the frame itself was closed.
        backend_->guarded(path_, [&] { backend_->resume(level_, frameId_, path_); });
        return KeyedEncodingContainer(*backend_, level_, frameId_, path_, depth_ + 1);
    }
    std::uint32_t id = openFrame(true, State::keyed);
    return KeyedEncodingContainer(*backend_, level_, id, path_, depth_ + 1);
}

UnkeyedEncodingContainer Encoder::unkeyedContainer() {
    // Unlike container(), a second request throws, because openFrame accepts the empty state
    // alone.
    std::uint32_t id = openFrame(false, State::unkeyed);
    return UnkeyedEncodingContainer(*backend_, level_, id, path_, depth_ + 1);
}

SingleValueEncodingContainer Encoder::singleValueContainer() {
    if (state_ != State::empty && state_ != State::single)
        detail::throwEncodingInvalid(path_, "A value was already encoded here in another form.");
    return SingleValueEncodingContainer(*this);
}

void Encoder::finish() {
    // If an earlier guarded operation failed, this throws even when the encode function caught
    // that error, so cut-short output is not taken as complete.
    backend_->guarded(path_, [&] {
        backend_->closeDownTo(level_);
        if (state_ == State::empty) {
            // Written without a frame, since the empty object is closed at once.
            backend_->beginObject();
            backend_->endObject();
        }
    });
}

} // namespace Foundation
