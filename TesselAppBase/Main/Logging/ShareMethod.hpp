#pragma once

#include "Platform/Foundation/Coding/Encoder.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TesselAppBase {

// The target through which the user shared something, for analytics. Recognised from the event
// identifier of the share sheet; encodes as its text. Deliberately without equality: callers
// compare cases (is<...>()) or texts (value()).
class ShareMethod {
public:
    struct Copy {};
    struct Email {};
    struct Facebook {};
    struct Gplus {};
    struct InstagramStories {};
    struct Pinterest {};
    struct Sms {};
    struct Twitter {};
    struct WhatsApp {};
    // An identifier that names none of the targets above, as it was given.
    struct Unknown {
        std::string rawEventID;
    };

    static ShareMethod copy() { return ShareMethod(std::in_place, Copy{}); }
    static ShareMethod email() { return ShareMethod(std::in_place, Email{}); }
    static ShareMethod facebook() { return ShareMethod(std::in_place, Facebook{}); }
    static ShareMethod gplus() { return ShareMethod(std::in_place, Gplus{}); }
    static ShareMethod instagramStories() { return ShareMethod(std::in_place, InstagramStories{}); }
    static ShareMethod pinterest() { return ShareMethod(std::in_place, Pinterest{}); }
    static ShareMethod sms() { return ShareMethod(std::in_place, Sms{}); }
    static ShareMethod twitter() { return ShareMethod(std::in_place, Twitter{}); }
    static ShareMethod whatsApp() { return ShareMethod(std::in_place, WhatsApp{}); }
    static ShareMethod unknown(std::string rawEventID) { return ShareMethod(std::in_place, Unknown{std::move(rawEventID)}); }

    // The first target of allMethods() whose text occurs in the lower-cased identifier (for
    // instagramStories its lower-cased text), else unknown with the identifier unchanged.
    explicit ShareMethod(std::string_view eventID);

    // The nine fixed targets in recognition order; a new list on every call.
    static std::vector<ShareMethod> allMethods();

    // "whatsapp" for whatsApp, the identifier for unknown, else the case name.
    std::string value() const;

    // One text value.
    void encode(Foundation::Encoder& encoder) const;

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

private:
    using Storage =
        std::variant<Copy, Email, Facebook, Gplus, InstagramStories, Pinterest, Sms, Twitter, WhatsApp, Unknown>;

    ShareMethod(std::in_place_t, Storage value) : value_(std::move(value)) {}

    Storage value_;
};

} // namespace TesselAppBase
