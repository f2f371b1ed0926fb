#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// A contest's banner picture for one screen size and one contest state.
struct ContestBannerDTO {
    // The screen size the banner is drawn for. Open: any text is held.
    class Viewport {
    public:
        static constexpr bool codesAsRawValue = true;

        Viewport() = default;
        explicit Viewport(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        static std::optional<Viewport> fromRawValue(std::string_view raw) { return Viewport(std::string(raw)); }

        friend bool operator==(const Viewport&, const Viewport&) = default;

    private:
        std::string rawValue_{};
    };

    // The contest state the banner is shown in. Open: any text is held.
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

    Viewport viewport{};
    State state{};
    ImageDTO image{};

    friend bool operator==(const ContestBannerDTO&, const ContestBannerDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("viewport", &ContestBannerDTO::viewport),
                               Foundation::key("state", &ContestBannerDTO::state),
                               Foundation::key("image", &ContestBannerDTO::image));
};

} // namespace Endpointry
