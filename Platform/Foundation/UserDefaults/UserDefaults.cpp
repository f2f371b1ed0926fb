/*
 * Answers typed reads and checked writes for one defaults suite by delegating to a store that
 * objects of the same suite name share. A getter passes store_->read() a callback that gets a
 * pointer to the value found, or null, and returns an owned result, so callers hold no pointer
 * into the store. Number, text and truth getters convert between stored kinds through the parsers
 * at the top. set() tests keys and values against what the binary file can encode before the store
 * changes. The registry supplies stores by name, for new objects and for calls that name another
 * suite.
 */
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsRegistry.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsStore.hpp"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Foundation {
namespace {

bool isUTF8(std::string_view text) {
    return simdjson::validate_utf8(text.data(), text.size());
}

// Why the binary file could not hold the value, or empty when it can. The suite's dictionary
// is the file's first level, its values the second.
std::string_view unstorableReason(const PropertyListValue& value, int depth) {
    if (const auto* text = value.as<std::string>()) return isUTF8(*text) ? "" : "text that is not UTF-8";
    const auto* array = value.as<PropertyListValue::Array>();
    const auto* dictionary = value.as<PropertyListValue::Dictionary>();
    // Numbers, booleans, data and the like return before the depth test, so a scalar inside the
    // deepest allowed container is accepted; only containers use up levels.
    if (array == nullptr && dictionary == nullptr) return "";
    // set() starts at depth 2, so an array passed to it is level 2 and an array inside that one
    // level 3. Stopping here also bounds the recursion, however deep the value is.
    if (depth > PropertyListSerialization::maximumDepth) return "nesting deeper than a property list takes";
    if (array != nullptr) {
        for (const PropertyListValue& member : *array) {
            if (const auto reason = unstorableReason(member, depth + 1); !reason.empty()) return reason;
        }
        return "";
    }
    for (const auto& [key, member] : *dictionary) {
        if (!isUTF8(key)) return "a key that is not UTF-8";
        if (const auto reason = unstorableReason(member, depth + 1); !reason.empty()) return reason;
    }
    return "";
}

// Blanks are compared as plain codes, the space and tab to carriage return, so the process locale
// has no say. The result is a view into the same text.
std::string_view skipBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || (text[start] >= '\t' && text[start] <= '\r'))) ++start;
    return text.substr(start);
}

// Converting an out-of-range double to an integer is undefined in C++, so the limits are tested
// before the cast, which then truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int64_t clampToInt64(double number) {
    if (std::isnan(number)) return 0;
    // The bound is 2^63, which a double holds exactly. The largest int64, 2^63 - 1, would round up
    // to it, hence >= here, and a plain < for -2^63, which is itself a valid result.
    if (number >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (number < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

// The leading decimal integer of a text: blanks, a sign, digits; clamped on overflow.
std::int64_t leadingInteger(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap unnoticed. After
        // 1844674407370955161 a digit 5 still fits and gives the uint64 maximum; for a digit 6 the
        // limit drops to 1844674407370955160 and the text counts as overflowing.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            overflow = true;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    constexpr auto maximum = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (overflow || magnitude > maximum + 1) return std::numeric_limits<std::int64_t>::min();
        // Negating 2^63 after a cast to int64 would overflow, so that one magnitude returns the
        // minimum directly.
        return magnitude == maximum + 1 ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
    }
    if (overflow || magnitude > maximum) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(magnitude);
}

// The leading decimal number of a text, 0 when there is none.
double leadingNumber(std::string_view text) {
    text = skipBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    // from_chars ignores the locale, so the decimal separator is always a point, and it stops at
    // the first character that does not fit: "1.5kg" gives 1.5.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        // Infinite when too large, zero when too small.
        return std::strtod(std::string(text.data(), end).c_str(), nullptr);
    }
    return error == std::errc{} ? number : 0;
}

// Works on characters rather than a parsed value, so a long run of digits cannot overflow. "-007"
// loses its sign and zeros and is true by the 7; "000" is used up entirely and is false.
bool leadingTruth(std::string_view text) {
    text = skipBlanks(text);
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    while (!text.empty() && text[0] == '0') text.remove_prefix(1);
    if (text.empty()) return false;
    const char c = text[0];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Without a precision, to_chars gives the fewest digits that read back as the same Number. The
// template keeps float apart from double: 0.1f prints as 0.1, but widened first it would print as
// 0.10000000149011612.
template <class Number>
std::string shortestText(Number number) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// The number a value stands for, when it is one.
std::optional<double> numberOf(const PropertyListValue& value) {
    return std::visit(
        [](const auto& item) -> std::optional<double> {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, bool>) {
                return item ? 1.0 : 0.0;
            } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
                                 std::is_same_v<T, float> || std::is_same_v<T, double>) {
                // Integers beyond 2^53 may lose low digits here, which is why integer() takes
                // stored integers before calling this.
                return static_cast<double>(item);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A text with no number in it counts as 0, not as absent; only the remaining
                // kinds, such as arrays and data, give nullopt.
                return leadingNumber(item);
            } else {
                return std::nullopt;
            }
        },
        value.storage());
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

} // namespace

