/*
 * Turns the key constants into records and texts. A record comes from a table with one slot per
 * key and is built once; a text never touches that table and goes through NSLocalizedString, so
 * its language follows the session region. Preferred languages are matched by localeBundle, which
 * yields the formatting locale, or nothing, in which case the key itself is the answer.
 */
#include "TesselResources/Main/StringKey.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/Text/Format.hpp"
#include "Platform/Foundation/Text/FormatArgument.hpp"
#include "TesselResources/Generated/CatalogueCounts.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"
#include "TesselResources/Main/NSLocalizedString.hpp"

#include <array>
#include <atomic>
#include <mutex>
#include <span>

namespace TesselResources {

namespace {

constexpr std::string_view localizableTable = "Localizable";

struct RecordSlot {
    std::once_flag once;
    const ResourceRecords::StringKeyRecord* record = nullptr;
};

// The records live as long as the process, like the constants that hand them out.
const ResourceRecords::StringKeyRecord& recordOf(std::string_view key, std::uint8_t block, std::uint16_t position) {
    static RecordSlot slots[generated::stringKeyCount == 0 ? 1 : generated::stringKeyCount];
    // Each block's keys follow those of the blocks before it, so the block's offset plus the
    // position inside it gives the slot.
    const std::size_t index = generated::stringKeyOffset(block) + position;
    Base::precondition(generated::isStringKeyPosition(block, position), "No record slot for the key " + std::string(key));
    RecordSlot& slot = slots[index];
    // Threads that ask for the same key together wait for one construction; keys in other slots
    // are not held up.
    std::call_once(slot.once, [&] {
        slot.record = new ResourceRecords::StringKeyRecord(std::string(key), std::string(localizableTable),
                                                           R::detail::hostingBundle(), {"en"}, std::nullopt);
    });
    return *slot.record;
}

std::string lookUp(std::string_view key, const std::shared_ptr<Foundation::Bundle>& bundle) {
    return NSLocalizedString(key, std::nullopt, bundle, {}, {});
}

// NSLocalizedString ignores the bundle, so the preferred languages decide only between the session
// region's text and the bare key. An empty list is still a request and goes to localeBundle,
// unlike an absent one.
std::string plainText(std::string_view key, const PreferredLanguages& preferredLanguages) {
    if (!preferredLanguages) return lookUp(key, R::detail::hostingBundle());
    const auto chosen = R::detail::localeBundle(localizableTable, *preferredLanguages);
    if (!chosen) return std::string(key);
    return lookUp(key, chosen->bundle);
}

// Same choice as plainText, plus the locale: the application's without preferred languages, the
// chosen localization's with them. The early return skips formatting, so the arguments are dropped
// there.
std::string formattedText(std::string_view key, const PreferredLanguages& preferredLanguages,
                          std::span<const Foundation::FormatArgument> arguments) {
    if (!preferredLanguages)
        return Foundation::format(lookUp(key, R::detail::hostingBundle()), R::detail::applicationLocale(), arguments);
    const auto chosen = R::detail::localeBundle(localizableTable, *preferredLanguages);
    if (!chosen) return std::string(key);
    return Foundation::format(lookUp(key, chosen->bundle), chosen->locale, arguments);
}

} // namespace

template <StringKeyArgument... Arguments>
const ResourceRecords::StringKeyRecord& StringKey<Arguments...>::record() const {
    return recordOf(key_, block_, position_);
}

template <StringKeyArgument... Arguments>
std::string StringKey<Arguments...>::operator()(StringKeyParameter<Arguments>... arguments,
                                                const PreferredLanguages& preferredLanguages) const {
    if constexpr (sizeof...(Arguments) == 0) {
        return plainText(key_, preferredLanguages);
    } else {
        // formattedText receives a span over this array, which therefore has to outlive the call.
        const std::array<Foundation::FormatArgument, sizeof...(Arguments)> values{Foundation::FormatArgument(arguments)...};
        return formattedText(key_, preferredLanguages, values);
    }
}

// The member definitions are visible only in this file, so a key shape that is not instantiated
// here fails to link.
template class StringKey<>;
template class StringKey<Text>;
template class StringKey<Text, Text>;
template class StringKey<Text, Text, Text>;
template class StringKey<Integer>;
template class StringKey<Integer, Text>;

} // namespace TesselResources
