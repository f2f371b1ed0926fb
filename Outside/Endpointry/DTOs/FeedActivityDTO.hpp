/*
 * Models one feed activity, whose actor, subject and via are references, each an id with a type
 * text, rather than the objects themselves. The action is an open text wrapper: it can hold a verb
 * that has no case, and knownCase tells callers whether there is one for it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// One activity of a feed item: who did what to which side-loaded object, through what.
struct FeedActivityDTO {
    // What the actor did. Open: any text is held; the nine known ones have a case.
    class Verb {
    public:
        enum Case : std::uint8_t {
            published,
            cooksnapped,
            commented,
            reacted,
            bookmarked,
            recommended,
            followed,
            mentioned,
            shared,
        };
        static constexpr bool codesAsRawValue = true;

        Verb(Case value);
        explicit Verb(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        // The result is never an empty optional: "liked" becomes a Verb that holds "liked", and it
        // takes knownCase to find out that it is unknown.
        static std::optional<Verb> fromRawValue(std::string_view raw) { return Verb(std::string(raw)); }
        static std::span<const Case> knownCases();

        // Compares the texts, so a Verb made from the case shared equals one made from the text
        // "shared".
        friend bool operator==(const Verb&, const Verb&) = default;

    private:
        std::string rawValue_;
    };

    std::string id{};
    Foundation::Date occurredAt{};
    std::optional<FeedItemExtraDTO> actor{};
    // Empty means no verb at all, which differs from a verb with an unknown text.
    std::optional<Verb> verb{};
    std::optional<FeedItemExtraDTO> subject{};
    std::optional<FeedItemExtraDTO> via{};

    friend bool operator==(const FeedActivityDTO&, const FeedActivityDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedActivityDTO::id), Foundation::key("occurred_at", &FeedActivityDTO::occurredAt),
        Foundation::key("actor", &FeedActivityDTO::actor),
        Foundation::key("verb", &FeedActivityDTO::verb), Foundation::key("subject", &FeedActivityDTO::subject),
        Foundation::key("via", &FeedActivityDTO::via));
};

} // namespace Endpointry
