#pragma once

#include <rapidjson/encodings.h>
#include <rapidjson/internal/stack.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// RapidJSON's Writer over a byte vector (the storage of a Foundation::Data), with a level stack that does no pointer arithmetic on a
// null buffer (the stock one does on its first push, which the undefined-behaviour sanitizer
// stops). Text is validated as UTF-8 while it is written: String() and Key() return false for
// invalid bytes.
namespace Foundation::detail {

// Appends to a byte vector; the writer's whole output stream.
struct Output {
    using Ch = char;
    explicit Output(std::vector<std::uint8_t>& bytes) : bytes(&bytes) {}
    void Put(char c) { bytes->push_back(static_cast<std::uint8_t>(c)); }
    void Flush() {}
    std::vector<std::uint8_t>* bytes;
};

// Selects the level stack below; never allocates itself.
struct StackTag {};

} // namespace Foundation::detail

namespace rapidjson::internal {

template <>
class Stack<Foundation::detail::StackTag> {
public:
    Stack(Foundation::detail::StackTag*, std::size_t capacity) { bytes_.reserve(capacity); }

    template <typename T>
    T* Push(std::size_t count = 1) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        const std::size_t size = bytes_.size();
        bytes_.resize(size + sizeof(T) * count);
        return reinterpret_cast<T*>(bytes_.data() + size);
    }
    template <typename T>
    T* Pop(std::size_t count) {
        bytes_.resize(bytes_.size() - sizeof(T) * count);
        return reinterpret_cast<T*>(bytes_.data() + bytes_.size());
    }
    template <typename T>
    T* Top() {
        return reinterpret_cast<T*>(bytes_.data() + bytes_.size() - sizeof(T));
    }
    template <typename T>
    const T* Top() const {
        return reinterpret_cast<const T*>(bytes_.data() + bytes_.size() - sizeof(T));
    }
    std::size_t GetSize() const { return bytes_.size(); }
    bool Empty() const { return bytes_.empty(); }
    void Clear() { bytes_.clear(); }
    void ShrinkToFit() { bytes_.shrink_to_fit(); }

private:
    // Storage of max_align_t elements, so that every pushed record is aligned.
    struct Bytes {
        std::vector<std::max_align_t> cells;
        std::size_t used = 0;
        void reserve(std::size_t count) { cells.reserve((count + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)); }
        void resize(std::size_t count) {
            cells.resize((count + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
            used = count;
        }
        std::size_t size() const { return used; }
        bool empty() const { return used == 0; }
        void clear() { used = 0; }
        void shrink_to_fit() { cells.shrink_to_fit(); }
        unsigned char* data() { return reinterpret_cast<unsigned char*>(cells.data()); }
        const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(cells.data()); }
    };
    Bytes bytes_;
};

} // namespace rapidjson::internal

namespace Foundation {

using RapidJSONWriter =
    rapidjson::Writer<detail::Output, rapidjson::UTF8<>, rapidjson::UTF8<>, detail::StackTag,
                      rapidjson::kWriteValidateEncodingFlag>;

} // namespace Foundation
