#pragma once

#include "Platform/Base/Error.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace TesselAppBase {

// What a mapper throws when a transfer object lacks something its model needs and has no
// default for. The message names the throwing operation and the missing data; it is for
// diagnosis and never shown to the user.
class DTOMapperError final : public Base::ErrorBase<DTOMapperError> {
public:
    // The messages of the mappers that can throw: the operation's name, then the missing data.
    static constexpr std::string_view invalidFeedItemTypeMessage =
        "toEntity(from:data:) requires FeedItemDTO to contain valid feedItemType.";
    static constexpr std::string_view invalidFeedCommentClickActionMessage =
        "toEntity(from:with:) requires FeedCommentDTO to contain valid clickAction";
    static constexpr std::string_view invalidReactionCountMessage =
        "toEntity(from:) requires ReactionCountDTO to contain valid emoji and reactableType";
    static constexpr std::string_view invalidReactionMessage =
        "toEntity(from:) requires ReactionDTO to contain valid reactableType";

    explicit DTOMapperError(std::string message) : errorDescription_(std::move(message)) {}
    explicit DTOMapperError(std::string_view message) : errorDescription_(std::string(message)) {}
    explicit DTOMapperError(const char* message) : errorDescription_(std::string(message)) {}

    // Always present: the message given at construction.
    const std::optional<std::string>& errorDescription() const { return errorDescription_; }

    // "DTOMapperError: <message>".
    std::string debugDescription() const override;

    friend bool operator==(const DTOMapperError& left, const DTOMapperError& right) {
        return left.errorDescription_ == right.errorDescription_;
    }

private:
    std::optional<std::string> errorDescription_;
};

} // namespace TesselAppBase
