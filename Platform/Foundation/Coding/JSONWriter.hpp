#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Foundation::detail {

// Compact JSON through RapidJSON's Writer, in the order the values come (no sorting, no
// pretty printing). Text is checked to be UTF-8; non-finite numbers are refused. Data is written
// as base64 text and a date as its seconds since the reference date, the platform's defaults.
class JSONWriter {
public:
    JSONWriter();
    ~JSONWriter();
    JSONWriter(const JSONWriter&) = delete;
    JSONWriter& operator=(const JSONWriter&) = delete;

    std::string_view formatName() const { return "JSON"; }

    void writeNil();
    void writeBool(bool value);
    void writeInt64(std::int64_t value);
    void writeUInt64(std::uint64_t value);
    bool writeFloat(float value);
    bool writeDouble(double value);
    bool writeText(std::string_view value);
    void writeData(const Data& value);
    bool writeDate(Date value) { return writeDouble(value.timeIntervalSinceReferenceDate); }
    void beginObject();
    bool writeKey(std::string_view key) { return writeText(key); }
    void endObject();
    void beginArray();
    void endArray();

    // The bytes written; once.
    Data take();

private:
    struct Output;
    Data data_;
    std::unique_ptr<Output> output_;
};

} // namespace Foundation::detail
