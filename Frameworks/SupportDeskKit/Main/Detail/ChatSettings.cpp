/*
 * Reads the chat's settings from a bundle, turning each one that can't be used into an empty text
 * and a logged fault. read() asks setting() for one key at a time, so one bad entry does not stop
 * the others.
 */
#include "Frameworks/SupportDeskKit/Main/Detail/ChatSettings.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"

namespace SupportDeskKit::detail {

namespace {

const Foundation::OSLog& log() {
    static const Foundation::OSLog log("com.mealmoot.ios", "support-chat");
    return log;
}

std::string setting(const Foundation::Bundle& bundle, std::string_view key) {
    const std::optional<Foundation::PropertyListValue> value = bundle.object(key);
    // An absent value and one of another type both end as a null pointer, so they share the path
    // of an empty text below.
    const std::string* text = value ? value->as<std::string>() : nullptr;
    if (text == nullptr || text->empty()) {
        // The key is a name, never the setting itself.
        log().log(Foundation::OSLogType::fault, "The support chat setting %{public}@ is missing from Info.plist", key);
        return {};
    }
    return *text;
}

} // namespace

ChatSettings ChatSettings::read(const Foundation::Bundle& bundle) {
    ChatSettings settings;
    // The order of these reads is the order of the faults: id, key, domain.
    settings.appID = setting(bundle, appIDKey);
    settings.appKey = setting(bundle, appKeyKey);
    settings.domain = setting(bundle, domainKey);
    return settings;
}

} // namespace SupportDeskKit::detail
