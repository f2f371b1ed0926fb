/*
 * Gives the encoding templates a plain writer type whose calls go straight to an EncodingBackend.
 * It holds only a pointer, so copies write to the same output and the backend must outlive them.
 * No state is kept about what has been written, so the order of calls is up to the caller.
 */
#pragma once

#include "Platform/Foundation/Coding/EncodingBackend.hpp"

namespace Foundation::detail {

// The writer interface of the encoding templates over the virtual one: lets them run inside
// hand-written encode functions.
class VirtualWriter {
public:
    explicit VirtualWriter(EncodingBackend& backend) : backend_(&backend) {}

    EncodingBackend& backend() const { return *backend_; }

    std::string_view formatName() const { return backend_->formatName(); }
    void writeNil() { backend_->writeNil(); }
    void writeBool(bool value) { backend_->writeBool(value); }
    void writeInt64(std::int64_t value) { backend_->writeInt64(value); }
    void writeUInt64(std::uint64_t value) { backend_->writeUInt64(value); }
    // This and the other bool results are the backend's own, passed on unchanged; the caller has
    // to act on false, as nothing is thrown here.
    bool writeFloat(float value) { return backend_->writeFloat(value); }
    bool writeDouble(double value) { return backend_->writeDouble(value); }
    bool writeText(std::string_view value) { return backend_->writeText(value); }
    void writeData(const Data& value) { backend_->writeData(value); }
    bool writeDate(Date value) { return backend_->writeDate(value); }
    // Begin and end calls have to be paired by the caller, since nesting is not tracked in this
    // class.
    void beginObject() { backend_->beginObject(); }
    bool writeKey(std::string_view key) { return backend_->writeKey(key); }
    void endObject() { backend_->endObject(); }
    void beginArray() { backend_->beginArray(); }
    void endArray() { backend_->endArray(); }

private:
    EncodingBackend* backend_;
};

} // namespace Foundation::detail
