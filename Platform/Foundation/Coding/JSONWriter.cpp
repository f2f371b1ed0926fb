#include "Platform/Foundation/Coding/JSONWriter.hpp"

#include <rapidjson/encodings.h>
#include <rapidjson/internal/stack.h>
#include <rapidjson/stream.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace Foundation::detail {
namespace {

// The writer's output: the bytes of the Data being built.
struct Output {
    using Ch = char;
    std::vector<std::uint8_t>* bytes;
    void Put(char c) { bytes->push_back(static_cast<std::uint8_t>(c)); }
    void Flush() {}
};

// Selects the level stack below.
struct LevelStack {};

} // namespace
} // namespace Foundation::detail

namespace rapidjson {

// The writer announces how much it is about to put: grow once, geometrically.
template <>
inline void PutReserve(Foundation::detail::Output& output, std::size_t count) {
    std::vector<std::uint8_t>& bytes = *output.bytes;
    if (bytes.capacity() - bytes.size() < count) bytes.reserve(std::max(bytes.size() + count, 2 * bytes.capacity()));
}

namespace internal {

// RapidJSON 1.1's own stack adds an offset to its null buffer before the first allocation, which
// is undefined behaviour (and stops the sanitizer builds). The writer's level stack is this one
// instead: it only pushes, pops and reads back small records of one type.
template <>
class Stack<Foundation::detail::LevelStack> {
public:
    Stack(Foundation::detail::LevelStack*, std::size_t) {}

    template <typename T>
    T* Push(std::size_t count = 1) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        std::size_t offset = used_;
        used_ += sizeof(T) * count;
        cells_.resize((used_ + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
        return reinterpret_cast<T*>(bytes() + offset);
    }
    template <typename T>
    T* Pop(std::size_t count) {
        used_ -= sizeof(T) * count;
        return reinterpret_cast<T*>(bytes() + used_);
    }
    template <typename T>
    T* Top() {
        return reinterpret_cast<T*>(bytes() + used_ - sizeof(T));
    }
    std::size_t GetSize() const { return used_; }
    bool Empty() const { return used_ == 0; }
    void Clear() { used_ = 0; }
    void ShrinkToFit() { cells_.shrink_to_fit(); }

private:
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(cells_.data()); }

    std::vector<std::max_align_t> cells_;
    std::size_t used_ = 0;
};

} // namespace internal
} // namespace rapidjson

namespace Foundation::detail {

struct JSONWriter::Output {
    explicit Output(Data& data) : stream{&data.mutableBytes()}, writer(stream) {}

    detail::Output stream;
    rapidjson::Writer<detail::Output, rapidjson::UTF8<>, rapidjson::UTF8<>, LevelStack,
                      rapidjson::kWriteValidateEncodingFlag>
        writer;
};

JSONWriter::JSONWriter() : output_(std::make_unique<Output>(data_)) {}

JSONWriter::~JSONWriter() = default;

void JSONWriter::writeNil() {
    output_->writer.Null();
}

void JSONWriter::writeBool(bool value) {
    output_->writer.Bool(value);
}

void JSONWriter::writeInt64(std::int64_t value) {
    output_->writer.Int64(value);
}

void JSONWriter::writeUInt64(std::uint64_t value) {
    output_->writer.Uint64(value);
}

// The shortest text that reads back as the same float. Readers parse it as a double and narrow
// it; where that could round differently, the exact double is written instead.
bool JSONWriter::writeFloat(float value) {
    if (!std::isfinite(value)) return false;
    char text[32];
    std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    double parsed = 0;
    std::from_chars(text, result.ptr, parsed);
    if (static_cast<float>(parsed) != value) return writeDouble(static_cast<double>(value));
    output_->writer.RawValue(text, static_cast<std::size_t>(result.ptr - text), rapidjson::kNumberType);
    return true;
}

bool JSONWriter::writeDouble(double value) {
    if (!std::isfinite(value)) return false;
    output_->writer.Double(value);
    return true;
}

bool JSONWriter::writeText(std::string_view value) {
    if (value.size() > std::numeric_limits<rapidjson::SizeType>::max()) return false;
    return output_->writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void JSONWriter::writeData(const Data& value) {
    std::string text = value.base64EncodedString();
    output_->writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void JSONWriter::beginObject() {
    output_->writer.StartObject();
}

void JSONWriter::endObject() {
    output_->writer.EndObject();
}

void JSONWriter::beginArray() {
    output_->writer.StartArray();
}

void JSONWriter::endArray() {
    output_->writer.EndArray();
}

Data JSONWriter::take() {
    return std::move(data_);
}

} // namespace Foundation::detail