// Public so that std::make_shared can reach it, while the private Token limits creation to the
// class itself and its friend, the registry.
UserDefaults::UserDefaults(Token, std::shared_ptr<UserDefaultsStore> store) : store_(std::move(store)) {}

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    return UserDefaultsRegistry::shared().standard();
}

std::shared_ptr<UserDefaults> UserDefaults::fromSuiteName(std::string_view suiteName) {
    UserDefaultsRegistry& registry = UserDefaultsRegistry::shared();
    if (!registry.isSuiteName(suiteName)) return nullptr;
    return std::make_shared<UserDefaults>(Token{}, registry.store(suiteName));
}

std::string UserDefaults::applicationDomainName() {
    return UserDefaultsRegistry::shared().applicationDomainName();
}

std::string UserDefaults::persistenceRoot() {
    return UserDefaultsRegistry::shared().root();
}

void UserDefaults::setPersistenceRoot(std::string directory) {
    UserDefaultsRegistry::shared().setRoot(std::move(directory));
}

const std::string& UserDefaults::domainName() const {
    return store_->domainName();
}

// Reads

std::optional<PropertyListValue> UserDefaults::object(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<PropertyListValue> {
        if (value == nullptr) return std::nullopt;
        return *value;
    });
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<std::string> {
        if (value == nullptr) return std::nullopt;
        return std::visit(
            [](const auto& item) -> std::optional<std::string> {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    return item;
                } else if constexpr (std::is_same_v<T, bool>) {
                    return std::string(item ? "1" : "0");
                } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
                    return std::to_string(item);
                } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    return shortestText(item);
                } else {
                    return std::nullopt;
                }
            },
            value->storage());
    });
}

std::optional<UserDefaults::Array> UserDefaults::array(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<Array> {
        // A missing key and a value of another kind both end as a null pointer, so the caller
        // cannot tell them apart; object() can.
        const Array* array = value != nullptr ? value->as<Array>() : nullptr;
        if (array == nullptr) return std::nullopt;
        return *array;
    });
}

std::optional<UserDefaults::Dictionary> UserDefaults::dictionary(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<Dictionary> {
        const Dictionary* dictionary = value != nullptr ? value->as<Dictionary>() : nullptr;
        if (dictionary == nullptr) return std::nullopt;
        return *dictionary;
    });
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<Data> {
        const Data* data = value != nullptr ? value->as<Data>() : nullptr;
        if (data == nullptr) return std::nullopt;
        return *data;
    });
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::optional<std::vector<std::string>> {
        const Array* array = value != nullptr ? value->as<Array>() : nullptr;
        if (array == nullptr) return std::nullopt;
        std::vector<std::string> texts;
        texts.reserve(array->size());
        for (const PropertyListValue& member : *array) {
            const std::string* text = member.as<std::string>();
            // One member of another kind makes the whole result absent rather than shorter. An
            // empty array still gives an empty list.
            if (text == nullptr) return std::nullopt;
            texts.push_back(*text);
        }
        return texts;
    });
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> std::int64_t {
        if (value == nullptr) return 0;
        if (const auto* number = value->as<std::int64_t>()) return *number;
        if (const auto* number = value->as<std::uint64_t>()) {
            return static_cast<std::int64_t>(
                std::min<std::uint64_t>(*number, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
        }
        // Parsed as an integer, not through numberOf(), so long digit runs stay exact:
        // "9007199254740993" would come back as 9007199254740992 by way of double.
        if (const auto* text = value->as<std::string>()) return leadingInteger(*text);
        const auto number = numberOf(*value);
        return number ? clampToInt64(*number) : 0;
    });
}

double UserDefaults::double_(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> double {
        if (value == nullptr) return 0;
        return numberOf(*value).value_or(0);
    });
}

float UserDefaults::float_(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> float {
        if (value == nullptr) return 0;
        if (const auto* number = value->as<float>()) return *number;
        return static_cast<float>(numberOf(*value).value_or(0));
    });
}

