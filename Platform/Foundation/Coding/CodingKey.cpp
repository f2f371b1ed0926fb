/*
 * Renders a coding path as text: positions follow in brackets with no dot, and names take a dot
 * unless the text is still empty.
 */
#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Foundation {

std::string codingPathDescription(const CodingPath& path) {
    std::string text;
    for (const CodingKey& key : path) {
        if (key.intValue) {
            text += '[';
            text += std::to_string(*key.intValue);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += key.stringValue;
        }
    }
    return text;
}

} // namespace Foundation
