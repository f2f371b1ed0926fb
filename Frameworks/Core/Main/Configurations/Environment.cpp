/*
 * Turns the bundled settings file into Environment records. The first request for a record or a
 * credential loads and parses the file into one dictionary, which later requests reuse. A base
 * record (staging or production) takes its fields from its own section and its credentials from
 * the top level of the file; the other five copy a base record and replace the hosts and,
 * optionally, one identifier. Function-local statics keep the file, the credentials and the
 * records for the life of the process, and bad settings end in Base::fatalError.
 */
#include "Frameworks/Core/Main/Configurations/Environment.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

namespace {

using Dictionary = Foundation::PropertyListValue::Dictionary;

constexpr std::string_view settingsFile = "Environments.plist";

// Gives the failures of the settings file one form, for example "Environments.plist of Core's
// bundle can't be read". Callers pass names of sections and keys, not the values found there.
std::string missing(std::string_view what) {
    std::string message(settingsFile);
    message += " of Core's bundle ";
    message += what;
    return message;
}

// The address of anchor tells the lookup which loaded library this code belongs to. It has to be
// static: a local on the stack would have an address outside the library's image.
const Foundation::Bundle& coreBundle() {
    static constexpr char anchor = 0;
    static const std::shared_ptr<Foundation::Bundle> bundle =
        Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
    if (!bundle) Base::fatalError("Core's bundle is missing");
    return *bundle;
}

// The whole settings file, read once.
const Dictionary& settings() {
    // The three ways to fail (no path, unreadable data, unusable content) have separate messages,
    // so a report shows how far loading got.
    static const Dictionary loaded = [] {
        const auto path = coreBundle().path("Environments", "plist");
        if (!path) Base::fatalError(missing("is missing"));
        const auto data = Foundation::contentsOfFile(*path);
        if (data.isFailure()) Base::fatalError(missing("can't be read"));
        try {
            auto value = Foundation::PropertyListSerialization::propertyListFromData(data.successValue());
            // Moves the dictionary out of the parsed value, which is about to go out of scope, and
            // so avoids copying the whole tree.
            if (auto* dictionary = value.as<Dictionary>()) return std::move(*dictionary);
        } catch (const std::exception&) {
            // Reported below without the parser's text, which may quote the file.
        }
        // Reached in two ways: the parser threw, or it succeeded but the root is something other
        // than a dictionary, such as an array.
        Base::fatalError(missing("is not a dictionary of settings"));
    }();
    return loaded;
}

// The reference points into the static dictionary of settings(), so callers may hold it without
// copying. A name that is absent and a name whose value isn't a dictionary stop the process with
// the same message.
const Dictionary& section(std::string_view name) {
    const auto found = settings().find(name);
    const auto* dictionary = found != settings().end() ? found->second.as<Dictionary>() : nullptr;
    if (!dictionary) Base::fatalError(missing("has no dictionary " + std::string(name)));
    return *dictionary;
}

// Only an absent key gives nullopt. A key that is present with another type, say a number, stops
// the process, so a mistyped optional setting isn't mistaken for one left out.
std::optional<std::string> optionalText(const Dictionary& dictionary, std::string_view section, std::string_view key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::nullopt;
    const auto* text = found->second.as<std::string>();
    if (!text) Base::fatalError(missing("has no text " + std::string(section) + "." + std::string(key)));
    return *text;
}

// The required form of optionalText: absence is fatal here too. An empty string counts as present
// and is returned as it is.
std::string text(const Dictionary& dictionary, std::string_view section, std::string_view key) {
    auto value = optionalText(dictionary, section, key);
    if (!value) Base::fatalError(missing("has no text " + std::string(section) + "." + std::string(key)));
    return std::move(*value);
}

std::string topLevelText(std::string_view key) {
    return text(settings(), "", key);
}

// A base record: every field but the credentials comes from its own section.
Environment baseRecord(std::string_view name, const std::string& credentials) {
    const Dictionary& fields = section(name);
    // Captures by reference, which is fine because the lambda is used only within this call.
    // Passing name along lets a failure report the full path, such as "staging.apiHostname".
    auto field = [&](std::string_view key) { return text(fields, name, key); };
    // The arguments are positional and nearly all of them are strings, so two swapped fields would
    // still compile. Keep this order in step with the constructor's parameters.
    return Environment(field("apiHostname"), credentials, field("anonymousToken"), field("websiteHostname"),
                       field("facebookAppID"), field("googleClientID"), field("odnoklassnikiClientID"),
                       field("vkontakteClientID"), field("cloudinaryCloudName"), field("cloudinaryApiKey"),
                       optionalText(fields, name, "perimeterXApplicationId"), field("snowplowNetworkEndpoint"),
                       field("snowplowRemoteConfigurationUrl"));
}

// What a derived record may change. A field added here must also be read in hostsOf and applied in
// Environment::with.
struct Hosts {
    std::string apiHostname;
    std::string websiteHostname;
    std::optional<std::string> perimeterXApplicationId;
};

// A derived record's section holds only what it replaces.
Hosts hostsOf(std::string_view name) {
    // Both hosts are required even if one equals the base's. Other keys in the section are not
    // looked at, so they can't override the base record.
    const Dictionary& fields = section(name);
    return {text(fields, name, "apiHostname"), text(fields, name, "websiteHostname"),
            optionalText(fields, name, "perimeterXApplicationId")};
}

} // namespace

