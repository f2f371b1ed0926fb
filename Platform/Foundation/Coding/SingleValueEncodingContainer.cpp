/*
 * Holds an encoder to one value: begin() accepts only the empty state, and encodeNil() calls it
 * inside guarded() ahead of the write.
 */
#include "Platform/Foundation/Coding/SingleValueEncodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"

namespace Foundation {

void SingleValueEncodingContainer::begin() {
    if (encoder_->state_ != Encoder::State::empty)
        detail::throwEncodingInvalid(encoder_->path_, "A value was already encoded here.");
    // Marked before the write, so the encoder no longer counts as empty even if the write then
    // fails.
    encoder_->state_ = Encoder::State::single;
}

void SingleValueEncodingContainer::encodeNil() {
    encoder_->backend_->guarded(encoder_->path_, [&] {
        begin();
        encoder_->backend_->writeNil();
    });
}

} // namespace Foundation
