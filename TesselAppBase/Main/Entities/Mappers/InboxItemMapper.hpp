#pragma once

#include "Outside/Endpointry/DTOs/EmojiIconDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemPolymorphicDTO.hpp"
#include "Outside/Entityset/InboxItem.hpp"

#include <optional>

namespace TesselAppBase {

// Inbox items. The target comes from a fixed table keyed by the target type: a payload of the
// wrong kind, a missing payload or an unmapped type gives `unsupported`, never an error. Throws
// only ModerationMessageMapper::ModerationMessageMapError::invalidUser, for a moderation message
// without user; an unknown action text becomes `unknown`.
struct InboxItemMapper {
    InboxItemMapper() = delete;

    static Entityset::InboxItem toEntity(const Endpointry::InboxItemDTO& dto);

private:
    static Entityset::InboxItem::Target target(const std::optional<Endpointry::InboxItemPolymorphicDTO>& payload,
                                               const Endpointry::InboxItemDTO::TargetType& type);
    static Entityset::InboxItem::Icon icon(const Endpointry::EmojiIconDTO& dto);
};

} // namespace TesselAppBase
