/*
 * Keeps the stack of open containers that lets nested containers stream into one output.
 * frames_[0] to frames_[count_ - 1] are open, outermost first, and each end call matches the begin
 * call of its frame.
 */
#include "Platform/Foundation/Coding/EncodingBackend.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"

namespace Foundation::detail {

std::uint32_t EncodingBackend::open(bool isObject, const PathLink* path) {
    // Checked before anything is written, so a refused container leaves no unmatched begin in the
    // output.
    if (count_ >= frames_.size()) throwEncodingTooDeep(path);
    if (isObject) beginObject();
    else beginArray();
    Frame& frame = frames_[count_++];
    // Ids tell apart containers that use the same slot in turn. If a child at level 1 has id 2 and
    // its closed slot is reused with id 3, resume(1, 2) throws.
    frame.id = ++nextId_;
    frame.isObject = isObject;
    return frame.id;
}

void EncodingBackend::closeDownTo(std::size_t level) {
    // Closes innermost first; does nothing when level is at or above count_.
    while (count_ > level) {
        --count_;
        if (frames_[count_].isObject) endObject();
        else endArray();
    }
}

void EncodingBackend::throwAfterFailure(const PathLink* path) {
    throwEncodingInvalid(path, "The encoder was used after an error.");
}

void EncodingBackend::resume(std::size_t level, std::uint32_t id, const PathLink* path) {
    if (level >= count_ || frames_[level].id != id)
        throwEncodingInvalid(path, "A container was written to after its parent had moved on.");
    // level is an index, so level + 1 frames stay open: resuming level 0 with 3 open closes two.
    closeDownTo(level + 1);
}

} // namespace Foundation::detail
