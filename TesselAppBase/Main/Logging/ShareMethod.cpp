#include "TesselAppBase/Main/Logging/ShareMethod.hpp"

#include "Platform/Foundation/Coding/SingleValueEncodingContainer.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <array>
#include <utility>

namespace TesselAppBase {

namespace {

// Texts by position in the variant; the last one (unknown) carries its own.
constexpr std::array<std::string_view, 9> fixedTexts{
    "copy", "email", "facebook", "gplus", "instagramStories", "pinterest", "sms", "twitter", "whatsapp",
};

// The fixed targets in recognition order, each with the text searched for in the lower-cased
// identifier. instagramStories is the one text with a capital letter; it is searched
// lower-cased, or the lowered identifier could never hold it.
struct Recognised {
    std::string_view searchText;
    ShareMethod (*make)();
};

constexpr Recognised recognitionOrder[] = {
    {"instagramstories", &ShareMethod::instagramStories},
    {"facebook", &ShareMethod::facebook},
    {"pinterest", &ShareMethod::pinterest},
    {"gplus", &ShareMethod::gplus},
    {"twitter", &ShareMethod::twitter},
    {"email", &ShareMethod::email},
    {"sms", &ShareMethod::sms},
    {"whatsapp", &ShareMethod::whatsApp},
    {"copy", &ShareMethod::copy},
};

} // namespace

ShareMethod::ShareMethod(std::string_view eventID) : value_(Copy{}) {
    const std::string lowered = Foundation::lowercased(eventID);
    for (const Recognised& target : recognitionOrder) {
        if (lowered.find(target.searchText) != std::string::npos) {
            value_ = target.make().value_;
            return;
        }
    }
    value_ = Unknown{std::string(eventID)};
}

std::vector<ShareMethod> ShareMethod::allMethods() {
    std::vector<ShareMethod> methods;
    methods.reserve(std::size(recognitionOrder));
    for (const Recognised& target : recognitionOrder) methods.push_back(target.make());
    return methods;
}

std::string ShareMethod::value() const {
    if (const Unknown* unknown = as<Unknown>()) return unknown->rawEventID;
    return std::string(fixedTexts[value_.index()]);
}

void ShareMethod::encode(Foundation::Encoder& encoder) const {
    encoder.singleValueContainer().encode(value());
}

} // namespace TesselAppBase
