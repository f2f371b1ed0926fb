#pragma once

#include "Outside/Endpointry/DTOs/AwardDTO.hpp"
#include "Outside/Endpointry/DTOs/ContestBannerDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeAndAuthorPreviewDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Endpointry {

// A challenge as the API serves it.
struct ContestDTO {
    // Where the contest stands. Open: any text is held.
    class State {
    public:
        static constexpr bool codesAsRawValue = true;

        State() = default;
        explicit State(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        static State open() { return State("open"); }
        static State comingSoon() { return State("coming_soon"); }
        static State completed() { return State("completed"); }
        static State finished() { return State("finished"); }

        const std::string& rawValue() const { return rawValue_; }
        static std::optional<State> fromRawValue(std::string_view raw) { return State(std::string(raw)); }

        friend bool operator==(const State&, const State&) = default;

    private:
        std::string rawValue_{};
    };

    // Where the current user's entry stands. Open: any text is held.
    class UserEntryStatus {
    public:
        static constexpr bool codesAsRawValue = true;

        UserEntryStatus() = default;
        explicit UserEntryStatus(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        static std::optional<UserEntryStatus> fromRawValue(std::string_view raw) {
            return UserEntryStatus(std::string(raw));
        }

        friend bool operator==(const UserEntryStatus&, const UserEntryStatus&) = default;

    private:
        std::string rawValue_{};
    };

    std::int64_t id = 0;
    std::optional<ImageDTO> image{};
    std::string name{};
    std::optional<std::string> topic{};
    std::optional<std::string> description{};
    std::optional<std::string> rules{};
    State state{};
    Foundation::Date openedAt{};
    Foundation::Date closedAt{};
    std::optional<std::string> hashtag{};
    std::vector<AwardDTO> awards{};
    std::vector<ContestBannerDTO> banners{};
    Foundation::URL webViewUrl;
    std::int64_t entriesCount = 0;
    std::optional<UserEntryStatus> userEntryStatus{};
    std::vector<RecipeAndAuthorPreviewDTO> latestRecipes{};

    friend bool operator==(const ContestDTO&, const ContestDTO&) = default;

    // Keys in snake case ("opened_at", "web_view_url", "user_entry_status", ...). The web view
    // address is required and a URL has no empty value, so the value is decoded by hand.
    static ContestDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
