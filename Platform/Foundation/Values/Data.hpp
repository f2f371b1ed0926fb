#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

// A byte buffer with value semantics.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    Data(const void* bytes, std::size_t count)
        : bytes_(static_cast<const std::uint8_t*>(bytes), static_cast<const std::uint8_t*>(bytes) + count) {}

    // The UTF-8 bytes of a text.
    static Data fromString(std::string_view text) { return Data(text.data(), text.size()); }

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t count() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.empty(); }
    // The bytes viewed as text (no validation).
    std::string_view stringView() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }
    void append(std::span<const std::uint8_t> more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    std::vector<std::uint8_t>& mutableBytes() { return bytes_; }

    // Standard alphabet, with padding, no line breaks.
    std::string base64EncodedString() const;
    // Absent for text that is not base64 (wrong characters, bad padding or length).
    static std::optional<Data> fromBase64Encoded(std::string_view text);

    friend bool operator==(const Data&, const Data&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace Foundation
