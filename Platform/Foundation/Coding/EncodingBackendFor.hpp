/*
 * Gives a format's writer the virtual interface that Encoder and its containers write through.
 * Each call goes straight to the writer, while the frame bookkeeping stays in the base class,
 * whose open() and closeDownTo() call back into the begin and end methods here.
 */
#pragma once

#include "Platform/Foundation/Coding/EncodingBackend.hpp"

namespace Foundation::detail {

// The virtual writer interface over a format's writer, for hand-written encode functions.
template <class Writer>
class EncodingBackendFor final : public EncodingBackend {
public:
    explicit EncodingBackendFor(Writer& writer) : writer_(writer) {}

    std::string_view formatName() const override { return writer_.formatName(); }
    void writeNil() override { writer_.writeNil(); }
    void writeBool(bool value) override { writer_.writeBool(value); }
    void writeInt64(std::int64_t value) override { writer_.writeInt64(value); }
    void writeUInt64(std::uint64_t value) override { writer_.writeUInt64(value); }
    // The result must reach the caller: false means that the format cannot hold the value, and it
    // is not turned into an error here.
    bool writeFloat(float value) override { return writer_.writeFloat(value); }
    bool writeDouble(double value) override { return writer_.writeDouble(value); }
    bool writeText(std::string_view value) override { return writer_.writeText(value); }
    void writeData(const Data& value) override { writer_.writeData(value); }
    bool writeDate(Date value) override { return writer_.writeDate(value); }
    // Writes the opening alone and records no frame. A container that closeDownTo() should end
    // later must be begun through open().
    void beginObject() override { writer_.beginObject(); }
    bool writeKey(std::string_view key) override { return writer_.writeKey(key); }
    void endObject() override { writer_.endObject(); }
    void beginArray() override { writer_.beginArray(); }
    void endArray() override { writer_.endArray(); }

private:
    // Not owned; the writer must outlive this adapter.
    Writer& writer_;
};

} // namespace Foundation::detail