Environment::Environment(std::string apiHostname, std::string clientCredentials, std::string anonymousToken,
                         std::string websiteHostname, std::string facebookAppID, std::string googleClientID,
                         std::string odnoklassnikiClientID, std::string vkontakteClientID,
                         std::string cloudinaryCloudName, std::string cloudinaryApiKey,
                         std::optional<std::string> perimeterXApplicationId, std::string snowplowNetworkEndpoint,
                         std::string snowplowRemoteConfigurationUrl)
    : apiHostname_(std::move(apiHostname)),
      clientCredentials_(std::move(clientCredentials)),
      anonymousToken_(std::move(anonymousToken)),
      websiteHostname_(std::move(websiteHostname)),
      facebookAppID_(std::move(facebookAppID)),
      googleClientID_(std::move(googleClientID)),
      odnoklassnikiClientID_(std::move(odnoklassnikiClientID)),
      vkontakteClientID_(std::move(vkontakteClientID)),
      cloudinaryCloudName_(std::move(cloudinaryCloudName)),
      cloudinaryApiKey_(std::move(cloudinaryApiKey)),
      perimeterXApplicationId_(std::move(perimeterXApplicationId)),
      snowplowNetworkEndpoint_(std::move(snowplowNetworkEndpoint)),
      snowplowRemoteConfigurationUrl_(std::move(snowplowRemoteConfigurationUrl)) {}

Environment Environment::with(std::string apiHostname, std::string websiteHostname,
                              std::optional<std::string> perimeterXApplicationId) const {
    // Works on a copy because base records are shared statics that other callers hold references
    // to.
    Environment copy = *this;
    copy.apiHostname_ = std::move(apiHostname);
    copy.websiteHostname_ = std::move(websiteHostname);
    // Without a new identifier the base's stays: if the section "productionChina" has no
    // perimeterXApplicationId, that record answers production's.
    if (perimeterXApplicationId) copy.perimeterXApplicationId_ = std::move(perimeterXApplicationId);
    return copy;
}

const std::string& Environment::stagingCredential() {
    static const std::string value = topLevelText("stagingCredential");
    return value;
}

const std::string& Environment::productionCredential() {
    static const std::string value = topLevelText("productionCredential");
    return value;
}

// The credential is an argument of baseRecord, so it is resolved while this static is being
// initialised. Dependencies run one way, from record to credential to settings, so no static's
// initialisation re-enters itself.
const Environment& Environment::staging() {
    static const Environment value = baseRecord("staging", stagingCredential());
    return value;
}

const Environment& Environment::production() {
    static const Environment value = baseRecord("production", productionCredential());
    return value;
}

// The name is only the key of the settings section; the record doesn't keep it. The credentials
// and all the other fields come from the base.
Environment Environment::derived(const Environment& base, std::string_view name) {
    Hosts hosts = hostsOf(name);
    return base.with(std::move(hosts.apiHostname), std::move(hosts.websiteHostname),
                     std::move(hosts.perimeterXApplicationId));
}

// The first read also builds staging() if nothing has read it yet, so a fault in the section
// "staging" stops the process here too.
const Environment& Environment::stagingPerimeterX() {
    static const Environment value = derived(staging(), "stagingPerimeterX");
    return value;
}

const Environment& Environment::stagingMobile() {
    static const Environment value = derived(staging(), "stagingMobile");
    return value;
}

const Environment& Environment::stagingExperimental() {
    static const Environment value = derived(staging(), "stagingExperimental");
    return value;
}

const Environment& Environment::stagingQa1() {
    static const Environment value = derived(staging(), "stagingQa1");
    return value;
}

const Environment& Environment::productionChina() {
    static const Environment value = derived(production(), "productionChina");
    return value;
}

// Copies the hosts out of six records, so the first call builds them all and needs all their
// sections to be valid. stagingPerimeterX is not among them. Equal hosts are not merged.
const std::vector<std::string>& Environment::websiteHostnames() {
    static const std::vector<std::string> value = {
        production().websiteHostname(),    productionChina().websiteHostname(),     staging().websiteHostname(),
        stagingMobile().websiteHostname(), stagingExperimental().websiteHostname(), stagingQa1().websiteHostname(),
    };
    return value;
}

} // namespace Core
