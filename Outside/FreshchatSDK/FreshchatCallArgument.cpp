/*
 * Turns the stored variant into text by visiting it with one lambda for each kind of argument.
 */
#include "Outside/FreshchatSDK/FreshchatCallArgument.hpp"

#include "Platform/Base/Overloaded.hpp"

#include <cstdio>

namespace FreshchatSDK {

std::string FreshchatCallArgument::description() const {
    // A visitor must return the same type for each alternative, so the lambdas that return
    // literals spell out std::string.
    return std::visit(
        Base::overloaded{
            [](std::monostate) -> std::string { return "nil"; },
            [](bool value) -> std::string { return value ? "true" : "false"; },
            [](const std::string& text) { return "\"" + text + "\""; },
            [](const Foundation::Data& data) { return "<" + std::to_string(data.count()) + " bytes>"; },
            [](const Foundation::AnyDictionary& dictionary) { return Foundation::AnyValue(dictionary).description(); },
            [](UIKit::UIApplicationState state) -> std::string {
                switch (state) {
                case UIKit::UIApplicationState::active: return "active";
                case UIKit::UIApplicationState::inactive: return "inactive";
                case UIKit::UIApplicationState::background: return "background";
                }
                // Reached when the state holds a number outside the three named values: a state of
                // 7 gives "state 7".
                return "state " + std::to_string(static_cast<long long>(state));
            },
            [](const Object& object) {
                // A 64-bit address printed as 0x and 16 digits needs 21 characters here, with the
                // space, the bracket and the terminator.
                char address[32];
                std::snprintf(address, sizeof address, " %p>", object.identity);
                return "<" + std::string(object.type) + address;
            },
            [](const Block&) -> std::string { return "<block>"; },
        },
        storage_);
}

} // namespace FreshchatSDK
