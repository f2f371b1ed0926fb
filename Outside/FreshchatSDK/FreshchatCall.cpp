/*
 * Writes a recorded call as one line of text, leaving out the receiver's address; without
 * arguments it ends in "()".
 */
#include "Outside/FreshchatSDK/FreshchatCall.hpp"

namespace FreshchatSDK {

std::string FreshchatCall::description() const {
    std::string text(receiverType);
    text += ' ';
    text += selector;
    text += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        text += arguments[i].description();
    }
    text += ')';
    return text;
}

} // namespace FreshchatSDK
