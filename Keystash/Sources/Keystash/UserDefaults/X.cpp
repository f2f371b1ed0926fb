/*
 * Holds the parts of the typed accessor that need no template: the shared log handle, the
 * registration of defaults and the messages for failed reads and writes. Both register_ overloads
 * end in one call to the suite with a plain dictionary. The header's templates catch a coder's
 * error and hand it here, where it becomes text in the log.
 */
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Logging/OSLogType.hpp"

namespace Keystash::UserDefaults {

namespace {

// What the log shows of a thrown error: our errors' debug description, else what() says.
std::string errorDescription(const std::exception& error) {
    // The cast yields null for exceptions from outside the Base::Error family, which then fall
    // through to what().
    if (const auto* known = dynamic_cast<const Base::Error*>(&error)) return known->debugDescription();
    return error.what();
}

} // namespace

const Foundation::OSLog& X::log() {
    // A function-local static is initialised once, even if several threads make the first call
    // together.
    static const Foundation::OSLog handle("com.kitova.keystash", "UserDefaults.X");
    return handle;
}

void X::register_(const Defaults& defaults) const {
    Foundation::UserDefaults::Dictionary dictionary;
    // Keys compare by raw value alone, so no two entries share a name and the map's unspecified
    // order cannot affect the result.
    for (const auto& [key, value] : defaults) dictionary.insert_or_assign(key.rawValue, value.storableValue());
    base_->register_(dictionary);
}

void X::register_(const ValueContainer& container) const {
    register_(container.contents());
}

void X::logUndecodable(std::string_view key, std::string_view requestedType, std::string_view storedType) {
    log().log(Foundation::OSLogType::info, "Unable to decode '%@' as %{public}@ when stored object was %{public}@", key,
              requestedType, storedType);
}

void X::logDecodingFault(std::string_view key, CodingStrategy strategy, std::string_view requestedType,
                         const std::exception& error) {
    const std::string description = errorDescription(error);
    // Reached only when the stored object was byte data that the coder rejected; an object of
    // another type goes to logUndecodable() instead.
    log().log(Foundation::OSLogType::fault, "Error thrown decoding data for '%@' using strategy '%{public}@' as %{public}@: %@",
              key, strategy.name(), requestedType, description);
}

void X::logEncodingFault(std::string_view key, CodingStrategy strategy, const std::exception& error) {
    const std::string description = errorDescription(error);
    log().log(Foundation::OSLogType::fault, "Error thrown encoding data for '%@' using strategy '%{public}@': %@", key,
              strategy.name(), description);
}

void X::logRemovingAfterEncodingFailure(std::string_view key) {
    // Follows logEncodingFault() for the same key, so one failed set leaves a fault and then this
    // message before the key is removed.
    log().log(Foundation::OSLogType::info, "Removing data stored for '%@' after failing to encode new value", key);
}

} // namespace Keystash::UserDefaults
