#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Base::Testing {

// A fingerprint of a transcribed table, so that one test covers every value: 64-bit FNV-1a over
// the rows as text, each field followed by a tab except the last of a row, which is followed by
// a newline. A script computes the same value from the same rows of the source table.
class TableFingerprint {
public:
    void addRow(std::initializer_list<std::string_view> fields) {
        std::size_t left = fields.size();
        for (std::string_view field : fields) {
            for (unsigned char c : field) add(c);
            add(--left ? '\t' : '\n');
        }
        ++rows_;
    }

    std::uint64_t value() const { return hash_; }
    std::size_t rows() const { return rows_; }

private:
    void add(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    std::size_t rows_ = 0;
};

} // namespace Base::Testing
