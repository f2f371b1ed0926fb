#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Foundation {

// The key/value pairs of one .strings file. Lookups take a string_view and allocate nothing.
class StringsTable {
public:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    using Entries = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    StringsTable() = default;
    explicit StringsTable(Entries entries) : entries_(std::move(entries)) {}

    // The text stored for key; absent when the table has no such key. The view lives as long as
    // the table.
    std::optional<std::string_view> value(std::string_view key) const {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return std::nullopt;
        return std::string_view(found->second);
    }

    const Entries& entries() const { return entries_; }
    std::size_t count() const { return entries_.size(); }
    bool isEmpty() const { return entries_.empty(); }

    friend bool operator==(const StringsTable&, const StringsTable&) = default;

private:
    Entries entries_;
};

} // namespace Foundation
