/*
 * Converts between notification kinds and their identifier texts through one constant table, from
 * which the list of all cases is taken as well.
 */
#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace TesselAppBase {

namespace {

// A new case needs a row here. Changing a text cuts the link to requests already posted under the
// old one, as fromRawValue() no longer recognises them.
constexpr auto localIdentifierRawValues = Base::rawValueTable<LocalNotificationIdentifier, std::string_view>({
    {LocalNotificationIdentifier::commentFailed, "commentFailed"},
    {LocalNotificationIdentifier::shareToFeed, "shareToFeed"},
    {LocalNotificationIdentifier::sharingLinkCopied, "sharingLinkCopied"},
    {LocalNotificationIdentifier::sharingImageSaved, "sharingImageSaved"},
    {LocalNotificationIdentifier::sharingImageSavedForWhatsApp, "sharingImageSavedForWhatsApp"},
    {LocalNotificationIdentifier::bookmarkStatusChanged, "bookmarkStatusChanged"},
});

// Two kinds with one text could not be told apart when a delivered request is read back.
static_assert(localIdentifierRawValues.isOneToOne());

} // namespace

std::string_view LocalNotificationIdentifier::rawValue() const {
    return localIdentifierRawValues.rawValue(*this);
}

std::optional<LocalNotificationIdentifier> LocalNotificationIdentifier::fromRawValue(std::string_view raw) {
    return localIdentifierRawValues.fromRawValue(raw);
}

std::span<const LocalNotificationIdentifier> LocalNotificationIdentifier::allCases() {
    return localIdentifierRawValues.allCases();
}

} // namespace TesselAppBase
