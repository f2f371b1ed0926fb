/*
 * Describes a contest as a plain value: its texts and images, its running time, its prizes and the
 * recipes entered last. Both the contest's state and the user's entry status wrap free text
 * instead of a closed enumeration, so values added later survive unchanged.
 */
#pragma once

#include "Outside/Entityset/Award.hpp"
#include "Outside/Entityset/ContestBanner.hpp"
#include "Outside/Entityset/ContestState.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/RecipeWithAuthorPreview.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Entityset {

// A challenge: a themed contest that users enter their recipes in.
struct Contest {
    // Where the current user's entry stands. Any text makes a value.
    class UserEntryStatus {
    public:
        static constexpr bool codesAsRawValue = true;

        // Explicit, so a plain string is not taken for a status by accident.
        explicit UserEntryStatus(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        // Never absent.
        static std::optional<UserEntryStatus> fromRawValue(std::string_view raw) {
            // The text is kept as it came, and even an empty one makes a status, so a present
            // result does not mean the status is a known one.
            return UserEntryStatus(std::string(raw));
        }

        friend bool operator==(const UserEntryStatus&, const UserEntryStatus&) = default;

    private:
        std::string rawValue_;
    };

    std::int64_t id = 0;
    std::optional<Image> image{};
    std::string name{};
    std::optional<std::string> topic{};
    std::optional<std::string> description{};
    std::optional<std::string> rules{};
    // Has no default, since ContestState cannot be built without a text; whoever creates a Contest
    // must supply it.
    ContestState state;
    Foundation::Date openedAt{};
    Foundation::Date closedAt{};
    std::optional<std::string> hashtag{};
    std::vector<Award> awards{};
    std::vector<ContestBanner> banners{};
    Foundation::URL webViewUrl;
    std::int64_t entriesCount = 0;
    std::optional<UserEntryStatus> userEntryStatus{};
    std::vector<RecipeWithAuthorPreview> latestRecipes{};

    // Compares every field, so the same contest loaded twice differs once entriesCount has moved;
    // compare id to ask whether it is the same contest.
    friend bool operator==(const Contest&, const Contest&) = default;
};

} // namespace Entityset
