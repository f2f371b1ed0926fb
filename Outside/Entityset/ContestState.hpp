#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Entityset {

// Where a contest stands. Any text makes a value, so a state the app does not know yet is kept
// as it came.
class ContestState {
public:
    static constexpr bool codesAsRawValue = true;

    explicit ContestState(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    static ContestState open() { return ContestState("open"); }
    static ContestState comingSoon() { return ContestState("coming_soon"); }
    static ContestState completed() { return ContestState("completed"); }
    static ContestState finished() { return ContestState("finished"); }

    const std::string& rawValue() const { return rawValue_; }
    // Never absent.
    static std::optional<ContestState> fromRawValue(std::string_view raw) { return ContestState(std::string(raw)); }

    friend bool operator==(const ContestState&, const ContestState&) = default;

private:
    std::string rawValue_;
};

} // namespace Entityset