bool UserDefaults::bool_(std::string_view key) const {
    return store_->read(key, [](const PropertyListValue* value) -> bool {
        if (value == nullptr) return false;
        if (const auto* flag = value->as<bool>()) return *flag;
        // Has to come before numberOf(), which would read "YES" as 0 and so make it false.
        if (const auto* text = value->as<std::string>()) return leadingTruth(*text);
        const auto number = numberOf(*value);
        return number && *number != 0;
    });
}

std::optional<URL> UserDefaults::url(std::string_view key) const {
    // The text is copied out first, so the environment lookup and the building of the URL run
    // after read() has returned.
    const std::optional<std::string> text = store_->read(key, [](const PropertyListValue* value) {
        const std::string* item = value != nullptr ? value->as<std::string>() : nullptr;
        return item != nullptr ? std::optional<std::string>(*item) : std::nullopt;
    });
    if (!text || text->empty()) return std::nullopt;
    if ((*text)[0] == '/') return URL::fileURLWithPath(*text);
    if (*text == "~" || text->starts_with("~/")) {
        const std::string home = homeFolder();
        if (home.empty()) return std::nullopt;
        // substr(1) drops only the tilde: with HOME as /home/u, "~/a" becomes /home/u/a and "~"
        // becomes /home/u. A form such as "~name/a" does not match and goes on to URL parsing.
        return URL::fileURLWithPath(home + text->substr(1));
    }
    std::optional<URL> url = URL::fromString(*text);
    if (url && url->scheme()) return url;
    return std::nullopt;
}

std::uint64_t UserDefaults::changeGeneration() const {
    return store_->generation();
}

// Writes

void UserDefaults::set(std::optional<PropertyListValue> value, std::string_view key) {
    // Checked ahead of the value, and for removals made through set() too. A refusal leaves the
    // store untouched, and the caller learns of it only from the log.
    if (!isUTF8(key)) {
        UserDefaultsStore::log().log(OSLogType::fault, "Refusing a user defaults key that is not UTF-8");
        return;
    }
    if (value) {
        if (const auto reason = unstorableReason(*value, 2); !reason.empty()) {
            UserDefaultsStore::log().log(OSLogType::fault,
                                         "Refusing to store a value for '%@' in %{public}@: %{public}@", key,
                                         store_->domainName(), reason);
            return;
        }
    }
    store_->set(key, std::move(value));
}

void UserDefaults::set(const std::optional<URL>& url, std::string_view key) {
    // A file URL is kept in the form url() recognises by its leading slash and turns back into a
    // file URL. The empty case spells out the optional's type because a bare nullopt would fit
    // both overloads.
    if (!url) {
        set(std::optional<PropertyListValue>(), key);
    } else if (url->isFileURL()) {
        set(PropertyListValue(url->path()), key);
    } else {
        set(PropertyListValue(url->absoluteString()), key);
    }
}

void UserDefaults::removeObject(std::string_view key) {
    store_->set(key, std::nullopt);
}

void UserDefaults::register_(const Dictionary& defaults) {
    store_->registerDefaults(defaults);
}

UserDefaults::Dictionary UserDefaults::volatileDomain(std::string_view name) const {
    return store_->volatileDomain(name);
}

void UserDefaults::setVolatileDomain(Dictionary domain, std::string_view name) {
    store_->setVolatileDomain(std::move(domain), name);
}

std::optional<UserDefaults::Dictionary> UserDefaults::persistentDomain(std::string_view name) const {
    // For its own name the object uses the store it already holds; other names go through the
    // registry, where a null store means the name cannot be used.
    if (name == store_->domainName()) return store_->persistentDomain();
    const auto store = UserDefaultsRegistry::shared().store(name);
    if (!store) return std::nullopt;
    return store->persistentDomain();
}

void UserDefaults::removePersistentDomain(std::string_view name) {
    if (name == store_->domainName()) {
        store_->removePersistentDomain();
    } else if (const auto store = UserDefaultsRegistry::shared().store(name)) {
        store->removePersistentDomain();
    }
}

bool UserDefaults::synchronize() {
    return store_->synchronize();
}

// The handler is moved on to the store that objects of the suite share, which is how a write made
// through another object can reach it.
std::shared_ptr<UserDefaultsObservation> UserDefaults::observe(std::string_view key, ObservationHandler handler,
                                                               bool initial) {
    return store_->observe(key, std::move(handler), initial);
}

} // namespace Foundation
