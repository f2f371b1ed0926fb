/*
 * Maps an inbox item in two parts: plain fields and nested objects are converted by their own
 * mappers, while the target is chosen by the item's target type and then checked against the
 * payload's actual kind. The type picks the row, the row names the payload DTO it expects, and
 * converted() runs the conversion only if the payload is of that kind. Mismatches end in the
 * unsupported target, so one odd payload does not by itself fail the item.
 */
#include "TesselAppBase/Main/Entities/Mappers/InboxItemMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ModerationMessageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <string>
#include <vector>

namespace TesselAppBase {

namespace {

using Target = Entityset::InboxItem::Target;
using TargetType = Endpointry::InboxItemDTO::TargetType;

// The row's case with the converted payload, or `unsupported` when the payload is of another
// kind: then nothing is converted.
template <Target::Case C, class PayloadDTO, class Convert>
Target converted(const Endpointry::InboxItemPolymorphicDTO& payload, Convert convert) {
    // The cast gives null for another kind, which makes this the check that type and payload
    // agree: a comment type carrying a tip payload ends as unsupported.
    const auto* dto = payload.as<PayloadDTO>();
    if (!dto) return Target(Target::unsupported);
    return Target::with<C>(convert(*dto));
}

} // namespace

// Nested parts are converted before the entity is put together, so an exception from one of them
// leaves no partial item.
Entityset::InboxItem InboxItemMapper::toEntity(const Endpointry::InboxItemDTO& dto) {
    auto sender = detail::mapOptional<UserMapper>(dto.sender);
    auto recipe = detail::mapOptional<RecipeMapper>(dto.recipe);
    // An item without payload is not looked up in the table, whatever its type.
    auto itemTarget = dto.target ? target(dto.target, dto.targetType) : Target(Target::unsupported);
    // The action goes across by its raw text, since the two enumerations are separate types; a
    // text the entity side does not list falls back to unknown.
    const auto action =
        Entityset::InboxItem::Action::fromRawValue(dto.action.rawValue()).value_or(Entityset::InboxItem::Action::unknown);

    auto senders = detail::mapList<UserThumbnailMapper>(dto.senders);
    auto icons = detail::mapList(dto.icons, icon);

    // The receiver is not read from the DTO and stays absent in mapped items.
    return Entityset::InboxItem{
        .id = dto.id,
        .receiver = std::nullopt,
        .sender = std::move(sender),
        .recipe = std::move(recipe),
        .message = dto.message.value_or(std::string()),
        .target = std::move(itemTarget),
        .action = action,
        .readAt = dto.readAt,
        .checkedAt = dto.checkedAt,
        .createdAt = dto.createdAt,
        .senderRemainderCount = dto.senderRemainderCount,
        .senders = std::move(senders),
        .title = dto.title.value_or(std::string()),
        .icons = std::move(icons),
    };
}

// Works in two passes: the first switch settles the types that need no payload, the second
// converts the payload for the rest. The split lets one null check cover every conversion.
Target InboxItemMapper::target(const std::optional<Endpointry::InboxItemPolymorphicDTO>& payload,
                               const TargetType& type) {
    // A type the API framework does not know has no row.
    const auto known = type.knownCase();
    if (!known) return Target(Target::unsupported);
    switch (*known) {
    // The payload's kind is not looked at for these types. With a payload of whatever kind,
    // withoutPayload1 gives its own case; with none, toEntity has already answered unsupported.
    case TargetType::withoutPayload1: return Target(Target::withoutPayload1);
    case TargetType::withoutPayload2: return Target(Target::withoutPayload2);
    case TargetType::withoutPayload3: return Target(Target::withoutPayload3);
    case TargetType::withoutPayload4: return Target(Target::withoutPayload4);
    // These types are known to the API enumeration but have no target of their own, so their
    // payload is left unconverted.
    case TargetType::unmapped1:
    case TargetType::unmapped2:
    case TargetType::unmapped3:
    case TargetType::unmapped4:
    case TargetType::unmapped5:
    case TargetType::unmapped6: return Target(Target::unsupported);
    // Types that need a payload leave the switch here. A type added to this group also needs a row
    // in the second switch, or it ends in that switch's default.
    case TargetType::cooksnap:
    case TargetType::comment:
    case TargetType::recipeLink:
    case TargetType::moderationMessage:
    case TargetType::secondModerationMessage:
    case TargetType::recipeWithCooksnaps:
    case TargetType::tip: break;
    }
    // Must come before the second switch, whose rows dereference the payload.
    if (!payload) return Target(Target::unsupported);

    switch (*known) {
    // The lambda's parameter type turns the inbox payload into a plain CooksnapDTO, which decides
    // the CooksnapMapper overload that is called; the comment row does the same with CommentDTO.
    case TargetType::cooksnap:
        return converted<Target::cooksnap, Endpointry::InboxItemCooksnapDTO>(
            *payload, [](const Endpointry::CooksnapDTO& dto) { return CooksnapMapper::toEntity(dto); });
    case TargetType::comment:
        return converted<Target::comment, Endpointry::InboxItemCommentDTO>(
            *payload, [](const Endpointry::CommentDTO& dto) { return CommentMapper::toEntity(dto); });
    case TargetType::recipeLink:
        return converted<Target::recipeLink, Endpointry::InboxItemRecipeLinkDTO>(
            *payload, [](const auto& dto) { return RecipeLinkMapper::toEntity(dto); });
    // This row and the next read the same payload DTO through the same mapper, so only the target
    // type tells the two cases apart. The mapper throws for a message without user, and that
    // exception leaves toEntity.
    case TargetType::moderationMessage:
        return converted<Target::moderationMessage, Endpointry::InboxItemModerationMessageDTO>(
            *payload, [](const auto& dto) { return ModerationMessageMapper::toEntity(dto); });
    case TargetType::secondModerationMessage:
        return converted<Target::secondModerationMessage, Endpointry::InboxItemModerationMessageDTO>(
            *payload, [](const auto& dto) { return ModerationMessageMapper::toEntity(dto); });
    case TargetType::recipeWithCooksnaps:
        return converted<Target::recipeWithCooksnaps, Endpointry::InboxItemRecipeWithCooksnapsDTO>(
            *payload, [](const auto& dto) { return RecipeWithCooksnapsMapper::toEntity(dto); });
    case TargetType::tip:
        return converted<Target::tip, Endpointry::InboxItemTipDTO>(
            *payload, [](const auto& dto) { return TipMapper::toEntity(dto); });
    // Reached by a type that neither switch lists, and gives it the same answer as an unmapped
    // one.
    default: return Target(Target::unsupported);
    }
}

// The DTO carries only an emoji, so the kind is fixed here and not read from it.
Entityset::InboxItem::Icon InboxItemMapper::icon(const Endpointry::EmojiIconDTO& dto) {
    return Entityset::InboxItem::Icon{.type = Entityset::InboxItem::Icon::Kind::emoji, .value = dto.emoji};
}

} // namespace TesselAppBase
