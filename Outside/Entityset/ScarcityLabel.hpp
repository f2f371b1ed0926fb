#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Entityset {

// How scarce a perk is said to be. Any text is a label, so labels the app has never seen still
// reach the screen that styles them.
class ScarcityLabel {
public:
    static constexpr bool codesAsRawValue = true;

    explicit ScarcityLabel(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string &rawValue() const { return rawValue_; }
    // Never absent.
    static std::optional<ScarcityLabel> fromRawValue(std::string_view raw) { return ScarcityLabel(std::string(raw)); }

    friend bool operator==(const ScarcityLabel &, const ScarcityLabel &) = default;

private:
    std::string rawValue_{};
};

} // namespace Entityset
