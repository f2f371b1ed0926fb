#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// Why a feed item is in the feed. Open: any text is held and reaches the model as it is.
class FeedOriginDTO {
public:
    static constexpr bool codesAsRawValue = true;

    explicit FeedOriginDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    static std::optional<FeedOriginDTO> fromRawValue(std::string_view raw) { return FeedOriginDTO(std::string(raw)); }

    friend bool operator==(const FeedOriginDTO&, const FeedOriginDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry
