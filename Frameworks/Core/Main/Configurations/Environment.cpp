#include "Frameworks/Core/Main/Configurations/Environment.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/PropertyListSerialization.hpp"
#include "Platform/Foundation/PropertyListValue.hpp"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

namespace {

using Dictionary = Foundation::PropertyListValue::Dictionary;

constexpr std::string_view settingsFile = "Environments.plist";

std::string missing(std::string_view what) {
    std::string message(settingsFile);
    message += " of Core's bundle ";
    message += what;
    return message;
}

std::optional<Foundation::Data> readFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    Foundation::Data data;
    auto& bytes = data.mutableBytes();
    unsigned char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + count);
    if (std::ferror(file.get())) return std::nullopt;
    return data;
}

const Foundation::Bundle& coreBundle() {
    static constexpr char anchor = 0;
    static const std::shared_ptr<Foundation::Bundle> bundle =
        Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
    if (!bundle) Base::fatalError("Core's bundle is missing");
    return *bundle;
}

// The whole settings file, read once.
const Dictionary& settings() {
    static const Dictionary loaded = [] {
        const auto path = coreBundle().path("Environments", "plist");
        if (!path) Base::fatalError(missing("is missing"));
        auto data = readFile(*path);
        if (!data) Base::fatalError(missing("can't be read"));
        try {
            auto value = Foundation::PropertyListSerialization::propertyListFromData(*data);
            if (auto* dictionary = value.as<Dictionary>()) return std::move(*dictionary);
        } catch (const std::exception&) {
            // Reported below without the parser's text, which may quote the file.
        }
        Base::fatalError(missing("is not a dictionary of settings"));
    }();
    return loaded;
}

const Dictionary& section(std::string_view name) {
    const auto found = settings().find(name);
    const auto* dictionary = found != settings().end() ? found->second.as<Dictionary>() : nullptr;
    if (!dictionary) Base::fatalError(missing("has no dictionary " + std::string(name)));
    return *dictionary;
}

std::optional<std::string> optionalText(const Dictionary& dictionary, std::string_view section, std::string_view key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::nullopt;
    const auto* text = found->second.as<std::string>();
    if (!text) Base::fatalError(missing("has no text " + std::string(section) + "." + std::string(key)));
    return *text;
}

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
    auto field = [&](std::string_view key) { return text(fields, name, key); };
    return Environment(field("apiHostname"), credentials, field("anonymousToken"), field("websiteHostname"),
                       field("facebookAppID"), field("googleClientID"), field("odnoklassnikiClientID"),
                       field("vkontakteClientID"), field("cloudinaryCloudName"), field("cloudinaryApiKey"),
                       optionalText(fields, name, "perimeterXApplicationId"), field("snowplowNetworkEndpoint"),
                       field("snowplowRemoteConfigurationUrl"));
}

struct Hosts {
    std::string apiHostname;
    std::string websiteHostname;
    std::optional<std::string> perimeterXApplicationId;
};

// A derived record's section holds only what it replaces.
Hosts hostsOf(std::string_view name) {
    const Dictionary& fields = section(name);
    return {text(fields, name, "apiHostname"), text(fields, name, "websiteHostname"),
            optionalText(fields, name, "perimeterXApplicationId")};
}

} // namespace

Environment::Environment(std::string apiHostname_, std::string clientCredentials_, std::string anonymousToken_,
                         std::string websiteHostname_, std::string facebookAppID_, std::string googleClientID_,
                         std::string odnoklassnikiClientID_, std::string vkontakteClientID_,
                         std::string cloudinaryCloudName_, std::string cloudinaryApiKey_,
                         std::optional<std::string> perimeterXApplicationId_, std::string snowplowNetworkEndpoint_,
                         std::string snowplowRemoteConfigurationUrl_)
    : apiHostname(std::move(apiHostname_)),
      clientCredentials(std::move(clientCredentials_)),
      anonymousToken(std::move(anonymousToken_)),
      websiteHostname(std::move(websiteHostname_)),
      facebookAppID(std::move(facebookAppID_)),
      googleClientID(std::move(googleClientID_)),
      odnoklassnikiClientID(std::move(odnoklassnikiClientID_)),
      vkontakteClientID(std::move(vkontakteClientID_)),
      cloudinaryCloudName(std::move(cloudinaryCloudName_)),
      cloudinaryApiKey(std::move(cloudinaryApiKey_)),
      perimeterXApplicationId(std::move(perimeterXApplicationId_)),
      snowplowNetworkEndpoint(std::move(snowplowNetworkEndpoint_)),
      snowplowRemoteConfigurationUrl(std::move(snowplowRemoteConfigurationUrl_)) {}

Environment Environment::with(std::string apiHostname_, std::string websiteHostname_,
                              std::optional<std::string> perimeterXApplicationId_) const {
    Environment copy = *this;
    copy.apiHostname = std::move(apiHostname_);
    copy.websiteHostname = std::move(websiteHostname_);
    if (perimeterXApplicationId_) copy.perimeterXApplicationId = std::move(perimeterXApplicationId_);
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

const Environment& Environment::staging() {
    static const Environment value = baseRecord("staging", stagingCredential());
    return value;
}

const Environment& Environment::production() {
    static const Environment value = baseRecord("production", productionCredential());
    return value;
}

Environment Environment::derived(const Environment& base, std::string_view name) {
    Hosts hosts = hostsOf(name);
    return base.with(std::move(hosts.apiHostname), std::move(hosts.websiteHostname),
                     std::move(hosts.perimeterXApplicationId));
}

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

const std::vector<std::string>& Environment::websiteHostnames() {
    static const std::vector<std::string> value = {
        production().websiteHostname,   productionChina().websiteHostname,     staging().websiteHostname,
        stagingMobile().websiteHostname, stagingExperimental().websiteHostname, stagingQa1().websiteHostname,
    };
    return value;
}

} // namespace Core
